#include "finance/bank/TfrmRelMovDesp.h"

#include "ui/BandedReport.h"
#include "ui/NumberMask.h"

#include <QVariantMap>

namespace kv::finance::bank {

ui::ReportDocument TfrmRelMovDesp::qrMov(const MovementsByCode::Pedido& pedido,
                                         const QList<MovementsByCode::Linha>& linhas, const QString& empresa,
                                         const QDate& emissao)
{
    MovementsByCode::Pedido p = pedido;
    p.tipo = MovementsByCode::Tipo::Sintetico;
    return relatorio(p, linhas, empresa, emissao);
}

ui::ReportDocument TfrmRelMovDesp::qrMovAnalitico(const MovementsByCode::Pedido& pedido,
                                                  const QList<MovementsByCode::Linha>& linhas,
                                                  const QString& empresa, const QDate& emissao)
{
    MovementsByCode::Pedido p = pedido;
    p.tipo = MovementsByCode::Tipo::Analitico;
    return relatorio(p, linhas, empresa, emissao);
}

ui::ReportDocument TfrmRelMovDesp::relatorio(const MovementsByCode::Pedido& p,
                                             const QList<MovementsByCode::Linha>& linhas,
                                             const QString& empresa, const QDate& emissao)
{
    using ui::ReportBand;
    using ui::ReportItem;
    using Align = ui::ReportItem::Align;
    const bool analitico = p.tipo == MovementsByCode::Tipo::Analitico;
    const QString modelo = analitico ? QStringLiteral("[Analítico]") : QStringLiteral("[Sintético]");
    const QString total = QStringLiteral("R$ ###,###,##0.00");

    ui::BandedReport r;
    r.title = QStringLiteral("DESPESA POR MOVIMENTAÇÃO BANCÁRIA");
    r.date = emissao;
    r.printIfEmpty = true;
    QList<QVariantMap> rows;
    for (const MovementsByCode::Linha& l : linhas)
        rows << QVariantMap{
            {QStringLiteral("DS"), l.codigo},
            {QStringLiteral("DS_DESC1"), l.descricao},
            {QStringLiteral("MB_DOCUMENTO"), l.documento},
            {QStringLiteral("MB_DATALACTO"), l.lancamento.toString(QStringLiteral("dd/MM/yyyy"))},
            {QStringLiteral("MB_HISTORICO"), l.historico},
            {QStringLiteral("MB_VALOR"), QVariant::fromValue(l.valor)},
            {QStringLiteral("GRUPO"), l.codigo.left(3)}};
    r.source = ui::ReportDataSource::fromRows(rows);
    r.totals << ui::ReportTotal{QStringLiteral("valor"), QStringLiteral("MB_VALOR"), {}};
    r.pageHeader << ReportBand(
        230,
        {ReportItem::label(100, 60, QStringLiteral("DESPESA POR MOVIMENTAÇÃO BANCÁRIA")).size(12).setBold(),
         ReportItem::label(1300, 60, modelo).size(10).setBold(),
         ReportItem::sys(1950, 60, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : ")),
         ReportItem::sys(1950, 100, ReportItem::SystemValue::Date, QStringLiteral("Emissão : ")),
         ReportItem::label(100, 110, empresa),
         ReportItem::label(100, 155,
                           QStringLiteral("Período : %1 a %2")
                               .arg(MovementsByCode::inicioDe(p).toString(QStringLiteral("dd/MM/yyyy")),
                                    MovementsByCode::fimDe(p).toString(QStringLiteral("dd/MM/yyyy")))),
         ReportItem::label(100, 200, QStringLiteral("Filtro  : ") + MovementsByCode::textoFiltro(p)),
         ReportItem::line({100, 220}, {2380, 220})});

    // The group of the codes: its three digits followed by ".000", and the
    // description of its first row.
    ui::ReportGroup grupo;
    grupo.name = QStringLiteral("grupo");
    grupo.field = analitico ? QStringLiteral("DS") : QStringLiteral("GRUPO");
    QList<ReportItem> cabecalho{ReportItem::expr(100, 35,
                                                 [](const ui::ReportContext& c) {
                                                     const QString g = c.text(QStringLiteral("DS")).left(3);
                                                     return g.isEmpty() ? QString()
                                                                        : g + QStringLiteral(".000");
                                                 })
                                    .setBold(),
                                ReportItem::field(330, 35, QStringLiteral("DS_DESC1")).setBold()};
    if (analitico) {
        for (const auto& [x, t] : QList<std::pair<double, QString>>{{100, QStringLiteral("Código")},
                                                                    {330, QStringLiteral("Lançamento")},
                                                                    {600, QStringLiteral("Documento")},
                                                                    {900, QStringLiteral("Histórico")}})
            cabecalho << ReportItem::label(x, 80, t);
        cabecalho << ReportItem::label(1900, 80, QStringLiteral("Valor")).aligned(Align::Right, 450);
    } else {
        cabecalho << ReportItem::label(100, 80, QStringLiteral("Código"))
                  << ReportItem::label(330, 80, QStringLiteral("Descrição"))
                  << ReportItem::label(1900, 80, QStringLiteral("Valor")).aligned(Align::Right, 450);
    }
    grupo.header << ReportBand(95, cabecalho);
    grupo.footer << ReportBand(
        50,
        {ReportItem::label(1300, 35, QStringLiteral("Sub Total:")).setBold(),
         ReportItem::total(1900, 35, QStringLiteral("valor"), total).aligned(Align::Right, 450).setBold()});
    r.groups << grupo;
    if (analitico)
        r.detail << ReportBand(40, {ReportItem::field(100, 30, QStringLiteral("DS")),
                                    ReportItem::field(330, 30, QStringLiteral("MB_DATALACTO")),
                                    ReportItem::field(600, 30, QStringLiteral("MB_DOCUMENTO")),
                                    ReportItem::field(900, 30, QStringLiteral("MB_HISTORICO")),
                                    ReportItem::field(1900, 30, QStringLiteral("MB_VALOR"))
                                        .withMask(QStringLiteral("#,##0.00"))
                                        .aligned(Align::Right, 450)});
    else
        r.detail << ReportBand(40, {ReportItem::field(100, 30, QStringLiteral("DS")),
                                    ReportItem::field(330, 30, QStringLiteral("DS_DESC1")),
                                    ReportItem::field(1900, 30, QStringLiteral("MB_VALOR"))
                                        .withMask(QStringLiteral("#,##0.00"))
                                        .aligned(Align::Right, 450)});
    r.summary << ReportBand(
        60,
        {ReportItem::label(1300, 45, QStringLiteral("Total Geral:")).setBold(),
         ReportItem::total(1900, 45, QStringLiteral("valor"), total).aligned(Align::Right, 450).setBold()});
    return r.render();
}

}  // namespace kv::finance::bank
