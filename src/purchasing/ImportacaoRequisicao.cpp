/*
 * Lists the approved requisition rows of a company that still have something to order, and copies
 * the ones the user marks into a quotation participant or a purchase order. The search result is a
 * list held in memory; marking only sets a flag on its rows, and both imports pass over unmarked
 * rows. The quotation import works from the list alone, while the order import reads the remaining
 * quantity again for each marked row. Both carry the requisition and approval keys over to the new
 * items, and both return how many items they added.
 */
#include "purchasing/ImportacaoRequisicao.h"

#include "purchasing/ColunaCodigoCompras.h"
#include "purchasing/LeituraCompras.h"

#include <QStringList>

namespace kv::purchasing {

// The query compares at two levels: S and P add up the whole requisition item over its approval
// rows, while APROVADO and PEDIDO belong to one approval row. The code column is put into the text
// with arg because SQL cannot bind a column name; the filter's values are bound.
QList<ItemAprovadoImportacao> PesquisarItensAprovados(const FiltroImportacao& f)
{
    // S: what purchases approved of the requisition item (rows being bought,
    // quoted, ordered or received); P: what its purchase-order items hold.
    QString sql =
        QStringLiteral(
            "select IA.IA_REGISTRO, IA.RQ_REGISTRO, IA.IA_STATUS, EP.EM_RAZAO, PR.PR_DESCRICAO, "
            "PR.PR_REGISTRO, RE.RQ_DTSOLITICAO, IA.IT_ITEM, RE.CECODEMP, RE.RQ_NUMERO, "
            "IA.IA_DATAAPROVACAO, PR.PR_UNDVENDA, PR.PR_TIPO, PR.%1 as CHAVE, "
            "coalesce(RI.DE_REGISTRO, 0) as DE_REGISTRO, "
            "cast(IA.IA_QUANTIDADE as numeric(18,4)) as APROVADO, "
            "(select cast(sum(OI.IT_QUANTIDADE) as numeric(18,4)) from ORDCITENS OI "
            " where OI.RQ_REGISTRO = IA.RQ_REGISTRO and OI.IT_ITEM = IA.IT_ITEM "
            " and OI.IA_REGISTRO = IA.IA_REGISTRO and OI.PR_REGISTRO = RI.PR_REGISTRO) as PEDIDO, "
            "(select sum(A2.IA_QUANTIDADE) from ITENSAPROVADOS_REQ A2 where A2.RQ_REGISTRO = "
            " IA.RQ_REGISTRO and A2.IT_ITEM = IA.IT_ITEM and A2.IA_STATUS in (2, 3, 5, 6)) as S, "
            "(select sum(O2.IT_QUANTIDADE) from ORDCITENS O2 where O2.RQ_REGISTRO = IA.RQ_REGISTRO "
            " and O2.IT_ITEM = IA.IT_ITEM and O2.PR_REGISTRO = RI.PR_REGISTRO) as P "
            "from ITENSAPROVADOS_REQ IA "
            "join REQUISICAO_ITENS RI on RI.RQ_REGISTRO = IA.RQ_REGISTRO and RI.IT_ITEM = IA.IT_ITEM "
            "join PRODUTOS PR on PR.PR_REGISTRO = RI.PR_REGISTRO "
            "join REQUISICAO RE on RE.RQ_REGISTRO = RI.RQ_REGISTRO "
            "join EMPRESAS EP on EP.CECODEMP = RE.CECODEMP "
            "where IA.IA_STATUS = 2 and RE.RQ_NUMERO is not null and RE.CECODEMP = :E")
            .arg(colunaCodigoCompras());
    // The company is not an optional filter: an empty one is still compared and does not widen the
    // search to every company.
    QVariantMap params{{"E", f.empresa.trimmed()}};
    // Zero stands for an end not given, and one end alone does not filter.
    if (f.numeroInicial != 0 && f.numeroFinal != 0) {
        sql += QStringLiteral(" and RE.RQ_NUMERO between :N1 and :N2");
        params.insert("N1", f.numeroInicial);
        params.insert("N2", f.numeroFinal);
    }
    if (f.inicio.isValid() && f.fim.isValid()) {
        // A range counts its last day whole.
        sql += f.porAprovacao
                   ? QStringLiteral(" and IA.IA_DATAAPROVACAO >= :D1 and IA.IA_DATAAPROVACAO < :D2")
                   : QStringLiteral(" and RE.RQ_DTSOLITICAO >= :D1 and RE.RQ_DTSOLITICAO < :D2");
        params.insert("D1", QDateTime(f.inicio, QTime(0, 0)));
        // The upper end is midnight of the day after and is excluded: with a last day of 31
        // January, a row stamped 23:59 that day is below 1 February 00:00 and counts.
        params.insert("D2", QDateTime(f.fim.addDays(1), QTime(0, 0)));
    }
    if (!f.produto.trimmed().isEmpty()) {
        // In Firebird, containing finds the text anywhere in the description whatever its case,
        // and takes a typed % literally.
        sql += QStringLiteral(" and PR.PR_DESCRICAO containing cast(:T as varchar(60))");
        params.insert("T", f.produto.trimmed());
    }
    QList<ItemAprovadoImportacao> lista;
    for (const QVariantMap& l : lerLinhas(conexaoLeitura(), sql, params)) {
        // A sum over no rows is null, so null here means no order item exists for the requisition
        // item, and the row is kept without looking at S. Example: rows of 10 and 5 give S = 15;
        // with the 10 ordered, P = 10 leaves 5, so both rows pass this test and the next one drops
        // only the first (10 - 10 = 0).
        const bool nadaPedido = l.value("P").isNull();
        if (!nadaPedido && decimal(l.value("S")) - decimal(l.value("P")) <= Decimal())
            continue;
        // The requisition item may still have something to order through
        // another approval row while this row's own quantity is ordered
        // whole: this row has nothing left to offer.
        if (!l.value("PEDIDO").isNull() &&
            decimal(l.value("APROVADO")) - decimal(l.value("PEDIDO")) <= Decimal())
            continue;
        ItemAprovadoImportacao i;
        i.IA_REGISTRO = inteiro(l.value("IA_REGISTRO"));
        i.RQ_REGISTRO = inteiro(l.value("RQ_REGISTRO"));
        i.IA_STATUS = inteiro(l.value("IA_STATUS"));
        i.EM_RAZAO = texto(l.value("EM_RAZAO"));
        i.PR_DESCRICAO = texto(l.value("PR_DESCRICAO"));
        i.PR_REGISTRO = inteiro(l.value("PR_REGISTRO"));
        i.RQ_DTSOLITICAO = l.value("RQ_DTSOLITICAO").toDateTime();
        i.IT_ITEM = inteiro(l.value("IT_ITEM"));
        i.CECODEMP = texto(l.value("CECODEMP"));
        i.RQ_NUMERO = inteiro(l.value("RQ_NUMERO"));
        i.IA_DATAAPROVACAO = l.value("IA_DATAAPROVACAO").toDateTime();
        i.PR_UNDVENDA = texto(l.value("PR_UNDVENDA"));
        i.PR_TIPO = texto(l.value("PR_TIPO")).toUpper();
        i.CHAVE = texto(l.value("CHAVE"));
        i.DE_REGISTRO = inteiro(l.value("DE_REGISTRO"));
        i.APROVADO = decimal(l.value("APROVADO"));
        i.PEDIDO = decimal(l.value("PEDIDO"));
        lista << i;
    }
    return lista;
}

void MarcarTodos(QList<ItemAprovadoImportacao>& linhas, bool marcar)
{
    for (ItemAprovadoImportacao& l : linhas)
        l.marcado = marcar;
}

// Appends to the items the participant already has, taking the approved quantity as the list holds
// it, with no new read.
int ImportarParaCotacao(const QList<ItemAprovadoImportacao>& linhas, ParticipanteCotacao& participante)
{
    int n = 0;
    for (const ItemAprovadoImportacao& l : linhas) {
        if (!l.marcado)
            continue;
        ItemCotacao i;
        // Numbered from the current size before the item is added, so numbers follow on: after
        // three items the next is 4.
        i.CO_ITEM = int(participante.itens.size()) + 1;
        i.PR_REGISTRO = l.PR_REGISTRO;
        i.IT_ITEM = l.IT_ITEM;
        i.RQ_REGISTRO = l.RQ_REGISTRO;
        i.RQ_NUMERO = l.RQ_NUMERO;
        // The approval row keeps a product approved twice as two separate lines when orders are
        // later generated from the quotation.
        i.IA_REGISTRO = l.IA_REGISTRO;
        i.IT_QTDE = l.APROVADO;
        i.PR_TIPO = l.PR_TIPO;
        i.PR_DESCRICAO = l.PR_DESCRICAO;
        i.PR_UNDVENDA = l.PR_UNDVENDA;
        i.CHAVE = l.CHAVE;
        // Must come before push_back, which stores a copy: later changes to this local item would
        // not reach the participant.
        i.Calcular();
        participante.itens.push_back(i);
        ++n;
    }
    return n;
}

// Approved less already ordered for this one approval row, read from the database at the time of
// the call: 10 approved with 4 on order items gives 6.
Decimal QuantidadeAindaAPedir(const ItemAprovadoImportacao& l)
{
    const QVariantMap v =
        lerLinha(conexaoLeitura(),
                 QStringLiteral("select cast(IA.IA_QUANTIDADE as numeric(18,4)) as APROVADO, "
                                "(select cast(sum(OI.IT_QUANTIDADE) as numeric(18,4)) from ORDCITENS OI "
                                " where OI.RQ_REGISTRO = IA.RQ_REGISTRO and OI.IT_ITEM = IA.IT_ITEM "
                                " and OI.IA_REGISTRO = IA.IA_REGISTRO and OI.PR_REGISTRO = :P) as PEDIDO "
                                "from ITENSAPROVADOS_REQ IA where IA.IA_REGISTRO = :A and IA.IA_STATUS = 2"),
                 {{"A", l.IA_REGISTRO}, {"P", l.PR_REGISTRO}});
    // No row comes back when the approval has left status 2 since the list was read; the zero
    // returned makes the order import skip it.
    if (v.isEmpty())
        return {};
    return decimal(v.value("APROVADO")) - decimal(v.value("PEDIDO"));
}

// The count returned can be lower than the number of marked rows, since those with nothing left
// add no item.
int ImportarParaPedido(const QList<ItemAprovadoImportacao>& linhas, int atual, PedidoCompra& pedido)
{
    // The company comes from the current row, marked or not; an index outside the list, such as
    // -1, leaves the order's company as it was.
    if (atual >= 0 && atual < linhas.size()) {
        pedido.CECODEMP = codigoQuatroDigitos(linhas[atual].CECODEMP);
        pedido.EM_RAZAO = linhas[atual].EM_RAZAO;
    }
    int n = 0;
    for (const ItemAprovadoImportacao& l : linhas) {
        if (!l.marcado)
            continue;
        // What is left now: another workstation may have ordered some or all
        // of it since the list was read. Nothing left, no item.
        const Decimal resta = QuantidadeAindaAPedir(l);
        if (resta <= Decimal())
            continue;
        // NovoItem already puts the item in the order, so the remaining quantity is tested first;
        // otherwise a skipped row would leave an empty line.
        ItemPedidoCompra& i = pedido.NovoItem();
        i.IT_PRODUTO = l.CHAVE;
        i.IT_DESCRICAO = l.PR_DESCRICAO;
        i.IT_QUANTIDADE = resta;
        i.OC_UNIDADE = l.PR_UNDVENDA;
        i.PR_UNDVENDA = l.PR_UNDVENDA;
        i.OC_TIPO = l.PR_TIPO;
        i.PR_TIPO = l.PR_TIPO;
        // The PEDIDO sums find order items by requisition, item number, approval row and product
        // together; an item stored without one of these keys would not count as ordered for its
        // approval row.
        i.IT_ITEM = l.IT_ITEM;
        i.RQ_REGISTRO = l.RQ_REGISTRO;
        i.PR_REGISTRO = l.PR_REGISTRO;
        i.DE_REGISTRO = l.DE_REGISTRO;
        i.RQ_NUMERO = l.RQ_NUMERO;
        i.IA_REGISTRO = l.IA_REGISTRO;
        i.PR_DESCRICAO = l.PR_DESCRICAO;
        ++n;
    }
    return n;
}

}  // namespace kv::purchasing
