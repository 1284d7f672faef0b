/*
 * Lists titles one line each, with nested breaks and general totals, reading the rows from an open
 * cursor while the pages are laid out. MontarSQL() builds the statement from the shared fields,
 * abrir() opens it and fetches the first row to learn whether there is any, and paginas()
 * describes the bands and hands the source to a stream. Call abrir() before paginas(), or the
 * report has no rows. The stream may outlive this object, so its callbacks hold copies or shared
 * pointers and don't use `this`.
 */
#include "finance/receivables/reports/TFRMRelCReceberCompactado.h"

#include "finance/receivables/TitleStatements.h"
#include "finance/titles/DaysLate.h"
#include "db/RowCursor.h"
#include "ui/NumberMask.h"


namespace kv::finance::receivables {

namespace {

using Item = ui::ReportItem;

// The order by clause names these columns by position: 3 is the company, 8 the account code, 15
// the client's name and 20 the second TI_REGISTRO. Inserting a column before them shifts the sort.
// The casts drop the time of day, so titles of one day compare as equal and the register number
// can settle their order.
const char* const kColunas =
    "select a.TI_DUPLICATA, a.CFCODIGO, a.CECODEMP, cast(a.TI_DTAEMISSAO as date) as TI_DTAEMISSAO, "
    "cast(a.TI_DTAVENCIMENTO as date) as TI_DTAVENCIMENTO, cast(a.TI_DTABAIXA as date) as TI_DTABAIXA, "
    "a.TI_VLRTITULO, b.CT_CODIGO, c.TP_CODIGO, d.CL_FANTASIA, d.CFCODIGO, d.CL_REDUZIDO, a.TI_REGISTRO, "
    "e.EM_RAZAO, d.CL_RAZAO, a.TI_VLRJUROS, a.TI_VLRMULTA, a.TI_VLRDESCONTO, a.TI_BAIXADO, a.TI_REGISTRO, "
    "a.TI_AVISO";

}  // namespace

// Writes one select for the period and, with late titles included, a second one joined by union.
// Both use the same column list, as a union requires. Conditions are added in the order their
// values are bound, so keep each value next to its condition when adding a filter.
ReportStatement TFRMRelCReceberCompactado::MontarSQL() const
{
    ReportStatement s;
    const QString d = QStringLiteral("a.") + nomeColunaData(coluna);
    // The conditions every part shares after its bound: type, activity,
    // client, account, companies, the joins and no advance-balance use.
    auto comuns = [this, &s](QStringList& c) {
        // Both "0" and an empty text mean every type.
        if (Tipo.trimmed() != QLatin1String("0") && !Tipo.trimmed().isEmpty())
            c << QStringLiteral("a.TP_REGISTRO = ") + s.valor(Tipo.trimmed().toInt());
        if (PorAtividade && !Atividade.trimmed().isEmpty())
            c << QStringLiteral("h.AT_CODIGO = ") + s.valor(Atividade.trimmed());
        if (!Cliente.trimmed().isEmpty())
            c << QStringLiteral("d.CFCODIGO = ") + s.valor(Cliente.trimmed().toInt());
        if (!Conta.trimmed().isEmpty())
            c << QStringLiteral("b.CT_CODIGO = ") + s.valor(Conta.trimmed().toInt());
    };
    // Closes the condition list of a part. A null FLG_UTILIZACAO is read as 'N', so titles without
    // the flag stay in the listing; a bare comparison with 'S' would drop them.
    auto fim = [this, &s](QStringList& c) {
        if (TemFiliais())
            c << QStringLiteral("a.CECODEMP in (") + s.lista(Filiais) + QLatin1Char(')');
        c << QStringLiteral("a.CFCODIGO = d.CFCODIGO") << QStringLiteral("a.CECODEMP = e.CECODEMP")
          << QStringLiteral("coalesce(a.FLG_UTILIZACAO, 'N') <> 'S'");
    };
    // The left joins keep titles that have no account, type or activity. A filter on the account
    // or activity code still removes them, since null matches no value. EMPRESAS has no join
    // clause and is tied to the title by the condition in `fim`.
    auto parte = [&s](const QStringList& condicoes) {
        s << QString::fromLatin1(kColunas)
          << QStringLiteral("from CLITITULOS a left join CONTAS b on a.CT_REGISTRO = b.CT_REGISTRO")
          << QStringLiteral("left join TIPOS c on a.TP_REGISTRO = c.TP_REGISTRO")
          << QStringLiteral("join CLIENTES d on a.CFCODIGO = d.CFCODIGO")
          << QStringLiteral("left join ATIVIDADE h on d.AT_CODIGO = h.AT_CODIGO")
          << QStringLiteral(", EMPRESAS e")
          << QStringLiteral("where ") + condicoes.join(QStringLiteral("\n and "));
    };
    const QVariant inicio = PorRegistro() ? QVariant(RegistroInicial.toInt()) : QVariant(DataInicial);
    const QVariant final = PorRegistro() ? QVariant(RegistroFinal.toInt()) : QVariant(DataFinal);

    QStringList c;
    c << d + QStringLiteral(" >= ") + s.valor(inicio) << d + QStringLiteral(" <= ") + s.valor(final);
    comuns(c);
    if (!IncluirPagos)
        c << QStringLiteral("a.TI_BAIXADO = 'N'");
    fim(c);
    parte(c);
    if (IncluirAtrasados) {
        s << QStringLiteral("union");
        QStringList u;
        // In register order both parts cover the same range, so the late part finds titles the
        // first already has, and union lists them once. In a date order it takes what lies
        // strictly before the start, so the two parts don't overlap.
        if (PorRegistro())
            u << d + QStringLiteral(" >= ") + s.valor(inicio) << d + QStringLiteral(" <= ") + s.valor(final);
        else
            u << d + QStringLiteral(" < ") + s.valor(inicio);
        comuns(u);
        u << QStringLiteral("a.TI_BAIXADO = 'N'");
        fim(u);
        parte(u);
    }
    // The sort has to follow the nesting of the groups in paginas(), because a group breaks when
    // its field changes from one row to the next. Grouped by company and selected by client, the
    // order is 3, 15, the date column, 20.
    QStringList ordem;
    if (Agrupar)
        ordem << QStringLiteral("3");
    if (PorCliente)
        ordem << QStringLiteral("15");
    else if (PorConta)
        ordem << QStringLiteral("8");
    // The 20 passed here is the position of TI_REGISTRO, used when the listing is ordered by
    // register; that is why it is added as a tie-breaker just for the date orders.
    ordem << numeroColunaData(coluna, 20);
    if (!PorRegistro())
        ordem << QStringLiteral("20");  // titles of one day in a fixed order
    s << QStringLiteral("order by ") + ordem.join(QStringLiteral(", "));
    return s;
}

void TFRMRelCReceberCompactado::abrir()
{
    // Kept once read, so a second layout counts the days late from the same moment as the first. A
    // value set beforehand by the caller is respected.
    if (!agora.isValid())
        agora = primeiroValor(QStringLiteral("select current_timestamp from RDB$DATABASE")).toDateTime();
    // Cleared before the statement is built and run. If opening the cursor throws, vazio() answers
    // true and no rows from an earlier run remain.
    fonte_.reset();
    vazio_ = true;
    fonteLida_ = false;
    const ReportStatement s = MontarSQL();
    auto cursor = std::make_shared<db::RowCursor>(s.texto(), s.valores);
    cursor->open();
    fonte_ = ui::ReportDataSource::fromCursor(cursor);
    // Fetching row 0 is enough to know whether the listing is empty, without reading the rest.
    vazio_ = !fonte_->fetch(0);
}

// Runs its own statement, apart from the cursor of abrir(), so it doesn't consume the rows waiting
// to be printed.
QList<QVariantMap> TFRMRelCReceberCompactado::linhas() const
{
    return lerLinhas(MontarSQL());
}

QString TFRMRelCReceberCompactado::diasAtraso(const QVariantMap& l, const QDateTime& agora)
{
    return titles::diasAtraso(l.value(QStringLiteral("TI_DTAVENCIMENTO")), l.value(QStringLiteral("TI_DTABAIXA")),
                              agora);
}

TotaisGerais TFRMRelCReceberCompactado::totaisGerais() const
{
    TotaisGerais t;
    // Goes through classificar(), as the printed rows do, so both ways of summing follow the same
    // rule. The cost is another run of the statement.
    for (const QVariantMap& l : linhas())
        classificar(t, l, *this);
    return t;
}

ui::ReportDocument TFRMRelCReceberCompactado::relatorio()
{
    const std::shared_ptr<ui::ReportStream> p = paginas();
    return p->finish();
}

std::shared_ptr<ui::ReportStream> TFRMRelCReceberCompactado::paginas()
{
    // The first layout after abrir() uses the source it opened; a later one finds the flag set and
    // opens the statement again. The flag is set after this call because abrir() clears it.
    if (fonteLida_)
        abrir();
    fonteLida_ = true;
    ui::BandedReport r;
    r.title = QString::fromUtf8("Relatórios de Títulos Compactados");
    r.printIfEmpty = true;  // an empty layout still shows when another found rows
    r.source = fonte_;
    r.totals << ui::ReportTotal{QStringLiteral("valor"), QStringLiteral("TI_VLRTITULO"), {}};
    r.leftMargin = 125;
    // Takes 125 twice from the page width, leaving as much on the right as the left margin.
    const double largura = r.pageSize.width() - 250;
    r.pageHeader << cabecalhoContasReceber(
        QString::fromUtf8("Relatórios de Títulos Compactados"), *this, largura,
        PorRegistro() ? QStringLiteral("Registro:") : QStringLiteral("Período:"));
    const QList<std::pair<double, const char*>> colunas{
        {0, "Documento"}, {190, "Emissão"}, {340, "Vencimento"}, {560, "Pagamento"},
        {770, "Atraso"},  {880, "Cód."},    {980, "Clientes"},   {1580, "Valor"},
        {1800, "Conta"},  {1920, "Tipo"},   {2040, "Emp"},       {2130, "Lancto."}};
    ui::ReportBand cab(60);
    for (const auto& [x, t] : colunas)
        cab.items << Item::label(x, 45, QString::fromUtf8(t)).size(8).setBold();
    cab.items << Item::line(QPointF(0, 58), QPointF(largura, 58));
    r.pageHeader << cab;

    ui::ReportGroup empresa;
    empresa.name = QStringLiteral("empresa");
    empresa.enabled = Agrupar;
    if (TemFiliais())
        empresa.field = QStringLiteral("CECODEMP");
    empresa.header << ui::ReportBand(70, {Item::rect(QRectF(0, 5, largura, 60)),
                                          Item::field(20, 50, QStringLiteral("EM_RAZAO")).size(10)});
    r.groups << empresa;

    ui::ReportGroup grupo;
    grupo.name = QStringLiteral("grupo");
    grupo.enabled = PorCliente || PorConta;
    // Breaks on the client's code although the rows are sorted by the client's name; for accounts,
    // the break and the sort use the same column. With neither selection the group is disabled and
    // this field plays no part.
    grupo.field = PorCliente ? QStringLiteral("CFCODIGO") : QStringLiteral("CT_CODIGO");
    grupo.footer << ui::ReportBand(
        55, {Item::label(1200, 42, QRLabel17).setBold(),
             Item::total(1450, 42, QStringLiteral("valor"), QStringLiteral("###,###,##0.00"))
                 .setBold()
                 .aligned(Item::Align::Right, 250)});
    r.groups << grupo;

    ui::ReportGroup dia;
    dia.name = QStringLiteral("dia");
    // Off in register order, where the sort column is a register number and there is no day to
    // total.
    dia.enabled = TotalizarDia && !PorRegistro();
    dia.field = nomeColunaData(coluna);
    dia.footer << ui::ReportBand(55, {Item::count(880, 42, QStringLiteral("Qtd. Titulos: ")).setBold(),
                                      Item::label(1240, 42, QStringLiteral("Total Dia:")).setBold(),
                                      Item::total(1400, 42, QStringLiteral("valor"), kMascaraValor)
                                          .setBold()
                                          .aligned(Item::Align::Right, 300)});
    r.groups << dia;

    // Copied for the callback below, which can run after this object is gone.
    const QDateTime agoraServidor = agora;
    ui::ReportBand linha(50);
    linha.items << Item::expr(0, 40,
                              [](const ui::ReportContext& c) {
                                  // Leaves out the first two characters of the document number:
                                  // "01555" prints as "555".
                                  return c.text(QStringLiteral("TI_DUPLICATA")).mid(2);
                              })
                       .size(7)
                << itemData(190, "TI_DTAEMISSAO", QStringLiteral("dd/MM/yy"))
                << itemData(340, "TI_DTAVENCIMENTO", QStringLiteral("dd/MM/yy"))
                << itemData(560, "TI_DTABAIXA", QStringLiteral("dd/MM/yy"))
                << Item::expr(750, 40,
                              [agoraServidor](const ui::ReportContext& c) {
                                  // A map with just the two dates diasAtraso() reads, so the
                                  // printed column and other callers share one calculation.
                                  QVariantMap l;
                                  l.insert(QStringLiteral("TI_DTAVENCIMENTO"),
                                           c.value(QStringLiteral("TI_DTAVENCIMENTO")));
                                  l.insert(QStringLiteral("TI_DTABAIXA"),
                                           c.value(QStringLiteral("TI_DTABAIXA")));
                                  return diasAtraso(l, agoraServidor);
                              })
                       .aligned(Item::Align::Right, 100)
                << Item::field(880, 40, QStringLiteral("CL_REDUZIDO"))
                << Item::expr(
                       990, 40,
                       [](const ui::ReportContext& c) { return c.text(QStringLiteral("CL_RAZAO")).left(30); })
                << Item::field(1450, 40, QStringLiteral("TI_VLRTITULO"))
                       .withMask(QStringLiteral("###,###,##0.00"))
                       .aligned(Item::Align::Right, 280)
                << Item::field(1800, 40, QStringLiteral("CT_CODIGO"))
                << Item::field(1920, 40, QStringLiteral("TP_CODIGO"))
                << Item::field(2040, 40, QStringLiteral("CECODEMP"))
                << Item::field(2130, 40, QStringLiteral("TI_REGISTRO"));
    // The general totals, summed as the rows print.
    const auto totais = std::make_shared<TotaisGerais>();
    const ReceivableReportFields campos = *this;
    // Starts from zero each time the report starts, so sums from an earlier pass aren't added
    // again.
    r.onStart = [totais] { *totais = TotaisGerais(); };
    linha.beforePrint = [totais, campos](ui::ReportBand&, const ui::ReportContext& c) {
        QVariantMap titulo;
        // The map carries these columns and the date or register column of the chosen order,
        // nothing else. If classificar() comes to need another column, add it here too;
        // totaisGerais() passes whole rows and wouldn't show the omission.
        for (const char* campo : {"TI_VLRTITULO", "TI_BAIXADO", "TI_VLRJUROS", "TI_VLRMULTA", "TI_VLRDESCONTO"})
            titulo.insert(QString::fromLatin1(campo), c.value(QString::fromLatin1(campo)));
        const QString data = nomeColunaData(campos.coluna);
        titulo.insert(data, c.value(data));
        classificar(*totais, titulo, campos);
        return true;
    };
    r.detail << linha;

    // The values pair with the captions by position: the first four belong to the left list, the
    // next four to the right. They are worked out when the band prints, after the rows have been
    // added.
    r.summary << blocoTotaisGerais(
        largura,
        {QStringLiteral("Sub - Total"), QString::fromUtf8("Total de Acréscimos"),
         QStringLiteral("Total de Descontos"), QString::fromUtf8("Total de Títulos Liquidados")},
        {QString::fromUtf8("Total de Títulos em Atraso"), QString::fromUtf8("Total de Títulos em Aberto"),
         QStringLiteral("Sub - Total"), QStringLiteral("Total Geral")},
        [totais](const ui::ReportContext&) {
            const TotaisGerais& t = *totais;
            // With 1000 paid, 50 in discounts and 20 in additions, the first subtotal is 1030, the
            // value before both adjustments. With 300 late and 200 open, the second subtotal is
            // 500 and the grand total 1500.
            return QList<Decimal>{t.pagos + t.descontos - t.acrescimos,
                                  t.acrescimos,
                                  t.descontos,
                                  t.pagos,
                                  t.atrasados,
                                  t.abertos,
                                  t.atrasados + t.abertos,
                                  t.atrasados + t.abertos + t.pagos};
        },
        kMascaraValor);
    return std::make_shared<ui::ReportStream>(std::move(r));
}

}  // namespace kv::finance::receivables
