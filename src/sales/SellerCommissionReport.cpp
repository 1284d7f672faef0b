/*
 * Builds the sellers' commission report: it reads the sales of a period, works out each seller's
 * commission and lays the result out as pages. relatorio() is the way in and picks the layout.
 * vendedores() finds the sellers, grupos() takes each one's rows from entradas(), applies
 * percentual() and adds the sums, and detalhe() or resumo() prints the groups. A separate path,
 * tabelaVariavel() with variavel(), bases the commission on margin and days to payment. The steps
 * hand rows on as maps, so column names in the SQL are the keys that later steps and the printed
 * fields look up.
 */
#include "sales/SellerCommissionReport.h"

#include "common/ConfiguracaoEmpresa.h"
#include "sales/OrderReads.h"
#include "sales/SalesReportLogo.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"

#include <algorithm>

namespace kv::sales {

using Tipo = SellerCommissionSettings::Tipo;
using Fonte = SellerCommissionSettings::Fonte;

namespace {

// Turns a percentage into a factor by multiplication: 5 percent of 200 is 5 * 200 * 0.01 = 10.
const Decimal kCentesimo = Decimal::fromUnits(1, 2);

QDateTime inicioDoDia(const QDate& d) { return QDateTime(d, QTime(0, 0)); }
// The between tests are inclusive and get timestamps, so the range must reach the last millisecond
// of the final day; with midnight as its end, a title settled at 14:00 on that day would drop out.
QDateTime fimDoDia(const QDate& d) { return QDateTime(d, QTime(23, 59, 59, 999)); }

// An issue date left open becomes a bound in the year 1000 or 3000, which lets the SQL keep one
// fixed between for :EI and :EF. A title whose issue date is null still fails that test.
QDateTime emissaoInicial(const SellerCommissionSettings& s)
{
    return inicioDoDia(s.emissaoInicial.isValid() ? s.emissaoInicial : QDate(1000, 1, 1));
}
QDateTime emissaoFinal(const SellerCommissionSettings& s)
{
    return fimDoDia(s.emissaoFinal.isValid() ? s.emissaoFinal : QDate(3000, 1, 1));
}

bool titulos(Tipo t) { return t == Tipo::Liquidez || t == Tipo::EmAberto; }

// The first seller slot has no number in its column name: for the alias NF, k = 1 gives
// NF.VE_REGISTRO and k = 3 gives NF.VE_REGISTRO3. percentual() follows the same naming when it
// reads the rows.
QString colunaVendedor(const QString& alias, int k)
{
    return k == 1 ? alias + QStringLiteral(".VE_REGISTRO") : alias + QStringLiteral(".VE_REGISTRO%1").arg(k);
}

// Tells entradas() whether the base keeps the IPI. Only an 'S', once trimmed, counts as yes; a
// null or blank flag counts as no.
bool ipiNaComissao()
{
    return readValue(QStringLiteral("select first 1 CO_IPICOMISSAO from CODIGOS where CECODEMP = :E"),
                     {{QStringLiteral("E"), configuracaoEmpresa().CECODEMP}})
               .toString()
               .trimmed() == QLatin1String("S");
}

// The seller filter of the frame (typed codes of the current company's
// sellers) and the user's allowed sellers, both as subqueries on `coluna`.
QStringList filtrosDeVendedor(const SellerCommissionSettings& s, const QString& coluna, QVariantMap& p)
{
    // Needs :EMPRESA already in p and adds its own values there. vendedores() calls it once for
    // each seller column with the same map; the names FV0, FV1 and so on repeat with the same
    // values.
    QStringList c;
    if (!s.vendedoresFiltro.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < s.vendedoresFiltro.size(); ++i) {
            const QString nome = QStringLiteral("FV%1").arg(i);
            marcas << QLatin1Char(':') + nome;
            p.insert(nome, s.vendedoresFiltro.at(i).trimmed().toInt());
        }
        c << QStringLiteral("%1 in (select fv.VE_REGISTRO from VENDEDORES fv where fv.CECODEMP = :EMPRESA and "
                            "fv.VE_CODIGO in (%2))")
                 .arg(coluna, marcas.join(QStringLiteral(", ")));
    }
    // User 0 means no restriction. Otherwise a user without rows in USUARIOS_VEND sees every
    // seller, and one with rows sees just those: with rows for sellers 3 and 8, a sale of seller 5
    // is not found through this column.
    if (s.usuario != 0) {
        c << QStringLiteral("(not exists (select 1 from USUARIOS_VEND uv where uv.US_REGISTRO = :USUARIO) or %1 in "
                            "(select uv.VE_REGISTRO from USUARIOS_VEND uv where uv.US_REGISTRO = :USUARIO))")
                 .arg(coluna);
        p.insert(QStringLiteral("USUARIO"), s.usuario);
    }
    return c;
}

// The order's own percentages get the PEDIDO_ prefix so that they can stand in one row beside
// COMISSAO1 to COMISSAO4, where percentual() looks first. A query that uses this list must have
// the aliases CL and PV.
const char* const kColunasComuns =
    "CL.CL_REDUZIDO, CL.CL_FANTASIA, PV.PV_DTAEMISSAO, PV.PV_NUMERO, PV.PV_VLRTOTALNF, "
    "PV.PV_COMISSAOVENDEDOR as PEDIDO_COMISSAO1, PV.PV_COMISSAOVENDEDOR2 as PEDIDO_COMISSAO2, "
    "PV.PV_COMISSAOVENDEDOR3 as PEDIDO_COMISSAO3, PV.PV_COMISSAOVENDEDOR4 as PEDIDO_COMISSAO4";

QString vendedoresDe(const QString& alias)
{
    return QStringLiteral("%1.VE_REGISTRO, %1.VE_REGISTRO2, %1.VE_REGISTRO3, %1.VE_REGISTRO4").arg(alias);
}

// A sale can have up to four sellers and counts for each of them, so any slot may match. The outer
// parentheses are needed because the callers join this text to further conditions with "and",
// which binds tighter than "or".
QString umDosVendedores(const QString& alias)
{
    return QStringLiteral("(%1.VE_REGISTRO = :VENDEDOR or %1.VE_REGISTRO2 = :VENDEDOR or %1.VE_REGISTRO3 = :VENDEDOR "
                          "or %1.VE_REGISTRO4 = :VENDEDOR)")
        .arg(alias);
}

// Renames the invoice's columns to the COMISSAO1 to COMISSAO4 that percentual() reads; the order
// query gives its own columns the same names.
QString percentuaisDaNota()
{
    return QStringLiteral("NF.NF_COMISSAO_VENDEDOR1 as COMISSAO1, NF.NF_COMISSAO_VENDEDOR2 as COMISSAO2, "
                          "NF.NF_COMISSAO_VENDEDOR3 as COMISSAO3, NF.NF_COMISSAO_VENDEDOR4 as COMISSAO4");
}

// A cancelled sale owes no commission: its invoice (status '2') is left out.
QString notaNaoCancelada(const QString& alias)
{
    // Without coalesce a null status would make the comparison unknown and SQL would drop that
    // invoice; with it, an invoice without status counts as not cancelled.
    return QStringLiteral("coalesce(%1.NF_STATUS, '') <> '2'").arg(alias);
}

// The settled or open titles of a seller (the variable table reads them too).
QList<OrderRow> titulosDoVendedor(const SellerCommissionSettings& s, int vendedor, Tipo tipo)
{
    // One statement serves both kinds: settled titles are those marked 'S' and are dated by
    // settlement, while open ones include a null mark and are dated by due date.
    const bool liquidez = tipo == Tipo::Liquidez;
    // The IPI is summed in a subquery, not through a join, so a title with several items still
    // gives one row. The seller test is on NF, so a title without an invoice does not come out
    // despite the left join.
    const QString sql =
        QStringLiteral("select T.TI_REGISTRO, T.TI_DUPLICATA, T.TI_DTAEMISSAO, T.TI_DTAVENCIMENTO, T.TI_DTABAIXA, "
                       "T.TI_VLRTITULO, T.TI_VLRBAIXADO, T.TI_VLRJUROS, T.TI_VLRMULTA, T.TI_VLRDESCONTO, "
                       "(select coalesce(sum(ii.IT_VLRIPI), 0) from CLITITITENS ii where ii.TI_REGISTRO = "
                       "T.TI_REGISTRO) as IPI_TITULO, NF.NF_REGISTRO, NF.CECODEMP as NF_CECODEMP, NF.NF_DTAEMISSAO, "
                       "NF.NF_NUMERO, NF.NF_VLRTOTALNF, %1, %2, %3 "
                       "from CLITITULOS T left join NOTASAIDA NF on NF.NF_REGISTRO = T.NF_REGISTRO "
                       "left join PEDIDOVENDAS PV on PV.PV_REGISTRO = NF.PV_REGISTRO "
                       "left join CLIENTES CL on CL.CFCODIGO = T.CFCODIGO "
                       "where %4 and T.TI_DTAEMISSAO between :EI and :EF and %5 and %6 "
                       "order by T.TI_DTABAIXA, T.TI_REGISTRO")
            .arg(vendedoresDe(QStringLiteral("NF")), percentuaisDaNota(), QString::fromLatin1(kColunasComuns),
                 umDosVendedores(QStringLiteral("NF")),
                 liquidez ? QStringLiteral("T.TI_BAIXADO = 'S' and T.TI_DTABAIXA between :DI and :DF")
                          : QStringLiteral("(T.TI_BAIXADO <> 'S' or T.TI_BAIXADO is null) and T.TI_DTAVENCIMENTO "
                                           "between :DI and :DF"),
                 notaNaoCancelada(QStringLiteral("NF")));
    return readRows(sql, {{QStringLiteral("VENDEDOR"), vendedor},
                          {QStringLiteral("EI"), emissaoInicial(s)},
                          {QStringLiteral("EF"), emissaoFinal(s)},
                          {QStringLiteral("DI"), inicioDoDia(s.inicio)},
                          {QStringLiteral("DF"), fimDoDia(s.fim)}});
}

// Redraws the source's pages at the end of the target, element by element and at the same
// coordinates. Both documents must therefore be laid out for the same page size and orientation,
// as nothing here scales or copies such settings.
void appendPages(ui::ReportDocument& to, const ui::ReportDocument& from)
{
    for (int i = 0; i < from.pageCount(); ++i) {
        to.newPage();
        for (const ui::ReportDocument::Element& e : from.page(i).elements) {
            switch (e.kind) {
            case ui::ReportDocument::Element::Kind::Text:
                to.text(e.rect.topLeft(), e.text, e.family, e.pointSize, e.bold, e.italic);
                break;
            case ui::ReportDocument::Element::Kind::Rect:
                to.rect(e.rect, e.filled, e.color);
                break;
            case ui::ReportDocument::Element::Kind::Line:
                to.line(e.rect.topLeft(), e.rect.bottomRight());
                break;
            case ui::ReportDocument::Element::Kind::Image:
                if (e.stretch)
                    to.stretchedImage(e.rect, e.image);
                else
                    to.image(e.rect, e.image);
                break;
            }
        }
    }
}

QString dinheiro(const Decimal& v) { return ui::formatNumber(v, QStringLiteral("#,0.00")); }

}  // namespace

// The array is indexed by the enumerator's number, so its order must follow Tipo. With
// Fonte::Tabela nothing is added to the kind's name.
QString SellerCommissionReport::legendaOpcoes(const SellerCommissionSettings& s)
{
    static const char* const nomes[] = {"Liquidez", "Faturamento", "Pedido", "Em Aberto"};
    QString l = QString::fromLatin1(nomes[int(s.tipo)]);
    if (s.fonte == Fonte::Lancamento)
        l += QStringLiteral("/Percentual de comissão do próprio lançamento");
    else if (s.fonte == Fonte::Cadastro)
        l += QStringLiteral("/Percentual de comissão do cadastro do vendedor");
    return l;
}

// Finds the sellers with a sale of the chosen kind in the period. A sale holds its sellers in four
// columns, so the query is built as four selects, one for each column, which share one parameter
// map.
QList<OrderRow> SellerCommissionReport::vendedores(const SellerCommissionSettings& s)
{
    QVariantMap p{{QStringLiteral("EMPRESA"), configuracaoEmpresa().CECODEMP}};
    // Order dates are compared with plain dates, while invoice and title dates get the first and
    // last moment of the day. entradas() binds its ranges the same way, so that the two select
    // alike.
    const bool pedido = s.tipo == Tipo::Pedido;
    if (pedido) {
        p.insert(QStringLiteral("DI"), s.inicio);
        p.insert(QStringLiteral("DF"), s.fim);
    } else {
        p.insert(QStringLiteral("DI"), inicioDoDia(s.inicio));
        p.insert(QStringLiteral("DF"), fimDoDia(s.fim));
    }
    if (titulos(s.tipo)) {
        p.insert(QStringLiteral("EI"), emissaoInicial(s));
        p.insert(QStringLiteral("EF"), emissaoFinal(s));
    }
    QStringList membros;
    for (int k = 1; k <= 4; ++k) {
        const QString alias = pedido ? QStringLiteral("PV") : QStringLiteral("NF");
        const QString col = colunaVendedor(alias, k);
        QString from;
        QStringList c{col + QStringLiteral(" is not null"), alias + QStringLiteral(".CECODEMP = :EMPRESA")};
        switch (s.tipo) {
        case Tipo::Liquidez:
        case Tipo::EmAberto:
            from = QStringLiteral("NOTASAIDA NF join CLITITULOS TI on TI.NF_REGISTRO = NF.NF_REGISTRO");
            c << (s.tipo == Tipo::Liquidez
                      ? QStringLiteral("TI.TI_BAIXADO = 'S' and TI.TI_DTABAIXA between :DI and :DF")
                      : QStringLiteral("(TI.TI_BAIXADO <> 'S' or TI.TI_BAIXADO is null) and TI.TI_DTAVENCIMENTO "
                                       "between :DI and :DF"));
            if (k == 1)
                c << QStringLiteral("TI.TI_DTAEMISSAO between :EI and :EF");
            c << notaNaoCancelada(QStringLiteral("NF"));
            break;
        case Tipo::Faturamento:
            from = QStringLiteral("NOTASAIDA NF");
            c << QStringLiteral("NF.NF_DTAEMISSAO between :DI and :DF") << notaNaoCancelada(QStringLiteral("NF"));
            break;
        case Tipo::Pedido:
            from = QStringLiteral("PEDIDOVENDAS PV");
            c << QStringLiteral("(PV.VE_CANCELADO <> 'S' or PV.VE_CANCELADO is null) and PV.PV_DTAEMISSAO between "
                                ":DI and :DF");
            break;
        }
        c << filtrosDeVendedor(s, col, p);
        membros << QStringLiteral("select %1 as VENDEDOR, V.VE_CODIGO, V.VE_DESCRICAO from %2 join VENDEDORES V on "
                                  "V.VE_REGISTRO = %1 where %3")
                       .arg(col, from, c.join(QStringLiteral(" and ")));
    }
    // Plain union compares whole rows and drops duplicates: a seller who is first on one invoice
    // and third on another appears once. That works only while each select returns the same three
    // columns.
    QList<OrderRow> l = readRows(membros.join(QStringLiteral(" union ")), p);
    std::sort(l.begin(), l.end(), [](const OrderRow& a, const OrderRow& b) {
        return integerOf(a, QStringLiteral("VE_CODIGO")) < integerOf(b, QStringLiteral("VE_CODIGO"));
    });
    return l;
}

// Reads one seller's rows and gives each a VALOR_BASE, the amount the percentage applies to.
// grupos() depends on that key, whichever of the three branches (titles, invoices, orders) made
// the row.
QList<OrderRow> SellerCommissionReport::entradas(const SellerCommissionSettings& s, int vendedor)
{
    const bool ipi = ipiNaComissao();
    QList<OrderRow> rows;
    if (titulos(s.tipo)) {
        rows = titulosDoVendedor(s, vendedor, s.tipo);
        for (OrderRow& r : rows) {
            Decimal base;
            // Settled titles count by what was received: interest and fine come out and the
            // discount goes back in. With 1050 received, 30 interest, 20 fine and 10 discount the
            // base is 1050 - 30 - 20 + 10 = 1010. Open titles count by TI_VLRTITULO.
            if (s.tipo == Tipo::Liquidez)
                base = decimalOf(r, QStringLiteral("TI_VLRBAIXADO")) - decimalOf(r, QStringLiteral("TI_VLRJUROS")).rounded(2) -
                       decimalOf(r, QStringLiteral("TI_VLRMULTA")).rounded(2) +
                       decimalOf(r, QStringLiteral("TI_VLRDESCONTO")).rounded(2);
            else
                base = decimalOf(r, QStringLiteral("TI_VLRTITULO"));
            // With 50 of IPI in the title's items, that 1010 becomes 960 when the company leaves
            // IPI out.
            if (!ipi)
                base = base - decimalOf(r, QStringLiteral("IPI_TITULO"));
            setDecimal(r, QStringLiteral("VALOR_BASE"), base);
        }
        return rows;
    }
    if (s.tipo == Tipo::Faturamento) {
        // The first arg call fills %1 to %6 in one pass and the second fills the marker that is
        // left, %7. The inserted texts must contain no marker of their own, or the second call
        // could fill that one instead.
        QString sql = QStringLiteral("select NF.NF_REGISTRO, NF.NF_DTAEMISSAO, NF.NF_NUMERO, NF.NF_VLRTOTALNF, "
                                     "NF.NF_VLRBASEIPI, %1, %2, %3%4 from NOTASAIDA NF "
                                     "left join PEDIDOVENDAS PV on PV.PV_REGISTRO = NF.PV_REGISTRO "
                                     "left join CLIENTES CL on CL.CFCODIGO = NF.CFCODIGO %5"
                                     "where NF.NF_DTAEMISSAO between :DI and :DF and %6 and NF.CECODEMP = :EMPRESA "
                                     "and %7")
                          .arg(vendedoresDe(QStringLiteral("NF")), percentuaisDaNota(),
                               QString::fromLatin1(kColunasComuns),
                               s.somentePendentes ? QStringLiteral(", TI.TI_REGISTRO, TI.TI_DUPLICATA, TI.TI_VLRTITULO")
                                                  : QString(),
                               s.somentePendentes ? QStringLiteral("left join CLITITULOS TI on TI.NF_REGISTRO = "
                                                                   "NF.NF_REGISTRO ")
                                                  : QString(),
                               umDosVendedores(QStringLiteral("NF")))
                          .arg(notaNaoCancelada(QStringLiteral("NF")));
        QVariantMap p{{QStringLiteral("VENDEDOR"), vendedor},
                      {QStringLiteral("DI"), inicioDoDia(s.inicio)},
                      {QStringLiteral("DF"), fimDoDia(s.fim)},
                      {QStringLiteral("EMPRESA"), configuracaoEmpresa().CECODEMP}};
        // Goes with the join to CLITITULOS above: each open title gives a row of its own, and an
        // invoice without titles stays in the list because its outer-joined TI_BAIXADO is null.
        if (s.somentePendentes)
            sql += QStringLiteral(" and (TI.TI_BAIXADO = 'N' or TI.TI_BAIXADO is null)");
        // A user tied to a seller sees that seller's invoices only.
        const QVariant proprio = s.usuario == 0 ? QVariant()
                                                : readValue(QStringLiteral("select VE_REGISTRO from USUARIOS where "
                                                                           "US_REGISTRO = :U"),
                                                            {{QStringLiteral("U"), s.usuario}});
        // A null or 0 VE_REGISTRO means the user is tied to no seller, and the clause stays out.
        if (proprio.isValid() && !proprio.isNull() && proprio.toInt() != 0) {
            sql += QStringLiteral(" and NF.VE_REGISTRO = :PROPRIO");
            p.insert(QStringLiteral("PROPRIO"), proprio.toInt());
        }
        // Has to be appended last: the optional conditions above extend the where clause, and SQL
        // takes them only before order by.
        sql += QStringLiteral(" order by NF.NF_DTAEMISSAO, NF.NF_REGISTRO");
        rows = readRows(sql, p);
        for (OrderRow& r : rows)
            setDecimal(r, QStringLiteral("VALOR_BASE"),
                       !ipi ? decimalOf(r, QStringLiteral("NF_VLRBASEIPI"))
                            : decimalOf(r, s.somentePendentes ? QStringLiteral("TI_VLRTITULO")
                                                              : QStringLiteral("NF_VLRTOTALNF")));
        return rows;
    }
    // Here the order's percentages serve as COMISSAO1 to COMISSAO4 and come again under the
    // PEDIDO_ names, so the fallback in percentual() finds the same value. The inner join leaves
    // out an order whose client is not in CLIENTES.
    const QString sql =
        QStringLiteral("select PV.PV_REGISTRO, %1, PV.PV_COMISSAOVENDEDOR as COMISSAO1, PV.PV_COMISSAOVENDEDOR2 as "
                       "COMISSAO2, PV.PV_COMISSAOVENDEDOR3 as COMISSAO3, PV.PV_COMISSAOVENDEDOR4 as COMISSAO4, %2 "
                       "from PEDIDOVENDAS PV join CLIENTES CL on CL.CFCODIGO = PV.CFCODIGO "
                       "where PV.PV_DTAEMISSAO between :DI and :DF and %3 and (PV.VE_CANCELADO <> 'S' or "
                       "PV.VE_CANCELADO is null) order by PV.PV_DTAEMISSAO, PV.PV_REGISTRO")
            .arg(vendedoresDe(QStringLiteral("PV")), QString::fromLatin1(kColunasComuns),
                 umDosVendedores(QStringLiteral("PV")));
    rows = readRows(sql, {{QStringLiteral("VENDEDOR"), vendedor}, {QStringLiteral("DI"), s.inicio},
                          {QStringLiteral("DF"), s.fim}});
    for (OrderRow& r : rows)
        setDecimal(r, QStringLiteral("VALOR_BASE"), decimalOf(r, QStringLiteral("PV_VLRTOTALNF")));
    return rows;
}

// Picks the percentage in three steps: the register's one when it is not zero, then the sale's own
// for this seller's slot, then the order's for that slot. Seller 7 in VE_REGISTRO2 with COMISSAO2
// = 0 and PEDIDO_COMISSAO2 = 3 gets 3. The result is zero when the seller is in no slot.
Decimal SellerCommissionReport::percentual(const OrderRow& linha, int vendedor, const Decimal& percentualCadastro)
{
    // Zero means no percentage from the register. So with Fonte::Cadastro, a seller registered
    // without one still gets the percentage of the sale.
    if (!percentualCadastro.isZero())
        return percentualCadastro;
    for (int k = 1; k <= 4; ++k) {
        const QString col = k == 1 ? QStringLiteral("VE_REGISTRO") : QStringLiteral("VE_REGISTRO%1").arg(k);
        // The null test comes first so that an empty slot is never taken for a seller number. A
        // seller entered in two slots gets the percentage of the lower one, as the loop returns at
        // the first match.
        if (linha.value(col).isNull() || integerOf(linha, col) != vendedor)
            continue;
        const Decimal proprio = decimalOf(linha, QStringLiteral("COMISSAO%1").arg(k));
        return proprio > Decimal() ? proprio : decimalOf(linha, QStringLiteral("PEDIDO_COMISSAO%1").arg(k));
    }
    return {};
}

Decimal SellerCommissionReport::percentualDoCadastro(int codigoVendedor)
{
    const OrderRow r = readRow(QStringLiteral("select VE_COMISSAO from VENDEDORES where VE_CODIGO = :C and CECODEMP = :E"),
                               {{QStringLiteral("C"), codigoVendedor},
                                {QStringLiteral("E"), configuracaoEmpresa().CECODEMP}});
    return decimalOf(r, QStringLiteral("VE_COMISSAO"));
}

// Makes one group for each listed seller. A sale with two sellers is in both their groups, so the
// bases of all groups together can exceed the amount sold.
QList<SellerCommissionGroup> SellerCommissionReport::grupos(const SellerCommissionSettings& s)
{
    QList<SellerCommissionGroup> l;
    for (const OrderRow& v : vendedores(s)) {
        SellerCommissionGroup g;
        g.vendedor = integerOf(v, QStringLiteral("VENDEDOR"));
        g.codigo = integerOf(v, QStringLiteral("VE_CODIGO"));
        g.nome = textOf(v, QStringLiteral("VE_DESCRICAO")).trimmed();
        // Left unread for the other sources: percentual() takes a zero here as the sign to use the
        // sale's percentages.
        if (s.fonte == Fonte::Cadastro)
            g.percentualCadastro = percentualDoCadastro(g.codigo);
        for (OrderRow r : entradas(s, g.vendedor)) {
            const Decimal pc = percentual(r, g.vendedor, g.percentualCadastro);
            const Decimal base = decimalOf(r, QStringLiteral("VALOR_BASE"));
            // 1200 at 2.5 percent gives 2.5 * 1200 * 0.01 = 30. This method does not round; two
            // decimals come in when printing, so the printed lines, added by hand, may differ
            // slightly from the printed total.
            const Decimal comissao = pc * base * kCentesimo;
            setDecimal(r, QStringLiteral("PERCENTUAL"), pc);
            setDecimal(r, QStringLiteral("COMISSAO_VALOR"), comissao);
            g.somaBase = g.somaBase + base;
            g.somaComissao = g.somaComissao + comissao;
            g.linhas << r;
        }
        // Additions have their own sum and do not change somaComissao. They are read just for the
        // sellers found by vendedores(), so one with additions but no sale in the period is not in
        // the report.
        g.adicionais = CommissionTables::adicionaisDoVendedor(g.vendedor, s.inicio, s.fim);
        for (const CommissionAddition& a : g.adicionais)
            g.somaAdicionais = g.somaAdicionais + a.valor;
        l << g;
    }
    return l;
}

// Commission by margin and speed of payment, for settled titles only; any other kind gives an
// empty list. For each title it works out a margin from the invoice's items, takes that share of
// the title as the base, and applies the rate that s.tabela gives for the days from issue to
// settlement. The percentages on the invoice, the order and the register are not used.
QList<OrderRow> SellerCommissionReport::tabelaVariavel(const SellerCommissionSettings& s)
{
    QList<OrderRow> mem;
    if (s.tipo != Tipo::Liquidez)
        return mem;
    for (const OrderRow& v : vendedores(s)) {
        const int vendedor = integerOf(v, QStringLiteral("VENDEDOR"));
        for (const OrderRow& t : titulosDoVendedor(s, vendedor, Tipo::Liquidez)) {
            // The title again by its number, due within the period.
            const OrderRow titulo = readRow(
                QStringLiteral("select first 1 T.TI_REGISTRO, T.TI_VLRTITULO, T.TI_DTAEMISSAO, T.TI_DTABAIXA, "
                               "T.NF_REGISTRO, NF.CECODEMP as NF_CECODEMP from CLITITULOS T left join NOTASAIDA NF on "
                               "NF.NF_REGISTRO = T.NF_REGISTRO where T.TI_DUPLICATA = :D and T.TI_DTAVENCIMENTO between "
                               ":I and :F"),
                {{QStringLiteral("D"), t.value(QStringLiteral("TI_DUPLICATA"))},
                 {QStringLiteral("I"), inicioDoDia(s.inicio)},
                 {QStringLiteral("F"), fimDoDia(s.fim)}});
            // The settlement date must be there, because the cost range and the day count below
            // are built on it.
            if (titulo.isEmpty() || titulo.value(QStringLiteral("TI_DTABAIXA")).isNull())
                continue;
            const QDateTime baixa = titulo.value(QStringLiteral("TI_DTABAIXA")).toDateTime();
            Decimal custos, precos;
            for (const OrderRow& item :
                 readRows(QStringLiteral("select PR_REGISTRO, IT_QUANTIDADE, IT_VLRUNITARIO from NOTASAIDAITENS where "
                                         "NF_REGISTRO = :N order by IT_NUMERO"),
                          {{QStringLiteral("N"), titulo.value(QStringLiteral("NF_REGISTRO"))}})) {
                // The cost range ends on the day before settlement: for a title settled on the
                // 20th it runs from the start of the period to the 19th.
                const QVariant custo = readValue(
                    QStringLiteral("select VALOR from SP_RETORNACUSTOMEDIO(:P, :Q, :E, :I, :F)"),
                    {{QStringLiteral("P"), item.value(QStringLiteral("PR_REGISTRO"))},
                     {QStringLiteral("Q"), int(measureOf(item, QStringLiteral("IT_QUANTIDADE")))},
                     {QStringLiteral("E"), titulo.value(QStringLiteral("NF_CECODEMP"))},
                     {QStringLiteral("I"), inicioDoDia(s.inicio)},
                     {QStringLiteral("F"), baixa.addDays(-1)}});
                // readValue() gives a bare value and decimalOf() reads from a row, so the value is
                // wrapped in a one-key row to get the same conversion as the other amounts.
                custos = custos + decimalOf(OrderRow{{QStringLiteral("V"), custo}}, QStringLiteral("V"));
                precos = precos + decimalOf(item, QStringLiteral("IT_VLRUNITARIO"));
            }
            // Margin over cost in percent: costs of 80 and prices of 100 give (1.25 - 1) * 100 =
            // 25. Without a cost the ratio cannot be formed; the margin is then 0, and so are the
            // base and the commission.
            const Decimal margem = custos > Decimal()
                                       ? (precos.divided(custos, 10) - Decimal(1)) * Decimal(100)
                                       : Decimal();
            // With that margin of 25, a title of 1000 has a base of 250.
            const Decimal base = decimalOf(titulo, QStringLiteral("TI_VLRTITULO")) * margem * kCentesimo;
            const int dias = CommissionTables::diasEntre(titulo.value(QStringLiteral("TI_DTAEMISSAO")).toDateTime(), baixa);
            const Decimal taxa = CommissionTables::percentualTabelaVariavel(dias, s.tabela);
            const Decimal produto = base * taxa;
            // These lower-case keys are the field names that variavel() prints and groups by; a
            // key renamed here must be renamed there too.
            OrderRow linha{{QStringLiteral("cl_reduzido"), textOf(t, QStringLiteral("CL_REDUZIDO")).trimmed()},
                           {QStringLiteral("cl_fantasia"), textOf(t, QStringLiteral("CL_FANTASIA")).trimmed()},
                           {QStringLiteral("pd_emissao"), t.value(QStringLiteral("PV_DTAEMISSAO"))},
                           {QStringLiteral("pd_numero"), t.value(QStringLiteral("PV_NUMERO"))},
                           {QStringLiteral("nf_emissao"), t.value(QStringLiteral("NF_DTAEMISSAO"))},
                           {QStringLiteral("nf_numero"), t.value(QStringLiteral("NF_NUMERO"))},
                           {QStringLiteral("dp_numero"), textOf(t, QStringLiteral("TI_DUPLICATA")).trimmed()},
                           {QStringLiteral("dp_vencimento"), t.value(QStringLiteral("TI_DTAVENCIMENTO"))},
                           {QStringLiteral("dp_pagamento"), baixa},
                           {QStringLiteral("ve_codigo"), integerOf(v, QStringLiteral("VE_CODIGO"))},
                           {QStringLiteral("ve_registro"), vendedor},
                           {QStringLiteral("ve_descricao"), textOf(v, QStringLiteral("VE_DESCRICAO")).trimmed()}};
            setDecimal(linha, QStringLiteral("nf_valor"), decimalOf(t, QStringLiteral("NF_VLRTOTALNF")));
            setDecimal(linha, QStringLiteral("cm_valorbase"), base);
            // Despite its name this key holds the rate from the table, not the margin; it is
            // printed in the % column.
            setDecimal(linha, QStringLiteral("cm_margem"), taxa);
            // A base of 250 and a rate of 4 make a product of 1000 and a commission of 10. A zero
            // or negative product pays nothing, but a negative base still goes into the row and
            // the printed total.
            setDecimal(linha, QStringLiteral("cm_valortotal"), produto > Decimal() ? produto * kCentesimo : Decimal());
            mem << linha;
        }
    }
    // variavel() groups on ve_registro, so a seller's rows must follow one another. The stable
    // sort also keeps them in the order titulosDoVendedor() read them, by settlement date.
    std::stable_sort(mem.begin(), mem.end(), [](const OrderRow& a, const OrderRow& b) {
        return integerOf(a, QStringLiteral("ve_registro")) < integerOf(b, QStringLiteral("ve_registro"));
    });
    return mem;
}

// A negative addition shows its amount in parentheses instead of with a minus sign, which is why
// the mask is applied to abs(): -40 prints as 40 with two decimals between parentheses.
QString SellerCommissionReport::valorAdicional(const Decimal& v)
{
    const QString t = ui::formatNumber(v.abs(), QStringLiteral("###,###,##0.00"));
    return v < Decimal() ? QStringLiteral("(") + t + QStringLiteral(")") : t;
}

namespace {

using ui::ReportBand;
using ui::ReportItem;

const QString kMascaraComissao = QStringLiteral("#,0.00");
const QString kSemCanceladas = QStringLiteral("Notas fiscais canceladas não são consideradas.");

QString empresaTitulo()
{
    const OrderRow e = readRow(QStringLiteral("select EM_TITULORELATORIO, EM_RAZAO from EMPRESAS where CECODEMP = :E"),
                               {{QStringLiteral("E"), configuracaoEmpresa().CECODEMP}});
    const QString t = textOf(e, QStringLiteral("EM_TITULORELATORIO")).trimmed();
    return t.isEmpty() ? textOf(e, QStringLiteral("EM_RAZAO")).trimmed() : t;
}

QString periodo(const SellerCommissionSettings& s)
{
    return s.inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
           s.fim.toString(QStringLiteral("dd/MM/yyyy"));
}

// Shared by detalhe() and resumo(), which differ in width: the date and page number sit 700 from
// the right edge, at 2600 on the wide page and at 1850 on the narrow one.
ReportBand cabecalho(const SellerCommissionSettings& s, const QString& titulo, const QString& opcoes, double largura)
{
    ReportBand b(200, {ReportItem::label(100, 50, empresaTitulo()).size(10).setBold(),
                       ReportItem::label(100, 95, titulo).size(11).setBold(),
                       ReportItem::sys(largura - 700, 50, ReportItem::SystemValue::Date, QStringLiteral("Emissão:  ")),
                       ReportItem::sys(largura - 700, 95, ReportItem::SystemValue::PageNumber,
                                       QStringLiteral("Folha:      ")),
                       ReportItem::label(100, 140, QStringLiteral("Período: ") + periodo(s)),
                       ReportItem::label(900, 140, opcoes)});
    // Beside the title on a wide page, under the options on a narrow one:
    // clear of the column captions each report adds under the heading.
    if (s.tipo != Tipo::Pedido)
        b.items << (largura > 3000 ? ReportItem::label(1300, 95, kSemCanceladas)
                                   : ReportItem::label(900, 185, kSemCanceladas))
                       .size(7);
    // Has to run after the heading's texts are in the band, since it moves only what is already
    // there. When there is a logo, the texts at x 100 go to 290; captions that the caller adds
    // later stay where they are put.
    colocarLogo(b, logoDaEmpresa());
    return b;
}

ReportItem direita(ReportItem i, double w = 220) { return i.aligned(ReportItem::Align::Right, w); }

// A band printed only for the rows of one kind.
ReportBand doTipo(const QString& tipo, ReportBand b)
{
    // The kind is captured by value because the band keeps the function and calls it while
    // rendering, after this call has returned. False suppresses the band for the row.
    b.beforePrint = [tipo](ReportBand&, const ui::ReportContext& c) { return c.text(QStringLiteral("TIPO")) == tipo; };
    return b;
}

// Flattens the groups into one list of rows and lets four detail bands share it, each printing
// only the rows with its TIPO. For each seller the order is fixed: entries 'L', the total 'T',
// additions 'A' and the net amount 'F'. Three entries and two additions make 3 + 1 + 2 + 1 = 7
// rows.
ui::ReportDocument detalhe(const SellerCommissionSettings& s, const QList<SellerCommissionGroup>& grupos)
{
    const bool nota = s.tipo != Tipo::Pedido;
    const bool titulo = titulos(s.tipo);
    QList<QVariantMap> linhas;
    for (const SellerCommissionGroup& g : grupos) {
        // These keys go into each row, whatever its kind: the report groups on VENDEDOR, and a row
        // without it would fall outside its seller's group. The code is padded to five digits, so
        // 42 prints as 00042.
        const QVariantMap chave{{QStringLiteral("VENDEDOR"), g.vendedor},
                                {QStringLiteral("VE_CODIGO"), QStringLiteral("%1").arg(g.codigo, 5, 10, QLatin1Char('0'))},
                                {QStringLiteral("VE_DESCRICAO"), g.nome}};
        for (OrderRow r : g.linhas) {
            r.insert(chave);
            r.insert(QStringLiteral("TIPO"), QStringLiteral("L"));
            r.insert(QStringLiteral("PCT"), ui::formatNumber(decimalOf(r, QStringLiteral("PERCENTUAL")), QStringLiteral("0.00")) +
                                                QLatin1Char('%'));
            linhas << r;
        }
        QVariantMap t = chave;
        t.insert(QStringLiteral("TIPO"), QStringLiteral("T"));
        t.insert(QStringLiteral("QTDE"), QString::number(g.linhas.size()));
        t.insert(QStringLiteral("SBASE"), dinheiro(g.somaBase));
        t.insert(QStringLiteral("SCOMISSAO"), dinheiro(g.somaComissao));
        linhas << t;
        for (const CommissionAddition& a : g.adicionais) {
            QVariantMap l = chave;
            l.insert(QStringLiteral("TIPO"), QStringLiteral("A"));
            l.insert(QStringLiteral("AC_DATA"), a.data);
            l.insert(QStringLiteral("AC_HISTORICO"), a.historico);
            l.insert(QStringLiteral("AVALOR"), SellerCommissionReport::valorAdicional(a.valor));
            linhas << l;
        }
        // The net line exists only when there are additions; without them the total 'T' is the
        // seller's last line.
        if (!g.adicionais.isEmpty()) {
            QVariantMap f = chave;
            f.insert(QStringLiteral("TIPO"), QStringLiteral("F"));
            f.insert(QStringLiteral("LIQUIDO"), dinheiro(g.liquido()));
            linhas << f;
        }
    }
    ui::BandedReport r;
    r.title = QStringLiteral("Relatório de Comissões de Vendedores");
    r.pageSize = QSizeF(3300, 2550);
    r.source = ui::ReportDataSource::fromRows(linhas);
    // On the order report the invoice captions stay in the heading but turn gray, since their
    // columns have no fields there. The title captions follow the same rule on the invoice and
    // order reports.
    const QColor cinza = nota ? QColor(Qt::black) : QColor(Qt::gray);
    ReportBand h = cabecalho(s, r.title, SellerCommissionReport::legendaOpcoes(s), 3300);
    // Writes into h by reference, so every caption must be placed before h is appended to the page
    // header further down, which takes a copy.
    auto cab = [&h](double x, double y, const QString& t, const QColor& cor = Qt::black) {
        ReportItem i = ReportItem::label(x, y, t);
        i.color = cor;
        h.items << i;
    };
    const QColor corTitulo = titulo ? QColor(Qt::black) : QColor(Qt::gray);
    cab(100, 185, QStringLiteral("Cliente"));
    cab(700, 160, QStringLiteral("Pedido de Venda"));
    cab(600, 190, QStringLiteral("Emissão"));
    cab(830, 190, QStringLiteral("Número"));
    cab(1000, 190, QStringLiteral("Valor"));
    cab(1350, 160, QStringLiteral("Nota Fiscal"), cinza);
    cab(1250, 190, QStringLiteral("Emissão"), cinza);
    cab(1480, 190, QStringLiteral("Número"), cinza);
    cab(1600, 190, QStringLiteral("Valor"), cinza);
    cab(2050, 160, QStringLiteral(" Duplicata "), corTitulo);
    cab(1850, 190, QStringLiteral("Número"), corTitulo);
    cab(2050, 190, QStringLiteral("Vencimento"), corTitulo);
    cab(2270, 190, QStringLiteral("Pagamento"), corTitulo);
    cab(2500, 190, QStringLiteral("Valor Base"));
    cab(2900, 160, QStringLiteral("Comissão"));
    cab(2750, 190, QStringLiteral("%"));
    cab(3000, 190, QStringLiteral("Total"));
    h.height = 220;
    r.pageHeader << h;
    ui::ReportGroup g;
    g.name = QStringLiteral("vendedor");
    g.field = QStringLiteral("VENDEDOR");
    g.newPageBefore = s.quebraPorVendedor;
    g.header << ReportBand(50, {ReportItem::label(100, 40, QStringLiteral("Vendedor:")).setBold(),
                                ReportItem::field(350, 40, QStringLiteral("VE_CODIGO")).setBold(),
                                ReportItem::field(550, 40, QStringLiteral("VE_DESCRICAO")).setBold()});
    r.groups << g;
    // The x positions follow the captions placed by hand above; a column that moves has to move in
    // both lists.
    QList<ReportItem> linha{ReportItem::field(100, 30, QStringLiteral("CL_REDUZIDO")),
                            ReportItem::field(250, 30, QStringLiteral("CL_FANTASIA")),
                            ReportItem::field(600, 30, QStringLiteral("PV_DTAEMISSAO")),
                            ReportItem::field(830, 30, QStringLiteral("PV_NUMERO")),
                            direita(ReportItem::field(950, 30, QStringLiteral("PV_VLRTOTALNF")).withMask(kMascaraComissao), 200)};
    if (nota)
        linha << ReportItem::field(1250, 30, QStringLiteral("NF_DTAEMISSAO"))
              << ReportItem::field(1480, 30, QStringLiteral("NF_NUMERO"))
              << direita(ReportItem::field(1550, 30, QStringLiteral("NF_VLRTOTALNF")).withMask(kMascaraComissao), 200);
    if (titulo)
        linha << ReportItem::field(1850, 30, QStringLiteral("TI_DUPLICATA"))
              << ReportItem::field(2050, 30, QStringLiteral("TI_DTAVENCIMENTO"))
              << ReportItem::field(2270, 30, QStringLiteral("TI_DTABAIXA"));
    linha << direita(ReportItem::field(2450, 30, QStringLiteral("VALOR_BASE")).withMask(kMascaraComissao))
          << direita(ReportItem::field(2680, 30, QStringLiteral("PCT")), 150)
          << direita(ReportItem::field(2900, 30, QStringLiteral("COMISSAO_VALOR")).withMask(kMascaraComissao));
    r.detail << doTipo(QStringLiteral("L"), ReportBand(40, linha));
    r.detail << doTipo(QStringLiteral("T"),
                       ReportBand(60, {ReportItem::label(100, 40, QStringLiteral("Quantidade:")).setBold(),
                                       ReportItem::field(350, 40, QStringLiteral("QTDE")).setBold(),
                                       ReportItem::label(1600, 40, QStringLiteral("Total (Valor Base/Percentual) ----->"))
                                           .setBold(),
                                       direita(ReportItem::field(2450, 40, QStringLiteral("SBASE"))).setBold(),
                                       direita(ReportItem::field(2900, 40, QStringLiteral("SCOMISSAO"))).setBold()}));
    r.detail << doTipo(QStringLiteral("A"), ReportBand(40, {ReportItem::field(600, 30, QStringLiteral("AC_DATA")),
                                                             ReportItem::field(850, 30, QStringLiteral("AC_HISTORICO")),
                                                             direita(ReportItem::field(2900, 30, QStringLiteral("AVALOR")))}));
    r.detail << doTipo(QStringLiteral("F"),
                       ReportBand(60, {ReportItem::label(100, 40, QStringLiteral("Adicionais")).setBold(),
                                       ReportItem::label(1600, 40, QStringLiteral("Liquido a Receber ----->")).setBold(),
                                       direita(ReportItem::field(2900, 40, QStringLiteral("LIQUIDO"))).setBold()}));
    ui::ReportDocument doc = r.render();
    doc.landscape = true;
    return doc;
}

// Prints one line for each seller. The commission here is liquido(), while the detail's total line
// shows somaComissao, so the two figures can differ for a seller with additions.
ui::ReportDocument resumo(const SellerCommissionSettings& s, const QList<SellerCommissionGroup>& grupos, bool paisagem)
{
    QList<QVariantMap> linhas;
    for (const SellerCommissionGroup& g : grupos)
        linhas << QVariantMap{{QStringLiteral("VE_CODIGO"), QStringLiteral("%1").arg(g.codigo, 5, 10, QLatin1Char('0'))},
                              {QStringLiteral("VE_DESCRICAO"), g.nome},
                              {QStringLiteral("BASE"), dinheiro(g.somaBase)},
                              {QStringLiteral("COMISSAO"), dinheiro(g.liquido())}};
    ui::BandedReport r;
    r.title = QStringLiteral("Resumo por Vendedor");
    const double largura = paisagem ? 3300 : 2550;
    r.pageSize = paisagem ? QSizeF(3300, 2550) : QSizeF(2550, 3300);
    r.source = ui::ReportDataSource::fromRows(linhas);
    ReportBand h = cabecalho(s, QStringLiteral("Relatório de Comissões de Vendedores"),
                             SellerCommissionReport::legendaOpcoes(s), largura);
    h.height = 260;
    h.items << ReportItem::label(100, 190, QStringLiteral("Resumo por Vendedor")).setBold()
            << ReportItem::label(100, 240, QStringLiteral("Vendedor"))
            << direita(ReportItem::label(1300, 240, QStringLiteral("Valor Base")), 300)
            << direita(ReportItem::label(1700, 240, QStringLiteral("Comissão")), 300);
    r.pageHeader << h;
    r.detail << ReportBand(40, {ReportItem::field(100, 30, QStringLiteral("VE_CODIGO")),
                                ReportItem::field(300, 30, QStringLiteral("VE_DESCRICAO")),
                                direita(ReportItem::field(1300, 30, QStringLiteral("BASE")), 300),
                                direita(ReportItem::field(1700, 30, QStringLiteral("COMISSAO")), 300)});
    ui::ReportDocument doc = r.render();
    doc.landscape = paisagem;
    return doc;
}

// Has its own heading and columns instead of using cabecalho(), and draws no logo. Unlike
// detalhe() it leaves the sums to the report engine, which takes them from the rows of mem.
ui::ReportDocument variavel(const SellerCommissionSettings& s, const QList<OrderRow>& mem)
{
    ui::BandedReport r;
    r.title = QStringLiteral("Relatório de Comissões de Vendedores Tabela Variável");
    r.pageSize = QSizeF(3300, 2550);
    QList<QVariantMap> linhas(mem.begin(), mem.end());
    r.source = ui::ReportDataSource::fromRows(linhas);
    // The group footer asks for these sums by the names base and comissao; the second value is the
    // row key to add up.
    r.totals << ui::ReportTotal{QStringLiteral("base"), QStringLiteral("cm_valorbase"), {}}
             << ui::ReportTotal{QStringLiteral("comissao"), QStringLiteral("cm_valortotal"), {}};
    ReportBand h(220, {ReportItem::label(100, 50, empresaTitulo()).size(10).setBold(),
                       ReportItem::label(100, 95, r.title).size(11).setBold(),
                       ReportItem::sys(2600, 50, ReportItem::SystemValue::Date, QStringLiteral("Emissão:  ")),
                       ReportItem::sys(2600, 95, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha:      ")),
                       ReportItem::label(100, 140, QStringLiteral("Período: ") + s.inicio.toString(QStringLiteral("dd/MM/yyyy")) +
                                                       QStringLiteral(" á ") + s.fim.toString(QStringLiteral("dd/MM/yyyy"))),
                       ReportItem::label(900, 140, QStringLiteral("Por Liquidez / Tabela Variável")),
                       ReportItem::label(1550, 95, kSemCanceladas).size(7),
                       ReportItem::label(100, 190, QStringLiteral("Cliente")), ReportItem::label(600, 190, QStringLiteral("Emissão")),
                       ReportItem::label(800, 190, QStringLiteral("Número")), ReportItem::label(1050, 190, QStringLiteral("Emissão")),
                       ReportItem::label(1250, 190, QStringLiteral("Número")), ReportItem::label(1450, 190, QStringLiteral("Valor")),
                       ReportItem::label(1700, 190, QStringLiteral("Número")), ReportItem::label(1900, 190, QStringLiteral("Vencimento")),
                       ReportItem::label(2100, 190, QStringLiteral("Pagamento")),
                       ReportItem::label(2350, 190, QStringLiteral("Valor Base")), ReportItem::label(2650, 190, QStringLiteral("%")),
                       ReportItem::label(2950, 190, QStringLiteral("Total"))});
    r.pageHeader << h;
    ui::ReportGroup g;
    g.name = QStringLiteral("vendedor");
    g.field = QStringLiteral("ve_registro");
    // Each seller starts on a new page here, whatever s.quebraPorVendedor says.
    g.newPageBefore = true;
    g.header << ReportBand(50, {ReportItem::label(100, 40, QStringLiteral("Vendedor:")).setBold(),
                                ReportItem::field(350, 40, QStringLiteral("ve_codigo")).setBold(),
                                ReportItem::field(550, 40, QStringLiteral("ve_descricao")).setBold()});
    const QString m = QStringLiteral("###,###,###,##0.00");
    g.footer << ReportBand(90, {ReportItem::label(100, 40, QStringLiteral("Total de itens listados ----->")).setBold(),
                                ReportItem::count(800, 40).setBold(),
                                ReportItem::label(1500, 80, QStringLiteral("Total (Valor Base/Comissão) ----->")).setBold(),
                                direita(ReportItem::total(2300, 80, QStringLiteral("base"), m), 250).setBold(),
                                direita(ReportItem::total(2900, 80, QStringLiteral("comissao"), m), 250).setBold()});
    r.groups << g;
    const QString m2 = QStringLiteral("###,###,##0.00");
    r.detail << ReportBand(40, {ReportItem::field(100, 30, QStringLiteral("cl_reduzido")),
                                ReportItem::field(250, 30, QStringLiteral("cl_fantasia")),
                                ReportItem::field(600, 30, QStringLiteral("pd_emissao")),
                                ReportItem::field(830, 30, QStringLiteral("pd_numero")),
                                ReportItem::field(1050, 30, QStringLiteral("nf_emissao")),
                                ReportItem::field(1280, 30, QStringLiteral("nf_numero")),
                                direita(ReportItem::field(1400, 30, QStringLiteral("nf_valor")).withMask(m2), 200),
                                ReportItem::field(1700, 30, QStringLiteral("dp_numero")),
                                ReportItem::field(1900, 30, QStringLiteral("dp_vencimento")),
                                ReportItem::field(2120, 30, QStringLiteral("dp_pagamento")),
                                direita(ReportItem::field(2350, 30, QStringLiteral("cm_valorbase")).withMask(m2), 200),
                                direita(ReportItem::field(2600, 30, QStringLiteral("cm_margem")).withMask(m2), 150),
                                direita(ReportItem::field(2900, 30, QStringLiteral("cm_valortotal")).withMask(m2), 250)});
    ui::ReportDocument doc = r.render();
    doc.landscape = true;
    return doc;
}

}  // namespace

// Chooses the output in a fixed order: the message when no seller qualifies, then the variable
// table, the summary alone, or the detail with or without a summary after it. The caller must
// check whether the variant holds a document or a message.
std::variant<ui::ReportDocument, QString> SellerCommissionReport::relatorio(const SellerCommissionSettings& s)
{
    if (vendedores(s).isEmpty())
        return QStringLiteral("Não existe dados a serem listados.");
    // Comes before the summary options, which have no effect on this layout. Since
    // tabelaVariavel() fills its list only for Liquidez, another kind gives a report without rows
    // here.
    if (s.fonte == Fonte::Tabela)
        return variavel(s, tabelaVariavel(s));
    const QList<SellerCommissionGroup> g = grupos(s);
    using Resumo = SellerCommissionSettings::Resumo;
    if (s.resumo == Resumo::ApenasResumo)
        return resumo(s, g, false);
    ui::ReportDocument doc = detalhe(s, g);
    // The summary is asked for in landscape because its pages join the detail's 3300 x 2550 pages;
    // printed alone, it is upright.
    if (s.resumo == Resumo::DetalheEResumo)
        appendPages(doc, resumo(s, g, true));
    return doc;
}

}  // namespace kv::sales
