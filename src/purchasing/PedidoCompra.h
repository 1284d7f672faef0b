#pragma once

#include "platform/Decimal.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <vector>

namespace kv::purchasing {

// The key a new order carries until its first save.
inline constexpr int kRegistroPedidoNovo = 99999;

// One item of a purchase order (an ORDCITENS row with what the screens show
// beside it).
struct ItemPedidoCompra {
    int IT_CODIGO = 0;
    QString IT_PRODUTO;
    QString IT_DESCRICAO;
    int PR_REGISTRO = 0;
    QString OC_TIPO = QStringLiteral("P");  // 'P' product, 'S' service
    QString OC_UNIDADE;
    Decimal IT_QUANTIDADE;
    Decimal IT_VLRUNITARIO;
    Decimal IT_ALIQIPI;
    Decimal IT_VLRIPI;
    Decimal IT_VLRTOTAL;
    int DE_REGISTRO = 0;
    int RQ_REGISTRO = 0;
    int IT_ITEM = 0;
    int IA_REGISTRO = 0;

    // Shown only.
    QString PR_DESCRICAO;
    QString PR_UNDVENDA;
    QString PR_TIPO;
    int RQ_NUMERO = 0;
    QString DE_CODIGO;
    QString DE_DESCRICAO;

    // Quantity x unit price + IPI value, to four places.
    Decimal Total() const;
};

// A purchase order: the ORDCOMPRA row, the codes and names shown for its
// keys, and its items.
struct PedidoCompra {
    int OC_REGISTRO = kRegistroPedidoNovo;
    int OC_CODIGO = 0;
    QString CECODEMP;
    QString EM_RAZAO;
    QDateTime OC_DTACOMPRA;
    QDateTime OC_DTAPREVISAO;
    int CFCODIGO = 0;
    QString FO_REDUZIDO;
    QString FO_FANTASIA;
    int FC_REGISTRO = 0;
    QString FC_NOME;
    int FO_REGISTRO = 0;
    QString FO_CODIGO;
    QString FO_DESCRICAO;
    int CO_REGISTRO = 0;
    QString CO_CODIGO;
    QString CO_DESCRICAO;
    int OE_REGISTRO = 0;
    QString OE_CODIGO;
    QString OE_DESCRICAO;
    int OR_REGISTRO = 0;
    int DE_REGISTRO = 0;
    int EG_REGISTRO = 0;
    QString EG_CODIGO;
    QString EG_APELIDO;
    int EC_REGISTRO = 0;
    QString EC_APELIDO;
    int CO_COTACAO = 0;
    int CO_NUMERO = 0;
    int RQ_REGISTRO = 0;
    QString OC_VENDEDOR;
    QString OC_FRETE = QStringLiteral("A");
    Decimal OC_VLRFRETE;
    Decimal OC_OUTDESPESA;
    Decimal OC_VLRSUBTOTAL;
    Decimal OC_ALQDESCONTO;
    Decimal OC_VLRDESCONTO;
    Decimal OC_VLRTOTAL;
    QString OC_OBS1, OC_OBS2, OC_OBS3, OC_OBS4;
    QString OC_OBSERCACAO;
    QString OC_STATUS;
    QDateTime OC_DTAAPROVACAO;
    int US_REGISTRO = 0;
    QString OC_APROVADO;
    QString OC_PARCFIN;
    QString OC_GERARPARCELAS;
    QVariant OC_EMPAGUARDO;
    QVariant OC_GERENTE;

    std::vector<ItemPedidoCompra> itens;

    bool novo() const { return OC_REGISTRO == kRegistroPedidoNovo; }
    // Sum of the items' IT_VLRTOTAL.
    Decimal SubTotal() const;
    // Sub-total - discount + other expenses + freight.
    Decimal Total() const;
    // Before the order is stored: the sub-total and total columns follow the items.
    void AtualizarTotais();
    // Numbers the items 1, 2, 3 ... in their present order.
    void RenumerarItens();
    // Appends a new product item numbered after the last; returns it.
    ItemPedidoCompra& NovoItem();
    ItemPedidoCompra* ItemPorCodigo(int itCodigo);
    // Removes item `itCodigo` and renumbers the rest.
    void ExcluirItem(int itCodigo);
};

// The situation of an order as the forms show it ('0' "Pedido Em
// Aprovação", ...); other values empty. `curto` gives the list texts.
QString SituacaoPedido(const QString& status, bool curto = false);

// An order, requisition or quotation number zero-padded to six digits; a
// longer number whole.
QString NumeroSeisDigitos(qint64 numero);

// The quantity format of the purchases: "########0." and `casas` zeros.
QString FormatoQuantidade(int casas);

// The discount value of a percentage: sub-total x % / 100 above 0, else 0.
Decimal DescontoPorPercentual(const Decimal& subTotal, const Decimal& percentual);

// The IPI value the item dialog fills when none is typed:
// unit price x quantity x rate / 100, to four places.
Decimal ValorIpi(const Decimal& quantidade, const Decimal& unitario, const Decimal& aliquota);

}  // namespace kv::purchasing
