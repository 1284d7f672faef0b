/*
 * Sets budget against actual amounts for one month and for the stretch from January to it, then
 * prints the comparison. The figures come from running AnnualPlanning::linhas twice with different
 * month ranges; the two results are joined by a key of company and code. Missing amounts stay
 * empty in the lines but count as 0 in differences and totals. The print works on the finished
 * lines and depends on their order by company and group.
 */
#include "finance/reports/BudgetAnalysis.h"

#include "common/StoredPictures.h"
#include "ui/BandedReport.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"

#include <QHash>

namespace kv::finance::reports {

namespace {

// The key must be built with the same detalhe in both runs. The company is part of it because two
// companies may share a code number, and the bar keeps "1" with 12 apart from "11" with 2.
QString chaveAnalise(const LinhaPlanejamento& l, bool detalhe)
{
    return l.empresa + QLatin1Char('|') + QString::number(detalhe ? l.registro : l.cod1);
}

// Stays empty when no month has an amount, so the print shows a blank instead of 0.00. Months
// holding 10, nothing and 5 give 15.
std::optional<Decimal> somaDosMeses(const LinhaPlanejamento& l)
{
    std::optional<Decimal> r;
    for (const auto& m : l.meses)
        if (m)
            r = r.value_or(Decimal()) + *m;
    return r;
}

}  // namespace

std::optional<Decimal> LinhaAnaliseOrcamento::variacao() const
{
    // The namespace must be spelled out: inside the member, the plain name would find this method,
    // which takes no arguments.
    return BudgetAnalysis::variacao(realizadoAc.value_or(Decimal()), orcamentoAc.value_or(Decimal()));
}

namespace BudgetAnalysis {

// Gives the actual as a share of the budget, not the change between them: 150 against 200 is 75. A
// zero or negative amount on either side yields no value, which also keeps the division away from
// 0.
std::optional<Decimal> variacao(const Decimal& realizado, const Decimal& orcado)
{
    if (realizado > Decimal() && orcado > Decimal())
        return (realizado * 100).divided(orcado, 4);
    return std::nullopt;
}

// The choices come by value, so changing the range here does not reach the caller. mesFinal must
// be 1 to 12, since it indexes meses. Only the first run gets progresso, so no progress is
// reported during the second.
QList<LinhaAnaliseOrcamento> linhas(PlanningChoices e, const ProgressoPlanejamento& progresso)
{
    const int mes = e.mesFinal;
    e.mesInicial = 1;
    QHash<QString, int> indice;
    QList<LinhaAnaliseOrcamento> r;
    for (const LinhaPlanejamento& l : AnnualPlanning::linhas(e, progresso)) {
        LinhaAnaliseOrcamento a;
        a.linha = l;
        a.realizadoAc = somaDosMeses(l);
        a.orcamentoAc = l.orcamento;
        // meses is indexed by calendar month, so with mesFinal = 3 this takes element 2, March,
        // while the sum above covers January to March.
        a.realizado = l.meses[mes - 1];
        indice.insert(chaveAnalise(l, e.detalhe), int(r.size()));
        r << a;
    }
    // The month's budget alone.
    e.mesInicial = mes;
    // This run only fills in the month's budget on lines the first run produced. A line without a
    // match here keeps orcamento empty, and one found only here is dropped.
    for (const LinhaPlanejamento& l : AnnualPlanning::linhas(e)) {
        const auto it = indice.constFind(chaveAnalise(l, e.detalhe));
        if (it != indice.constEnd())
            r[*it].orcamento = l.orcamento;
    }
    return r;
}

ui::ReportDocument relatorio(const PlanningChoices& e, const QList<LinhaAnaliseOrcamento>& linhas, const QString& mes,
                             const QString& usuario)
{
    using ui::ReportBand;
    using ui::ReportItem;
    const QString mascara = QStringLiteral("#,###,##0.00");
    const auto valor = [&](const std::optional<Decimal>& v) { return v ? ui::formatNumber(*v, mascara) : QString(); };
    const QStringList campos{QStringLiteral("ORCAMENTO"), QStringLiteral("REALIZADO"), QStringLiteral("DIFERANCA"),
                             QStringLiteral("ORCAMENTOAC"), QStringLiteral("REALIZADOAC"), QStringLiteral("DIFERANCAAC")};
    QList<QVariantMap> rows;
    for (const LinhaAnaliseOrcamento& a : linhas) {
        // The order must follow campos, as the loop below pairs them by index. The two differences
        // always have a value, so they print 0.00 where a missing amount prints blank.
        const std::optional<Decimal> valores[6] = {a.orcamento,   a.realizado,   a.diferenca(),
                                                   a.orcamentoAc, a.realizadoAc, a.diferencaAc()};
        QVariantMap m{{QStringLiteral("CECODEMP"), a.linha.empresa},
                      {QStringLiteral("EMPRESA"), a.linha.razao},
                      {QStringLiteral("GRUPO"), a.linha.empresa + QLatin1Char('|') + QString::number(a.linha.cod1)},
                      {QStringLiteral("DS_DESC"), a.linha.grupo},
                      {QStringLiteral("DS_DESC1"), a.linha.descricao},
                      {QStringLiteral("VARIACAO"), valor(a.variacao())}};
        for (int k = 0; k < 6; ++k) {
            // The T_ text is what the detail line prints; the plain name keeps the number for the
            // totals, with 0 for a missing amount.
            m.insert(QStringLiteral("T_") + campos[k], valor(valores[k]));
            m.insert(campos[k], QVariant::fromValue(valores[k].value_or(Decimal())));
        }
        rows << m;
    }
    QImage logo;
    // Printing goes on without the logo if it cannot be loaded; the null image makes the header
    // skip it.
    try {
        CarregarLogoEmpresa(logo);
    } catch (const std::exception&) {
        logo = QImage();
    }
    ui::BandedReport r;
    r.title = QString::fromUtf8("Orçamento");
    r.pageSize = QSizeF(3300, 2550);
    r.family = QStringLiteral("Liberation Sans");
    r.pointSize = 7;
    r.printIfEmpty = true;
    r.source = ui::ReportDataSource::fromRows(rows);
    for (const QString& c : campos)
        r.totals << ui::ReportTotal{c, c, {}};
    const double x0 = 90, inicio = 1200, largura = 280;
    ReportBand cab(330);
    if (!logo.isNull())
        cab.items << ReportItem::image(QRectF(x0, 10, 220, 160), logo);
    cab.items << ReportItem::label(x0, 90, QString::fromUtf8("Planejamento Orçamentário"))
                     .aligned(ReportItem::Align::Center, 3100)
                     .size(13)
                     .setBold()
              << ReportItem::sys(2850, 50, ReportItem::SystemValue::PageNumber, QString::fromUtf8("Página: "))
              << ReportItem::sys(2850, 95, ReportItem::SystemValue::Date, QStringLiteral("Data: "))
              << ReportItem::label(400, 150, QString::fromUtf8("Exercício: ") + QString::number(e.ano))
              << ReportItem::label(900, 150, QStringLiteral("Modelo: ") +
                                                 (e.pagamento ? QStringLiteral("Pagamento") : QString::fromUtf8("Competência")))
              << ReportItem::label(1500, 150, QString::fromUtf8("Mês: ") + mes)
              << ReportItem::label(2850, 150, QString::fromUtf8("Usuário: ") + usuario)
              << ReportItem::expr(400, 200, [](const ui::ReportContext& c) {
                     return QStringLiteral("Empresa: ") + c.text(QStringLiteral("EMPRESA"));
                 })
              << ReportItem::label(x0, 300, QStringLiteral("CONTAS")).setBold()
              << ReportItem::label(inicio, 250, QString::fromUtf8("MÊS")).setBold()
              << ReportItem::label(inicio + 3 * largura, 250, QStringLiteral("ACUMULADO")).setBold();
    const QStringList cabecas{QString::fromUtf8("ORÇADO"), QStringLiteral("REALIZADO"), QString::fromUtf8("DIFERENÇA"),
                              QString::fromUtf8("ORÇADO"), QStringLiteral("REALIZADO"), QString::fromUtf8("DIFERENÇA"),
                              QString::fromUtf8("VARIAÇAO")};
    // Seven headings: the six amounts of campos, then the variation, which has no total of its own
    // and so is handled apart in the footer and the detail.
    for (int k = 0; k < 7; ++k)
        cab.items << ReportItem::label(inicio + k * largura, 300, cabecas[k]).aligned(ReportItem::Align::Right, largura - 10).setBold();
    cab.items << ReportItem::line(QPointF(x0, 315), QPointF(inicio + 7 * largura, 315));
    r.pageHeader << cab;
    ui::ReportGroup empresa;
    empresa.name = QStringLiteral("empresa");
    empresa.field = QStringLiteral("CECODEMP");
    empresa.newPageBefore = true;
    // The company group is added before the code group, making it the outer level: a new company
    // starts a page, and its code groups break within it.
    r.groups << empresa;
    ui::ReportGroup grupo;
    grupo.name = QStringLiteral("grupo");
    grupo.field = QStringLiteral("GRUPO");
    grupo.header << ReportBand(45, {ReportItem::expr(x0, 35, [](const ui::ReportContext& c) {
                                        return QStringLiteral("Despesa: ") + c.text(QStringLiteral("DS_DESC"));
                                    }).setBold()});
    ReportBand rodape(55, {ReportItem::label(x0, 40, QStringLiteral("Total")).setBold()});
    for (int k = 0; k < 6; ++k)
        rodape.items << ReportItem::total(inicio + k * largura, 40, campos[k], mascara)
                            .aligned(ReportItem::Align::Right, largura - 10)
                            .setBold();
    // The percentage is worked out from the group's sums, as the lines' percentages cannot be
    // added. Lines of 50 against 100 and 300 against 300 show 50 and 100, while the footer gives
    // 350 against 400, 87.5.
    rodape.items << ReportItem::expr(inicio + 6 * largura, 40, [mascara](const ui::ReportContext& c) {
                        const auto v = variacao(c.sum(QStringLiteral("REALIZADOAC")), c.sum(QStringLiteral("ORCAMENTOAC")));
                        return v ? ui::formatNumber(*v, mascara) + QLatin1Char('%') : QString();
                    })
                        .aligned(ReportItem::Align::Right, largura - 10)
                        .setBold();
    grupo.footer << rodape;
    r.groups << grupo;
    ReportBand linha(38, {ReportItem::field(x0 + 20, 28, QStringLiteral("DS_DESC1"))});
    for (int k = 0; k < 6; ++k)
        linha.items << ReportItem::field(inicio + k * largura, 28, QStringLiteral("T_") + campos[k])
                           .aligned(ReportItem::Align::Right, largura - 10);
    linha.items << ReportItem::field(inicio + 6 * largura, 28, QStringLiteral("VARIACAO"))
                       .aligned(ReportItem::Align::Right, largura - 10);
    r.detail << linha;
    return r.render();
}

}  // namespace BudgetAnalysis

}  // namespace kv::finance::reports
