#pragma once

#include "purchasing/PedidoCompra.h"
#include "purchasing/TSetaCampo.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kv::purchasing {

class TDmPedidoCompra;

// "Itens do Pedido ": one item of the order being edited, entered, changed
// or shown read-only. The item goes into the order only on "&Gravar"; it is
// stored when the order is saved.
class TfrmItensPedidoCompra : public QDialog {
    Q_OBJECT
public:
    // `itCodigo` 0: a new item numbered after the order's last.
    TfrmItensPedidoCompra(TDmPedidoCompra& dm, int itCodigo, QWidget* parent = nullptr);

    // Enables the fields and the save and cancel buttons.
    void Habilita(bool habilitar);
    // The quantity of an item imported from a requisition is fixed.
    void setQuantidadeEditavel(bool editavel);

    ItemPedidoCompra item;

    QLineEdit* EdItem = nullptr;
    QRadioButton* RbProduto = nullptr;
    QRadioButton* RbServico = nullptr;
    QLabel* LbProduto = nullptr;
    QLineEdit* EdProduto = nullptr;
    QToolButton* SbProduto = nullptr;
    QLineEdit* EdDescricao = nullptr;
    QLineEdit* EdQuantidade = nullptr;
    QLineEdit* EdUnidade = nullptr;
    QLineEdit* EdUnitario = nullptr;
    QLineEdit* EdTotal = nullptr;
    QLineEdit* EdAliqIpi = nullptr;
    QLineEdit* EdValorIpi = nullptr;
    QLineEdit* EdCentroCusto = nullptr;
    QLineEdit* EdDescCentroCusto = nullptr;
    QCheckBox* ChSomenteFornecedor = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    void BtnGravarClick();
    void SbProdutoClick();
    void ProdutoExit();
    void QuantidadeExit();
    void UnitarioExit();
    void AliqIpiExit();
    void CentroCustoExit();

    // Closing is refused while the item is being entered or changed.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool lerCampos();
    void mostrar();
    void avisar(int codigo, const QString& texto);

    TDmPedidoCompra& dm_;
    TSetaCampo campo_;
    bool novo_ = false;
    bool editando_ = false;
};

}  // namespace kv::purchasing
