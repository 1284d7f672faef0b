#pragma once

#include "sales/SalesOrder.h"

#include <QDialog>

#include <optional>

class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QGroupBox;

namespace kv::sales {

// What the order form hands the item form and reads back.
struct ItemFormContext {
    QString tipoDocumento;  // 'PV' order, 'OR' quote
    QString empresa, empresaProdutos, colunaCodigo = QStringLiteral("PR_CODIGO");
    QString estadoCliente, estadoEmpresa;
    int divisaoEstoque = 1;
    int tipoMovimentoEstoque = 0;
    int destinoProduto = 0;  // 0 Consumo, 1 Revenda, 2 Industrialização
    QDate emissao, saida;
    QString produtoNegativoPedido;  // CO_PRODUTO_NEGATIVO_PEDIDO
    bool mostraEstoque = false;
    QString diarias;                         // the order's count of daily rates ("" when none)
    Decimal aliquotaInterestadual;           // ICMS from the company's state to the client's
    std::optional<Decimal> aliquotaSimples;  // an EPP/ME company's Simples ICMS rate
    QString vendedores[4];
    bool comissaoVisivel[4] = {false, false, false, false};
};

// "Itens do Pedido ": one product or service item of an order, filled from
// the product registry, checked against the stock, with its values and,
// for a product, its delivery schedule. It works on a copy of the item;
// "&Gravar" hands it back through item() and programacao().
class TfmCadItensPedidoVenda : public QDialog {
    Q_OBJECT
public:
    TfmCadItensPedidoVenda(const ItemFormContext& contexto, const OrderRow& item, bool servico,
                           const QList<DeliveryRow>& programacao, bool alteracao, QWidget* parent = nullptr);

    OrderRow item() const { return item_; }
    QList<DeliveryRow> programacao() const { return programacao_; }
    bool servico() const { return servico_; }

    // The item is edited until "&Gravar" keeps it or "&Cancelar" drops it;
    // meanwhile the form refuses to close ("Para sair, salve ou cancele a
    // operação"), by "&Sair", Escape or the window's close box alike.
    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* event) override;

public:
    QComboBox* DBTipo = nullptr;
    QLabel* lbCodigo = nullptr;
    QLabel* lbNumero = nullptr;
    QLineEdit* dbeCodProduto = nullptr;
    QToolButton* sbPesProd = nullptr;
    QLabel* lbDescricao = nullptr;
    QLineEdit* rxQtde = nullptr;
    QLineEdit* rxVlrUnit = nullptr;
    QLineEdit* edtAlqDesconto = nullptr;
    QLabel* lbIpi = nullptr;
    QLineEdit* edtAlqIpi = nullptr;
    QLineEdit* edtIcms_Iss = nullptr;
    QLineEdit* edtReducao = nullptr;
    QComboBox* dbcbTipoIcms = nullptr;
    QLineEdit* rxDiasReserva = nullptr;
    QLineEdit* edtDataConclusao = nullptr;
    QLabel* lbEstoque = nullptr;
    QLabel* lbValores = nullptr;
    QGroupBox* gbProgramacao = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QLineEdit* edtComissao[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;

signals:
    // "&Sair": the order form turns its tabbed pages to the third one.
    void paraTerceiraPagina();

public slots:
    void DBTipoChange();
    void BtnCancelarClick();
    void BtnSairClick();
    void dbeCodProdutoExit();
    void rxQtdeExit();
    void CalcularValoresItem();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void BtnGravarClick();
    void sbPesProdClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool carregarProduto();
    void lerCampos();
    void mostrarProgramacao();
    void lerProgramacao();

    ItemFormContext contexto_;
    OrderRow item_;
    bool servico_ = false;
    QList<DeliveryRow> programacao_;
    bool alteracao_ = false;
    bool editando_ = true;  // what enables "&Gravar" and "&Cancelar"
    bool movimentaEstoque_ = false;
    double disponivel_ = 0;
    QString codigoCarregado_;
};

}  // namespace kv::sales
