#pragma once

#include "sales/BillingByProductReport.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::sales {

// "Módulo de Impressão" of the billing by product: the period and an
// optional range of products.
class TfrmRelFaturamentoProduto : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRelFaturamentoProduto(QWidget* parent = nullptr);

    // Leaving a product edit: a code found shows its description and becomes
    // the bound; otherwise the description is emptied and the bound stays.
    void EdProdutoInicialExit();
    void EdProdutoFinalExit();
    // Leaving a date edit with no valid date puts the current month back.
    void MaDataExit();
    BillingByProductFilter filtro() const;
    void BitBtnImprimirClick();

    QLineEdit* EdProdutoInicial = nullptr;
    QLineEdit* EdProdutoFinal = nullptr;
    QLabel* LbProdutoInicial = nullptr;
    QLabel* LbProdutoFinal = nullptr;
    QLineEdit* MaDataI = nullptr;
    QLineEdit* MaDataF = nullptr;
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton* BitBtnImprimir = nullptr;
    QPushButton* BitBtnSair = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sairDoProduto(QLineEdit* edit, QLabel* descricao, int& limite);
    void pesquisar(QLineEdit* edit, QLabel* descricao, int& limite);
    int inicial_ = 0;
    int final_ = 0;
};

}  // namespace kv::sales
