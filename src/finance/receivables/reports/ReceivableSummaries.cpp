/*
 * Turns the filters of a receivables report into a grouped SQL sum of title values and prints the
 * resulting rows as a banded report. GerarRelatorio settles the current company, lets the subclass
 * build its statement in MontarSQL and keeps the rows in linhas_. relatorio then adds display
 * columns to those same rows and lays them out, so it has to run after GerarRelatorio. The
 * subclasses differ in keys, joins and row texts and share the filter and break helpers. The break
 * flags steer both the selected columns and the report group, so a change to one side must be
 * matched on the other.
 */
#include "finance/receivables/reports/ReceivableSummaries.h"

#include "common/ConfiguracaoEmpresa.h"
#include "ui/NumberMask.h"

#include <QRegularExpression>

namespace kv::finance::receivables {

namespace {

using Item = ui::ReportItem;

// Builds an order by list of column positions: 3 gives "1, 2, 3". Positions also work after a
// union, where the table aliases of the single selects are out of reach. Callers pass the number
// of key columns, which leaves out the TOTAL column that follows them.
QString posicoes(int n)
{
    QStringList p;
    for (int i = 1; i <= n; ++i)
        p << QString::number(i);
    return p.join(QStringLiteral(", "));
}

}  // namespace

// Yields none, one or two columns. When PorCliente and PorConta are both set, the client wins.
// Each MontarSQL places these ahead of its own keys, so that ordering by position brings the rows
// of one break together.
QStringList ReceivableSummary::colunasQuebra(const QString& a) const
{
    QStringList c;
    if (TemFiliais() && Agrupar)
        c << a + QStringLiteral(".CECODEMP");
    if (PorCliente)
        c << a + QStringLiteral(".CFCODIGO");
    else if (PorConta)
        c << a + QStringLiteral(".CT_REGISTRO");
    return c;
}

QString ReceivableSummary::agrupar(const QStringList& colunas)
{
    // A selected expression is grouped by itself, without its alias.
    QStringList g;
    // The pattern is tied to the end of the text: "x.A as B" becomes "x.A", while "cast(null as
    // integer)" stays whole because a bracket follows the last word.
    static const QRegularExpression alias(QStringLiteral("\\s+as\\s+\\w+$"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Taken by value because remove edits the string in place and the caller's list is const.
    for (QString c : colunas)
        g << c.remove(alias);
    return g.join(QStringLiteral(", "));
}

// The first source that is filled decides. An empty string comes back only when todasSemLista is
// set and there is neither a list nor a typed company. Callers that pass true must test for it,
// because an empty entry in the joined conditions would leave an "and" with nothing beside it.
QString ReceivableSummary::filtroEmpresa(ReportStatement& s, bool todasSemLista) const
{
    if (TemFiliais())
        return QStringLiteral("t.CECODEMP in (") + s.lista(Filiais) + QLatin1Char(')');
    if (!Filial.trimmed().isEmpty())
        return QStringLiteral("t.CECODEMP = ") + s.valor(Filial.trimmed());
    if (todasSemLista)
        return {};
    return QStringLiteral("t.CECODEMP = ") + s.valor(empresaAtual);
}

// Unlike the break columns, the two conditions are independent: with both flags set and both codes
// typed, both apply. Text that is not a number becomes 0 through toInt, so the filter then asks
// for key 0 instead of being dropped.
QStringList ReceivableSummary::filtroClienteConta(ReportStatement& s) const
{
    QStringList c;
    if (PorCliente && !Cliente.trimmed().isEmpty())
        c << QStringLiteral("t.CFCODIGO = ") + s.valor(Cliente.trimmed().toInt());
    if (PorConta && !Conta.trimmed().isEmpty())
        c << QStringLiteral("t.CT_REGISTRO = ") + s.valor(Conta.trimmed().toInt());
    return c;
}

// Returns separate conditions that the caller joins with "and", which is why the alternatives
// containing "or" carry their own outer brackets. A late title is an open one (TI_BAIXADO = 'N')
// at or before the start of the period. It is matched by "or" within one statement, so a title
// lying exactly on the start is still counted once.
QStringList ReceivableSummary::filtroPeriodo(ReportStatement& s) const
{
    // A column name cannot be a bound value, so it goes into the text itself, unlike the limits.
    const QString d = QStringLiteral("t.") + nomeColunaData(coluna);
    // The limits take the type of the chosen column: integers when the period is a range of
    // register numbers, otherwise the date fields. Register text that does not parse counts as 0.
    const QVariant inicio = PorRegistro() ? QVariant(RegistroInicial.toInt()) : QVariant(DataInicial);
    const QVariant fim = PorRegistro() ? QVariant(RegistroFinal.toInt()) : QVariant(DataFinal);
    // Titles paid from an advance balance are left out (a null flag is 'N').
    QStringList c{QStringLiteral("coalesce(t.FLG_UTILIZACAO, 'N') <> 'S'")};
    // With a period of 10 to 20, a paid title at 15 and an open one at 3 match, but a paid one at
    // 3 does not. In the next branch both halves ask for 'N', so the open titles at 3 and 15 match
    // and no paid one does.
    if (IncluirAtrasados && IncluirPagos)
        c << QStringLiteral("((%1 >= %2 and %1 <= %3) or (t.TI_BAIXADO = 'N' and %1 <= %4))")
                 .arg(d, s.valor(inicio), s.valor(fim), s.valor(inicio));
    else if (IncluirAtrasados)
        c << QStringLiteral(
                 "((%1 >= %2 and %1 <= %3 and t.TI_BAIXADO = 'N') or (t.TI_BAIXADO = 'N' and %1 <= %4))")
                 .arg(d, s.valor(inicio), s.valor(fim), s.valor(inicio));
    else {
        // Without late titles the period is closed at both ends, and paid titles inside it stay
        // unless the next test removes them.
        c << d + QStringLiteral(" >= ") + s.valor(inicio) << d + QStringLiteral(" <= ") + s.valor(fim);
        if (!IncluirPagos)
            c << QStringLiteral("t.TI_BAIXADO = 'N'");
    }
    return c;
}

// Replaces the rows of an earlier run, including the display columns that relatorio added to them.
void ReceivableSummary::GerarRelatorio()
{
    // Must happen before MontarSQL, which is const and can only read empresaAtual. A company set
    // by the caller is kept, and a default taken here stays in the member for later runs.
    if (empresaAtual.isEmpty())
        empresaAtual = configuracaoEmpresa().CECODEMP;
    linhas_ = lerLinhas(MontarSQL());
}

// Works in two steps: it first completes the stored rows with the texts to print, then describes
// the page bands that refer to those texts by field name.
ui::ReportDocument ReceivableSummary::relatorio()
{
    // Iterates by reference so that the new columns land in linhas_ itself. A second call simply
    // overwrites them, since they are derived from the selected columns and not from each other.
    for (QVariantMap& l : linhas_) {
        l.insert(QStringLiteral("CODIGO"), codigo(l));
        l.insert(QStringLiteral("DESCRICAO"), descricao(l));
        if (PorCliente) {
            const QVariantMap c = localizador_.linha(QStringLiteral("CLIENTES"), QStringLiteral("CFCODIGO"),
                                                     l.value(QStringLiteral("CFCODIGO")));
            // A client that is not found leaves the break heading blank, whereas the account break
            // below prints a text of its own for that case.
            l.insert(QStringLiteral("QUEBRA"),
                     c.isEmpty() ? QString()
                                 : QStringLiteral("Cliente : ") +
                                       c.value(QStringLiteral("CL_REDUZIDO")).toString().trimmed() +
                                       QStringLiteral(" - ") +
                                       c.value(QStringLiteral("CL_RAZAO")).toString().trimmed());
        } else if (PorConta) {
            // An account heading needs two look-ups: the account row gives number and digit, and
            // its BC_CODIGO then leads to the bank name. Number 1234 with digit 5 reads "Conta :
            // 1234 - 5  Banco : " and the name.
            const QVariantMap c = localizador_.linha(QStringLiteral("CONTAS"), QStringLiteral("CT_REGISTRO"),
                                                     l.value(QStringLiteral("CT_REGISTRO")));
            l.insert(
                QStringLiteral("QUEBRA"),
                c.isEmpty()
                    ? QStringLiteral("  *** Sem Conta   ***   ")
                    : QStringLiteral("Conta : ") + c.value(QStringLiteral("CT_CONTA")).toString().trimmed() +
                          QStringLiteral(" - ") + c.value(QStringLiteral("CT_DIG")).toString().trimmed() +
                          QStringLiteral("  Banco : ") +
                          localizador_.texto(QStringLiteral("BANCOS"), QStringLiteral("BC_CODIGO"),
                                             c.value(QStringLiteral("BC_CODIGO")),
                                             QStringLiteral("BC_DESCRICAO")));
        }
        // The column is filled only with Agrupar, because only then does colunasQuebra select
        // CECODEMP for this case. Otherwise it is set to empty, which the page header uses as its
        // sign to print no company.
        if (TemFiliais())
            l.insert(QStringLiteral("EM_RAZAO"),
                     Agrupar
                         ? localizador_.texto(QStringLiteral("EMPRESAS"), QStringLiteral("CECODEMP"),
                                              l.value(QStringLiteral("CECODEMP")), QStringLiteral("EM_RAZAO"))
                         : QString());
    }

    ui::BandedReport r;
    r.title = tituloResumo();
    r.pageSize = QSizeF(8.5 * 300, 11 * 300);
    r.printIfEmpty = true;  // an empty layout still shows when another found rows
    // The rows are handed over here, so every display column has to be in place by now.
    r.source = ui::ReportDataSource::fromRows(linhas_);
    // The name "total" is what the group footer refers to; TOTAL is the alias that each MontarSQL
    // gives its sum.
    r.totals << ui::ReportTotal{QStringLiteral("total"), QStringLiteral("TOTAL"), {}};
    r.leftMargin = 125;
    // The page is 2550 units wide; taking off 250, twice the left margin, leaves 2300 for the
    // centred title and the rule.
    const double largura = r.pageSize.width() - 250;
    r.pageHeader << cabecalhoContasReceber(QString::fromUtf8("Relatórios de Títulos"), *this, largura);
    r.pageHeader << ui::ReportBand(
        60, {Item::label(900, 25,
                         IncluirPagos ? QString::fromUtf8("Com Títulos Pagos")
                                      : QString::fromUtf8("Sem Títulos Pagos")),
             Item::label(900, 55,
                         IncluirAtrasados ? QString::fromUtf8("Com Títulos Atrasados")
                                          : QString::fromUtf8("Sem Títulos Atrasados"))});
    if (TemFiliais())
        r.pageHeader << ui::ReportBand(
            60, {Item::expr(20, 45, [this](const ui::ReportContext& c) {
                     // The lambda captures this and reads Agrupar when the expression is
                     // evaluated, not when the band is built.
                     const QString codigo = Agrupar ? c.text(QStringLiteral("CECODEMP")) : QString();
                     const QString razao = c.text(QStringLiteral("EM_RAZAO"));
                     return razao.isEmpty()
                                ? QString()
                                : QStringLiteral("Empresa : ") + codigo + QStringLiteral(" - ") + razao;
                 }).size(10)});
    ui::ReportBand titulo(130);
    titulo.items
        << Item::label(0, 50, tituloResumo()).size(12).setBold().aligned(Item::Align::Center, largura);
    // porConta() is the virtual that marks the summary by bank account and chooses its columns. It
    // is not the PorConta field, which asks for a break per account in whichever summary is
    // running. The horizontal positions here are repeated in the detail band and must be changed
    // together with it.
    if (porConta())
        titulo.items << Item::label(20, 115, QString::fromUtf8("Código")).setBold()
                     << Item::label(250, 115, QStringLiteral("Banco")).setBold()
                     << Item::label(1100, 115, QStringLiteral("Agencia")).setBold()
                     << Item::label(1350, 115, QStringLiteral("Conta")).setBold();
    else
        titulo.items << Item::label(20, 115, QString::fromUtf8("Código")).setBold()
                     << Item::label(250, 115, QString::fromUtf8("Descrição")).setBold();
    titulo.items << Item::label(1850, 115, QStringLiteral("Valor")).setBold()
                 << Item::line(QPointF(0, 125), QPointF(largura, 125));
    r.pageHeader << titulo;

    ui::ReportGroup quebra;
    quebra.name = QStringLiteral("quebra");
    // The field must be a column that colunasQuebra selects under the same flags. Client and
    // account come before company, so with a company and a client break both selected, the group
    // follows the client. With no break the field stays empty.
    if (PorCliente)
        quebra.field = QStringLiteral("CFCODIGO");
    else if (PorConta)
        quebra.field = QStringLiteral("CT_REGISTRO");
    else if (TemFiliais() && Agrupar)
        quebra.field = QStringLiteral("CECODEMP");
    // A new page needs Agrupar together with a typed company or a list of companies; Agrupar alone
    // does not cause one.
    quebra.newPageBefore = Agrupar && (!Filial.trimmed().isEmpty() || TemFiliais());
    if (PorCliente || PorConta)
        quebra.header << ui::ReportBand(60, {Item::field(20, 45, QStringLiteral("QUEBRA")).setBold()});
    // The amount starts at 1650 and is 400 wide, ending at 2050 like the detail amounts, and uses
    // the same mask, so the figures line up.
    quebra.footer << ui::ReportBand(70, {Item::label(1300, 50, QStringLiteral("TOTAL GERAL")).setBold(),
                                         Item::total(1650, 50, QStringLiteral("total"), mascara())
                                             .setBold()
                                             .aligned(Item::Align::Right, 400)});
    r.groups << quebra;

    ui::ReportBand linha(50);
    linha.items << Item::field(20, 40, QStringLiteral("CODIGO")).size(10)
                << Item::field(250, 40, QStringLiteral("DESCRICAO")).size(10);
    // These two fields come straight from the statement of the account summary, while DESCRICAO
    // holds the bank name there. Rows without an account have nulls in both.
    if (porConta())
        linha.items << Item::field(1100, 40, QStringLiteral("CT_AGENCIA")).size(10)
                    << Item::field(1350, 40, QStringLiteral("CT_CONTA")).size(10);
    linha.items << Item::field(1650, 40, QStringLiteral("TOTAL"))
                       .withMask(mascara())
                       .size(10)
                       .aligned(Item::Align::Right, 400);
    r.detail << linha;
    return r.render();
}

// ---- by title type ----------------------------------------------------------------

ReportStatement TfrmRelcReceber2::MontarSQL() const
{
    ReportStatement s;
    // With a client break this gives t.CFCODIGO, tp.TP_CODIGO, t.TP_REGISTRO, ordered by "1, 2,
    // 3".
    const QStringList sel =
        colunasQuebra() + QStringList{QStringLiteral("tp.TP_CODIGO"), QStringLiteral("t.TP_REGISTRO")};
    QStringList c;
    c << filtroEmpresa(s, false) << filtroClienteConta(s) << filtroPeriodo(s);
    // The left join keeps titles whose type has no row in TIPOS. Their TP_CODIGO is null, so
    // codigo returns an empty text for them and their value still enters the sums.
    s << QStringLiteral("select ") + sel.join(QStringLiteral(", ")) +
             QStringLiteral(", sum(t.TI_VLRTITULO) as TOTAL")
      << QStringLiteral("from CLITITULOS t")
      << QStringLiteral("left join TIPOS tp on t.TP_REGISTRO = tp.TP_REGISTRO")
      << QStringLiteral("where ") + c.join(QStringLiteral("\n and "))
      << QStringLiteral("group by ") + agrupar(sel)
      << QStringLiteral("order by ") + posicoes(int(sel.size()));
    return s;
}

QString TfrmRelcReceber2::codigo(const QVariantMap& l) const
{
    return l.value(QStringLiteral("TP_CODIGO")).toString().trimmed();
}

QString TfrmRelcReceber2::descricao(const QVariantMap& l)
{
    // Looks the type up by its key instead of its code, since the code is null for titles without
    // a matching type.
    const QVariantMap tipo = localizador_.linha(QStringLiteral("TIPOS"), QStringLiteral("TP_REGISTRO"),
                                                l.value(QStringLiteral("TP_REGISTRO")));
    if (tipo.isEmpty())
        return QString(34, QLatin1Char(' ')) + QStringLiteral("*** Sem Tipo ***");
    return tipo.value(QStringLiteral("TP_DESCRICAO")).toString().trimmed();
}

// ---- by cost centre ---------------------------------------------------------------

ReportStatement TfrmRelcReceber3::MontarSQL() const
{
    ReportStatement s;
    QStringList sel = colunasQuebra();
    // colunasQuebra may have put the company first already, and a second copy would shift the
    // positions. With only a client break the list becomes t.CECODEMP, t.CFCODIGO, t.DE_REGISTRO.
    // A cost centre used in two companies thus gives two rows.
    if (!sel.contains(QStringLiteral("t.CECODEMP")))
        sel.prepend(QStringLiteral("t.CECODEMP"));  // the company is always a key
    sel << QStringLiteral("t.DE_REGISTRO");
    QStringList c;
    // Passing true means that no list and no typed company reads all companies, so the condition
    // can be empty and is added only when it has text.
    const QString empresa = filtroEmpresa(s, true);
    if (!empresa.isEmpty())
        c << empresa;
    c << filtroClienteConta(s) << filtroPeriodo(s);
    s << QStringLiteral("select ") + sel.join(QStringLiteral(", ")) +
             QStringLiteral(", sum(t.TI_VLRTITULO) as TOTAL")
      << QStringLiteral("from CLITITULOS t") << QStringLiteral("where ") + c.join(QStringLiteral("\n and "))
      << QStringLiteral("group by ") + agrupar(sel)
      << QStringLiteral("order by ") + posicoes(int(sel.size()));
    return s;
}

QString TfrmRelcReceber3::codigo(const QVariantMap& l) const
{
    const QVariant v = l.value(QStringLiteral("DE_REGISTRO"));
    return v.isNull() ? QString() : v.toString();
}

QString TfrmRelcReceber3::descricao(const QVariantMap& l)
{
    const QVariant chave = l.value(QStringLiteral("DE_REGISTRO"));
    // Two cases are kept apart: a title that names no cost centre, and one whose key has no row in
    // DEPARTAMENTOS.
    if (chave.isNull())
        return QStringLiteral("*** Sem Centro de Custo ***");
    const QVariantMap d =
        localizador_.linha(QStringLiteral("DEPARTAMENTOS"), QStringLiteral("DE_REGISTRO"), chave);
    if (d.isEmpty())
        return QString::fromUtf8("*** Centro de Custo não Encontrado ***");
    return d.value(QStringLiteral("DE_DESCRICAO")).toString().trimmed();
}

// ---- by bank account --------------------------------------------------------------

ReportStatement TfrmRelcReceber4::MontarSQL() const
{
    ReportStatement s;
    const QStringList quebra = colunasQuebra();
    // Late titles keep to the current company in both parts.
    auto empresaAtrasados = [this, &s](QStringList& c) {
        if (IncluirAtrasados)
            c << QStringLiteral("t.CECODEMP = ") + s.valor(empresaAtual);
    };

    // sel1 and sel2 must keep the same number of columns in the same order, as the union matches
    // them by position. Without a break each has four keys plus TOTAL.
    const QStringList sel1 =
        quebra + QStringList{QStringLiteral("c.CT_CODIGO"), QStringLiteral("c.CT_AGENCIA"),
                             QStringLiteral("c.CT_CONTA"), QStringLiteral("t.CT_REGISTRO")};
    QStringList c1;
    const QString empresa = filtroEmpresa(s, true);
    if (!empresa.isEmpty())
        c1 << empresa;
    c1 << filtroClienteConta(s);
    empresaAtrasados(c1);
    c1 << filtroPeriodo(s);
    // The inner join limits this part to titles whose account exists in CONTAS, which supplies the
    // code, agency and number.
    s << QStringLiteral("select ") + sel1.join(QStringLiteral(", ")) +
             QStringLiteral(", sum(t.TI_VLRTITULO) as TOTAL")
      << QStringLiteral("from CLITITULOS t")
      << QStringLiteral("join CONTAS c on t.CT_REGISTRO = c.CT_REGISTRO")
      << QStringLiteral("where ") + c1.join(QStringLiteral("\n and "))
      << QStringLiteral("group by ") + agrupar(sel1);

    // The titles without an account: one row per company and per kind of
    // missing account (0 or null), every selected column grouped.
    const QStringList sel2 =
        quebra + QStringList{QStringLiteral("cast(null as integer)"),
                             QStringLiteral("cast(null as varchar(6))"),
                             QStringLiteral("cast(null as varchar(10))"), QStringLiteral("t.CT_REGISTRO")};
    QStringList c2;
    // The conditions are built anew instead of reusing the first part's text, so this part gets
    // values of its own from s.
    const QString empresa2 = filtroEmpresa(s, true);
    if (!empresa2.isEmpty())
        c2 << empresa2;
    c2 << filtroClienteConta(s);
    empresaAtrasados(c2);
    // If a break per account is on and a nonzero account is typed, this test contradicts that
    // filter and the part returns no rows.
    c2 << filtroPeriodo(s) << QStringLiteral("(t.CT_REGISTRO = 0 or t.CT_REGISTRO is null)");
    // The null constants need no grouping. The company is grouped even when it is not selected, so
    // rows may differ only in their total.
    QStringList grupo2 = quebra;
    grupo2 << QStringLiteral("t.CT_REGISTRO");
    if (!grupo2.contains(QStringLiteral("t.CECODEMP")))
        grupo2 << QStringLiteral("t.CECODEMP");
    s << QStringLiteral("union all")
      << QStringLiteral("select ") + sel2.join(QStringLiteral(", ")) +
             QStringLiteral(", sum(t.TI_VLRTITULO) as TOTAL")
      << QStringLiteral("from CLITITULOS t") << QStringLiteral("where ") + c2.join(QStringLiteral("\n and "))
      << QStringLiteral("group by ") + grupo2.join(QStringLiteral(", "))
      << QStringLiteral("order by ") + posicoes(int(sel1.size()));
    return s;
}

QString TfrmRelcReceber4::codigo(const QVariantMap& l) const
{
    const QVariant v = l.value(QStringLiteral("CT_CODIGO"));
    return v.isNull() ? QString() : v.toString();
}

QString TfrmRelcReceber4::descricao(const QVariantMap& l)
{
    // A null CT_CODIGO marks the rows of the second part, so the look-up is skipped for them and
    // they get the text for a missing account.
    const QVariantMap conta =
        l.value(QStringLiteral("CT_CODIGO")).isNull()
            ? QVariantMap()
            : localizador_.linha(QStringLiteral("CONTAS"), QStringLiteral("CT_REGISTRO"),
                                 l.value(QStringLiteral("CT_REGISTRO")));
    if (conta.isEmpty())
        return QString(16, QLatin1Char(' ')) + QStringLiteral("*** Sem Conta ***");
    return localizador_.texto(QStringLiteral("BANCOS"), QStringLiteral("BC_CODIGO"),
                              conta.value(QStringLiteral("BC_CODIGO")), QStringLiteral("BC_DESCRICAO"));
}

// ---- by client --------------------------------------------------------------------

ReportStatement TfrmRelcReceber5::MontarSQL() const
{
    ReportStatement s;
    const QStringList sel =
        colunasQuebra() + QStringList{QStringLiteral("c.CL_RAZAO"), QStringLiteral("c.CL_REDUZIDO"),
                                      QStringLiteral("t.CFCODIGO")};
    QStringList c;
    c << filtroEmpresa(s, false) << filtroClienteConta(s) << filtroPeriodo(s);
    // This condition uses the alias ti, which exists only when PorReceita adds the join below, so
    // both tests must keep that flag.
    if (PorReceita && Receita != 0)
        c << QStringLiteral("ti.RE_REGISTRO = ") + s.valor(Receita);
    QStringList colunas = sel;
    // A client break already selects t.CFCODIGO, which is also a key here. Only the first copy
    // stays, giving t.CFCODIGO, c.CL_RAZAO, c.CL_REDUZIDO. The positions must then be counted from
    // colunas: counting sel would give 4, which is the TOTAL column.
    colunas.removeDuplicates();
    s << QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) +
             QStringLiteral(", sum(t.TI_VLRTITULO) as TOTAL")
      << QStringLiteral("from CLITITULOS t") << QStringLiteral("join CLIENTES c on t.CFCODIGO = c.CFCODIGO");
    if (PorReceita)
        s << QStringLiteral("join CLITITITENS ti on t.TI_REGISTRO = ti.TI_REGISTRO");
    s << QStringLiteral("where ") + c.join(QStringLiteral("\n and "))
      << QStringLiteral("group by ") + agrupar(colunas)
      << QStringLiteral("order by ") + posicoes(int(colunas.size()));
    return s;
}

QString TfrmRelcReceber5::codigo(const QVariantMap& l) const
{
    return l.value(QStringLiteral("CL_REDUZIDO")).toString().trimmed();
}

QString TfrmRelcReceber5::descricao(const QVariantMap& l)
{
    // The name is already in the row through the join with CLIENTES, so no look-up is needed.
    const QString razao = l.value(QStringLiteral("CL_RAZAO")).toString().trimmed();
    return razao;
}

}  // namespace kv::finance::receivables
