/*
 * Builds the SQL of the billing detail report and reads it into rows. MontarRelatorio picks by
 * tipoRel which statements run; each builder starts its own BillingSql, lets a
 * BillingDetailConditions write the joins and filters against it, and returns the text together
 * with the parameters gathered on the way. The readers then run a statement on the second
 * connection and turn the amount columns into Decimal, and later steps add the ABC percentages,
 * the balancing lines and the orders that SQL does not give. Many ORDER BY and GROUP BY clauses go
 * by column position, so adding or moving a selected column means recounting them. An amount must
 * also be named in its reader's value list to arrive as a Decimal.
 */
#include "sales/BillingDetailStatements.h"

#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "db/Connection.h"
#include "db/Field.h"
#include "db/RowCursor.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace kv::sales {

namespace {

// A program's own text in a select list. A bound value beside a column
// (COALESCE, CASE) is typed by the engine like that column, so a text longer
// than the column's size fails ("string right truncation"): the marker is
// cast to the text's own size.
QString textoLivre(BillingSql& sql, const QString& texto, int tamanho)
{
    // The size must cover the text given: the callers pass 40 for "PRODUTOS" or "SERVIÇOS", 18
    // where the text shares a code column and 60 where it shares a description.
    return QStringLiteral("cast(%1 as varchar(%2))").arg(sql.valor(texto)).arg(tamanho);
}

// The blanks at both ends matter, since the text is glued between a select list and the join
// block. The alias A is what the conditions and select lists below refer to.
const QString kView = QStringLiteral(" from VW_NOTA_ENTRADA_SAIDA_REL A ");

// The result is pasted into the SQL as a column name, which cannot be a bound value, so just the
// listed names pass. " pr_chave01 " becomes PR_CHAVE01; an empty or unknown name falls back to
// PR_CODIGO.
QString colunaProdutoAceita(const QString& c)
{
    static const QStringList aceitas{QStringLiteral("PR_CODIGO"), QStringLiteral("PR_CHAVE01"),
                                     QStringLiteral("PR_CHAVE02"), QStringLiteral("PR_CHAVE03"),
                                     QStringLiteral("PR_BARRAS")};
    const QString u = c.trimmed().toUpper();
    return aceitas.contains(u) ? u : QStringLiteral("PR_CODIGO");
}

// True when the asked direction is marked and the other is not. With both or neither marked it is
// false for either question, and the callers then add no direction filter.
bool apenasDirecao(const BillingDetailFilter& f, bool saidas)
{
    return saidas ? (f.saidas && !f.entradas) : (f.entradas && !f.saidas);
}

// The columns of each grouping of the summary, in the order Cliente, UF,
// CFOP, Operação, Vendedor.
struct ColunasResumo {
    // Column names with their "A." prefix. Both are empty when no grouping applies, which
    // resumoPorAgrupamento tests through codigo.
    QString codigo, descricao;
};

// The first marked grouping wins, so with client and seller both marked the client's columns come
// back. UF is not answered here: the caller pairs it with this result, and a filter with UF alone
// gets the empty pair.
ColunasResumo colunasDoAgrupamento(const BillingDetailFilter& f)
{
    if (f.cliente.marcada)
        return {QStringLiteral("A.CFCODIGO"), QStringLiteral("A.RAZAO")};
    if (f.cfop.marcada)
        return {QStringLiteral("A.NO_CODIGO"), QStringLiteral("A.NO_DESCRICAO")};
    if (f.operacao.marcada)
        return {QStringLiteral("A.OD_CODIGO"), QStringLiteral("A.OD_DESCRICAO")};
    if (f.vendedor.marcada)
        return {QStringLiteral("A.VE_CODIGO"), QStringLiteral("A.VE_DESCRICAO")};
    return {};
}

// Writes the two columns of level n. For A.CFCODIGO, A.RAZAO and 2 it gives "cast(A.CFCODIGO as
// varchar(60)) as codigo2, cast(A.RAZAO as varchar(60)) as campo2, ". The text ends in a comma, so
// another column has to follow it.
QString parAgrupamento(const ColunasResumo& c, int n)
{
    return QStringLiteral(" cast(%1 as varchar(60)) as codigo%3, cast(%2 as varchar(60)) as campo%3, ")
        .arg(c.codigo, c.descricao)
        .arg(n);
}

// The invoice level's value column: the orders "ABC" and "Valores" sort by it.
const QString kColunaValorNota = QStringLiteral("14");

}  // namespace

// The product column goes through the accepted list here, once, so the builders can paste
// colunaProduto_ without checking it again. The grouping slots are also filled once, and nivelNota
// and the report data share that same result.
BillingDetailStatements::BillingDetailStatements(const BillingDetailFilter& f, QString empresa, QString colunaProduto)
    : f_(f), empresa_(std::move(empresa)), colunaProduto_(colunaProdutoAceita(colunaProduto)),
      agrupamentos_(BillingDetailConditions::preencherSlots(f))
{
}

// The filters that the invoice and the product queries add after their period condition. Each
// piece written here starts with its own "and", so the result can only follow an existing
// condition. The parameters go into the statement that c was made with.
QString BillingDetailStatements::extraWhere(BillingDetailConditions& c) const
{
    QString s = c.ufDaView();
    // With both directions or neither marked, no tipo_es condition is written and both kinds of
    // line come through.
    if (apenasDirecao(f_, true))
        s += QStringLiteral(" and (a.tipo_es = 'S')");
    else if (apenasDirecao(f_, false))
        s += QStringLiteral(" and (a.tipo_es = 'E')");
    // The filter's lists hold display lines, so the code is taken out of each one and trimmed
    // before it is compared with the column.
    QVariantList ops, cfops;
    for (const QString& l : f_.operacoes.linhas)
        ops << ui::FilterListRules::code(l).trimmed();
    for (const QString& l : f_.cfops.linhas)
        cfops << ui::FilterListRules::code(l).trimmed();
    // An empty list means no restriction, so its condition is left out instead of being written
    // with nothing to match.
    if (!ops.isEmpty())
        s += QStringLiteral(" And ") + c.sql().lista(QStringLiteral("a.od_codigo"), ops);
    if (!cfops.isEmpty())
        s += QStringLiteral(" And ") + c.sql().lista(QStringLiteral("a.no_codigo"), cfops);
    return s;
}

// One row per line of the view, without grouping. The positions used by the order are 1 the issue
// date, 2 the invoice number, 3 the party's name and 7 the value, so a column added before
// IT_VLRTOTAL shifts them.
BillingStatement BillingDetailStatements::detalhePorNota()
{
    BillingSql sql;
    BillingDetailConditions c(f_, empresa_, sql);
    // Decides whether the party alias B is read with supplier or customer columns. Both come out
    // as CL_FANTASIA, so whoever reads the rows needs no second case.
    const bool forn = c.fornecedores();
    QString s = QStringLiteral("select A.NF_DTAEMISSAO, A.NF_NUMERO, ");
    s += forn ? QStringLiteral("B.FO_FANTASIA as CL_FANTASIA, ") : QStringLiteral("B.CL_FANTASIA, ");
    // A line whose product is of the other kind finds none in the products
    // join and is labelled with that kind. The line's value is its share of
    // the stored total, which holds the withheld ICMS already.
    s += QStringLiteral("cast(coalesce(PROD.") + colunaProduto_ + QStringLiteral(", ") +
         textoLivre(sql, f_.produto == 1 ? QStringLiteral("PRODUTOS") : QStringLiteral("SERVIÇOS"), 40) +
         QStringLiteral(") as varchar(40)) as DESCRICAO_PROD, A.IT_QUANTIDADE, A.IT_VLRUNITARIO, "
                        "A.NF_VLRTOTALNF AS IT_VLRTOTAL, A.EM_RAZAO, A.VE_CODIGO");
    // Describes the join block to be written. The nature of operation is joined by the invoice's
    // key here, while the item queries further down give the line's key.
    VarianteBloco v;
    v.chaveNatureza = QStringLiteral("nf.no_registro");
    v.operacao = forn ? Juncao::InnerOuNada : Juncao::InnerOuLeft;
    s += kView + c.bloco(v);
    s += QStringLiteral(" where (A.VENDA_COMPRA = 'V') and ") + c.periodo(QStringLiteral("A.NF_DTAEMISSAO")) +
         c.direcaoTipoEs(QStringLiteral("a"));
    // Orders 0, 1 and 3 are date, party name and ascending value, each followed by other columns
    // to settle ties. Order 2 gets no clause, and MontarRelatorio sorts those rows in memory.
    switch (f_.ordem) {
    case 0: s += QStringLiteral(" order by 1, 2, 3 "); break;
    case 1: s += QStringLiteral(" order by 3, 1, 2 "); break;
    case 3: s += QStringLiteral(" order by 7, 1, 2, 3 "); break;
    default: break;  // "ABC": sorted by the value when read
    }
    return {s, sql.params};
}

// Names the grouping of the grouped detail. A marked client goes before the product, and the
// activity before the party itself. Both metadeAgrupada, to choose its columns, and
// MontarRelatorio, to know whether CAMPO1 is a document, compare these exact texts, so a changed
// name must change in all three places.
QString BillingDetailStatements::tipoDetalheAgrupado() const
{
    if (f_.cliente.marcada) {
        if (f_.atividade)
            return QStringLiteral("Atividade");
        // Marking both directions gives "Cliente", because saidas alone is tested.
        return f_.saidas ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor");
    }
    return f_.filtroProduto == 1 ? QStringLiteral("Grupo") : QStringLiteral("Produto");
}

// Writes one half of the grouped detail: invoices of suppliers when forn is true, of customers
// otherwise. The halves are joined by a union, so both must select the same columns in the same
// order and with matching types; that is why CAMPO1 is cast to 18 characters and CAMPO2 to 60 in
// each branch.
QString BillingDetailStatements::metadeAgrupada(BillingDetailConditions& c, bool forn)
{
    BillingSql& sql = c.sql();
    const QString tipo = tipoDetalheAgrupado();
    QString campos;
    // Both names lead to the same branch. Which table's columns are read depends on forn alone, so
    // a report called "Cliente" still has a half that reads the suppliers.
    if (tipo == QLatin1String("Cliente") || tipo == QLatin1String("Fornecedor")) {
        // The document is formatted when read; a party with no document of
        // its kind reads "CNPJ NÃO EXISTE". A supplier's kind is 'J' or 'F'.
        campos = forn ? QStringLiteral("cast(case when B.FO_TIPO = 'J' then B.FO_CNPJ when B.FO_TIPO = 'F' then B.FO_CPF end as varchar(18)) as CAMPO1, "
                                       "cast(coalesce(B.FO_RAZAO, ") +
                            textoLivre(sql, QStringLiteral("RAZÃO NÃO EXISTE"), 60) + QStringLiteral(") as varchar(60)) as CAMPO2, ")
                      : QStringLiteral("cast(case when udf_copy(B.CL_TIPO,1,1) = '1' then B.CL_CNPJ when udf_copy(B.CL_TIPO,1,1) = '2' then B.CL_CPF end as varchar(18)) as CAMPO1, "
                                       "cast(coalesce(B.CL_RAZAO, ") +
                            textoLivre(sql, QStringLiteral("RAZÃO NÃO EXISTE"), 60) + QStringLiteral(") as varchar(60)) as CAMPO2, ");
    } else if (tipo == QLatin1String("Atividade")) {
        // The alias ativ has to come from the join block, as do grupo, PROD and B in the other
        // branches.
        campos = QStringLiteral("cast(ativ.at_codigo as varchar(18)) as CAMPO1, cast(ativ.at_descricao as varchar(60)) as CAMPO2, ");
    } else if (tipo == QLatin1String("Grupo")) {
        campos = QStringLiteral("cast(grupo.gr_codigo as varchar(18)) as CAMPO1, cast(grupo.gr_descricao as varchar(60)) as CAMPO2, ");
    } else if (forn) {
        campos = QStringLiteral("cast(PROD.") + colunaProduto_ +
                 QStringLiteral(" as varchar(18)) as CAMPO1, cast(PROD.pr_descricao as varchar(60)) as CAMPO2, ");
    } else {
        // A line that finds no product has null product columns. The replacement texts give such
        // lines one common code and description, so the grouping gathers them in a single row for
        // each company and direction.
        campos = QStringLiteral("cast(coalesce(PROD.") + colunaProduto_ + QStringLiteral(", ") +
                 textoLivre(sql, QStringLiteral("SERVIÇOS"), 18) + QStringLiteral(") as varchar(18)) as CAMPO1, cast(coalesce(PROD.pr_descricao, ") +
                 textoLivre(sql, QStringLiteral("SERVIÇOS DIVERSOS"), 60) + QStringLiteral(") as varchar(60)) as CAMPO2, ");
    }
    // The value is the item's total plus, on the invoice's lowest-numbered item, what the stored
    // invoice total has beyond the sum of its items. With items of 60 and 30 and a stored total of
    // 100, the first gives 60 + 10 = 70 and the second 30, which add up to 100. TIPO_ES comes from
    // the first digit of the operation code: 1102 gives E, 5102 gives S, and a digit outside 1 to
    // 7 gives X.
    QString s = QStringLiteral("select x.em_razao, ") + campos +
                QStringLiteral("cast(case when udf_copy(nat.no_codigo,1,1) in ('1', '2', '3') then 'E' "
                               "when udf_copy(nat.no_codigo,1,1) in ('4', '5', '6', '7') then 'S' else 'X' end as varchar(1)) as TIPO_ES, "
                               "cast('V' as varchar(1)) AS VENDA_COMPRA, "
                               "SUM(COALESCE(it.it_vlrtotal, 0.00) + case when it.it_numero = (select min(u.it_numero) from notasaidaitens u "
                               "where u.nf_registro = it.nf_registro) then COALESCE(nf.nf_vlrtotalnf, 0.00) - (select COALESCE(sum(t.it_vlrtotal), 0.00) "
                               "from notasaidaitens t where t.nf_registro = it.nf_registro) else 0 end) as CampoValor "
                               "from notasaidaitens it ");
    // The rows come from the item table instead of the view, so the block has to be told which
    // columns of "it" lead to the invoice, the product and the nature of operation.
    VarianteBloco v;
    v.notaDaLinha = QStringLiteral("it.nf_registro");
    v.produtoDaLinha = QStringLiteral("it.PR_REGISTRO");
    v.chaveNatureza = QStringLiteral("it.no_registro");
    // Set from the half being written, since a single statement needs the supplier joins in one
    // half and the customer joins in the other.
    v.fornecedores = forn;
    // The select list names grupo's columns in the "Grupo" case alone, so the extra join is asked
    // for just then.
    v.grupoProduto = tipo == QLatin1String("Grupo");
    // The company's name is printed: its member is always there.
    s += c.bloco(v);
    // The two conditions exclude each other and together cover every invoice: a null kind is read
    // as 'C' and falls in the customer half. No invoice can therefore be counted in both halves.
    s += forn ? QStringLiteral(" where (nf.nf_tipo_cli_for = 'F') and ") : QStringLiteral(" where (coalesce(nf.nf_tipo_cli_for, 'C') <> 'F') and ");
    s += c.periodo(QStringLiteral("nf.nf_dtaemissao"));
    // The five positions are the company name, CAMPO1, CAMPO2, TIPO_ES and VENDA_COMPRA; the sixth
    // column is the sum.
    s += QStringLiteral(" group by 1, 2, 3, 4, 5 ");
    return s;
}

// UNION ALL keeps equal rows from the two halves, where a plain UNION would drop one of them and
// its value. The halves are not summed together, so a product sold to both kinds of party can
// appear twice. The statement has no order: MontarRelatorio filters the direction, formats the
// documents and sorts afterwards.
BillingStatement BillingDetailStatements::detalheAgrupado()
{
    BillingSql sql;
    BillingDetailConditions c(f_, empresa_, sql);
    const QString s = metadeAgrupada(c, false) + QStringLiteral(" union all ") + metadeAgrupada(c, true);
    return {s, sql.params};
}

// The summary by one or two levels. Its positions are 1 and 2 the company, 3 and 4 the first
// level, 5 and 6 the second, 7 the CNPJ and 8 to 10 the sums. Unused columns are filled with
// blanks so that these numbers hold in every combination of groupings.
BillingStatement BillingDetailStatements::resumoPorAgrupamento()
{
    BillingSql sql;
    BillingDetailConditions c(f_, empresa_, sql);
    QString s = QStringLiteral("select  A.CECODEMP,         A.EM_RAZAO, ");
    // Grows beside the select list: each real column chosen below adds its position here, while
    // blank constants add none.
    QString grupos = QStringLiteral("1,2 ");
    const ColunasResumo outro = colunasDoAgrupamento(f_);
    // UF has no separate description, so the same column serves as code and text.
    const ColunasResumo uf{QStringLiteral("A.CL_UF"), QStringLiteral("A.CL_UF")};
    // Two levels exist only when UF is marked together with another grouping.
    const bool dois = f_.uf.marcada && !outro.codigo.isEmpty();
    // A single grouping goes in the second level and the first stays blank, so the detail is read
    // from codigo2 and campo2 with one level or two.
    if (!dois) {
        s += QStringLiteral(" cast(' ' as varchar(60)) as codigo1,  cast(' ' as varchar(60)) as campo1, ") +
             parAgrupamento(f_.uf.marcada ? uf : outro, 2);
        grupos += QStringLiteral(",5,6 ");
    } else {
        // ufPrimeiro swaps the levels: when marked, UF is the outer one and the other grouping the
        // inner one.
        s += parAgrupamento(f_.ufPrimeiro.marcada ? uf : outro, 1) + parAgrupamento(f_.ufPrimeiro.marcada ? outro : uf, 2);
        grupos += QStringLiteral(",3,4 ,5,6 ");
    }
    // The CNPJ belongs to a client, so it is selected and grouped just under that grouping. In the
    // other cases a blank keeps its place, and the total stays in position 8.
    if (f_.cliente.marcada) {
        s += QStringLiteral("A.CNPJ, ");
        grupos += QLatin1Char(',') + BillingDetailConditions::ProximoGrupo(grupos, 1);
    } else {
        s += QStringLiteral("cast(' ' as varchar(15)) as CNPJ, ");
    }
    // In SQL a null part makes the whole addition null, and sum() would then skip that line. The
    // coalesce calls prevent this: a subtotal of 100 with null freight and IPI of 5 still counts
    // as 105.
    s += QStringLiteral("sum(A.NF_VLRTOTALNF) AS NF_VLRTOTALNF, "
                        "sum(A.NF_VLRSUBTOTAL + coalesce(A.NF_VLRFRETE, 0.00) + coalesce(A.NF_VLRSEGURO, 0.00) + "
                        "coalesce(A.NF_OUTRASDESP, 0.00) + coalesce(A.NF_VLRRETIDO, 0.00) + coalesce(A.NF_VLRIPI, 0.00)) as NF_VLRSUBTOTAL, "
                        "sum(A.NF_VLRRETIDO) AS IT_VLRRETIDA");
    VarianteBloco v;
    v.chaveNatureza = QStringLiteral("nf.no_registro");
    v.vendedor = Juncao::InnerOuNada;
    v.operacao = Juncao::InnerOuNada;
    v.produto = Juncao::InnerOuNada;
    s += kView + c.bloco(v);
    s += QStringLiteral(" where (A.VENDA_COMPRA = 'V') and ") + c.periodo(QStringLiteral("A.NF_DTAEMISSAO")) +
         c.direcaoTipoEs(QStringLiteral("a")) + c.ufDaView();
    s += QStringLiteral(" group by ") + grupos;
    s += QStringLiteral(" order by 2,");
    if (dois)
        s += f_.ufPrimeiro.marcada ? QStringLiteral("4,") : (f_.cfop.marcada ? QStringLiteral("3,5,") : QStringLiteral("5,"));
    // Position 8 is the summed invoice total, descending for order 2 and ascending for order 3.
    // The other orders go by position 6, the description of the second level.
    switch (f_.ordem) {
    case 2: s += QStringLiteral("8 DESC"); break;
    case 3: s += QStringLiteral("8 ASC"); break;
    default: s += QStringLiteral(" 6"); break;
    }
    return {s, sql.params};
}

// One row per invoice and grouping, rebuilt by summing the view's lines. When the lines of an
// invoice fall in different groups, such as two CFOPs, it comes back as several rows. itens
// chooses the ordering wanted by the items layout. Positions to know: 3 to 8 the three code and
// description pairs, 9 UF, 11 the number, 12 the date and 14 the total.
BillingStatement BillingDetailStatements::nivelNota(bool itens)
{
    BillingSql sql;
    BillingDetailConditions c(f_, empresa_, sql);
    QString s = QStringLiteral("select A.cecodemp, A.em_razao, ");
    // The three pairs are always written, with '' for an unused slot, so the columns after them
    // keep their positions. Slot i has its code at 3 + 2i and its description at 4 + 2i.
    for (int i = 0; i < 3; ++i) {
        const QString cod = agrupamentos_.campoCodigo[i].isEmpty() ? QStringLiteral("''") : QStringLiteral("A.") + agrupamentos_.campoCodigo[i];
        const QString des = agrupamentos_.campoDescricao[i].isEmpty() ? QStringLiteral("''") : QStringLiteral("A.") + agrupamentos_.campoDescricao[i];
        s += QStringLiteral("CAST(%1 AS VARCHAR(60)) AS CODIGO%3, CAST(%2 AS VARCHAR(60)) AS CAMPO%3, ").arg(cod, des).arg(i + 1);
    }
    // Without the UF grouping a constant takes the column's place: grouping by position 9 then
    // splits nothing.
    s += f_.uf.marcada ? QStringLiteral("CAST(A.CL_UF AS VARCHAR(2)) AS CL_UF, ") : QStringLiteral("CAST('SP' AS VARCHAR(2)) AS CL_UF, ");
    s += QStringLiteral("CAST(A.nf_registro AS INTEGER) AS NF_REGISTRO, CAST(A.nf_numero AS INTEGER) AS NF_NUMERO, "
                        "CAST(A.nf_dtaemissao AS TIMESTAMP) AS NF_DTAEMISSAO, CAST(A.CNPJ AS VARCHAR(20)) AS CNPJ, ");
    // NF_VLRTOTALNF must stay first in this list, since it lands in position 14, the one
    // kColunaValorNota sorts by. A new sum goes after it, and also into kValoresNota.
    for (const char* col : {"NF_VLRTOTALNF", "NF_VLRIPI", "NF_VLRICMS", "NF_VLRISS", "NF_VLRFRETE", "NF_VLRSEGURO",
                            "NF_OUTRASDESP", "NF_VLRRETIDO", "NF_VLRIRRF", "NF_VLRSISCOMEX", "NF_VLRINSS", "NF_VLRII",
                            "NF_VLRPIS", "NF_VLRCOFINS", "NF_VLRDESCNOTA", "NF_VLRTOTALSRV", "NF_VLRSUBTOTAL"})
        s += QStringLiteral("sum(A.%1) AS %1, ").arg(QLatin1String(col));
    // The same CFOP filter is written twice because each counting subselect joins the nature table
    // under its own alias.
    const QString cfopS = c.FiltroCFOP(QStringLiteral("ns"));
    const QString cfopE = c.FiltroCFOP(QStringLiteral("ne"));
    // SAIDAS and ENTRADAS count the invoice's lines by the first digit of their operation code:
    // above '3' is an exit, up to '3' an entry. A withheld sum of zero is turned into null. The
    // two constant zero columns are read as amounts through kValoresNota like the rest.
    s += QStringLiteral("(select y.nf_status from notasaida y where y.nf_registro = a.nf_registro) AS nf_status, "
                        "(select count(*) from notasaidaitens si inner join naturezaope ns on (si.no_registro = ns.no_registro) "
                        "where si.nf_registro = a.nf_registro and udf_copy(ns.no_codigo,1,1) > '3'") + cfopS +
         QStringLiteral(") AS SAIDAS, "
                        "(select count(*) from notasaidaitens ei inner join naturezaope ne on (ei.no_registro = ne.no_registro) "
                        "where ei.nf_registro = a.nf_registro and udf_copy(ne.no_codigo,1,1) <= '3'") + cfopE +
         QStringLiteral(") AS ENTRADAS, "
                        "cast(0 as numeric(18,2)) AS NF_VLRTOTALNF_ENT, cast(0 as numeric(18,2)) AS NF_VLRTOTALNF_SAIDA, "
                        "(select nullif(sum(ri.it_vlrretida), 0) from notasaidaitens ri inner join naturezaope nr on (ri.no_registro = nr.no_registro) "
                        "where ri.nf_registro = a.nf_registro) AS IT_VLRRETIDA, "
                        "CAST(A.VENDA_COMPRA AS VARCHAR(1)) AS VENDA_COMPRA, A.TIPO_ES");
    VarianteBloco v;
    v.vendedor = Juncao::InnerOuNada;
    v.operacao = Juncao::InnerOuNada;
    v.textoOperacao = TextoDaOperacao::Vendedores;
    v.produto = Juncao::InnerOuNada;
    s += kView + c.bloco(v);
    s += QStringLiteral(" where (A.VENDA_COMPRA='V') and ") + c.periodo(QStringLiteral("A.NF_DTAEMISSAO")) + extraWhere(c);
    // The subselects use A.NF_REGISTRO bare, outside the cast in position 10, and VENDA_COMPRA and
    // TIPO_ES are selected outside a sum. SQL wants such columns in the group list, hence the
    // names after the positions.
    s += QStringLiteral(" group by 1,2,3,4,5,6,7,8,9,10,11,12,13, A.NF_REGISTRO, A.NF_DTAEMISSAO, A.VENDA_COMPRA, A.TIPO_ES");

    const int selecionados = int(f_.gruposSelecionados.size());
    // Orders by the descriptions of the slots in use: 4 and 6 for two groupings, plus 8 for three
    // or more. For one grouping the caller supplies the text, and with none nothing is added.
    const auto porSelecionados = [&](const QString& uma) {
        if (selecionados == 1)
            return uma;
        if (selecionados == 2)
            return QStringLiteral(" ,4 asc, 6 asc");
        if (selecionados >= 3)
            return QStringLiteral(" ,4 asc, 6 asc, 8 asc");
        return QString();
    };
    // Finds the slot that holds the client's name and orders by its position: slot 0 gives 4, slot
    // 1 gives 6 and slot 2 gives 8. If no slot has RAZAO, nothing is added, not even the text
    // passed in.
    const auto porRazao = [&](const QString& depois) {
        for (int i = 0; i < 3; ++i)
            if (agrupamentos_.campoDescricao[i] == QLatin1String("RAZAO"))
                return QStringLiteral(" ,%1 ASC").arg(4 + 2 * i) + depois;
        return QString();
    };
    // The company's name leads in every case, so rows of one company stay together whatever order
    // follows.
    QString o = itens ? QStringLiteral(" order by 2 asc") : QStringLiteral(" order by 2");
    if (itens && !f_.algumAgrupamentoDeNota()) {
        o += QStringLiteral(" ,12 ASC, 11 ASC");
        switch (f_.ordem) {
        case 1: o += QStringLiteral(" ,6 ASC, 11 ASC"); break;
        case 2: o += QStringLiteral(" ,") + kColunaValorNota + QStringLiteral(" DESC"); break;
        case 3: o += QStringLiteral(" ,") + kColunaValorNota + QStringLiteral(" ASC"); break;
        default: break;
        }
    } else {
        // With CFOP marked the items layout goes by the code in slot 1, the same column that
        // itensDasNotas later compares with each item's code.
        if (itens && f_.cfop.marcada)
            o += QStringLiteral(" ,3 asc");
        // UF goes before the other groupings or, in the second test below, after them. The two
        // conditions exclude each other, so position 9 is written at most once.
        if (f_.uf.marcada && f_.ufPrimeiro.marcada)
            o += QStringLiteral(" ,9 asc");
        o += porSelecionados(itens ? QStringLiteral(" ,4 asc, 11 ASC") : QStringLiteral(" ,4 asc"));
        if (f_.uf.marcada && !f_.ufPrimeiro.marcada)
            o += QStringLiteral(" ,9 asc");
        // Order by client name is needed here only when no grouping is selected; otherwise the
        // descriptions already written decide.
        if (f_.ordem == 1 && selecionados == 0)
            o += porRazao(itens ? QStringLiteral(", 11 ASC") : QString());
        // For the items layout the invoice number closes the order, so invoices of the same date
        // or value come out by number.
        const QString depois = itens ? QStringLiteral(", 11 ASC") : QString();
        switch (f_.ordem) {
        case 0: o += QStringLiteral(" ,12 ASC") + depois; break;
        case 2: o += QStringLiteral(" ,") + kColunaValorNota + QStringLiteral(" DESC") + depois; break;
        case 3: o += QStringLiteral(" ,") + kColunaValorNota + QStringLiteral(" ASC") + depois; break;
        default: break;
        }
    }
    return {s + o, sql.params};
}

// The base of the percentages of the invoice layouts. The inner query adds up the lines of each
// invoice and the outer one takes the largest: invoices of 60 + 40 and of 70 give 100. Taking the
// maximum straight from the view would give the largest line, 70.
BillingStatement BillingDetailStatements::baseAbcNota(bool itens)
{
    BillingSql sql;
    BillingDetailConditions c(f_, empresa_, sql);
    VarianteBloco v;
    v.vendedor = Juncao::InnerOuNada;
    v.operacao = Juncao::InnerOuNada;
    v.textoOperacao = TextoDaOperacao::Vendedores;
    v.produto = Juncao::InnerOuNada;
    v.atividade = itens;
    // The base is the largest invoice: the view's rows are invoice lines.
    QString s = QStringLiteral("select max(T.NF_VLRTOTALNF) as NF_VLRTOTALNF from (select A.NF_REGISTRO, "
                               "sum(A.NF_VLRTOTALNF) as NF_VLRTOTALNF") +
                kView + c.bloco(v) + QStringLiteral(" where (a.venda_compra='V') and ") +
                c.periodo(QStringLiteral("A.NF_DTAEMISSAO"));
    // This condition is added for the invoice layouts alone; the items layout takes its base
    // without it.
    if (!itens)
        s += c.FiltroNatureza(QStringLiteral("A"));
    s += QStringLiteral(" group by A.NF_REGISTRO) T");
    return {s, sql.params};
}

// One row per product, company and, when marked, UF. Counting the select list, 6 is the product's
// code, 7 its description, 8 VENDA_COMPRA and 15 the summed total; 9 to 16 are the sums and stay
// out of the group list.
BillingStatement BillingDetailStatements::itensPorProduto()
{
    BillingSql sql;
    BillingDetailConditions c(f_, empresa_, sql);
    QString s = f_.uf.marcada ? QStringLiteral(" select a.cecodemp,  x.em_razao,  a.cl_uf as cl_est, ")
                              : QStringLiteral(" select a.cecodemp,  x.em_razao,  CAST('SP' AS VARCHAR(2)) AS CL_EST, ");
    // codigo1 and campo1 are blanks that keep the two-level shape of the row; the product itself
    // is in codigo2 and campo2.
    s += QStringLiteral(" cast(' ' as varchar(6)) as codigo1,  cast(' ' as varchar(40))as campo1,  a.pr_chave01 as codigo2,  a.pr_descricao as campo2,"
                        "a.venda_compra, sum(a.it_quantidade) as it_quantidade, sum(a.NF_VLRSUBTOTAL) as it_vlrsubtotal, "
                        "sum(a.it_peso) as it_peso, sum(a.NF_VLRIPI) as it_vlripi, sum(a.NF_VLRISS) as it_vlriss, "
                        "sum(a.NF_VLRICMS) as it_vlricms, "
                        // The product's share of what its invoices store.
                        "sum(A.NF_VLRTOTALNF) IT_VLRTOTAL, sum(a.NF_VLRRETIDO) as it_vlrretida");
    VarianteBloco v;
    v.chaveNatureza = QStringLiteral("nf.no_registro");
    v.vendedor = Juncao::InnerOuNada;
    v.operacao = Juncao::InnerOuNada;
    v.produto = Juncao::InnerOuNada;
    v.atividade = false;
    s += kView + c.bloco(v);
    s += QStringLiteral(" WHERE a.VENDA_COMPRA = 'V' AND ") + c.periodo(QStringLiteral("A.NF_DTAEMISSAO")) +
         c.direcaoNatureza(QStringLiteral("A")) + c.FiltroCFOP(QStringLiteral("NAT")) + extraWhere(c);
    s += QStringLiteral(" group by 1,2,3,4,5,6,7 ,8 ");
    s += QStringLiteral(" order by 2");
    if (f_.uf.marcada)
        s += QStringLiteral(", 3 ASC ");
    // Order 0 is by code, 1 by description, 2 by descending total and 3 by ascending total. The
    // position 15 has to follow IT_VLRTOTAL if a column is added before it.
    switch (f_.ordem) {
    case 0: s += QStringLiteral(", 6 ASC"); break;
    case 1: s += QStringLiteral(", 7 ASC"); break;
    case 2: s += QStringLiteral(",15 DESC"); break;
    case 3: s += QStringLiteral(",15 ASC"); break;
    default: break;
    }
    return {s, sql.params};
}

namespace {

// Shared by baseAbcItens and totaisItens so that the base and the totals come from the same joins;
// their WHERE clauses also match and should be changed together.
VarianteBloco blocoQ7()
{
    VarianteBloco v;
    v.chaveNatureza = QStringLiteral("nf.no_registro");
    v.naturezaNoWhere = true;
    v.textoOperacao = TextoDaOperacao::Vendedores;
    return v;
}

}  // namespace

// The base here is the sum of all the lines found, not the largest one as in baseAbcNota, so a
// product's percentage is its share of the whole.
BillingStatement BillingDetailStatements::baseAbcItens()
{
    BillingSql sql;
    BillingDetailConditions c(f_, empresa_, sql);
    QString s = QStringLiteral("select sum(A.NF_VLRTOTALNF) AS it_vlrtotal") + kView +
                c.bloco(blocoQ7()) + QStringLiteral(" where (a.venda_compra='V') and ") +
                c.periodo(QStringLiteral("A.NF_DTAEMISSAO")) + c.direcaoNatureza(QStringLiteral("nat")) +
                c.FiltroCFOP(QStringLiteral("NAT"));
    return {s, sql.params};
}

// An aggregate without GROUP BY, so it gives a single row. MontarRelatorio reads the amounts from
// it by name, so the order of the columns here is free.
BillingStatement BillingDetailStatements::totaisItens()
{
    BillingSql sql;
    BillingDetailConditions c(f_, empresa_, sql);
    QString s = QStringLiteral("select   sum(coalesce(A.NF_VLRTOTALNF, 0)) NF_VLRTOTALNF,   sum(coalesce(A.NF_VLRFRETE, 0)) NF_VLRFRETE,   "
                               "sum(coalesce(A.NF_VLRSEGURO, 0)) NF_VLRSEGURO,   sum(coalesce(A.NF_OUTRASDESP, 0)) NF_OUTRASDESP,   "
                               "sum(coalesce(A.NF_VLRRETIDO, 0)) NF_VLRRETIDO,   sum(coalesce(A.NF_VLRIPI, 0)) NF_VLRIPI,   "
                               "sum(coalesce(a.nf_vlrdescnota, 0)) NF_VLRDESCNOTA,   sum(coalesce(a.nf_vlrtotalsrv, 0)) NF_VLRTOTALSRV ") +
                kView + c.bloco(blocoQ7()) + QStringLiteral(" where a.venda_compra='V' and ") +
                c.periodo(QStringLiteral("A.NF_DTAEMISSAO")) + c.direcaoNatureza(QStringLiteral("nat")) +
                c.FiltroCFOP(QStringLiteral("NAT"));
    return {s, sql.params};
}

// The items themselves, from the item table under the alias A, not from the view. Each row repeats
// its invoice's stored total and the sum of its items. That sum comes from a subselect without the
// report's filters, so the difference between the two is the same whichever items were selected.
BillingStatement BillingDetailStatements::itensDasNotas()
{
    BillingSql sql;
    BillingDetailConditions c(f_, empresa_, sql);
    QString s = QStringLiteral(" select A.NF_REGISTRO, A.IT_NUMERO, nat.NO_CODIGO, nat.NO_DESCRICAO, A.IT_PRODUTO, A.IT_DESCRICAO, "
                               "A.IT_QUANTIDADE, A.IT_PESO, A.IT_VLRUNITARIO, A.IT_VLRSUBTOTAL, A.IT_VLRICMS, A.IT_VLRISS, "
                               "A.IT_VLRTOTAL, coalesce(A.IT_VLRFRETE, 0) IT_VLRFRETE, coalesce(A.IT_VLRSEGURO, 0) IT_VLRSEGURO, "
                               "coalesce(A.IT_VLROUTRASDESP, 0) IT_VLROUTRASDESP, coalesce(A.IT_VLRRETIDA, 0) IT_VLRRETIDA, "
                               "coalesce(A.IT_VLRIPI, 0) IT_VLRIPI, "
                               "cast(nf.nf_vlrtotalnf as numeric(15,2)) as NOTA_VLRTOTALNF, "
                               "(select cast(sum(t.it_vlrtotal) as numeric(15,2)) from notasaidaitens t "
                               "where t.nf_registro = A.nf_registro) as NOTA_VLRITENS "
                               " from notasaidaitens A ");
    VarianteBloco v;
    v.notaDaLinha = QStringLiteral("A.nf_registro");
    v.produtoDaLinha = QStringLiteral("A.PR_REGISTRO");
    v.chaveNatureza = QStringLiteral("a.no_registro");
    v.empresa = Juncao::InnerOuNada;
    v.vendedor = Juncao::InnerOuNada;
    v.operacao = Juncao::InnerOuNada;
    v.produto = Juncao::InnerOuNada;
    s += c.bloco(v);
    s += QStringLiteral(" where ") + c.periodo(QStringLiteral("nf.nf_dtaemissao"));
    // itensDasNotas keeps the items of an invoice in the order read, so this is what puts them in
    // item order on the report.
    s += QStringLiteral(" order by A.NF_REGISTRO, A.IT_NUMERO");
    return {s, sql.params};
}

// Runs a statement and gives each row as a map keyed by upper-case column name. Columns named in
// valores, in any case, become Decimal; the others keep the value as read. No rows gives an empty
// list.
QList<QVariantMap> lerLinhasFaturamento(const BillingStatement& st, const QStringList& valores)
{
    db::RowCursor cursor(st.texto, st.params, QString::fromLatin1(db::kSecondConnection));
    cursor.open();
    QSet<QString> dinheiro;
    for (const QString& v : valores)
        dinheiro.insert(v.toUpper());
    // The columns in the order of their names, so that each row's map is
    // filled from its end (no search per column).
    struct Coluna {
        int indice;
        QString nome;
        bool decimal;
    };
    std::vector<Coluna> colunas;
    for (int i = 0; i < cursor.fieldCount(); ++i) {
        const QString nome = cursor.fieldDef(i).name.toUpper();
        colunas.push_back({i, nome, dinheiro.contains(nome)});
    }
    // A QMap keeps its keys in this same order, which is what lets the values be written through
    // an iterator below.
    std::sort(colunas.begin(), colunas.end(), [](const Coluna& a, const Coluna& b) { return a.nome < b.nome; });
    // Every row's map is a copy of one holding the names, its values then
    // written in the names' order: no name is compared again per row.
    QVariantMap molde;
    for (const Coluna& c : colunas)
        molde.insert(c.nome, QVariant());
    // Two columns with the same name share one key, leaving the map shorter than the column list.
    // Writing by position would then go astray and run past the end, so such a result is filled by
    // name instead.
    const bool nomesUnicos = molde.size() == qsizetype(colunas.size());
    const auto valor = [&](const Coluna& c) {
        const QVariant& v = cursor.row().at(c.indice);
        return c.decimal ? QVariant::fromValue(db::Field::toDecimal(v, cursor.fieldDef(c.indice))) : v;
    };
    QList<QVariantMap> linhas;
    while (cursor.next()) {
        QVariantMap l = molde;
        if (nomesUnicos) {
            // begin() on the non-const copy detaches it from molde first, so the values written do
            // not reach the next rows.
            auto it = l.begin();
            for (const Coluna& c : colunas)
                *it++ = valor(c);
        } else {
            for (const Coluna& c : colunas)
                l.insert(c.nome, valor(c));
        }
        linhas << std::move(l);
    }
    return linhas;
}

namespace {

// A missing name gives the default Decimal, used as zero throughout this code. A misspelt column
// or one left out of the reader's value list therefore shows up as a zero amount, not as an error.
Decimal decimalDe(const QVariantMap& l, const QString& campo)
{
    return l.value(campo).value<Decimal>();
}

Decimal centavos(const Decimal& v)
{
    return Arredondar(v, 2, 0);
}

// The columns of nivelNota to be read as Decimal, its zero placeholders included. The names must
// match the aliases in that statement.
const QStringList kValoresNota{
    QStringLiteral("NF_VLRTOTALNF"),  QStringLiteral("NF_VLRIPI"),      QStringLiteral("NF_VLRICMS"),
    QStringLiteral("NF_VLRISS"),      QStringLiteral("NF_VLRFRETE"),    QStringLiteral("NF_VLRSEGURO"),
    QStringLiteral("NF_OUTRASDESP"),  QStringLiteral("NF_VLRRETIDO"),   QStringLiteral("NF_VLRIRRF"),
    QStringLiteral("NF_VLRSISCOMEX"), QStringLiteral("NF_VLRINSS"),     QStringLiteral("NF_VLRII"),
    QStringLiteral("NF_VLRPIS"),      QStringLiteral("NF_VLRCOFINS"),   QStringLiteral("NF_VLRDESCNOTA"),
    QStringLiteral("NF_VLRTOTALSRV"), QStringLiteral("NF_VLRSUBTOTAL"), QStringLiteral("IT_VLRRETIDA"),
    QStringLiteral("NF_VLRTOTALNF_ENT"), QStringLiteral("NF_VLRTOTALNF_SAIDA")};

// The amounts among the columns of itensDasNotas. lerItensDasNotas compares these names as they
// stand, so they have to be written in upper case.
const QStringList kValoresItem{
    QStringLiteral("IT_QUANTIDADE"), QStringLiteral("IT_PESO"),       QStringLiteral("IT_VLRUNITARIO"),
    QStringLiteral("IT_VLRSUBTOTAL"), QStringLiteral("IT_VLRICMS"),   QStringLiteral("IT_VLRISS"),
    QStringLiteral("IT_VLRTOTAL"),   QStringLiteral("IT_VLRFRETE"),   QStringLiteral("IT_VLRSEGURO"),
    QStringLiteral("IT_VLROUTRASDESP"), QStringLiteral("IT_VLRRETIDA"), QStringLiteral("IT_VLRIPI"),
    QStringLiteral("NOTA_VLRTOTALNF"), QStringLiteral("NOTA_VLRITENS")};

// Adds PERC_ABC to each row: 250 against a base of 1000 gives 25. A base of zero or less gives
// zero for every row, which also avoids the division. The multiplication comes first so that the
// rounding of the quotient is not magnified by 100.
void percentualAbc(QList<QVariantMap>& linhas, const Decimal& base, const QString& campo)
{
    for (QVariantMap& l : linhas) {
        Decimal p;
        if (base > Decimal())
            p = (decimalDe(l, campo) * Decimal(100)).divided(base, 4);
        l.insert(QStringLiteral("PERC_ABC"), QVariant::fromValue(p));
    }
}

// For statements that answer with a single amount. A result without rows counts as zero, which
// percentualAbc accepts as a base.
Decimal primeiroValor(const BillingStatement& s, const QString& campo)
{
    const QList<QVariantMap> l = lerLinhasFaturamento(s, {campo});
    return l.isEmpty() ? Decimal() : decimalDe(l.first(), campo.toUpper());
}

// Which of the invoice row's grouping columns hold the client, the
// operation and the seller.
struct ColunasDoItem {
    // Slot numbers from 1 to 3, as in CODIGO1 and CAMPO1.
    int cliente, operacao, vendedor;
};

// Has to agree with the way preencherSlots fills the slots, because the invoice row carries just
// numbered columns. With the seller marked and the client not, the seller is in slot 1, so
// VE_CODIGO is taken from CODIGO1. The tests go in order of precedence: client, seller, then
// operation or CFOP.
ColunasDoItem colunasDoItem(const BillingDetailFilter& f)
{
    if (!f.algumAgrupamentoDeNota())
        return {2, 1, 3};
    if (f.cliente.marcada)
        return {1, 2, 3};
    if (f.vendedor.marcada)
        return {3, 2, 1};
    if (f.operacao.marcada || f.cfop.marcada)
        return {3, 1, 2};
    return {2, 1, 3};
}

// Turns an invoice row with numbered grouping columns into the named columns of the items layout.
// Amounts are not copied; itensDasNotas adds them for item rows and sets them apart for the
// balancing line.
QVariantMap linhaDaNota(const QVariantMap& nota, const BillingDetailFilter& f)
{
    const ColunasDoItem c = colunasDoItem(f);
    const auto cod = [&](int n) { return nota.value(QStringLiteral("CODIGO%1").arg(n)).toString(); };
    const auto cam = [&](int n) { return nota.value(QStringLiteral("CAMPO%1").arg(n)).toString(); };
    QVariantMap l;
    for (const char* k : {"CECODEMP", "EM_RAZAO", "NF_NUMERO", "NF_DTAEMISSAO", "CNPJ"})
        l.insert(QLatin1String(k), nota.value(QLatin1String(k)));
    l.insert(QStringLiteral("REDUZIDO"), cod(c.cliente));
    l.insert(QStringLiteral("RAZAO"), cam(c.cliente));
    l.insert(QStringLiteral("OD_CODIGO"), cod(c.operacao));
    l.insert(QStringLiteral("OD_DESCRICAO"), cam(c.operacao));
    // The seller's code comes as text from a varchar column. An empty or non-numeric one becomes
    // 0, so the column is an integer in every row.
    bool ok = false;
    const int vendedor = cod(c.vendedor).trimmed().toInt(&ok);
    l.insert(QStringLiteral("VE_CODIGO"), ok ? vendedor : 0);
    l.insert(QStringLiteral("VE_DESCRICAO"), cam(c.vendedor));
    l.insert(QStringLiteral("UF"), nota.value(QStringLiteral("CL_UF")));
    return l;
}

void zerar(QVariantMap& l, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        l.insert(QLatin1String(c), QVariant::fromValue(Decimal()));
}

// One item of "Analítico Itens" as its row takes it: the texts as read, the
// amounts as exact Decimals (the three the row keeps whole, the six it
// keeps in cents), and its invoice's stored total beside its items' sum.
struct ItemDaNota {
    // The invoice's NF_REGISTRO, by which the items are matched to the invoice rows.
    int nota = 0;
    std::array<QVariant, 7> campos;   // kCamposDoItem's columns, in that order
    std::array<Decimal, 6> valores;   // kValoresDoItem's columns, in cents
    // Both are cast to two decimals in the statement, so they can be compared for equality.
    Decimal totalNota, somaItens;
};

// NO_CODIGO must stay at index 0: itensDasNotas reads campos[0] as the item's CFOP. The size has
// to match ItemDaNota::campos and the index array in lerItensDasNotas.
const std::array<QString, 7> kCamposDoItem{QStringLiteral("NO_CODIGO"),     QStringLiteral("NO_DESCRICAO"),
                                           QStringLiteral("IT_PRODUTO"),    QStringLiteral("IT_DESCRICAO"),
                                           QStringLiteral("IT_QUANTIDADE"), QStringLiteral("IT_PESO"),
                                           QStringLiteral("IT_VLRICMS")};
const std::array<QString, 6> kValoresDoItem{QStringLiteral("IT_VLRSUBTOTAL"), QStringLiteral("IT_VLRUNITARIO"),
                                            QStringLiteral("IT_VLRIPI"),      QStringLiteral("IT_VLRISS"),
                                            QStringLiteral("IT_VLRTOTAL"),    QStringLiteral("IT_VLRRETIDA")};

// The items of the period, each read straight into what its row needs:
// half a million items would otherwise be as many maps of twenty columns.
std::vector<ItemDaNota> lerItensDasNotas(const BillingStatement& st)
{
    db::RowCursor cursor(st.texto, st.params, QString::fromLatin1(db::kSecondConnection));
    cursor.open();
    QSet<QString> dinheiro;
    for (const QString& v : kValoresItem)
        dinheiro.insert(v);
    // A missing column is an error in the statement, not in the data, so it throws. The lookups
    // are done once before the loop, which means the failure comes before any row is read.
    const auto coluna = [&](const QString& nome) {
        const int i = cursor.indexOf(nome);
        if (i < 0)
            throw std::logic_error("billing items: no column " + nome.toStdString());
        return i;
    };
    const auto valor = [&](int i, const QString& nome) {
        const QVariant& v = cursor.row().at(i);
        return dinheiro.contains(nome) ? QVariant::fromValue(db::Field::toDecimal(v, cursor.fieldDef(i))) : v;
    };
    const auto decimal = [&](int i) { return db::Field::toDecimal(cursor.row().at(i), cursor.fieldDef(i)); };
    const int cNota = coluna(QStringLiteral("NF_REGISTRO"));
    const int cTotal = coluna(QStringLiteral("NOTA_VLRTOTALNF"));
    const int cSoma = coluna(QStringLiteral("NOTA_VLRITENS"));
    std::array<int, 7> cCampos{};
    for (size_t k = 0; k < kCamposDoItem.size(); ++k)
        cCampos[k] = coluna(kCamposDoItem[k]);
    std::array<int, 6> cValores{};
    for (size_t k = 0; k < kValoresDoItem.size(); ++k)
        cValores[k] = coluna(kValoresDoItem[k]);
    std::vector<ItemDaNota> itens;
    while (cursor.next()) {
        ItemDaNota i;
        i.nota = cursor.row().at(cNota).toInt();
        // The quantity, the weight and the ICMS are in kValoresItem and are stored as Decimal
        // without rounding to cents; the four texts are stored as read.
        for (size_t k = 0; k < kCamposDoItem.size(); ++k)
            i.campos[k] = valor(cCampos[k], kCamposDoItem[k]);
        for (size_t k = 0; k < kValoresDoItem.size(); ++k)
            i.valores[k] = centavos(decimal(cValores[k]));
        i.totalNota = decimal(cTotal);
        i.somaItens = decimal(cSoma);
        itens.push_back(std::move(i));
    }
    return itens;
}

// "Analítico Itens" without the product grouping: each invoice row's items
// and, once per invoice, the line that balances its items with its total.
QList<QVariantMap> itensDasNotas(const QList<QVariantMap>& notas, const std::vector<ItemDaNota>& itens,
                                 const BillingDetailFilter& f)
{
    // Holds pointers into itens, not copies, so that vector must outlive this map and must not be
    // changed while it is in use.
    QHash<int, QList<const ItemDaNota*>> porNota;
    for (const ItemDaNota& i : itens)
        porNota[i.nota] << &i;
    static const QStringList camposDaNota{QStringLiteral("NF_VLRTOTALNF"), QStringLiteral("NF_VLRIPI"),
                                          QStringLiteral("NF_VLRICMS"), QStringLiteral("NF_VLRISS"),
                                          QStringLiteral("PERC_ABC")};
    // Every item row holds the same names: each invoice's row is made once
    // with its items' names in it, and each item's copy of it has its values
    // written in the names' order (no name is looked up per item).
    struct Posicao {
        qsizetype passo;  // from the previous item column
        bool valor;       // one of kValoresDoItem, else of kCamposDoItem
        size_t indice;
    };
    std::vector<Posicao> posicoes;
    qsizetype tamanhoDoMolde = 0;
    // Finds where each item column stands among the sorted names of the row and stores the
    // distance from the previous one. Columns at places 9, 10 and 14 give the steps 9, 1 and 4, so
    // one pass of an iterator reaches them all.
    const auto posicoesDe = [&](const QVariantMap& molde) {
        std::vector<std::pair<qsizetype, Posicao>> p;
        // Relies on the name being in the row already; a name not found would give the place after
        // the last key.
        const auto ordem = [&](const QString& nome) {
            return qsizetype(std::distance(molde.keyBegin(), std::find(molde.keyBegin(), molde.keyEnd(), nome)));
        };
        for (size_t k = 0; k < kCamposDoItem.size(); ++k)
            p.push_back({ordem(kCamposDoItem[k]), {0, false, k}});
        for (size_t k = 0; k < kValoresDoItem.size(); ++k)
            p.push_back({ordem(kValoresDoItem[k]), {0, true, k}});
        std::sort(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Posicao> r;
        qsizetype anterior = 0;
        for (auto& [ordemDoNome, pos] : p) {
            pos.passo = ordemDoNome - anterior;
            anterior = ordemDoNome;
            r.push_back(pos);
        }
        return r;
    };
    QList<QVariantMap> linhas;
    // The quarter of the invoices is room for the balancing lines. It is an estimate, and the list
    // grows if there are more.
    linhas.reserve(qsizetype(itens.size()) + notas.size() / 4);
    // An invoice can come in several rows, for instance one for each CFOP, but its balancing line
    // may be added just once or the difference would be counted again.
    QSet<int> balanceadas;
    for (const QVariantMap& nota : notas) {
        const int chave = nota.value(QStringLiteral("NF_REGISTRO")).toInt();
        const QVariantMap base = linhaDaNota(nota, f);
        const QList<const ItemDaNota*> deste = porNota.value(chave);
        if (!deste.isEmpty()) {
            // The invoice's own amounts, the same on each of its item rows.
            QVariantMap daNota = base;
            // PERC_ABC is in this list too, so the percentage is rounded to two decimals together
            // with the amounts.
            for (const QString& k : camposDaNota)
                daNota.insert(k, QVariant::fromValue(centavos(decimalDe(nota, k))));
            for (const QString& k : kCamposDoItem)
                daNota.insert(k, QVariant());
            for (const QString& k : kValoresDoItem)
                daNota.insert(k, QVariant());
            // The rows are made with the same set of names, so the positions found for the first
            // one hold for the rest. The size is checked in case a row has a different number of
            // columns.
            if (posicoes.empty() || daNota.size() != tamanhoDoMolde) {
                posicoes = posicoesDe(daNota);
                tamanhoDoMolde = daNota.size();
            }
            // Under the CFOP grouping an invoice row stands for one CFOP, kept in CODIGO1. An
            // invoice with items of 5102 and 5405 comes as two rows, and each takes the items of
            // its own code; without this test every item would be printed twice.
            const QString cfopDaNota =
                f.cfop.marcada ? nota.value(QStringLiteral("CODIGO1")).toString().trimmed() : QString();
            for (const ItemDaNota* i : deste) {
                if (f.cfop.marcada && i->campos[0].toString().trimmed() != cfopDaNota)
                    continue;
                QVariantMap l = daNota;
                // As in lerLinhasFaturamento, begin() detaches the copy, so daNota stays unchanged
                // for the next item.
                auto it = l.begin();
                for (const Posicao& p : posicoes) {
                    std::advance(it, p.passo);
                    *it = p.valor ? QVariant::fromValue(i->valores[p.indice]) : i->campos[p.indice];
                }
                linhas << std::move(l);
            }
        }
        // An invoice none of whose items were read gets no line at all, not even the balancing
        // one.
        if (deste.isEmpty() || balanceadas.contains(chave))
            continue;
        // Each item carries the same two invoice figures, so the first is enough.
        const Decimal total = deste.first()->totalNota;
        const Decimal somaItens = deste.first()->somaItens;
        if (total == somaItens)
            continue;
        balanceadas.insert(chave);
        QVariantMap l = base;
        // IT_VLRTOTAL is left out of the zeroed columns because it receives the difference below.
        zerar(l, {"NF_VLRTOTALNF", "NF_VLRIPI", "NF_VLRICMS", "NF_VLRISS", "PERC_ABC", "IT_QUANTIDADE", "IT_PESO",
                  "IT_VLRSUBTOTAL", "IT_VLRUNITARIO", "IT_VLRIPI", "IT_VLRICMS", "IT_VLRISS", "IT_VLRRETIDA"});
        // A stored total of 100 with items adding up to 90 gives +10, labelled with
        // kOutrosValores; a total of 95 with items of 100 gives -5, labelled with kDescontoTotal.
        // Either way the lines of the invoice add up to its stored total.
        const Decimal diferenca = total - somaItens;
        l.insert(QStringLiteral("NO_CODIGO"), QStringLiteral("0000"));
        l.insert(QStringLiteral("NO_DESCRICAO"), QStringLiteral("OUTROS"));
        l.insert(QStringLiteral("IT_PRODUTO"), QStringLiteral("0000000000000"));
        l.insert(QStringLiteral("IT_DESCRICAO"),
                 QString::fromLatin1(diferenca > Decimal() ? kOutrosValores : kDescontoTotal));
        l.insert(QStringLiteral("IT_VLRTOTAL"), QVariant::fromValue(diferenca));
        linhas << l;
    }
    // The items were added invoice by invoice, so the CFOP grouping needs them brought together by
    // code. The sort is stable and keeps the item order inside an invoice. The number is compared
    // as an integer, putting 9 before 10. Balancing lines have the code 0000 and so come ahead of
    // a company's codes that start with 1 to 7.
    if (f.cfop.marcada)
        std::stable_sort(linhas.begin(), linhas.end(), [](const QVariantMap& a, const QVariantMap& b) {
            const auto chave = [](const QVariantMap& l) {
                return std::make_tuple(l.value(QStringLiteral("EM_RAZAO")).toString(),
                                       l.value(QStringLiteral("NO_CODIGO")).toString(),
                                       l.value(QStringLiteral("NO_DESCRICAO")).toString(),
                                       l.value(QStringLiteral("NF_NUMERO")).toInt());
            };
            return chave(a) < chave(b);
        });
    return linhas;
}

}  // namespace

// Runs the statements that the report type needs and gathers what the layouts print. The grouping
// slots are filled in for every type. Types 0, 1, 3 and 4 and the grouped form of type 2 put their
// rows in linhas; the items form of type 2 also fills notas. encontrou tells whether there is
// anything to print.
BillingDetailData MontarRelatorio(const BillingDetailFilter& f, const QString& empresa, const QString& colunaProduto)
{
    BillingDetailData r;
    BillingDetailStatements st(f, empresa, colunaProduto);
    r.agrupamentos = st.agrupamentos();
    switch (f.tipoRel) {
    case 4: {
        // With neither client nor product marked, type 4 lists the view's lines; otherwise it uses
        // the grouped statement.
        if (!f.cliente.marcada && !f.produtoAgrupado.marcada) {
            r.linhas = lerLinhasFaturamento(st.detalhePorNota(), {QStringLiteral("IT_QUANTIDADE"), QStringLiteral("IT_VLRUNITARIO"),
                                                                 QStringLiteral("IT_VLRTOTAL")});
            // detalhePorNota leaves this order to be done here, largest value first. Rows of equal
            // value keep the order in which they were read.
            if (f.ordem == 2)
                std::stable_sort(r.linhas.begin(), r.linhas.end(), [](const QVariantMap& a, const QVariantMap& b) {
                    return decimalDe(a, QStringLiteral("IT_VLRTOTAL")) > decimalDe(b, QStringLiteral("IT_VLRTOTAL"));
                });
        } else {
            QList<QVariantMap> linhas = lerLinhasFaturamento(st.detalheAgrupado(), {QStringLiteral("CAMPOVALOR")});
            const bool documento = st.tipoDetalheAgrupado() == QLatin1String("Cliente") ||
                                   st.tipoDetalheAgrupado() == QLatin1String("Fornecedor");
            // The grouped statement does not filter by direction, so it is done on TIPO_ES here.
            // When one direction is asked for, rows marked X are dropped too; with both or
            // neither, everything is kept.
            const QString direcao = apenasDirecao(f, true) ? QStringLiteral("S") : apenasDirecao(f, false) ? QStringLiteral("E") : QString();
            for (QVariantMap& l : linhas) {
                if (!direcao.isEmpty() && l.value(QStringLiteral("TIPO_ES")).toString() != direcao)
                    continue;
                // Done before the sort, so the default order compares the document as it is
                // printed, punctuation included.
                if (documento) {
                    const QString d = l.value(QStringLiteral("CAMPO1")).toString().trimmed();
                    l.insert(QStringLiteral("CAMPO1"), d.isEmpty() ? QStringLiteral("CNPJ NÃO EXISTE") : FormatarCnpjCpf(d));
                }
                r.linhas << l;
            }
            const auto texto = [](const QVariantMap& l, const char* c) { return l.value(QLatin1String(c)).toString(); };
            // Sorted here because the statement is a union without an order. QString compares by
            // character code, not by language rules, so a name that starts with "É" comes after
            // one that starts with "Z".
            std::stable_sort(r.linhas.begin(), r.linhas.end(), [&](const QVariantMap& a, const QVariantMap& b) {
                switch (f.ordem) {
                case 1: return texto(a, "CAMPO2") < texto(b, "CAMPO2");
                case 2: return decimalDe(a, QStringLiteral("CAMPOVALOR")) > decimalDe(b, QStringLiteral("CAMPOVALOR"));
                case 3: return decimalDe(a, QStringLiteral("CAMPOVALOR")) < decimalDe(b, QStringLiteral("CAMPOVALOR"));
                default: return texto(a, "CAMPO1") < texto(b, "CAMPO1");
                }
            });
        }
        break;
    }
    case 0:
        // With a grouping marked, type 0 is the summary, which has no ABC base or percentage.
        // Without one it is handled as types 1 and 3 are.
        if (f.algumAgrupamentoDeNota()) {
            r.linhas = lerLinhasFaturamento(st.resumoPorAgrupamento(), {QStringLiteral("NF_VLRTOTALNF"),
                                                                       QStringLiteral("NF_VLRSUBTOTAL"),
                                                                       QStringLiteral("IT_VLRRETIDA")});
            break;
        }
        [[fallthrough]];
    case 1:
    case 3:
        // The base must be known before percentualAbc runs over the rows.
        r.baseABC = primeiroValor(st.baseAbcNota(false), QStringLiteral("NF_VLRTOTALNF"));
        r.linhas = lerLinhasFaturamento(st.nivelNota(false), kValoresNota);
        percentualAbc(r.linhas, r.baseABC, QStringLiteral("NF_VLRTOTALNF"));
        break;
    case 2:
        if (f.produtoAgrupado.marcada) {
            r.baseABC = primeiroValor(st.baseAbcItens(), QStringLiteral("IT_VLRTOTAL"));
            r.linhas = lerLinhasFaturamento(st.itensPorProduto(),
                                            {QStringLiteral("IT_QUANTIDADE"), QStringLiteral("IT_VLRSUBTOTAL"), QStringLiteral("IT_PESO"),
                                             QStringLiteral("IT_VLRIPI"), QStringLiteral("IT_VLRISS"), QStringLiteral("IT_VLRICMS"),
                                             QStringLiteral("IT_VLRTOTAL"), QStringLiteral("IT_VLRRETIDA")});
            percentualAbc(r.linhas, r.baseABC, QStringLiteral("IT_VLRTOTAL"));
            // Without product rows there is nothing to total, so the extra statement is not run
            // and totaisItens keeps its initial values.
            if (!r.linhas.isEmpty()) {
                // The order of these names fixes the index of each amount in totaisItens: 0 is the
                // invoices' total, 1 the freight and 6 the discount. Whoever reads the array
                // depends on it.
                const QStringList campos{QStringLiteral("NF_VLRTOTALNF"), QStringLiteral("NF_VLRFRETE"),
                                         QStringLiteral("NF_VLRSEGURO"), QStringLiteral("NF_OUTRASDESP"),
                                         QStringLiteral("NF_VLRTOTALSRV"), QStringLiteral("NF_VLRRETIDO"),
                                         QStringLiteral("NF_VLRDESCNOTA")};
                const QList<QVariantMap> t = lerLinhasFaturamento(st.totaisItens(), campos);
                if (!t.isEmpty())
                    for (int i = 0; i < 7; ++i)
                        r.totaisItens[size_t(i)] = decimalDe(t.first(), campos[i]);
            }
        } else {
            r.baseABC = primeiroValor(st.baseAbcNota(true), QStringLiteral("NF_VLRTOTALNF"));
            r.notas = lerLinhasFaturamento(st.nivelNota(true), kValoresNota);
            // Has to come before itensDasNotas, which copies PERC_ABC from each invoice to its
            // item rows.
            percentualAbc(r.notas, r.baseABC, QStringLiteral("NF_VLRTOTALNF"));
            // Reading the items is the heavy part, so it is skipped when the period has no
            // invoices.
            if (!r.notas.isEmpty())
                r.linhas = itensDasNotas(r.notas, lerItensDasNotas(st.itensDasNotas()), f);
            // What counts here is finding invoices, even if no item line results from them. The
            // early return keeps the test on linhas at the end from replacing this answer.
            r.encontrou = !r.notas.isEmpty();
            return r;
        }
        break;
    // An unknown report type runs no statement, so linhas stays empty and encontrou ends up false.
    default:
        break;
    }
    r.encontrou = !r.linhas.isEmpty();
    return r;
}

}  // namespace kv::sales
