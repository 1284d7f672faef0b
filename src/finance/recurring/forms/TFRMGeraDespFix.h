#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kv::finance::recurring {

// "Gera Despesas Fixas": the fixed expenses of a period, of one supplier or
// all, written as payable titles.
class TFRMGeraDespFix : public QWidget {
    Q_OBJECT
public:
    explicit TFRMGeraDespFix(QWidget* parent = nullptr);

    QLineEdit* edtFornecedor = nullptr;
    QLabel* lbFornecedor = nullptr;
    QLineEdit* maDataInicial = nullptr;
    QLineEdit* maDataFinal = nullptr;
    QLineEdit* maDataEmissao = nullptr;
    QProgressBar* pbProgresso = nullptr;
    QLabel* lbDescricao = nullptr;
    QLabel* lbTotal = nullptr;
    QPushButton* BtnGerar = nullptr;
    QPushButton* BtnSair = nullptr;

    int fornecedor() const { return fornecedor_; }

public slots:
    void BtnGerarClick();
    // False when the typed supplier is not found (notice shown).
    bool edtFornecedorExit();
    void pesquisarFornecedor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrarFornecedor(int codigo);
    int fornecedor_ = 0;
};

}  // namespace kv::finance::recurring
