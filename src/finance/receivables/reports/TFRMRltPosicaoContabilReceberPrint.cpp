/*
 * Selects the titles whose due or issue date falls in a period, values each as of the end of that
 * period and lays them out as a banded report. abrir() must run first: it executes the statement
 * from montarSQL() and adds the computed VALOR and PAGTO to every row. totalGeral() and
 * relatorio() take their amounts from those stored rows, so a changed filter reaches them only
 * after another abrir(). The client sort in the statement and the client group in the layout hang
 * on the same flag, porCliente, and have to change together.
 */
#include "finance/receivables/reports/TFRMRltPosicaoContabilReceberPrint.h"

#include "ui/NumberMask.h"

namespace kv::finance::receivables {

namespace {

using Item = ui::ReportItem;

// The title's revenue lines without its company's interest, fine and
// discount revenues; a line whose revenue is null counts.
const char* const kValorLiquido =
    "coalesce((select sum(i.IT_VLRTOTAL) from CLITITITENS i where i.TI_REGISTRO = a.TI_REGISTRO "
    "and i.RE_REGISTRO is distinct from (select first 1 k.CO_JURRECEITA from CODIGOS k where k.CECODEMP = "
    "a.CECODEMP) "
    "and i.RE_REGISTRO is distinct from (select first 1 k.CO_MULRECEITA from CODIGOS k where k.CECODEMP = "
    "a.CECODEMP) "
    "and i.RE_REGISTRO is distinct from (select first 1 k.CO_DESRECEITA from CODIGOS k where k.CECODEMP = "
    "a.CECODEMP)"
    "), 0) as VALOR_LIQUIDO";

}  // namespace

ReportStatement TFRMRltPosicaoContabilReceberPrint::montarSQL() const
{
    ReportStatement s;
    const QString d =
        porVencimento ? QStringLiteral("a.TI_DTAVENCIMENTO") : QStringLiteral("a.TI_DTAEMISSAO");
    // CONTAS and TIPOS are left joined, so a title without an account or a type still prints.
    // CLIENTES and EMPRESAS are inner joins through conditions added further down: a title with no
    // matching client or company is left out.
    s << QStringLiteral(
             "select a.TI_DUPLICATA, a.CFCODIGO, a.CECODEMP, a.TI_DTAEMISSAO, a.TI_DTAVENCIMENTO, "
             "a.TI_DTABAIXA, a.TI_VLRTITULO, b.CT_CODIGO, c.TP_CODIGO, d.CL_FANTASIA, d.CL_REDUZIDO, "
             "a.TI_REGISTRO, e.EM_RAZAO, d.CL_RAZAO, a.TI_VLRJUROS, a.TI_VLRMULTA, a.TI_VLRDESCONTO, "
             "a.TI_BAIXADO, a.TI_AVISO, ") +
             QString::fromLatin1(kValorLiquido)
      << QStringLiteral("from CLITITULOS a left join CONTAS b on a.CT_REGISTRO = b.CT_REGISTRO")
      << QStringLiteral("left join TIPOS c on a.TP_REGISTRO = c.TP_REGISTRO, CLIENTES d, EMPRESAS e");
    QStringList c;
    // The cast drops the time of day, so a title stamped 31/03 14:00 still belongs to a period
    // that ends on 31/03.
    c << QStringLiteral("cast(%1 as date) >= %2").arg(d, s.valor(DataInicial))
      << QStringLiteral("cast(%1 as date) <= %2").arg(d, s.valor(DataFinal));
    // A null settlement date fails the late comparison, so unpaid titles stay out of that list.
    // The other list holds what was unsettled at DataFinal: for a period ending 31/03, a title
    // received on 05/04 is in and one received on 31/03 is out.
    if (pagosEmAtraso)
        c << QStringLiteral("a.TI_DTABAIXA > a.TI_DTAVENCIMENTO");
    else
        c << QStringLiteral("(a.TI_DTABAIXA is null or cast(a.TI_DTABAIXA as date) > %1)")
                 .arg(s.valor(DataFinal));
    if (!clienteReduzido.trimmed().isEmpty())
        c << QStringLiteral("d.CL_REDUZIDO = ") + s.valor(clienteReduzido.trimmed());
    // No codes means no company filter; an empty "in ()" would not be valid SQL.
    if (!Filiais.isEmpty())
        c << QStringLiteral("a.CECODEMP in (") + s.lista(Filiais) + QLatin1Char(')');
    // Without these two conditions the comma joins would pair every title with every client and
    // every company.
    c << QStringLiteral("a.CFCODIGO = d.CFCODIGO") << QStringLiteral("a.CECODEMP = e.CECODEMP");
    s << QStringLiteral("where ") + c.join(QStringLiteral("\n and "));
    // The client name leads so that one client's titles come together for the group in
    // relatorio(). TI_REGISTRO breaks ties between equal due dates and keeps the order repeatable.
    s << (porCliente ? QStringLiteral("order by d.CL_RAZAO, a.TI_DTAVENCIMENTO, a.TI_REGISTRO")
                     : QStringLiteral("order by a.TI_DTAVENCIMENTO, a.TI_REGISTRO"));
    return s;
}

void TFRMRltPosicaoContabilReceberPrint::abrir()
{
    linhas_ = lerLinhas(montarSQL());
    for (QVariantMap& l : linhas_) {
        const QDate baixa = dataDe(l, "TI_DTABAIXA").date();
        // Both ends of the period count. An unpaid title has an invalid date here and so takes the
        // net value.
        const bool noPeriodo = baixa.isValid() && baixa >= DataInicial && baixa <= DataFinal;
        // For a March period, a title of 110 whose net lines sum to 100 gets 110 when received on
        // 20/03, but 100 when received on 05/04 or not at all. The amount is stored as text and
        // read back through valorDe().
        l.insert(QStringLiteral("VALOR"),
                 (noPeriodo ? valorDe(l, "TI_VLRTITULO") : valorDe(l, "VALOR_LIQUIDO")).toString());
        // Received after the period: shown as open.
        l.insert(QStringLiteral("PAGTO"), baixa.isValid() && baixa <= DataFinal
                                              ? baixa.toString(QStringLiteral("dd/MM/yyyy"))
                                              : QString());
    }
}

// Sums VALOR and not TI_VLRTITULO, so it follows the choice abrir() made per title and uses the
// same column as the report's own total.
Decimal TFRMRltPosicaoContabilReceberPrint::totalGeral() const
{
    Decimal t;
    for (const QVariantMap& l : linhas_)
        t += valorDe(l, "VALOR");
    return t;
}

QString TFRMRltPosicaoContabilReceberPrint::ordem() const
{
    if (porCliente)
        return porVencimento ? QStringLiteral("Fornecedor / Data Vencimento")
                             : QString::fromUtf8("Fornecedor / Data Emissão");
    return porVencimento ? QStringLiteral("Data Vencimento") : QString::fromUtf8("Data Emissão");
}

ui::ReportDocument TFRMRltPosicaoContabilReceberPrint::relatorio() const
{
    ui::BandedReport r;
    r.title = QString::fromUtf8("Posição Contábil");
    r.pageSize = QSizeF(8.5 * 300, 11 * 300);
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(linhas_);
    r.totals << ui::ReportTotal{QStringLiteral("valor"), QStringLiteral("VALOR"), {}};
    r.leftMargin = 125;
    // 2550 less 125 on each side leaves 2300 for the bands.
    const double largura = r.pageSize.width() - 250;

    ui::ReportBand topo(300);
    topo.items << Item::rect(QRectF(0, 0, largura, 290));
    if (!logo.isNull())
        topo.items << Item::image(QRectF(10, 10, 170, 170), logo);
    topo.items << Item::label(200, 60, empresa).size(10)
               << Item::label(0, 130, QString::fromUtf8("Posição Contábil"))
                      .size(12)
                      .setBold()
                      .aligned(Item::Align::Center, largura)
               << Item::label(0, 180, QStringLiteral("CONTAS A RECEBER"))
                      .size(10)
                      .aligned(Item::Align::Center, largura)
               << Item::sys(largura - 500, 60, Item::SystemValue::PageNumber, QStringLiteral("Folha : "))
               << Item::label(largura - 500, 110,
                              QString::fromUtf8("Emissão : ") +
                                  emissao.toString(QStringLiteral("dd/MM/yyyy")))
               << Item::label(20, 230, QString::fromUtf8("Usuário   : ") + usuario)
               << Item::label(20, 275,
                              QStringLiteral("Período : ") +
                                  DataInicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
                                  DataFinal.toString(QStringLiteral("dd/MM/yyyy")))
               << Item::label(1200, 275, QStringLiteral("Ordem  : ") + ordem());
    r.pageHeader << topo;
    // The detail band repeats these x positions by hand, so moving a column means changing both.
    // Valor differs: its heading starts at 1640, while the amount is right aligned in a box from
    // 1450 to 1800.
    const QList<std::pair<double, const char*>> colunas{
        {0, "Docto"},    {230, "Emissão"}, {420, "Vencto"},   {610, "Pagto"},
        {800, "Cheque"}, {980, "Cód."},    {1090, "Cliente"}, {1640, "Valor"},
        {1850, "Conta"}, {1960, "Tipo"},   {2070, "Emp"},     {2170, "Lancto."}};
    ui::ReportBand cab(60);
    for (const auto& [x, t] : colunas)
        cab.items << Item::label(x, 45, QString::fromUtf8(t)).setBold();
    cab.items << Item::line(QPointF(0, 58), QPointF(largura, 58));
    r.pageHeader << cab;

    // The break is on the name and not on the client code, so clients with an identical CL_RAZAO
    // are not told apart.
    ui::ReportGroup clientes;
    clientes.name = QStringLiteral("clientes");
    clientes.enabled = porCliente;
    clientes.field = QStringLiteral("CL_RAZAO");
    clientes.header << ui::ReportBand(55, {Item::field(20, 42, QStringLiteral("CL_RAZAO")).setBold()});
    clientes.footer << ui::ReportBand(
        55, {Item::label(1300, 42, QStringLiteral("Total:")).setBold(),
             Item::total(1450, 42, QStringLiteral("valor"), QStringLiteral("###,###,##0.00"))
                 .setBold()
                 .aligned(Item::Align::Right, 350)});
    r.groups << clientes;

    ui::ReportBand linha(50);
    // Cheque prints TI_AVISO and Lancto. prints TI_REGISTRO. The name is cut to 25 characters, as
    // only 360 units lie between its start and the amount box.
    linha.items << Item::field(0, 40, QStringLiteral("TI_DUPLICATA")) << itemData(230, "TI_DTAEMISSAO")
                << itemData(420, "TI_DTAVENCIMENTO") << Item::field(610, 40, QStringLiteral("PAGTO"))
                << Item::field(800, 40, QStringLiteral("TI_AVISO"))
                << Item::field(980, 40, QStringLiteral("CL_REDUZIDO"))
                << Item::expr(
                       1090, 40,
                       [](const ui::ReportContext& c) { return c.text(QStringLiteral("CL_RAZAO")).left(25); })
                << Item::field(1450, 40, QStringLiteral("VALOR"))
                       .withMask(kMascaraValor)
                       .aligned(Item::Align::Right, 350)
                << Item::field(1850, 40, QStringLiteral("CT_CODIGO"))
                << Item::field(1960, 40, QStringLiteral("TP_CODIGO"))
                << Item::field(2070, 40, QStringLiteral("CECODEMP"))
                << Item::field(2170, 40, QStringLiteral("TI_REGISTRO"));
    r.detail << linha;
    // Same x and width as the detail amount and the client total, so all three end at 1800.
    r.summary << ui::ReportBand(
        70, {Item::label(1200, 50, QStringLiteral("Total Geral:")).setBold(),
             Item::total(1450, 50, QStringLiteral("valor"), QStringLiteral("###,###,##0.00"))
                 .setBold()
                 .aligned(Item::Align::Right, 350)});
    return r.render();
}

}  // namespace kv::finance::receivables
