#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace kv::purchasing {

// The search of quotations with products not yet ordered. Every typed value
// is bound; a range counts only with both ends.
struct FiltroGeracaoPedidos {
    QString operacao;   // OE_CODIGO
    QString comprador;  // the buyer's CO_CODIGO
    QString empresa;
    int numeroInicial = 0;
    int numeroFinal = 0;
    QDate inicio;
    QDate fim;
};

struct CotacaoParaPedido {
    int CO_REGISTRO = 0;
    int CO_NUMERO = 0;
    QDateTime CO_DATA;
    QString CECODEMP;
};

// One quotation item no order of the quotation's company holds yet.
struct ItemParaPedido {
    bool marcado = false;
    QString PR_DESCRICAO;
    Decimal IT_QTDE;
    Decimal IT_VLRUNIT;
    Decimal IT_VLRDESC;
    Decimal IT_ALIQ;
    Decimal IT_TOTALITEM;
    int CO_NUMERO = 0;
    int PR_REGISTRO = 0;
    int CFCODIGO = 0;
    int CO_REGISTRO = 0;
    int CO_ITEM = 0;
    QString PR_TIPO;
    QString PR_UNDVENDA;
    int RQ_REGISTRO = 0;
    int RQ_NUMERO = 0;
    int IT_ITEM = 0;
    int IA_REGISTRO = 0;
    int DE_REGISTRO = 0;
};

struct ParticipantePedido {
    int CFCODIGO = 0;
    QDateTime PC_DTVALIDADE;
    QString PC_TPFRETE;
    Decimal PC_VLRFRETE;
    int FO_REGISTRO = 0;
    QString FO_DESCRICAO;
    QString FC_NOME;
    QString FO_FANTASIA;
    int CO_REGISTRO = 0;
    int CO_NUMERO = 0;
    QDateTime CO_DATA;
    QString CECODEMP;
    int OE_REGISTRO = 0;
    int CO_COMPRADOR = 0;
    // What the participant's items not yet ordered come to, each by
    // TotalOfertaItem.
    Decimal TOTAL;
    std::vector<ItemParaPedido> itens;
};

// A row of the cart: one item of one supplier's offer.
struct LinhaCarrinho {
    int CO_NUMERO = 0;
    QString FO_FANTASIA;
    int PR_REGISTRO = 0;
    QString PR_DESCRICAO;
    Decimal QTDE;
    Decimal VLRUNIT;
    int CO_REGISTRO = 0;
    int CFCODIGO = 0;
    QString CECODEMP;
    QDateTime CO_DATA;
    int FO_REGISTRO = 0;
    QString FC_NOME;
    int RQ_REGISTRO = 0;
    QString PC_FRETE;
    int CO_COMPRADOR = 0;
    Decimal DESCONTO;
    Decimal PC_VLRFRETE;
    int OPENTRADA = 0;
    QString TIPO;
    QString UNIDADE;
    int IT_ITEM = 0;
    int IA_REGISTRO = 0;
    int CO_ITEM = 0;
    int DE_REGISTRO = 0;
};

// Quotations of the filter having a product no order of their company holds.
QList<CotacaoParaPedido> PesquisarCotacoesParaPedido(const FiltroGeracaoPedidos& filtro);
// The quotation's participants by trade name, each with its items not yet ordered.
std::vector<ParticipantePedido> ParticipantesParaPedido(int coRegistro);

// An item's part of its participant's total: quantity x price less the
// discount (a percentage of it) and the rate x price / 100; exact, unrounded.
Decimal TotalOfertaItem(const ItemParaPedido& item);

// Marks every item of the participant with the lowest positive total (on
// equal totals the later one); its index, -1 when none has a total.
int MelhorOfertaPorFornecedor(std::vector<ParticipantePedido>& participantes);
// Marks, for each line of the quotation (an approval row, or a product typed
// without one), the item of every participant offering its lowest positive
// unit price; the index of the first participant marked, -1 when none.
int MelhorOfertaPorItens(std::vector<ParticipantePedido>& participantes);
// The cart made again of every marked item with a price, once each.
QList<LinhaCarrinho> MontarCarrinho(const std::vector<ParticipantePedido>& participantes);

// The unit discount an order item takes, in cents: 10.00 at 3.333 % is 0.33.
Decimal DescontoUnitarioPedido(const Decimal& unitario, const Decimal& percentual);

// What "Gerar Pedidos" did: the numbers of the orders stored, and the
// server's text for each supplier whose order was refused.
struct ResultadoGeracaoPedidos {
    QList<int> pedidos;
    QStringList erros;
};
// One order per run of cart rows of one supplier, each in its own unit of
// work with its items and its approvals at status 5 (an order the server
// refuses changes no approval, and the run goes on). An order of the
// quotation's company for that supplier made from the same quotation takes
// the items after its own. Empty notes generate nothing.
//
// Each unit first locks the supplier's participation and every item of the
// quotation with the products it orders (all participants'), so two
// generations of one quotation at once go one after the other; it then
// leaves out, naming it in `erros` ("... já gerado ..."), a line that an
// order of the quotation holds beyond what this run itself stored: another
// generation ordered it meanwhile (the cart's own choices, two suppliers of
// one line both marked, stand). A unit that met a generation committing
// first runs again and sees it.
ResultadoGeracaoPedidos GerarPedidosDoCarrinho(const QList<LinhaCarrinho>& carrinho, const QString& notas,
                                               int usuario);

}  // namespace kv::purchasing
