#pragma once

#include "stock/RelatorioEstoqueCusto.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::stock {

// "Relatório Saldo Estoque com Custo Médio": one product or all, of one
// company or all, flat, by group or as the inventory listing.
class TFrmRelEstoqueCusto : public QDialog {
    Q_OBJECT
public:
    explicit TFrmRelEstoqueCusto(QWidget* parent = nullptr);

    QLineEdit *maData = nullptr, *maProduto = nullptr, *maEmpresa = nullptr;
    QLabel* stProduto = nullptr;
    QCheckBox *ckbAgrupado = nullptr, *CheckBox_MaiorZero = nullptr, *CheckBox1 = nullptr;
    QRadioButton *rbCodigo = nullptr, *rbDescricao = nullptr;
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton *BitBtnImprimir = nullptr, *BitBtnSair = nullptr;

    int produto() const { return produto_; }
    FiltroEstoqueCusto filtro() const;

public slots:
    void maProdutoExit();
    void maEmpresaExit();
    void ckbAgrupadoClick();
    // False when nothing was printed.
    bool BitBtnImprimirClick();

private:
    QString tipo_, coluna_;
    int produto_ = 0;
};

}  // namespace kv::stock
