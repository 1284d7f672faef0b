#include "ServiceFixture.h"

#include "support/QStringPrinting.h"

namespace kv::test {
namespace {

using ContinuationTest = ServiceFixture;

// A service invoice goes on by the goods layout number too. Its sheets are
// counted by its services over the service body's lines: two services on a
// one-line service body take two sheets, the sheet line says so.
TEST_F(ContinuationTest, AServiceInvoiceGoesOnWithTheGoodsLayoutsContinuationFooter)
{
    salvarServico();
    layoutServico(1);
    exec("update CODIGOS set CO_ITENSNF_SERVICO = 1, CO_NFSAIDAITENS_LIMITE = 'N'");
    const struct {
        int layoutNota;
        int linhas;
        int folha;  // 0-based line of the sheet line in the footer
    } casos[] = {{10, 34, 18}, {27, 28, 15}, {29, 30, 21}, {31, 26, 16}, {8, 0, -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.layoutNota);
        layout(c.layoutNota);
        int folha = 0;
        QString total;
        const QList<QByteArray> l = linhasServico(1300, [&](const invoiceprint::EstadoImpressao& e) {
            folha = e.FolhaAtual;
            total = e.r.ValorTotalNota;
        });
        // Header 31, item 1, the break's condensed line, the footer, the
        // header again, item 2.
        ASSERT_GT(l.size(), 31 + 2 + c.linhas + 31);
        EXPECT_EQ(l.at(32), "\x0f");
        if (c.folha >= 0) {
            EXPECT_TRUE(l.at(33 + c.folha).startsWith("\x0f")) << l.at(33 + c.folha).toStdString();
            EXPECT_TRUE(l.at(33 + c.folha).endsWith("Folha 1/2 - Continua "))
                << l.at(33 + c.folha).toStdString();
            // Totals masked, carrier and volume boxes blank.
            EXPECT_TRUE(l.mid(33, c.linhas).join().contains("**************"));
            EXPECT_FALSE(l.mid(33, c.linhas).join().contains("1.000,00"));
        }
        EXPECT_EQ(l.mid(33 + c.linhas, 31), l.mid(0, 31));
        EXPECT_EQ(folha, 2);
        EXPECT_EQ(total, "1.000,00");
    }
}

}  // namespace
}  // namespace kv::test
