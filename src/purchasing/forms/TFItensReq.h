#pragma once

#include "purchasing/RequisicaoMaterial.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kv::purchasing {

class TDmRequisicao;

// "Itens da Requisição": one item of the requisition being edited, entered,
// changed or shown read-only. The item goes into the requisition only on
// "&Gravar"; it is stored when the requisition is saved.
class TFItensReq : public QDialog {
    Q_OBJECT
public:
    // `itItem` 0: a new item numbered after the requisition's last.
    TFItensReq(TDmRequisicao& dm, int itItem, QWidget* parent = nullptr);

    // Enables the fields and the save and cancel buttons.
    void Habilita(bool habilitar);
    // The cost centre a new item starts with.
    void setCentroCusto(const QString& codigo);

    ItemRequisicao item;

    QRadioButton *RbProduto = nullptr, *RbServico = nullptr;
    QLabel* LbProduto = nullptr;
    QLineEdit *EdCentroCusto = nullptr, *EdDescCentroCusto = nullptr, *EdProduto = nullptr,
              *EdDescProduto = nullptr, *EdUnidade = nullptr, *EdQuantidade = nullptr;
    QPlainTextEdit* MeObs = nullptr;
    QPushButton *BtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr;

public slots:
    void BtnGravarClick();
    void ProdutoExit();
    void CentroCustoExit();
    void SbProdutoClick();
    // Closing is refused while the item is being entered or changed.
    void reject() override;

private:
    bool lerCampos();
    void mostrar();

    TDmRequisicao& dm_;
    bool novo_ = false;
    bool editando_ = false;
};

}  // namespace kv::purchasing
