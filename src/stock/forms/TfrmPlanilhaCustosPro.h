#pragma once

#include "stock/PlanilhaCustos.h"
#include "stock/forms/CabecalhoEstoque.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::stock {

// "Planilha de Custos": one product's cost sheet in a company's division
// over a period; its fields kept per company in KVMARLO.INI.
class TfrmPlanilhaCustosPro : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPlanilhaCustosPro(QWidget* parent = nullptr);

    CampoCodigo empresa, divisao, produto;  // edtCodEmp, edtCodDivisao, edtCodProduto
    QLineEdit *MaDataI = nullptr, *MaDataF = nullptr;
    QPlainTextEdit* Mem_Mensagem = nullptr;
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton *BitBtnImprimir = nullptr, *BitBtnSair = nullptr;

public slots:
    // False when nothing was printed.
    bool BitBtnImprimirClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString coluna_;
};

}  // namespace kv::stock
