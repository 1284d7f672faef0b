/*
 * Lays out and prints the cash flow: a page header, a ruled band per day and a totals band, placed
 * by fixed coordinates. cabecalhoFluxoAtual fills in company, user and logo and leaves period,
 * order, status and opening balance to its caller. imprimirFluxoDeCaixa then runs the database
 * procedure, reads back the rows stored under the run code and passes both to
 * relatorioFluxoDeCaixa. Titles, day fields and totals take their positions from one column table,
 * so their lists must keep the same order.
 */
#include "finance/reports/CashFlowReport.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/StoredPictures.h"
#include "db/DataSet.h"
#include "ui/NumberMask.h"
#include "ui/ReportDataSource.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

namespace kv::finance::reports {

namespace {

using ui::ReportBand;
using ui::ReportItem;

const QString kMascaraFluxo = QStringLiteral("#,###,##0.00");
// Edges of the ruled area; with a page 2550 wide they leave 100 free on both sides.
constexpr double kEsquerdaFluxo = 100;
constexpr double kDireitaFluxo = 2450;
// Width of an amount's box, measured back from the column's right end: column 0 spans 710 to 1000,
// column 5 spans 2150 to 2440.
constexpr double kLarguraValorFluxo = 290;
// The right ends of the six amount columns.
constexpr double kColunasFluxo[6] = {1000, 1300, 1600, 1900, 2150, 2440};

// `coluna` indexes kColunasFluxo from 0 to 5 and is not range-checked here.
ReportItem valorFluxo(int coluna, double y, const QString& texto)
{
    return ReportItem::label(kColunasFluxo[coluna] - kLarguraValorFluxo, y, texto)
        .aligned(ReportItem::Align::Right, kLarguraValorFluxo);
}

}  // namespace

CashFlowPrintHeader cabecalhoFluxoAtual()
{
    CashFlowPrintHeader c;
    const ConfiguracaoEmpresa& config = configuracaoEmpresa();
    // Trimming serves the test alone: a title of blanks falls back to the legal name, any other is
    // printed with its spaces.
    c.empresa = config.tituloRelatorio.trimmed().isEmpty() ? config.EM_RAZAO : config.tituloRelatorio;
    // A user record that fails to load leaves the name empty instead of stopping the print.
    try {
        users::TDadosUsuario& dados = users::loggedUser().dados();
        dados.Carregar();
        c.usuario = dados.Nome;
    } catch (const std::exception&) {
    }
    try {
        CarregarLogoEmpresa(c.logo);
    } catch (const std::exception&) {
        // The loader writes straight into c.logo, so a failure half-way is reset to a null image,
        // which the layout tests before placing it.
        c.logo = QImage();
    }
    return c;
}

ui::BandedReport relatorioFluxoDeCaixa(std::shared_ptr<ui::ReportDataSource> dias,
                                       const CashFlowPrintHeader& c)
{
    ui::BandedReport r;
    r.title = QStringLiteral("FLUXO DE CAIXA");
    // Letter is 8.5 by 11 inches, so these are 300 units to the inch, the scale of the coordinates
    // below.
    r.pageSize = QSizeF(2550, 3300);  // Letter
    r.family = QStringLiteral("Liberation Sans");
    r.pointSize = 8;
    r.printIfEmpty = true;
    r.source = std::move(dias);

    ReportBand cab(470);
    cab.items << ReportItem::rect(QRectF(kEsquerdaFluxo, 0, kDireitaFluxo - kEsquerdaFluxo, 260));
    if (!c.logo.isNull())
        cab.items << ReportItem::image(QRectF(kEsquerdaFluxo + 10, 10, 240, 240), c.logo);
    cab.items << ReportItem::label(400, 70, c.empresa).size(10).setBold()
              << ReportItem::label(kEsquerdaFluxo, 160, QStringLiteral("FLUXO DE CAIXA"))
                     .aligned(ReportItem::Align::Center, kDireitaFluxo - kEsquerdaFluxo)
                     .size(12)
                     .setBold()
              << ReportItem::sys(2050, 70, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : "))
              << ReportItem::sys(2050, 120, ReportItem::SystemValue::Date, QString::fromUtf8("Emissão : "))
              << ReportItem::label(400, 230, QStringLiteral("Usuário   : ") + c.usuario)
              << ReportItem::label(1000, 230,
                                   QString::fromUtf8("Período : ") + c.inicial + QString::fromUtf8(" à ") +
                                       c.final)
              << ReportItem::label(
                     1560, 230, QStringLiteral("Ordem  : ") + c.ordem + QStringLiteral(" - ") + c.situacao);
    const double yTitulos = 340;
    cab.items << ReportItem::label(kEsquerdaFluxo + 10, yTitulos, QStringLiteral("Data")).setBold()
              << ReportItem::label(330, yTitulos, QStringLiteral("Dia")).setBold();
    // Same order as kColunasFluxo and as the field names of the day band; moving one entry means
    // moving it in all three.
    const QStringList titulos{QStringLiteral("A Receber"), QStringLiteral("Prev. a Receber"),
                              QStringLiteral("A Pagar"),   QStringLiteral("Prev. a Pagar"),
                              QStringLiteral("SubTotal"),  QStringLiteral("Saldo")};
    for (int i = 0; i < 6; ++i)
        cab.items << valorFluxo(i, yTitulos, titulos[i]).setBold();
    // The opening balance goes in column 5, above the running balances that continue from it.
    cab.items << ReportItem::line(QPointF(kEsquerdaFluxo, yTitulos + 20),
                                  QPointF(kDireitaFluxo, yTitulos + 20))
              << ReportItem::label(kEsquerdaFluxo + 10, 420, c.legendaSaldo)
              << valorFluxo(5, 420, ui::formatNumber(c.saldoInicial, kMascaraFluxo));
    r.pageHeader << cab;

    ReportBand dia(50);
    dia.items << ReportItem::rect(QRectF(kEsquerdaFluxo, 0, kDireitaFluxo - kEsquerdaFluxo, 50))
              << ReportItem::field(kEsquerdaFluxo + 10, 37, QStringLiteral("DATA"))
              << ReportItem::field(330, 37, QStringLiteral("DIADASEMANA"));
    const QStringList campos{QStringLiteral("VALOR_RECEBER"), QStringLiteral("PREVISAO_RECEBER"),
                             QStringLiteral("VALOR_PAGAR"),   QStringLiteral("PREVISAO_PAGAR"),
                             QStringLiteral("SUBTOTAL"),      QStringLiteral("SALDO")};
    for (int i = 0; i < 6; ++i)
        dia.items << ReportItem::field(kColunasFluxo[i] - kLarguraValorFluxo, 37, campos[i])
                         .withMask(kMascaraFluxo)
                         .aligned(ReportItem::Align::Right, kLarguraValorFluxo);
    r.detail << dia;

    ReportBand totais(90);
    // Five values for six columns, in column order.
    const Decimal valores[5] = {c.totais.receber, c.totais.previsaoReceber, c.totais.pagar,
                                c.totais.previsaoPagar, c.totais.subtotal};
    totais.items << ReportItem::label(kEsquerdaFluxo + 10, 60, QStringLiteral("TOTAIS")).setBold();
    for (int i = 0; i < 5; ++i)
        totais.items << valorFluxo(i, 60, ui::formatNumber(valores[i], kMascaraFluxo)).setBold();
    r.summary << totais;
    return r;
}

std::optional<ui::ReportDocument> imprimirFluxoDeCaixa(const CashFlowFilter& filtro,
                                                       const QString& codigoExecucao,
                                                       CashFlowPrintHeader cabecalho)
{
    // The run comes first because it writes the rows that linhas reads under the same code. Totals
    // already in `cabecalho` are overwritten. Its saldoInicial is printed as given, while the
    // running balance starts from the filter's, so both need the same amount.
    cabecalho.totais = CashFlowRun::executar(filtro, codigoExecucao);
    auto dias = CashFlowRun::linhas(codigoExecucao);
    if (dias->isEmpty())
        return std::nullopt;
    // Rendering finishes within this statement, while `dias` still owns the data set behind the
    // source.
    return relatorioFluxoDeCaixa(ui::ReportDataSource::fromDataSet(*dias), cabecalho).render();
}

}  // namespace kv::finance::reports
