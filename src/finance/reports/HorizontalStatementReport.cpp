/*
 * Turns the lines of a horizontal analysis into a landscape banded report of twelve period columns
 * and a total. Each line becomes one record whose amounts sit under generated column names, and
 * the detail, total and registration code all find them again through those names. The caller
 * first collects the user, logo and company line, then passes them in with the choices that ran
 * the analysis. The thirteenth column is never stored: it is added up when a band prints.
 * Separating by company moves the period header and the totals from the page and the report into a
 * company group.
 */
#include "finance/reports/HorizontalStatementReport.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/StoredPictures.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"
#include "users/TGeneralStatus.h"

namespace kv::finance::reports {

namespace {

using ui::ReportBand;
using ui::ReportItem;

const QString kMascaraHorizontal = QStringLiteral("#,###,##0.00");
const QString kFonteHorizontal = QStringLiteral("Liberation Sans");
constexpr double kCorpoHorizontal = 6.75;  // 9 pixels
constexpr double kEsquerdaHorizontal = 90;
constexpr double kDireitaHorizontal = 3210;
constexpr double kInicioColunas = 700;
// Thirteen equal columns, twelve periods and the total: (3210 - 700) / 13 is about 193 units each,
// so column 13 ends exactly at the right margin.
constexpr double kLarguraColuna = (kDireitaHorizontal - kInicioColunas) / 13;

// Pads the number to two digits, 1 giving COLUNA_01 and 12 giving COLUNA_12. Records, registered
// totals and bands must all build the name here, or an amount would no longer be found.
QString campoColuna(int n)
{
    return QStringLiteral("COLUNA_%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString valorOuBranco(const Decimal& v)
{
    return v.isZero() ? QString() : ui::formatNumber(v, kMascaraHorizontal);
}

// Column 1..12, 13 the line total.
ReportItem valorHorizontal(int coluna, double y, std::function<QString(const ui::ReportContext&)> texto)
{
    // Columns count from 1, hence the minus one. The 8 units taken off the width keep a
    // right-aligned amount clear of the next column.
    return ReportItem::expr(kInicioColunas + (coluna - 1) * kLarguraColuna, y, std::move(texto))
        .aligned(ReportItem::Align::Right, kLarguraColuna - 8);
}

Decimal totalDaLinha(const ui::ReportContext& c)
{
    Decimal t;
    for (int n = 1; n <= 12; ++n)
        t += c.decimal(campoColuna(n));
    return t;
}

// "Períodos", each column's start over its end, "Total".
ReportBand cabecalhoPeriodos(const QStringList& datas)
{
    ReportBand b(110);
    b.items << ReportItem::label(kEsquerdaHorizontal, 45, QString::fromUtf8("Períodos")).setBold();
    for (int n = 1; n <= 12; ++n) {
        // The texts come in start and end pairs, so column 3 reads positions 4 and 5. A list that
        // is too short yields empty texts through value(), not an out-of-range read. The lambdas
        // below copy the texts because they run after this loop has ended.
        const QString inicio = datas.value(2 * (n - 1)), fim = datas.value(2 * (n - 1) + 1);
        b.items << valorHorizontal(n, 40, [inicio](const ui::ReportContext&) { return inicio; }).setBold()
                << valorHorizontal(n, 80, [fim](const ui::ReportContext&) { return fim; }).setBold();
    }
    b.items << valorHorizontal(13, 60, [](const ui::ReportContext&) { return QStringLiteral("Total"); }).setBold()
            << ReportItem::line(QPointF(kEsquerdaHorizontal, 100), QPointF(kDireitaHorizontal, 100));
    return b;
}

// "Totais": the column sums of the band's scope and their sum.
ReportBand bandaTotais()
{
    ReportBand b(60);
    b.items << ReportItem::line(QPointF(kEsquerdaHorizontal, 5), QPointF(kDireitaHorizontal, 5))
            << ReportItem::label(kEsquerdaHorizontal, 45, QStringLiteral("Totais")).setBold();
    for (int n = 1; n <= 12; ++n)
        b.items << valorHorizontal(n, 45, [n](const ui::ReportContext& c) {
                       // The sum is looked up by field name, so it depends on relatorioHorizontal
                       // having registered a total under that same name.
                       return valorOuBranco(c.sum(campoColuna(n)));
                   }).setBold();
    b.items << valorHorizontal(13, 45, [](const ui::ReportContext& c) {
                   // No total is registered for column 13, so it is rebuilt from the twelve column
                   // sums.
                   Decimal t;
                   for (int n = 1; n <= 12; ++n)
                       t += c.sum(campoColuna(n));
                   return valorOuBranco(t);
               }).setBold();
    return b;
}

QVariantMap linhaComoRegistro(const HorizontalLine& l, const HorizontalCompany& e)
{
    QVariantMap m{{QStringLiteral("CECODEMP"), e.codigo},
                  {QStringLiteral("EM_RAZAO"), e.razao},
                  {QStringLiteral("DESCRICAO"), l.descricao}};
    // Field names count from 1 and the array from 0: colunas[0] goes to COLUNA_01, colunas[11] to
    // COLUNA_12.
    for (int n = 1; n <= 12; ++n)
        m.insert(campoColuna(n), QVariant::fromValue(l.colunas[n - 1]));
    return m;
}

}  // namespace

HorizontalPrintHeader cabecalhoHorizontalAtual(bool comEmpresa)
{
    HorizontalPrintHeader c;
    c.usuario = users::generalStatus().UsuarioRelatorio;
    const ConfiguracaoEmpresa& config = configuracaoEmpresa();
    if (comEmpresa)
        c.empresa = QStringLiteral("Empresa: ") + config.CECODEMP + QStringLiteral(" - ") + config.EM_RAZAO;
    // A logo that fails to load must not stop the report: the image is reset to a null one, which
    // the page header tests before placing it.
    try {
        CarregarLogoEmpresa(c.logo);
    } catch (const std::exception&) {
        c.logo = QImage();
    }
    return c;
}

ui::BandedReport relatorioHorizontal(const HorizontalChoices& e, const HorizontalPrintHeader& c)
{
    QList<QVariantMap> registros;
    if (e.porEmpresa) {
        // Lines are read company by company, so the records of one company stay adjacent, as the
        // group on CECODEMP needs.
        for (const HorizontalCompany& emp : HorizontalStatement::empresas(e, e.tipo == HorizontalKind::CliFor))
            for (const HorizontalLine& l : HorizontalStatement::linhas(e, emp.codigo))
                registros << linhaComoRegistro(l, emp);
    } else {
        // The records get an empty company code and name here; without the company group no band
        // reads them.
        for (const HorizontalLine& l : HorizontalStatement::linhas(e))
            registros << linhaComoRegistro(l, {});
    }

    ui::BandedReport r;
    r.title = e.titulo;
    r.pageSize = QSizeF(3300, 2550);  // Letter, landscape
    r.family = kFonteHorizontal;
    r.pointSize = kCorpoHorizontal;
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(registros);
    // Registers each period column under its own field name, the key bandaTotais asks for.
    for (int n = 1; n <= 12; ++n)
        r.totals << ui::ReportTotal{campoColuna(n), campoColuna(n), {}};

    ReportBand cab(330);
    if (!c.logo.isNull())
        cab.items << ReportItem::image(QRectF(kEsquerdaHorizontal, 10, 260, 200), c.logo);
    cab.items << ReportItem::label(kEsquerdaHorizontal, 110, e.titulo)
                     .aligned(ReportItem::Align::Center, kDireitaHorizontal - kEsquerdaHorizontal)
                     .size(14.25)
                     .setBold()
              << ReportItem::sys(2850, 50, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : "))
              << ReportItem::sys(2850, 100, ReportItem::SystemValue::Date, QString::fromUtf8("Emissão : "))
              << ReportItem::label(2850, 150, QStringLiteral("Usuário   : ") + c.usuario)
              << ReportItem::label(400, 250, e.descricao)
              << ReportItem::line(QPointF(kEsquerdaHorizontal, 320), QPointF(kDireitaHorizontal, 320));
    if (!c.empresa.isEmpty())
        cab.items << ReportItem::label(400, 200, c.empresa);
    r.pageHeader << cab;

    ReportBand linha(42);
    linha.items << ReportItem::field(kEsquerdaHorizontal, 32, QStringLiteral("DESCRICAO"));
    for (int n = 1; n <= 12; ++n)
        linha.items << valorHorizontal(
            n, 32, [n](const ui::ReportContext& ctx) { return valorOuBranco(ctx.decimal(campoColuna(n))); });
    linha.items << valorHorizontal(13, 32, [](const ui::ReportContext& ctx) {
        return valorOuBranco(totalDaLinha(ctx));
    });
    r.detail << linha;

    // Separated, each company repeats the period header and closes with its own totals, and no
    // total across companies is printed. Otherwise the header belongs to the page columns and the
    // single totals band to the report summary.
    if (e.porEmpresa) {
        ui::ReportGroup empresa;
        empresa.name = QStringLiteral("empresa");
        empresa.field = QStringLiteral("CECODEMP");
        empresa.keepWithDetail = true;
        ReportBand nome(60);
        nome.items << ReportItem::field(kEsquerdaHorizontal, 45, QStringLiteral("EM_RAZAO")).size(9.75).setBold();
        empresa.header << nome << cabecalhoPeriodos(e.datas);
        ReportBand totais = bandaTotais();
        totais.spaceAfter = 40;
        empresa.footer << totais;
        r.groups << empresa;
    } else {
        r.columnHeader << cabecalhoPeriodos(e.datas);
        r.summary << bandaTotais();
    }
    return r;
}

}  // namespace kv::finance::reports
