#include "finance/reports/CostCentreComparativeReport.h"

#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"

namespace kv::finance::reports {

namespace {

using ui::ReportBand;
using ui::ReportItem;
using TipoLinhaComparativo = LinhaComparativoCentro::Tipo;

constexpr double kEsquerdaComparativo = 100;
constexpr double kDireitaComparativo = 2450;
constexpr double kLarguraComparativo = 330;
// The right ends of "Pagamentos", "Recebimentos", "Déficit" and "Superávit".
constexpr double kColunasComparativo[4] = {1250, 1650, 2050, 2440};
// A cost centre's label stands 93 screen pixels from the left, 188 wide.
constexpr double kRotuloCentro = 93.0 * 300 / 96;

QString valorComparativo(const std::optional<Decimal>& v)
{
    return v ? ui::formatNumber(*v, QStringLiteral("#,###,##0.00")) : QString();
}

const char* const kCamposComparativo[4] = {"PAG", "REC", "DEF", "SUP"};

QList<ReportItem> valoresComparativo(double y, bool negrito)
{
    QList<ReportItem> r;
    for (int k = 0; k < 4; ++k) {
        ReportItem i = ReportItem::field(kColunasComparativo[k] - kLarguraComparativo, y,
                                         QString::fromLatin1(kCamposComparativo[k]))
                           .aligned(ReportItem::Align::Right, kLarguraComparativo);
        r << (negrito ? i.setBold() : i);
    }
    return r;
}

ReportBand bandaComparativo(const QString& tipo, double altura, QList<ReportItem> itens)
{
    ReportBand b(altura, std::move(itens));
    b.beforePrint = [tipo](ReportBand&, const ui::ReportContext& c) { return c.text(QStringLiteral("TIPO")) == tipo; };
    return b;
}

QVariantMap linhaComparativo(const QString& tipo, const QString& codigo, const QString& descricao,
                             const std::optional<Decimal>& p, const std::optional<Decimal>& r,
                             const std::optional<Decimal>& d, const std::optional<Decimal>& s)
{
    return {{QStringLiteral("TIPO"), tipo},          {QStringLiteral("CODIGO"), codigo},
            {QStringLiteral("DESCRICAO"), descricao}, {QStringLiteral("PAG"), valorComparativo(p)},
            {QStringLiteral("REC"), valorComparativo(r)}, {QStringLiteral("DEF"), valorComparativo(d)},
            {QStringLiteral("SUP"), valorComparativo(s)}};
}

QVariantMap linhaDoSaldo(const QString& tipo, const QString& codigo, const QString& descricao,
                         const std::optional<SaldoCentroCusto>& s)
{
    if (!s)
        return linhaComparativo(tipo, codigo, descricao, {}, {}, {}, {});
    return linhaComparativo(tipo, codigo, descricao, s->pagamentos, s->recebimentos, s->deficit, s->superavit);
}

}  // namespace

ui::BandedReport relatorioComparativoCentroCusto(const ComparativoCentroCustoData& d,
                                                 const CostCentreComparativeHeader& c)
{
    QList<QVariantMap> linhas;
    for (const LinhaComparativoCentro& l : d.linhas) {
        switch (l.tipo) {
        case TipoLinhaComparativo::Nivel:
            linhas << linhaDoSaldo(QStringLiteral("N%1").arg(l.nivel), l.codigo, l.descricao, l.saldo);
            break;
        case TipoLinhaComparativo::Centro:
            // Without a code the label takes the place of "Mês/Ano".
            linhas << linhaDoSaldo(l.codigo.isEmpty() ? QStringLiteral("CN") : QStringLiteral("C"), l.codigo,
                                   l.descricao, l.saldo);
            break;
        case TipoLinhaComparativo::Mes:
            linhas << linhaComparativo(QStringLiteral("M"), {}, l.mes.mesAno, l.mes.pagamentos, l.mes.recebimentos,
                                       l.mes.deficit, l.mes.superavit);
            break;
        case TipoLinhaComparativo::Rodape:
            linhas << linhaDoSaldo(QStringLiteral("R"), {}, {}, l.saldo);
            break;
        }
    }

    ui::BandedReport r;
    r.title = QStringLiteral("COMPARATIVO DE RESULTADO FINANCEIRO POR CENTRO DE CUSTO");
    r.pageSize = QSizeF(2550, 3300);
    r.family = QStringLiteral("DejaVu Sans");
    r.pointSize = 7;
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(linhas);

    ReportBand cab(380);
    if (!c.logo.isNull())
        cab.items << ReportItem::image(QRectF(kEsquerdaComparativo, 10, 240, 180), c.logo);
    cab.items << ReportItem::label(kEsquerdaComparativo + 250, 100, r.title)
                     .aligned(ReportItem::Align::Center, 1650)
                     .size(11)
                     .setBold()
              << ReportItem::sys(2020, 50, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha: "))
              << ReportItem::label(2020, 190, QString::fromUtf8("Usuário: ") + c.usuario)
              << ReportItem::sys(2020, 150, ReportItem::SystemValue::Date, QString::fromUtf8("Emissão: "))
              << ReportItem::label(kEsquerdaComparativo + 10, 220, QString::fromUtf8("Período: ") + c.periodo)
              << ReportItem::label(kEsquerdaComparativo + 10, 260, c.descricao)
              << ReportItem::line(QPointF(kEsquerdaComparativo, 290), QPointF(kDireitaComparativo, 290))
              << ReportItem::label(kEsquerdaComparativo + 10, 340, QString::fromUtf8("Mês/Ano")).setBold();
    const QString cabecalhos[4] = {QStringLiteral("Pagamentos"), QStringLiteral("Recebimentos"),
                                   QString::fromUtf8("Déficit"), QString::fromUtf8("Superávit")};
    for (int k = 0; k < 4; ++k)
        cab.items << ReportItem::label(kColunasComparativo[k] - kLarguraComparativo, 340, cabecalhos[k])
                         .aligned(ReportItem::Align::Right, kLarguraComparativo)
                         .setBold();
    cab.items << ReportItem::line(QPointF(kEsquerdaComparativo, 360), QPointF(kDireitaComparativo, 360));
    r.pageHeader << cab;

    for (int nivel = 1; nivel <= 2; ++nivel) {
        QList<ReportItem> itens{ReportItem::field(kEsquerdaComparativo + 10, 38, QStringLiteral("CODIGO")).setBold(),
                                ReportItem::field(kEsquerdaComparativo + 10 + kRotuloCentro, 38,
                                                  QStringLiteral("DESCRICAO"))
                                    .setBold()};
        itens << valoresComparativo(38, true);
        r.detail << bandaComparativo(QStringLiteral("N%1").arg(nivel), 50, itens);
    }
    QList<ReportItem> centro{ReportItem::field(kEsquerdaComparativo + 10, 38, QStringLiteral("CODIGO")).setBold(),
                             ReportItem::field(kEsquerdaComparativo + 10 + kRotuloCentro, 38, QStringLiteral("DESCRICAO"))
                                 .setBold()};
    centro << valoresComparativo(38, true);
    r.detail << bandaComparativo(QStringLiteral("C"), 50, centro);
    r.detail << bandaComparativo(QStringLiteral("CN"), 50,
                                 {ReportItem::field(kEsquerdaComparativo + 10, 38, QStringLiteral("DESCRICAO")).setBold()});
    QList<ReportItem> mes{ReportItem::field(kEsquerdaComparativo + 40, 32, QStringLiteral("DESCRICAO"))};
    mes << valoresComparativo(32, false);
    r.detail << bandaComparativo(QStringLiteral("M"), 40, mes);
    QList<ReportItem> rodape{ReportItem::line(QPointF(kColunasComparativo[0] - kLarguraComparativo, 6),
                                              QPointF(kDireitaComparativo, 6)),
                             ReportItem::label(kEsquerdaComparativo + 10, 42, QStringLiteral("Total C. de Custos -->"))
                                 .setBold()};
    rodape << valoresComparativo(42, true);
    r.detail << bandaComparativo(QStringLiteral("R"), 56, rodape);

    QList<ReportItem> total{ReportItem::line(QPointF(kEsquerdaComparativo, 8), QPointF(kDireitaComparativo, 8)),
                            ReportItem::label(kEsquerdaComparativo + 10, 50, QStringLiteral("Total geral ----->")).setBold()};
    const std::optional<Decimal> somas[4] = {d.total.pagamentos, d.total.recebimentos, d.total.deficit,
                                             d.total.superavit};
    for (int k = 0; k < 4; ++k)
        total << ReportItem::label(kColunasComparativo[k] - kLarguraComparativo, 50, valorComparativo(somas[k]))
                     .aligned(ReportItem::Align::Right, kLarguraComparativo)
                     .setBold();
    r.summary << ReportBand(70, total);
    return r;
}

}  // namespace kv::finance::reports
