/*
 * Lists titles by revenue or by cost centre, with one row per title item, and totals the item
 * values. MontarSQL() builds the statement, abrir() reads the whole result into `linhas_`, and
 * relatorio() lays out the pages from those rows without going back to the database. `PorReceita`
 * switches the filter, the sort, the break key and the captions together, so these four have to
 * change in step. Call abrir() first; without rows, relatorio() still gives a layout with its
 * headings.
 */
#include "finance/receivables/reports/TFRMRelCReceberReceita.h"

#include "ui/NumberMask.h"

namespace kv::finance::receivables {

namespace {

using Item = ui::ReportItem;

// Joining the items repeats a title once per item, and the left joins keep a title without items
// as one row with null revenue columns. The subquery finds the group's description in the row of
// the same group whose RE_COD2 is 0, and "first 1" holds it to a single value. "is not distinct
// from" lets a null company match a null one. The order by clause counts on these positions: 3
// company, 13 register, 21 and 22 revenue codes, 28 cost centre.
const char* const kSelect =
    "select a.TI_DUPLICATA, a.CFCODIGO, a.CECODEMP, a.TI_DTAEMISSAO, a.TI_DTAVENCIMENTO, a.TI_DTABAIXA, "
    "a.TI_VLRTITULO, b.CT_CODIGO, c.TP_CODIGO, d.CL_FANTASIA, d.CFCODIGO, d.CL_REDUZIDO, a.TI_REGISTRO, "
    "e.EM_RAZAO, d.CL_RAZAO, a.TI_VLRJUROS, a.TI_VLRMULTA, a.TI_VLRDESCONTO, a.TI_BAIXADO, a.TI_REGISTRO, "
    "g.RE_COD1, g.RE_COD2, g.RE_DESC1, a.TI_AVISO, f.IT_VLRTOTAL, g.RE_REGISTRO, h.DE_DESCRICAO, "
    "h.DE_CODIGO, "
    "(select first 1 gr.RE_DESC1 from RECEITAS gr where gr.CECODEMP is not distinct from g.CECODEMP "
    "and gr.RE_COD1 = g.RE_COD1 and gr.RE_COD2 = 0) as GRUPO_DESC1 "
    "from CLITITULOS a left join CONTAS b on a.CT_REGISTRO = b.CT_REGISTRO "
    "left join TIPOS c on a.TP_REGISTRO = c.TP_REGISTRO "
    "left join CLITITITENS f on a.TI_REGISTRO = f.TI_REGISTRO "
    "left join RECEITAS g on f.RE_REGISTRO = g.RE_REGISTRO "
    "left join DEPARTAMENTOS h on h.DE_REGISTRO = a.DE_REGISTRO, CLIENTES d, EMPRESAS e";

// Pads a code to three digits: 7 gives "007". A null converts to 0 and prints as "000".
QString tres(const QVariant& v)
{
    return QStringLiteral("%1").arg(v.toInt(), 3, 10, QLatin1Char('0'));
}

}  // namespace

// Builds the select for the period and, with late titles included, a second one for open titles,
// joined by union. Both come from `kSelect`, so their columns match.
ReportStatement TFRMRelCReceberReceita::MontarSQL() const
{
    ReportStatement s;
    const QString d = QStringLiteral("a.") + nomeColunaData(coluna);
    const QVariant inicio = PorRegistro() ? QVariant(RegistroInicial.toInt()) : QVariant(DataInicial);
    const QVariant final = PorRegistro() ? QVariant(RegistroFinal.toInt()) : QVariant(DataFinal);
    // Adds the conditions that follow the bounds in either part; `atrasados` tells which part is
    // being built. An empty group, item or cost centre adds no condition, so an empty code lists
    // them all.
    auto filtro = [this, &s](QStringList& c, bool atrasados) {
        if (PorReceita) {
            if (!ReceitaGrupo.trimmed().isEmpty())
                c << QStringLiteral("g.RE_COD1 = ") + s.valor(ReceitaGrupo.trimmed().toInt());
            // The late titles take every item of the group when the item is 000.
            const bool item =
                !ReceitaItem.trimmed().isEmpty() && (!atrasados || ReceitaItem.trimmed().toInt() > 0);
            if (item)
                c << QStringLiteral("g.RE_COD2 = ") + s.valor(ReceitaItem.trimmed().toInt());
        } else if (!CentroCusto.trimmed().isEmpty()) {
            c << QStringLiteral("h.DE_CODIGO = ") + s.valor(CentroCusto.trimmed().toInt());
        }
        if (TemFiliais())
            c << QStringLiteral("a.CECODEMP in (") + s.lista(Filiais) + QLatin1Char(')');
        // CLIENTES and EMPRESAS are listed after commas in `kSelect`, so this condition is their
        // only link to the title. Without it every title would be paired with every client and
        // company.
        c << QStringLiteral("a.CFCODIGO = d.CFCODIGO and a.CECODEMP = e.CECODEMP");
    };
    QStringList c;
    c << d + QStringLiteral(" >= ") + s.valor(inicio) + QStringLiteral(" and ") + d + QStringLiteral(" <= ") +
             s.valor(final);
    if (!IncluirPagos)
        c << QStringLiteral("a.TI_BAIXADO = 'N'");
    filtro(c, false);
    s << QString::fromLatin1(kSelect) << QStringLiteral("where ") + c.join(QStringLiteral("\n and "));
    if (IncluirAtrasados) {
        QStringList u;
        // In register order both parts use the same range. The second then brings in new rows only
        // when the item is 000, where its filter is wider; otherwise union removes its rows as
        // repeats.
        if (PorRegistro())
            u << d + QStringLiteral(" >= ") + s.valor(inicio) + QStringLiteral(" and ") + d +
                     QStringLiteral(" <= ") + s.valor(final);
        else
            u << d + QStringLiteral(" < ") + s.valor(QDateTime(DataInicial.date(), QTime(23, 59)));
        u << QStringLiteral("a.TI_BAIXADO = 'N'");
        filtro(u, true);
        s << QStringLiteral("union ") + QString::fromLatin1(kSelect)
          << QStringLiteral("where ") + u.join(QStringLiteral("\n and "));
    }
    // Company first, then the revenue or cost centre, in the order of the break key in
    // relatorio(); otherwise a group would be split and its total printed in pieces. The register
    // number comes last and keeps the items of one title together within a date.
    s << QStringLiteral("order by 3, ") + (PorReceita ? QStringLiteral("21, 22, ") : QStringLiteral("28, ")) +
             numeroColunaData(coluna, 13) + QStringLiteral(", 13");
    return s;
}

void TFRMRelCReceberReceita::abrir()
{
    // The rows are replaced only after the query succeeds. If it throws, `linhas_` keeps what it
    // held, which is nothing on a new object.
    linhas_ = lerLinhas(MontarSQL());
}

ui::ReportDocument TFRMRelCReceberReceita::relatorio() const
{
    ui::BandedReport r;
    r.title = QString::fromUtf8("Relatórios de Títulos Receitas");
    r.printIfEmpty = true;  // an empty layout still shows when another found rows
    r.source = ui::ReportDataSource::fromRows(linhas_);
    // Sums the item's value, not the title's: a title with two items fills two rows, and adding
    // TI_VLRTITULO would count it twice. The group footer and the final band both print this
    // total.
    r.totals << ui::ReportTotal{QStringLiteral("linhas"), QStringLiteral("IT_VLRTOTAL"), {}};
    r.leftMargin = 125;
    const double largura = r.pageSize.width() - 250;
    r.pageHeader << cabecalhoContasReceber(
        QString::fromUtf8("Relatórios de Títulos Receitas"), *this, largura,
        PorRegistro() ? QStringLiteral("Registro:") : QStringLiteral("Período:"));
    const QList<std::pair<double, const char*>> colunas{
        {0, "Docto"},    {260, "Emissão"}, {420, "Vencto"},      {580, "Pagto"},
        {740, "Cheque"}, {960, "Cód."},    {1080, "Fornecedor"}, {1640, "Valor"},
        {1800, "Conta"}, {1920, "Tipo"},   {2040, "Emp"},        {2130, "Lancto."}};
    ui::ReportBand cab(60);
    for (const auto& [x, t] : colunas)
        cab.items << Item::label(x, 45, QString::fromUtf8(t)).size(9).setBold();
    cab.items << Item::line(QPointF(0, 58), QPointF(largura, 58));
    r.pageHeader << cab;

    // A local copy, so the callbacks capture a plain value instead of `this`.
    const bool porReceita = PorReceita;
    ui::ReportGroup grupo;
    grupo.name = QStringLiteral("grupo");
    // The company is part of the key, so the same revenue in two companies gives two groups. The
    // separators keep codes apart: 1 and 12 give "1.12", while 11 and 2 give "11.2"; joined
    // directly, both would read "112".
    grupo.key = [porReceita](const ui::ReportContext& c) {
        return QVariant(c.text(QStringLiteral("CECODEMP")) + QLatin1Char('|') +
                        (porReceita ? c.text(QStringLiteral("RE_COD1")) + QLatin1Char('.') +
                                          c.text(QStringLiteral("RE_COD2"))
                                    : c.text(QStringLiteral("DE_CODIGO"))));
    };
    grupo.header << ui::ReportBand(
        70, {Item::rect(QRectF(0, 5, largura, 60)),
             Item::expr(20, 50,
                        [porReceita](const ui::ReportContext& c) {
                            // By cost centre the heading reads code, then description; by revenue
                            // it is the description followed by both codes padded, as in "Vendas -
                            // 001.002".
                            if (!porReceita)
                                return c.text(QStringLiteral("DE_CODIGO")) + QStringLiteral(" - ") +
                                       c.text(QStringLiteral("DE_DESCRICAO"));
                            return c.text(QStringLiteral("RE_DESC1")) + QStringLiteral(" - ") +
                                   tres(c.value(QStringLiteral("RE_COD1"))) + QLatin1Char('.') +
                                   tres(c.value(QStringLiteral("RE_COD2")));
                        })
                 .size(10),
             Item::expr(1300, 50, [porReceita](const ui::ReportContext& c) {
                 // The right side of the heading names the revenue's group. It stays blank for
                 // cost centres and where the subquery found no group row, which includes titles
                 // without a revenue.
                 if (!porReceita || c.value(QStringLiteral("GRUPO_DESC1")).isNull())
                     return QString();
                 // The suffix is fixed because the group's own row is the one with item 0: for
                 // revenue 001.002 this prints the group as 001.000.
                 return c.text(QStringLiteral("GRUPO_DESC1")) + QStringLiteral(" - ") +
                        tres(c.value(QStringLiteral("RE_COD1"))) + QStringLiteral(".000");
             }).size(10)});
    // The caption takes its name from the group's rows and the amount from the running total, so
    // each revenue or cost centre closes with its own sum.
    grupo.footer << ui::ReportBand(
        60, {Item::expr(900, 45,
                        [porReceita](const ui::ReportContext& c) {
                            return porReceita ? QStringLiteral("Total Receita ") +
                                                    c.text(QStringLiteral("RE_DESC1")) + QLatin1Char(':')
                                              : QStringLiteral("Total Centro de Custo ") +
                                                    c.text(QStringLiteral("DE_DESCRICAO")) + QLatin1Char(':');
                        })
                 .setBold(),
             Item::total(1450, 45, QStringLiteral("linhas"), kMascaraValor)
                 .setBold()
                 .aligned(Item::Align::Right, 320)});
    r.groups << grupo;

    ui::ReportBand linha(50);
    linha.items << Item::field(0, 40, QStringLiteral("TI_DUPLICATA")).size(7)
                << itemData(260, "TI_DTAEMISSAO") << itemData(420, "TI_DTAVENCIMENTO")
                << itemData(580, "TI_DTABAIXA") << Item::field(740, 40, QStringLiteral("TI_AVISO"))
                << Item::field(960, 40, QStringLiteral("CL_REDUZIDO"))
                << Item::expr(
                       1080, 40,
                       [](const ui::ReportContext& c) { return c.text(QStringLiteral("CL_RAZAO")).left(28); })
                << Item::expr(1450, 40,
                              [](const ui::ReportContext& c) {
                                  // A title without items has a null value here because of the
                                  // left join. It prints blank, so it can be told apart from an
                                  // item worth zero.
                                  return c.value(QStringLiteral("IT_VLRTOTAL")).isNull()
                                             ? QString()
                                             : ui::formatNumber(c.decimal(QStringLiteral("IT_VLRTOTAL")),
                                                                kMascaraValor);
                              })
                       .aligned(Item::Align::Right, 320)
                << Item::field(1800, 40, QStringLiteral("CT_CODIGO"))
                << Item::field(1920, 40, QStringLiteral("TP_CODIGO"))
                << Item::field(2040, 40, QStringLiteral("CECODEMP"))
                << Item::field(2130, 40, QStringLiteral("TI_REGISTRO"));
    r.detail << linha;
    r.summary << ui::ReportBand(70, {Item::rect(QRectF(0, 5, largura, 60)),
                                     Item::label(900, 50, QStringLiteral("Total Geral Receitas:")).setBold(),
                                     Item::total(1450, 50, QStringLiteral("linhas"), kMascaraValor)
                                         .setBold()
                                         .aligned(Item::Align::Right, 320)});
    // Lays out the whole report before returning, so the document no longer needs this object or
    // its rows.
    return r.render();
}

}  // namespace kv::finance::receivables
