/*
 * Lays out the lines computed by lerAnaliseVerticalCentroCusto as a banded report, without adding
 * up anything itself. Each line becomes a row of text fields tagged in TIPO, and each tag has a
 * detail band with its own indentation, so the rows keep the order of d.linhas. The page header is
 * filled from the VerticalPrintHeader, and a summary is added when the data asks for a grand
 * total.
 */
#include "finance/reports/VerticalCostCentreReport.h"

#include "finance/reports/TypedRowBands.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"

namespace kv::finance::reports {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using TipoLinhaCentro = LinhaCentroCustoVertical::Tipo;

// On a page 2480 units wide these leave 100 on either side; the amount column runs from 2080 to
// 2380.
constexpr double kEsquerdaCentro = 100;
constexpr double kDireitaCentro = 2380;
constexpr double kLarguraValorCentro = 300;

QString valorCentro(const Decimal& v)
{
    return ui::formatNumber(v, QStringLiteral("#,###,##0.00"));
}

// The tags must match those given to bandaDoTipo below. A Nivel line of level 2 gives "N2", and
// bands exist for levels 1 and 2.
QString nomeTipoCentro(TipoLinhaCentro t, int nivel)
{
    switch (t) {
    case TipoLinhaCentro::Nivel:
        return QStringLiteral("N%1").arg(nivel);
    case TipoLinhaCentro::Centro:
        return QStringLiteral("C");
    case TipoLinhaCentro::Grupo:
        return QStringLiteral("G");
    case TipoLinhaCentro::Rodape:
        return QStringLiteral("R");
    case TipoLinhaCentro::Item:
        break;
    }
    return QStringLiteral("I");
}

// Shared by the detail bands so that their amounts end at the same right edge; y varies with the
// height of the band.
ReportItem valorDaLinha(double y)
{
    return ReportItem::field(kDireitaCentro - kLarguraValorCentro, y, QStringLiteral("VALOR"))
        .aligned(ReportItem::Align::Right, kLarguraValorCentro);
}

}  // namespace

ui::BandedReport relatorioVerticalCentroCusto(const VerticalCostCentreData& d, const VerticalPrintHeader& c)
{
    QList<QVariantMap> linhas;
    // Amounts are formatted here, so VALOR holds text. A line with comValor false gets an empty
    // string, which leaves the column blank instead of showing a zero.
    for (const LinhaCentroCustoVertical& l : d.linhas)
        linhas << QVariantMap{{QStringLiteral("TIPO"), nomeTipoCentro(l.tipo, l.nivel)},
                              {QStringLiteral("CODIGO"), l.codigo},
                              {QStringLiteral("DESCRICAO"), l.descricao},
                              {QStringLiteral("VALOR"), l.comValor ? valorCentro(l.valor) : QString()}};

    ui::BandedReport r;
    r.title = QStringLiteral("ANALISE VERTICAL DE DESPESAS");
    r.pageSize = QSizeF(2480, 3508);
    r.family = QStringLiteral("DejaVu Sans");
    r.pointSize = 7;
    // Asks for a printout even when d.linhas is empty.
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(linhas);

    ReportBand cab(340);
    // Without a logo the item is left out and the rest of the header stays put, since positions
    // are absolute.
    if (!c.logo.isNull())
        cab.items << ReportItem::image(QRectF(kEsquerdaCentro, 10, 240, 180), c.logo);
    cab.items << ReportItem::label(kEsquerdaCentro, 80, r.title)
                     .aligned(ReportItem::Align::Center, kDireitaCentro - kEsquerdaCentro)
                     .font(QStringLiteral("DejaVu Sans"), 14)
                     .setBold()
              << ReportItem::label(400, 140, c.empresa)
              << ReportItem::sys(1900, 40, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : "))
              << ReportItem::sys(1900, 80, ReportItem::SystemValue::Date, QString::fromUtf8("Emissão : "))
              << ReportItem::label(1900, 120, QStringLiteral("Usuário   : ") + c.usuario)
              << ReportItem::label(400, 190, QString::fromUtf8("Período : ") + c.inicial + QStringLiteral(" a ") + c.final)
              << ReportItem::label(400, 230, QStringLiteral("Ordem  : ") + c.ordem)
              << ReportItem::line(QPointF(kEsquerdaCentro, 260), QPointF(kDireitaCentro, 260))
              << ReportItem::label(kEsquerdaCentro + 10, 300, QStringLiteral("Grupo / Itens")).setBold()
              << ReportItem::label(kDireitaCentro - kLarguraValorCentro, 300, QStringLiteral("Totais"))
                     .aligned(ReportItem::Align::Right, kLarguraValorCentro)
                     .setBold()
              << ReportItem::line(QPointF(kEsquerdaCentro, 320), QPointF(kDireitaCentro, 320));
    r.pageHeader << cab;

    // Level headers, the cost centre's header, items and the group lines.
    for (int nivel = 1; nivel <= 2; ++nivel) {
        // x is 110 for level 1 and 170 for level 2; the centre's code follows at 230 and the items
        // at 350, which gives the outline its steps.
        const double x = kEsquerdaCentro + 10 + (nivel - 1) * 60;
        r.detail << bandaDoTipo(QStringLiteral("N%1").arg(nivel), 50,
                                {ReportItem::field(x, 38, QStringLiteral("CODIGO")).setBold(),
                                 ReportItem::field(x + 300, 38, QStringLiteral("DESCRICAO")).setBold(),
                                 valorDaLinha(38).setBold()});
    }
    // For a centre without a code, CODIGO and VALOR are empty and just the description shows; its
    // sum comes in the "R" band.
    r.detail << bandaDoTipo(QStringLiteral("C"), 50,
                            {ReportItem::field(kEsquerdaCentro + 130, 38, QStringLiteral("CODIGO")).setBold(),
                             ReportItem::field(kEsquerdaCentro + 430, 38, QStringLiteral("DESCRICAO")).setBold(),
                             valorDaLinha(38).setBold()});
    r.detail << bandaDoTipo(QStringLiteral("I"), 40,
                            {ReportItem::field(kEsquerdaCentro + 250, 32, QStringLiteral("CODIGO")),
                             ReportItem::field(kEsquerdaCentro + 450, 32, QStringLiteral("DESCRICAO")),
                             valorDaLinha(32)});
    r.detail << bandaDoTipo(QStringLiteral("G"), 56,
                            {ReportItem::label(kEsquerdaCentro + 250, 38, QStringLiteral("Total do Grupo")).setBold(),
                             ReportItem::field(kEsquerdaCentro + 560, 38, QStringLiteral("CODIGO")).setBold(),
                             ReportItem::field(kEsquerdaCentro + 760, 38, QStringLiteral("DESCRICAO")).setBold(),
                             valorDaLinha(38).setBold()});
    // Rodape lines carry no code or description, so a fixed label stands here and the amount alone
    // is read from the row.
    r.detail << bandaDoTipo(QStringLiteral("R"), 60,
                            {ReportItem::line(QPointF(kEsquerdaCentro, 8), QPointF(kDireitaCentro, 8)),
                             ReportItem::label(kEsquerdaCentro + 130, 45, QStringLiteral("Total do Centro de Custo"))
                                 .setBold(),
                             valorDaLinha(45).setBold()});

    // The total is a label whose text is set now, not a field, because it belongs to no row.
    if (d.comTotalGeral) {
        r.summary << ReportBand(70, {ReportItem::line(QPointF(kEsquerdaCentro, 10), QPointF(kDireitaCentro, 10)),
                                     ReportItem::label(1200, 50, QStringLiteral("Total Geral -->")).setBold(),
                                     ReportItem::label(kDireitaCentro - kLarguraValorCentro, 50,
                                                       valorCentro(d.totalGeral))
                                         .aligned(ReportItem::Align::Right, kLarguraValorCentro)
                                         .setBold()});
        // Nested under the grand total, so without that total no comment prints either. A comment
        // of blanks counts as none.
        if (!c.comentario.trimmed().isEmpty()) {
            ReportBand comentario(50, {ReportItem::label(kEsquerdaCentro + 10, 38, c.comentario).setItalic()});
            // The comment is free text, so its band is marked to stretch beyond its 50 units.
            comentario.stretch = true;
            r.summary << comentario;
        }
    }
    return r;
}

}  // namespace kv::finance::reports
