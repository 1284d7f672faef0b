#pragma once

#include "sales/OrderRow.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::sales {

// "Cadastro de Itens - Ordem de Serviço": one item of the open order,
// inserted (Modo 1), edited (2) or rejected (3). Confirmed items are handed
// to `aceitar`; nothing reaches the database before the order is saved.
class TfrmCadItemOS : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCadItemOS(QWidget* parent = nullptr);

    int CodigoOS = 0;
    int Modo = 1;
    // The item edited in modes 2 and 3.
    OrderRow item;
    std::function<void(const OrderRow&)> aceitar;

    void confirmar();
    void validarCodigo();
    void validarMotivo();
    // The product or service search (by the kind chosen) and the reason's.
    void pesquisarCodigo();
    void pesquisarMotivo();

    QRadioButton *rbProdutos = nullptr, *rbServicos = nullptr;
    QLabel *lbCodigo = nullptr, *lbDescricao = nullptr, *lbMotivo = nullptr;
    QLineEdit *edCodigo = nullptr, *edMotivo = nullptr, *edObs = nullptr, *edData = nullptr;
    QLineEdit *edQtde = nullptr, *edValor = nullptr;
    QComboBox* cbStatus = nullptr;
    QPushButton *btConfirmar = nullptr, *btCancelar = nullptr;

    // Closing (Esc, the window's button) asks "Deseja sair sem gravar o
    // registro?"; "&Cancelar" gives the item up without asking.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void novoItem();
    void statusEscolhido();
    bool cancelando_ = false;
};

}  // namespace kv::sales
