/*
 * Each function fills a report's filter in code, has the report modules build the document from
 * it, saves that as a PDF in `pasta` and returns the PDF's text through `texto`. The PDF names are
 * fixed, so a second call on the same folder writes to the same path; the text is read back before
 * the function returns, so a string already handed out does not change. The figures come from
 * whatever the database holds at the time of the call.
 */
#include "MonthReports.h"

#include "finance/payables/PayablesReportFilter.h"
#include "finance/payables/PayablesSimplifiedReport.h"
#include "finance/receivables/reports/TfrmRelcReceber1.h"
#include "finance/receivables/reports/TitleListingStatement.h"
#include "sales/BillingDetailFilter.h"
#include "sales/BillingDetailLayouts.h"
#include "sales/BillingDetailStatements.h"
#include "stock/RelatorioSaldoEstoque.h"
#include "support/PdfText.h"
#include "ui/BandedReport.h"
#include "ui/ReportDocument.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kv::scenario {

namespace {

// Pages are joined by a form feed. Only spaces and tabs are squeezed, so line breaks survive and
// an expected row must lie on one line of the PDF's text.
QString texto(const QString& pdf)
{
    return kv::test::pdfPages(pdf).join(QLatin1Char('\f')).replace(QRegularExpression(QStringLiteral("[ \\t]+")),
                                                                   QStringLiteral(" "));
}

}  // namespace

QString billingDetailText(const QString& empresa, const QDate& inicio, const QDate& fim, const QString& pasta)
{
    namespace Regras = sales::BillingDetailRules;
    sales::BillingDetailFilter f;
    f.tipoRel = 1;
    // The filter takes its dates as text, zero-padded and day first: 5 March 2024 goes in as
    // 05/03/2024.
    f.dataInicial = inicio.toString(QStringLiteral("dd/MM/yyyy"));
    f.dataFinal = fim.toString(QStringLiteral("dd/MM/yyyy"));
    // The company picked in the filter's company list, as a user who sees
    // several companies reads one of them.
    f.empresas.linhas = {empresa + QStringLiteral(" - ") + empresa};
    // Called once the type is set and before the query, the layout and the orientation read the
    // filter, so all three work from the same one.
    Regras::aplicarTipo(f);
    const sales::BillingDetailData d = sales::MontarRelatorio(f, empresa);
    std::optional<ui::BandedReport> r = sales::relatorioFaturamento(f, d, {QStringLiteral("ANA"), QString(), {}});
    EXPECT_TRUE(r.has_value());
    // EXPECT_TRUE records the failure but does not stop the function, so this return keeps an
    // empty optional from being dereferenced.
    if (!r)
        return {};
    ui::ReportDocument doc = r->render();
    doc.landscape = sales::paisagem(sales::BillingDetailRequest::layout(f));
    const QString pdf = QDir(pasta).filePath(QStringLiteral("faturamento.pdf"));
    doc.savePdf(pdf);
    return texto(pdf);
}

QString stockBalanceText(const QString& empresa, const QDate& data, const QString& pasta)
{
    stock::FiltroSaldoEstoque f;
    f.data = data;
    f.empresa = empresa;
    const QList<stock::ProdutoSaldoEstoque> p = stock::produtosSaldoEstoque(f, Decimal(1));
    const QString pdf = QDir(pasta).filePath(QStringLiteral("saldo.pdf"));
    ui::ReportStream(stock::relatorioSaldoEstoqueAntigo(f, {}, p, QStringLiteral("ANA"), {})).savePdf(pdf);
    return texto(pdf);
}

QString receivablesPortfolioText(const QString& empresa, const QDate& inicio, const QDate& fim, const QString& pasta)
{
    using namespace finance::receivables;
    TfrmRelcReceber1 r;
    r.coluna = ColunaData::Vencimento;
    r.DataInicial = QDateTime(inicio, QTime(0, 0));
    // The end reaches 23:59 so that a time of day on the last date still falls within the range.
    r.DataFinal = QDateTime(fim, QTime(23, 59));
    r.Filiais = {empresa};
    // With settled titles listed, the grand total exceeds the open one: 3.200,00 settled plus
    // 560,00 open gives the 3.760,00 the month expects.
    r.IncluirPagos = true;
    r.IncluirAtrasados = true;
    r.Detalhado = false;
    r.Agrupar = false;
    r.TotalizarDia = false;
    // The statement is built from `r` itself, so the fields above must be set first.
    r.abrir(montarListagemTitulos(r, false));
    const QString pdf = QDir(pasta).filePath(QStringLiteral("receber.pdf"));
    r.relatorio().savePdf(pdf);
    return texto(pdf);
}

QString payablesPortfolioText(const QString& empresa, const QDate& inicio, const QDate& fim, const QString& pasta)
{
    using namespace finance::payables;
    PayablesReportFilter f;
    f.tipo = PayablesReportFilter::Kind::Simplificado;
    f.inicio = inicio;
    f.fim = fim;
    f.detalhado = false;
    f.porDia = false;
    f.empresas = {empresa};
    PayablesReportHeader c;
    c.empresa = QStringLiteral("KORVANE");
    c.usuario = QStringLiteral("ANA");
    const QString pdf = QDir(pasta).filePath(QStringLiteral("pagar.pdf"));
    PayablesSimplifiedReport::relatorio(PayablesSimplifiedReport::titulos(f), f, c).savePdf(pdf);
    return texto(pdf);
}

}  // namespace kv::scenario
