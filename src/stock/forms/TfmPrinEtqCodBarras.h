#pragma once

#include "stock/EtiquetasCodigoBarras.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::stock {

// "Impressão de Etiquetas com Código de Barras": the price labels of one
// incoming invoice's goods, listed, optionally picked, and previewed.
class TfmPrinEtqCodBarras : public QDialog {
    Q_OBJECT
public:
    explicit TfmPrinEtqCodBarras(QWidget* parent = nullptr);

    QLineEdit* MaFornecedor = nullptr;
    QLabel* StFornecedor = nullptr;
    QLineEdit* EdNota = nullptr;
    QLineEdit* EdProduto = nullptr;
    QLineEdit* EdMargem = nullptr;
    QCheckBox *CkMargemProduto = nullptr, *CkPrecoVenda = nullptr, *CkCentavos = nullptr;
    QTableWidget* Grade = nullptr;
    QPushButton *BtnProcessar = nullptr, *BtnImprimir = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr;
    // The printer the preview prints the labels on, kept per user; the
    // labels always open in the preview.
    ui::ReportPrinterBox* impressora = nullptr;

    QList<Etiqueta> etiquetas() const { return etiquetas_; }
    // The sales code column of the current company's configuration.
    static QString ColunaCodigoVenda();

public slots:
    void MaFornecedorExit();
    void BtnProcessarClick();
    // The labels in the shared preview, to print on the printer chosen here;
    // false when no preview is open.
    bool BtnImprimirClick();

private:
    void mostrarLista();
    void ajustarBotoes();

    QString fornecedor_;  // CFCODIGO as text
    QList<Etiqueta> etiquetas_;
};

}  // namespace kv::stock
