#include "MonthReports.h"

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
    f.dataInicial = inicio.toString(QStringLiteral("dd/MM/yyyy"));
    f.dataFinal = fim.toString(QStringLiteral("dd/MM/yyyy"));
    Regras::aplicarTipo(f);
    const sales::BillingDetailData d = sales::MontarRelatorio(f, empresa);
    std::optional<ui::BandedReport> r = sales::relatorioFaturamento(f, d, {QStringLiteral("ANA"), QString(), {}});
    EXPECT_TRUE(r.has_value());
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

}  // namespace kv::scenario
