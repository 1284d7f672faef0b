/*
 * Lists purchase orders by what is still to receive or already received, and the items of one
 * order under the same status letter. PesquisarCarteiraPedidos chooses the orders with an exists
 * condition, while ItensDaCarteira leaves the choice of items to the stored procedure
 * SP_CONSULTAPEDIDO. Both only read, through conexaoLeitura().
 */
#include "purchasing/CarteiraPedidoCompra.h"

#include "purchasing/LeituraCompras.h"

namespace kv::purchasing {

QList<PedidoListado> PesquisarCarteiraPedidos(const FiltroPedidos& filtro, char status)
{
    QVariantMap params;
    QString sql = QStringLiteral(
        "select distinct OC.OC_CODIGO, E.EM_RAZAO, FO.FO_FANTASIA, CO.CO_DESCRICAO, OC.OC_REGISTRO, "
        "OC.OC_DTACOMPRA, OC.OC_DTAPREVISAO "
        "from ORDCOMPRA OC join FORMAPAGTO FP on FP.FO_REGISTRO = OC.FO_REGISTRO "
        "join FORNECEDORES FO on FO.CFCODIGO = OC.CFCODIGO "
        "join EMPRESAS E on E.CECODEMP = OC.CECODEMP "
        "join COMPRADORES CO on CO.CO_REGISTRO = OC.CO_REGISTRO "
        "where OC.OC_REGISTRO > 0");
    // Any status other than kCarteiraLiquidados lists the open orders. One item with a remainder
    // is enough: quantity 10 with QTDE 4 leaves 6, so the order is open. If an invoice item also
    // refers to it, the same order appears under 'L' too.
    if (status == kCarteiraLiquidados)
        sql += QStringLiteral(" and exists (select 1 from NOTAENTRADAITENS NI join NOTAENTRADA N "
                              "on N.NF_REGISTRO = NI.NF_REGISTRO where NI.OC_REGISTRO = OC.OC_REGISTRO)");
    else
        sql += QStringLiteral(" and exists (select 1 from ORDCITENS IT where IT.OC_REGISTRO = OC.OC_REGISTRO "
                              "and coalesce(IT.IT_QUANTIDADE, 0) - (select QTDE from SP_QTDENOTA(IT.OC_REGISTRO, "
                              "IT.IT_CODIGO)) > 0)");
    sql += CondicoesPedidos(filtro, params);
    sql += QStringLiteral(" order by OC.OC_DTACOMPRA, OC.OC_CODIGO");
    QList<PedidoListado> lista;
    for (const QVariantMap& l : lerLinhas(conexaoLeitura(), sql, params)) {
        // OC_STATUS and OC_VLRTOTAL are not in this select, so those fields of PedidoListado keep
        // their initial values.
        PedidoListado p;
        p.OC_REGISTRO = inteiro(l.value("OC_REGISTRO"));
        p.OC_CODIGO = inteiro(l.value("OC_CODIGO"));
        p.OC_DTACOMPRA = l.value("OC_DTACOMPRA").toDateTime();
        p.OC_DTAPREVISAO = l.value("OC_DTAPREVISAO").toDateTime();
        p.FO_FANTASIA = texto(l.value("FO_FANTASIA"));
        p.EM_RAZAO = texto(l.value("EM_RAZAO"));
        p.CO_DESCRICAO = texto(l.value("CO_DESCRICAO"));
        lista << p;
    }
    return lista;
}

QList<ItemListadoPedido> ItensDaCarteira(char status, int ocRegistro)
{
    QList<ItemListadoPedido> itens;
    // The status is bound as a one-character string, because a plain char in a QVariant would not
    // travel as text.
    const QList<QVariantMap> linhas = lerLinhas(
        conexaoLeitura(),
        QStringLiteral("select * from SP_CONSULTAPEDIDO(:STATUS, :OC) order by IT_PRODUTO"),
        {{QStringLiteral("STATUS"), QString(QLatin1Char(status))}, {QStringLiteral("OC"), ocRegistro}});
    for (const QVariantMap& l : linhas) {
        ItemListadoPedido i;
        i.IT_CODIGO = inteiro(l.value("IT_CODIGO"));
        i.IT_PRODUTO = texto(l.value("IT_PRODUTO"));
        i.IT_DESCRICAO = texto(l.value("IT_DESCRICAO"));
        i.IT_QUANTIDADE = decimal(l.value("IT_QUANTIDADE"));
        i.IT_VLRUNITARIO = decimal(l.value("IT_VLRUNITARIO"));
        i.IT_VLRTOTAL = decimal(l.value("IT_VLRTOTAL"));
        i.NF_NUMERO = inteiro(l.value("NF_NUMERO"));
        itens << i;
    }
    return itens;
}

int ProdutoPorCodigoCompras(const QString& codigo)
{
    // ProdutoDoFiltro fills both variables; the description is dropped, and registro counts only
    // when the function reports a find.
    int registro = 0;
    QString descricao;
    return ProdutoDoFiltro(codigo, registro, descricao) ? registro : 0;
}

}  // namespace kv::purchasing
