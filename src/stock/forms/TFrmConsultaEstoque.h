#pragma once

#include "stock/ConsultaEstoque.h"
#include "stock/forms/CabecalhoEstoque.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::stock {

// "Consulta de Estoque": each product's balance at a date in a company, the
// purchase price only for the users holding this window's delete right.
class TFrmConsultaEstoque : public QDialog {
    Q_OBJECT
public:
    explicit TFrmConsultaEstoque(QWidget* parent = nullptr);

    QLineEdit* maData = nullptr;
    QLineEdit* maProduto = nullptr;
    QLineEdit* maEmpresa = nullptr;
    QTableWidget* grdSaldo = nullptr;
    QLabel* lblEmpresa = nullptr;  // the company of the current row
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton* BtnLocalizar = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BtnSair = nullptr;

    bool verCompra() const { return verCompra_; }
    QString descricaoProduto() const;
    const QList<LinhaConsultaEstoque>& linhas() const { return linhas_; }

    enum Coluna { cCodigo, cDescricao, cCompra, cVenda, cSaldo };

public slots:
    // False when the search did not run.
    bool LocalizarClick();
    bool ImprimirClick();
    bool maEmpresaExit();
    void maProdutoExit();
    void linhaAtual(int linha);
    // The double click: the row's product in the product registry, modal;
    // false when nothing opened (no product, or that form is not built).
    bool abrirProduto(int linha);
    // "Exportar para Microsoft Excel...": the grid's rows into the workbook
    // asked for (or `arquivo`); false when nothing was written.
    bool exportarClick(const QString& arquivo = {});

private:
    FiltroConsultaEstoque filtro() const;

    CampoCodigo produto_, empresa_;
    QString coluna_;
    bool verCompra_ = false;
    bool pesquisado_ = false;
    QList<LinhaConsultaEstoque> linhas_;
};

}  // namespace kv::stock
