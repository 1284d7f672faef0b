#pragma once

#include "stock/ExtratoEstoque.h"
#include "stock/forms/CabecalhoEstoque.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::stock {

// "Relatório Estoque": the stock statement of the listed products (or of
// every product of the company) over a period.
class TFrmRelExtratoEstoq : public QDialog {
    Q_OBJECT
public:
    explicit TFrmRelExtratoEstoq(QWidget* parent = nullptr);

    QLineEdit* MaEmpresa = nullptr;
    QLineEdit* MaDataI = nullptr;
    QLineEdit* MaDataF = nullptr;
    QLineEdit* MaProduto = nullptr;
    QListWidget* ListBox_Produto = nullptr;
    QCheckBox* cbTipoPaisagem = nullptr;
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton* BitBtnImprimir = nullptr;
    QPushButton* BitBtnSair = nullptr;

    QList<int> chaves() const { return chaves_; }
    FiltroExtratoEstoque filtro() const;

public slots:
    void adicionarClick();  // "+"
    void todosClick();      // "++"
    void removerClick();    // "-"
    void MaEmpresaExit();
    // False when nothing was printed.
    bool ImprimirClick();

private:
    QString coluna_;
    QList<int> chaves_;  // line for line with ListBox_Produto
};

}  // namespace kv::stock
