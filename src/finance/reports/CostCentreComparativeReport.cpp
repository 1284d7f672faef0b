/*
 * Lays out the already computed comparative by cost centre as a banded report, without querying
 * anything or adding amounts. Each printed line is first flattened into a map of texts whose TIPO
 * value names its kind, and a detail band is then added for each kind. The codes N1, N2, C, CN, M
 * and R written into the rows must therefore match those passed to bandaDoTipo further down.
 * Amounts are turned into text while the rows are built, so the bands just place them. The grand
 * total is no row: it is written as fixed labels in the summary.
 */
#include "finance/reports/CostCentreComparativeReport.h"

#include "finance/reports/TypedRowBands.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"

namespace kv::finance::reports {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using TipoLinhaComparativo = LinhaComparativoCentro::Tipo;

// Positions are in 1/300 inch, which makes the 2550 by 3300 page 8.5 by 11 inches. Amount columns
// are placed by their right ends: the first, ending at 1250 and 330 wide, starts at 920.
constexpr double kEsquerdaPorCentro = 100;
constexpr double kDireitaPorCentro = 2450;
constexpr double kLarguraPorCentro = 330;
// The right ends of "Pagamentos", "Recebimentos", "Déficit" and "Superávit".
constexpr double kColunasPorCentro[4] = {1250, 1650, 2050, 2440};
// A cost centre's label stands 93 screen pixels from the left, 188 wide.
constexpr double kRotuloCentro = 93.0 * 300 / 96;

// An absent amount gives an empty text and so a blank cell, while a zero that is present is still
// formatted as a number. The two cases must stay apart.
QString valorPorCentro(const std::optional<Decimal>& v)
{
    return v ? ui::formatNumber(*v, QStringLiteral("#,###,##0.00")) : QString();
}

// Row keys of the amounts, in the order of kColunasPorCentro. The index k ties key, column
// position, heading and grand total together, so a reordering has to touch all four arrays.
const char* const kCamposPorCentro[4] = {"PAG", "REC", "DEF", "SUP"};

// Builds the amount fields of a detail band with their baseline position y. The left edge is the
// column's right end less the width, so right alignment makes the figures of headers, months and
// footers end on the same line.
QList<ReportItem> valoresPorCentro(double y, bool negrito)
{
    QList<ReportItem> r;
    for (int k = 0; k < 4; ++k) {
        ReportItem i = ReportItem::field(kColunasPorCentro[k] - kLarguraPorCentro, y,
                                         QString::fromLatin1(kCamposPorCentro[k]))
                           .aligned(ReportItem::Align::Right, kLarguraPorCentro);
        r << (negrito ? i.setBold() : i);
    }
    return r;
}

// Gives every kind of line the same keys, with empty texts where it has nothing to show, so a band
// can name a field without checking the kind of row.
QVariantMap linhaPorCentro(const QString& tipo, const QString& codigo, const QString& descricao,
                             const std::optional<Decimal>& p, const std::optional<Decimal>& r,
                             const std::optional<Decimal>& d, const std::optional<Decimal>& s)
{
    return {{QStringLiteral("TIPO"), tipo},          {QStringLiteral("CODIGO"), codigo},
            {QStringLiteral("DESCRICAO"), descricao}, {QStringLiteral("PAG"), valorPorCentro(p)},
            {QStringLiteral("REC"), valorPorCentro(r)}, {QStringLiteral("DEF"), valorPorCentro(d)},
            {QStringLiteral("SUP"), valorPorCentro(s)}};
}

// A line without a balance gets four blank amounts, whereas a balance of zeros prints as zeros.
QVariantMap linhaDoSaldo(const QString& tipo, const QString& codigo, const QString& descricao,
                         const std::optional<SaldoCentroCusto>& s)
{
    if (!s)
        return linhaPorCentro(tipo, codigo, descricao, {}, {}, {}, {});
    return linhaPorCentro(tipo, codigo, descricao, s->pagamentos, s->recebimentos, s->deficit, s->superavit);
}

}  // namespace

// Rows keep the order of d.linhas. Nothing is sorted or grouped here, so a header must already
// stand before its months and a footer after them.
ui::BandedReport relatorioComparativoCentroCusto(const ComparativoCentroCustoData& d,
                                                 const CostCentreComparativeHeader& c)
{
    QList<QVariantMap> linhas;
    for (const LinhaComparativoCentro& l : d.linhas) {
        switch (l.tipo) {
        case TipoLinhaComparativo::Nivel:
            // The level number becomes part of the band code: level 1 gives N1. Bands exist below
            // for levels 1 and 2, so a line has to carry one of these.
            linhas << linhaDoSaldo(QStringLiteral("N%1").arg(l.nivel), l.codigo, l.descricao, l.saldo);
            break;
        case TipoLinhaComparativo::Centro:
            // Without a code the label takes the place of "Mês/Ano".
            linhas << linhaDoSaldo(l.codigo.isEmpty() ? QStringLiteral("CN") : QStringLiteral("C"), l.codigo,
                                   l.descricao, l.saldo);
            break;
        case TipoLinhaComparativo::Mes:
            // The month's label travels under DESCRICAO, the key the headers use too, and its code
            // stays empty.
            linhas << linhaPorCentro(QStringLiteral("M"), {}, l.mes.mesAno, l.mes.pagamentos, l.mes.recebimentos,
                                       l.mes.deficit, l.mes.superavit);
            break;
        case TipoLinhaComparativo::Rodape:
            // Carries amounts alone; the footer's wording is a fixed label of its band.
            linhas << linhaDoSaldo(QStringLiteral("R"), {}, {}, l.saldo);
            break;
        }
    }

    ui::BandedReport r;
    r.title = QStringLiteral("COMPARATIVO DE RESULTADO FINANCEIRO POR CENTRO DE CUSTO");
    r.pageSize = QSizeF(2550, 3300);
    r.family = QStringLiteral("DejaVu Sans");
    r.pointSize = 7;
    // The report is wanted even without rows, so an empty period still yields a page with the
    // heading and the total.
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(linhas);

    ReportBand cab(380);
    if (!c.logo.isNull())
        cab.items << ReportItem::image(QRectF(kEsquerdaPorCentro, 10, 240, 180), c.logo);
    // The title's box runs from 350 to 2000. It clears the logo, which ends at 340, and the page
    // number, date and user, which start at 2020. Positions are absolute, so a missing logo moves
    // nothing.
    cab.items << ReportItem::label(kEsquerdaPorCentro + 250, 100, r.title)
                     .aligned(ReportItem::Align::Center, 1650)
                     .size(11)
                     .setBold()
              << ReportItem::sys(2020, 50, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha: "))
              << ReportItem::label(2020, 190, QString::fromUtf8("Usuário: ") + c.usuario)
              << ReportItem::sys(2020, 150, ReportItem::SystemValue::Date, QString::fromUtf8("Emissão: "))
              << ReportItem::label(kEsquerdaPorCentro + 10, 220, QString::fromUtf8("Período: ") + c.periodo)
              << ReportItem::label(kEsquerdaPorCentro + 10, 260, c.descricao)
              << ReportItem::line(QPointF(kEsquerdaPorCentro, 290), QPointF(kDireitaPorCentro, 290))
              << ReportItem::label(kEsquerdaPorCentro + 10, 340, QString::fromUtf8("Mês/Ano")).setBold();
    const QString cabecalhos[4] = {QStringLiteral("Pagamentos"), QStringLiteral("Recebimentos"),
                                   QString::fromUtf8("Déficit"), QString::fromUtf8("Superávit")};
    for (int k = 0; k < 4; ++k)
        cab.items << ReportItem::label(kColunasPorCentro[k] - kLarguraPorCentro, 340, cabecalhos[k])
                         .aligned(ReportItem::Align::Right, kLarguraPorCentro)
                         .setBold();
    cab.items << ReportItem::line(QPointF(kEsquerdaPorCentro, 360), QPointF(kDireitaPorCentro, 360));
    r.pageHeader << cab;

    // Both levels look alike but need their own bands because their rows carry different codes.
    // The description starts near 401 and the first amount's box at 920, which leaves it about 519
    // units.
    for (int nivel = 1; nivel <= 2; ++nivel) {
        QList<ReportItem> itens{ReportItem::field(kEsquerdaPorCentro + 10, 38, QStringLiteral("CODIGO")).setBold(),
                                ReportItem::field(kEsquerdaPorCentro + 10 + kRotuloCentro, 38,
                                                  QStringLiteral("DESCRICAO"))
                                    .setBold()};
        itens << valoresPorCentro(38, true);
        r.detail << bandaDoTipo(QStringLiteral("N%1").arg(nivel), 50, itens);
    }
    QList<ReportItem> centro{ReportItem::field(kEsquerdaPorCentro + 10, 38, QStringLiteral("CODIGO")).setBold(),
                             ReportItem::field(kEsquerdaPorCentro + 10 + kRotuloCentro, 38, QStringLiteral("DESCRICAO"))
                                 .setBold()};
    centro << valoresPorCentro(38, true);
    r.detail << bandaDoTipo(QStringLiteral("C"), 50, centro);
    // No amount fields here: the totals of such a cost centre come in its footer, after the
    // months.
    r.detail << bandaDoTipo(QStringLiteral("CN"), 50,
                                 {ReportItem::field(kEsquerdaPorCentro + 10, 38, QStringLiteral("DESCRICAO")).setBold()});
    // Months are indented 30 units further than the headers, in normal weight and a lower band, to
    // set them apart from the totals.
    QList<ReportItem> mes{ReportItem::field(kEsquerdaPorCentro + 40, 32, QStringLiteral("DESCRICAO"))};
    mes << valoresPorCentro(32, false);
    r.detail << bandaDoTipo(QStringLiteral("M"), 40, mes);
    QList<ReportItem> rodape{ReportItem::line(QPointF(kColunasPorCentro[0] - kLarguraPorCentro, 6),
                                              QPointF(kDireitaPorCentro, 6)),
                             ReportItem::label(kEsquerdaPorCentro + 10, 42, QStringLiteral("Total C. de Custos -->"))
                                 .setBold()};
    rodape << valoresPorCentro(42, true);
    r.detail << bandaDoTipo(QStringLiteral("R"), 56, rodape);

    QList<ReportItem> total{ReportItem::line(QPointF(kEsquerdaPorCentro, 8), QPointF(kDireitaPorCentro, 8)),
                            ReportItem::label(kEsquerdaPorCentro + 10, 50, QStringLiteral("Total geral ----->")).setBold()};
    // These are filled in every case, so a total of zero prints as a number and not as a blank.
    const std::optional<Decimal> somas[4] = {d.total.pagamentos, d.total.recebimentos, d.total.deficit,
                                             d.total.superavit};
    for (int k = 0; k < 4; ++k)
        total << ReportItem::label(kColunasPorCentro[k] - kLarguraPorCentro, 50, valorPorCentro(somas[k]))
                     .aligned(ReportItem::Align::Right, kLarguraPorCentro)
                     .setBold();
    r.summary << ReportBand(70, total);
    return r;
}

}  // namespace kv::finance::reports
