#pragma once

#include "purchasing/CotacaoCompra.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kv::purchasing {

// "Itens da Cotação": one item of a participant, its product, quantity,
// price, discount and IPI, the total following them. "&Gravar" writes the
// fields into the item; "&Cancelar" and "&Sair" leave it as it was.
// `coRegistro` and `empresa`: the quotation the item belongs to, whose
// approvals the search of a requisition's items offers besides the free ones.
class TfrmItensCotacao : public QDialog {
    Q_OBJECT
public:
    TfrmItensCotacao(ItemCotacao& item, int coRegistro, const QString& empresa, QWidget* parent = nullptr);

    QRadioButton *RbProduto = nullptr, *RbServico = nullptr;
    QLabel* LbProduto = nullptr;
    QLineEdit *EdRequisicao = nullptr, *EdProduto = nullptr, *EdDescProduto = nullptr, *EdUnidade = nullptr,
              *EdQtde = nullptr, *EdUnitario = nullptr, *EdDesconto = nullptr, *EdAliqIpi = nullptr,
              *EdTotal = nullptr;
    QComboBox* CbAplicacao = nullptr;
    QPlainTextEdit* MeObs = nullptr;
    QPushButton *BtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr;

public slots:
    // Leaving the code: the product read (any company); false, with the
    // warning, when there is none.
    bool ProdutoExit();
    // The search button or F2: an item of a requisition chooses among that
    // requisition's approved items, one typed by hand among the products or
    // services (an inactive one is not taken).
    void PesquisarClick();
    void GravarClick();

private:
    // The amounts typed, into `destino`; false, with the warning, when one
    // is not a number.
    bool lerValores(ItemCotacao& destino);
    void recalcular();

    // The approval row chosen in the search, with its product.
    bool tomarAprovacao(int iaRegistro);
    void mostrarProduto();

    ItemCotacao& item_;
    ItemCotacao edicao_;
    int coRegistro_;
    QString empresa_;
};

}  // namespace kv::purchasing
