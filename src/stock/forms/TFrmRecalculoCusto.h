#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kv::stock {

// "Recálculo Custo Médio": the user chooses products, one by code, a group's
// or all of them, and the run rebuilds their balance rows and average-cost
// history from their documents in one transaction.
class TFrmRecalculoCusto : public QDialog {
    Q_OBJECT
public:
    explicit TFrmRecalculoCusto(QWidget* parent = nullptr);

    QRadioButton* rbProduto = nullptr;
    QRadioButton* rbGrupo = nullptr;
    QLineEdit* MaProduto = nullptr;
    QPushButton* BitBtn11 = nullptr;  // "+"
    QPushButton* BitBtn13 = nullptr;  // "++"
    QPushButton* BitBtn12 = nullptr;  // "-"
    QListWidget* ListBox_Produto = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Recalcular"
    QPushButton* BitBtn2 = nullptr;  // "&Fechar"
    QWidget* PnlProgresso = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // The product keys, line for line with ListBox_Produto.
    QList<int> chaves() const { return chaves_; }

public slots:
    void spProdutoClick();
    void BitBtn11Click();
    void BitBtn13Click();
    void BitBtn12Click();
    // False when nothing ran (empty selection or a refused run).
    bool BitBtn1Click();

private:
    QString coluna() const;
    QList<int> chaves_;
};

}  // namespace kv::stock
