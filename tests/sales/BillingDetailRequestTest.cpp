/*
 * Covers the way from a filled filter to a printed billing report: verificar returns the refusal
 * text or nothing, layout and descricao derive the report's shape and heading from the same
 * filter, and relatorioFaturamento builds the report from rows held in memory. The last test goes
 * on to a PDF and reads its text back, so it needs the pdftotext program on the machine.
 */
#include "sales/BillingDetailLayouts.h"
#include "support/TestEnvironment.h"
#include "ui/ReportDocument.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using sales::BillingDetailFilter;
namespace Pedido = sales::BillingDetailRequest;

class BillingDetailRequestTest : public IsolatedTest {};

TEST_F(BillingDetailRequestTest, TheRequestRefusesAMissingDirectionOrPeriod)
{
    struct Caso {
        bool saidas, entradas;
        const char *inicio, *fim;
        const char* mensagem;
    };
    // Each refused row has a single fault, so the table does not fix which check comes first. A
    // blank date asks for the period while an impossible one is called invalid, and a period of
    // one day is accepted. A null message marks the accepted case.
    const Caso casos[] = {
        {false, false, "01/09/2024", "30/09/2024", "Informe se Entrada ou Saída de notas!"},
        {true, false, "  /  /    ", "30/09/2024", "Informe o período de pesquisa!"},
        {true, false, "01/09/2024", "31/08/2024", "A data final deve ser maior ou igual a data inicial!"},
        {true, false, "01/09/2024", "31/02/2024", "Data Inválida."},
        {true, true, "01/09/2024", "01/09/2024", nullptr},
    };
    for (const Caso& c : casos) {
        BillingDetailFilter f;
        f.saidas = c.saidas;
        f.entradas = c.entradas;
        f.dataInicial = QString::fromLatin1(c.inicio);
        f.dataFinal = QString::fromLatin1(c.fim);
        const std::optional<QString> m = Pedido::verificar(f);
        if (c.mensagem)
            EXPECT_EQ(m.value_or(QString()), QString::fromUtf8(c.mensagem));
        else
            EXPECT_FALSE(m.has_value()) << m->toStdString();
    }
}

TEST_F(BillingDetailRequestTest, TheDescriptionsFollowTheTypeGroupingAndDirection)
{
    BillingDetailFilter f;
    f.tipoRel = 0;
    f.ordem = 1;
    f.uf.marcada = true;
    EXPECT_EQ(Pedido::layout(f), sales::LayoutFaturamento::SinteticoAgrupado);
    EXPECT_EQ(Pedido::descricao(f, {}), "Saídas - Sintético  - Descrição");
    // Starts from a fresh filter so that the UF grouping and order set above do not leak into this
    // description.
    f = BillingDetailFilter();
    f.tipoRel = 3;
    f.saidas = false;
    f.entradas = true;
    EXPECT_EQ(Pedido::descricao(f, {}), "Resumo de Impostos - Entradas ");
    f.tipoRel = -1;
    EXPECT_EQ(Pedido::layout(f), sales::LayoutFaturamento::Nenhum);
    // A type of -1 has no layout, so the result is empty and must be tested before it is
    // dereferenced.
    EXPECT_FALSE(sales::relatorioFaturamento(f, {}, {}).has_value());
    EXPECT_EQ(Pedido::totalPor("Operação"), " TOTAL POR OPERAÇÃO: ");
    EXPECT_EQ(Pedido::totalPor("Cliente"), " TOTAL POR CLIENTE: ");
}

TEST_F(BillingDetailRequestTest, TheItemsLayoutPrintsDocumentsByLength)
{
    EXPECT_EQ(sales::documentoImpresso("12345678909"), "123.456.789-09");
    EXPECT_EQ(sales::documentoImpresso("12345678000190"), "12.345.678/0001-90");
    // Only 11 and 14 digits have a mask; the 10 digits here print as nothing rather than
    // unformatted.
    EXPECT_EQ(sales::documentoImpresso("1234567890"), "");
}

TEST_F(BillingDetailRequestTest, TheItemsLayoutRoundsEachRowsTotalToCentsBeforeAddingIt)
{
    BillingDetailFilter f;
    f.tipoRel = 2;
    f.dataInicial = "01/09/2024";
    f.dataFinal = "30/09/2024";
    // Two rows of 1.006 each: rounded first they give 1.01 + 1.01 = 2.02, while added first they
    // give 2.012, printed as 2.01. The two final checks tell these apart.
    sales::BillingDetailData d;
    for (int i = 0; i < 2; ++i)
        d.linhas << QVariantMap{{"CECODEMP", "0001"}, {"EM_RAZAO", "MATRIZ"}, {"NF_NUMERO", 9},
                                {"IT_DESCRICAO", "ARRUELA"}, {"IT_VLRTOTAL", QVariant::fromValue(Decimal::fromString("1.006"))}};
    ui::BandedReport r = *sales::relatorioFaturamento(f, d, {"ANA", "", {}});
    const QString pdf = home() + "/itens.pdf";
    r.render().savePdf(pdf);
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished());
    // The -layout option pads columns with blanks, so runs of them are squeezed to one before
    // matching.
    const QString t = QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression("[ \\t]+"), " ");
    EXPECT_TRUE(t.contains(QRegularExpression("Total por NF: .* 2,02"))) << t.toStdString();
    EXPECT_FALSE(t.contains("2,01")) << t.toStdString();
}

}  // namespace
}  // namespace kv::test
