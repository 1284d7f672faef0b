/*
 * Turns the gathered vertical analysis into a printable banded report. The tree of companies,
 * groups and items is first flattened into rows of ready-made text, each tagged in TIPO as E
 * (company), G (group), I (item) or R (rule), in printing order. One detail band per tag then
 * prints just the rows of its kind. Page header, detail and summary all take their column
 * positions from the same ColunasVerticais, so the figures line up under their titles with or
 * without the revenue column.
 */
#include "finance/reports/VerticalAnalysisReport.h"

#include "finance/reports/TypedRowBands.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"

namespace kv::finance::reports {

namespace {

using ui::ReportBand;
using ui::ReportItem;

const QString kMascaraVertical = QStringLiteral("#,###,##0.00");
const QString kFonteVertical = QStringLiteral("DejaVu Sans");
// Both are fixed texts, not results of percentualVertical, so a row with a zero total still shows
// a full share. This one serves the expenses per company, kCemGeral the other layouts.
const QString kCemEmpresa = QStringLiteral("100,00%");
const QString kCemGeral = QStringLiteral("100.00%");
constexpr double kEsquerdaVertical = 100;
constexpr double kDireitaVertical = 2450;
constexpr double kLarguraVertical = 250;
// The right ends of "Totais", "% Grupo", "% Empresa" ("% Total") and "% Fatur.".
constexpr double kColunasVertical[4] = {1560, 1830, 2110, 2440};
// Without a revenue figure the three first columns move into the place of
// "% Fatur.": 80 points.
constexpr double kDeslocamentoVertical = 80.0 * 300 / 72;

// Places the four right-aligned figure columns. Without the revenue figure the first three move
// right by 80 * 300 / 72, about 333 units: column 2 goes from 2110 to about 2443, next to the 2440
// that column 3 would have had.
class ColunasVerticais {
public:
    explicit ColunasVerticais(bool comFatur) : comFatur_(comFatur) {}
    bool comFatur() const { return comFatur_; }
    // Column 0..3 at baseline y.
    ReportItem campo(int coluna, double y, const QString& nome) const
    {
        // The box starts one column width left of the right end: column 0 with the revenue figure
        // spans 1310 to 1560. texto must keep the same geometry, as it prints the titles and
        // totals above and below these fields.
        return ReportItem::field(direita(coluna) - kLarguraVertical, y, nome)
            .aligned(ReportItem::Align::Right, kLarguraVertical);
    }
    ReportItem texto(int coluna, double y, const QString& t) const
    {
        return ReportItem::label(direita(coluna) - kLarguraVertical, y, t)
            .aligned(ReportItem::Align::Right, kLarguraVertical);
    }
    // The columns a band shows: "% Fatur." only with the figure.
    QList<int> visiveis() const { return comFatur_ ? QList<int>{0, 1, 2, 3} : QList<int>{0, 1, 2}; }

private:
    double direita(int coluna) const
    {
        // Column 3 keeps its place in either case, since the others move towards it. The index is
        // not checked and must be 0 to 3.
        return kColunasVertical[coluna] + (comFatur_ || coluna == 3 ? 0 : kDeslocamentoVertical);
    }
    bool comFatur_;
};

QString valorVertical(const Decimal& v)
{
    return ui::formatNumber(v, kMascaraVertical);
}

// Amounts become text here, so the bands only place strings. The shares p0, p1 and p2 land in P1,
// P2 and P3, the names that go with columns 1, 2 and 3; TOTAL is column 0.
QVariantMap linhaVertical(const QString& tipo, const QString& codigo, const QString& descricao, const Decimal& total,
                          const QString& p0, const QString& p1, const QString& p2)
{
    return {{QStringLiteral("TIPO"), tipo},       {QStringLiteral("CODIGO"), codigo},
            {QStringLiteral("DESCRICAO"), descricao}, {QStringLiteral("TOTAL"), valorVertical(total)},
            {QStringLiteral("P1"), p0},           {QStringLiteral("P2"), p1},
            {QStringLiteral("P3"), p2}};
}

}  // namespace

ui::BandedReport relatorioVertical(const VerticalAnalysisData& d, const VerticalPrintHeader& c, bool receitas,
                                   bool porEmpresa)
{
    // Revenues per company never show the figure.
    const bool comFatur = c.faturamento > Decimal() && !(receitas && porEmpresa);
    const ColunasVerticais col(comFatur);
    // Gives an empty text without the column, so the callers below can pass it for every row.
    const auto fatur = [&](const Decimal& v) { return comFatur ? percentualVertical(v, c.faturamento) : QString(); };

    QList<QVariantMap> linhas;
    if (porEmpresa) {
        for (const VerticalCompany& e : d.empresas) {
            // A company has no code and no share of a group, so both stay empty. Its P2 is the
            // full share because that column measures against the company itself.
            linhas << linhaVertical(QStringLiteral("E"), {}, e.razao, e.total, {},
                                    receitas ? kCemGeral : kCemEmpresa, fatur(e.total));
            for (const VerticalGroup& g : e.grupos) {
                // In P2 the base is the company's total: a group of 120 in a company of 480 shows
                // 25,00%.
                linhas << linhaVertical(QStringLiteral("G"), g.codigo(), g.descricao, g.total,
                                        receitas ? kCemGeral : kCemEmpresa, percentualVertical(g.total, e.total),
                                        fatur(g.total));
                for (const VerticalItem& i : g.itens)
                    linhas << linhaVertical(QStringLiteral("I"), i.codigo(), i.descricao, i.total,
                                            percentualVertical(i.total, g.total), percentualVertical(i.total, e.total),
                                            fatur(i.total));
                // Expenses get a rule after each group besides the one that closes the company;
                // revenues get only the latter. A rule row carries nothing but TIPO, as its band
                // prints no field.
                if (!receitas)
                    linhas << QVariantMap{{QStringLiteral("TIPO"), QStringLiteral("R")}};
            }
            linhas << QVariantMap{{QStringLiteral("TIPO"), QStringLiteral("R")}};
        }
    } else {
        // With the companies together the base of P2 is the grand total. An item of 30 in a group
        // of 120, out of 600 overall, shows 25,00% in P1 and 5,00% in P2, and its group 20,00%.
        for (const VerticalGroup& g : d.grupos) {
            linhas << linhaVertical(QStringLiteral("G"), g.codigo(), g.descricao, g.total, kCemGeral,
                                    percentualVertical(g.total, d.totalGeral), fatur(g.total));
            for (const VerticalItem& i : g.itens)
                linhas << linhaVertical(QStringLiteral("I"), i.codigo(), i.descricao, i.total,
                                        percentualVertical(i.total, g.total), percentualVertical(i.total, d.totalGeral),
                                        fatur(i.total));
            linhas << QVariantMap{{QStringLiteral("TIPO"), QStringLiteral("R")}};
        }
    }

    ui::BandedReport r;
    r.title = receitas ? QStringLiteral("ANALISE VERTICAL DE RECEITAS") : QStringLiteral("ANALISE VERTICAL DE DESPESAS");
    // Letter portrait at 300 units to the inch, 8.5 by 11; the coordinates below are in these
    // units.
    r.pageSize = QSizeF(2550, 3300);
    r.family = kFonteVertical;
    r.pointSize = 7;
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(linhas);

    ReportBand cab(360);
    if (!c.logo.isNull())
        cab.items << ReportItem::image(QRectF(kEsquerdaVertical, 10, 240, 180), c.logo);
    cab.items << ReportItem::label(kEsquerdaVertical, 80, r.title)
                     .aligned(ReportItem::Align::Center, kDireitaVertical - kEsquerdaVertical)
                     .font(porEmpresa || receitas ? QStringLiteral("Liberation Sans") : kFonteVertical, 14)
                     .setBold()
              << ReportItem::label(400, 140, c.empresa)
              << ReportItem::sys(2050, 40, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : "))
              << ReportItem::sys(2050, 80, ReportItem::SystemValue::Date, QString::fromUtf8("Emissão : "))
              << ReportItem::label(2050, 120, QStringLiteral("Usuário   : ") + c.usuario)
              << ReportItem::label(400, 190,
                                   QString::fromUtf8("Período : ") + c.inicial +
                                       (receitas ? QString::fromUtf8(" à ") : QStringLiteral(" a ")) + c.final)
              << ReportItem::label(400, 230, QStringLiteral("Ordem  : ") + c.ordem);
    // The figure sits on the baseline of the order line and appears under the same condition as
    // its column.
    if (comFatur)
        cab.items << ReportItem::label(1500, 230, QStringLiteral("Faturamento: ") + valorVertical(c.faturamento)).setBold();
    // The titles' baseline. The two rules are set from it, at 275 and 340, and must stay inside
    // the band's height of 360.
    const double yCab = 320;
    cab.items << ReportItem::line(QPointF(kEsquerdaVertical, yCab - 45), QPointF(kDireitaVertical, yCab - 45))
              << ReportItem::label(kEsquerdaVertical + 10, yCab,
                                   receitas && porEmpresa ? QStringLiteral("EMPRESA") : QStringLiteral("Grupo / Itens"))
                     .setBold()
              << col.texto(0, yCab, QStringLiteral("Totais")).setBold()
              << col.texto(1, yCab, QStringLiteral("% Grupo")).setBold()
              << col.texto(2, yCab, porEmpresa ? QStringLiteral("% Empresa") : QStringLiteral("% Total")).setBold();
    if (comFatur)
        cab.items << col.texto(3, yCab, QStringLiteral("% Fatur.")).setBold();
    cab.items << ReportItem::line(QPointF(kEsquerdaVertical, yCab + 20), QPointF(kDireitaVertical, yCab + 20));
    r.pageHeader << cab;

    // The comment belongs to expenses only. Per company it goes before the detail, in the title
    // bands; with the companies together it follows the grand total in the summary. A blank one
    // adds no band.
    if (porEmpresa && !receitas && !c.comentario.trimmed().isEmpty()) {
        ReportBand comentario(50, {ReportItem::label(kEsquerdaVertical + 10, 38, c.comentario).setItalic()});
        comentario.stretch = true;
        r.titleBands << comentario;
    }

    // Builds the figures for one band at its own baseline. Column k reads field Pk, and column 0
    // is added apart because its field is TOTAL. Without the revenue figure P3 gets no item.
    const auto colunas = [&](double y) {
        QList<ReportItem> itens{col.campo(0, y, QStringLiteral("TOTAL"))};
        for (int k : col.visiveis())
            if (k > 0)
                itens << col.campo(k, y, QStringLiteral("P%1").arg(k));
        return itens;
    };
    QList<ReportItem> empresa{
        ReportItem::label(kEsquerdaVertical + 10, 45, receitas ? QString() : QStringLiteral("Empresa:")).setBold(),
        ReportItem::field(receitas ? kEsquerdaVertical + 10 : 330, 45, QStringLiteral("DESCRICAO")).setBold()};
    empresa << colunas(45);
    // The tags given to bandaDoTipo must match those written into the rows above; a row whose tag
    // has no band would print nothing.
    r.detail << bandaDoTipo(QStringLiteral("E"), 60, empresa);
    QList<ReportItem> grupo{
        ReportItem::label(kEsquerdaVertical + 10, 38, receitas && porEmpresa ? QStringLiteral("GRUPO")
                                                                             : QString::fromUtf8("\u25CB")),
        ReportItem::field(260, 38, QStringLiteral("CODIGO")).setBold(),
        ReportItem::field(420, 38, QStringLiteral("DESCRICAO")).setBold()};
    grupo << colunas(38);
    r.detail << bandaDoTipo(QStringLiteral("G"), 50, grupo);
    // Items start 40 units to the right of their group's code and description, 300 and 460 against
    // 260 and 420.
    QList<ReportItem> item{ReportItem::field(300, 34, QStringLiteral("CODIGO")),
                           ReportItem::field(460, 34, QStringLiteral("DESCRICAO"))};
    item << colunas(34);
    r.detail << bandaDoTipo(QStringLiteral("I"), 44, item);
    r.detail << bandaDoTipo(QStringLiteral("R"), 14,
                            {ReportItem::line(QPointF(kEsquerdaVertical, 6), QPointF(kDireitaVertical, 6))});

    // Revenues per company end with a summary of the companies, and the joint layouts with a grand
    // total. Expenses per company add no summary band.
    if (porEmpresa && receitas) {
        r.summary << ReportBand(70, {ReportItem::label(kEsquerdaVertical + 10, 55, QStringLiteral("RESUMO GERAL"))
                                         .size(10)
                                         .setBold()});
        // Each company is measured here against the grand total, unlike in the detail: 250 out of
        // 1000 shows 25,00%. It uses column 2 and leaves column 1 empty, as there is no group to
        // compare with.
        for (const VerticalCompany& e : d.empresas)
            r.summary << ReportBand(44, {ReportItem::label(kEsquerdaVertical + 10, 34, e.razao),
                                         col.texto(0, 34, valorVertical(e.total)),
                                         col.texto(2, 34, percentualVertical(e.total, d.totalGeral))});
        r.summary << ReportBand(60, {ReportItem::label(kEsquerdaVertical + 10, 45, QStringLiteral("TOTAL GERAL")).setBold(),
                                     col.texto(0, 45, valorVertical(d.totalGeral)).setBold(),
                                     col.texto(2, 45, kCemGeral).setBold()});
    } else if (!porEmpresa) {
        ReportBand total(60, {ReportItem::label(900, 45, QStringLiteral("TOTAL GERAL ----->")).setBold(),
                              col.texto(0, 45, valorVertical(d.totalGeral)).setBold()});
        // The only share on this line is that of the revenue figure, printed under the same
        // condition as the column's title.
        if (comFatur)
            total.items << col.texto(3, 45, percentualVertical(d.totalGeral, c.faturamento)).setBold();
        r.summary << total;
        if (!receitas && !c.comentario.trimmed().isEmpty()) {
            ReportBand comentario(50, {ReportItem::label(kEsquerdaVertical + 10, 38, c.comentario).setItalic()});
            comentario.stretch = true;
            r.summary << comentario;
        }
    }
    return r;
}

}  // namespace kv::finance::reports
