#include "ServiceFixture.h"

#include "support/QStringPrinting.h"

namespace kv::test {
namespace {

using ContinuationTest = ServiceFixture;

// A service invoice goes on with the service form's own continuation,
// whatever the goods layout number: the first sheet closed by the sheet
// line "Folha 1/2 - Continua " on its last line, after empty lines, with no
// goods footer's masked totals; the second starting with the header again.
TEST_F(ContinuationTest, AServiceInvoiceGoesOnWithTheServiceFormsContinuationWhateverTheGoodsLayout)
{
    salvarServico();
    layoutServico(1);
    exec("update CODIGOS set CO_ITENSNF_SERVICO = 1, CO_NFSAIDAITENS_LIMITE = 'N'");
    QList<QByteArray> primeira;
    for (const int layoutNota : {10, 27, 29, 31, 8}) {
        SCOPED_TRACE(layoutNota);
        layout(layoutNota);
        int sheet = 0;
        QString total;
        const QList<QByteArray> l = linhasServico(1300, [&](const invoiceprint::EstadoImpressao& e) {
            sheet = e.FolhaAtual;
            total = e.r.ValorTotalNota;
        });
        // Header 31, item 1, the break's condensed line, empty lines, the
        // sheet line on the sheet's last line, the header again.
        const int folha = int(l.indexOf("\x0f"
                                        "Folha 1/2 - Continua ")) +
                          1;
        ASSERT_GT(folha, 34);
        ASSERT_GT(l.size(), folha + 31);
        EXPECT_EQ(l.at(32), "\x0f");
        for (int i = 33; i < folha - 1; ++i)
            EXPECT_EQ(l.at(i), "") << "line " << i + 1;
        EXPECT_EQ(l.mid(folha, 31), l.mid(0, 31));
        EXPECT_EQ(sheet, 2);
        EXPECT_EQ(total, "1.000,00");
        if (primeira.isEmpty())
            primeira = l;
        EXPECT_EQ(l, primeira);
    }
}

// A service form whose last sheet ends in a form feed (layouts 3 and 9)
// ends each sheet it continues from with one too: the sheet line just
// before it, and the next sheet's header right after.
TEST_F(ContinuationTest, AServiceFormEndingInAFormFeedEndsEachContinuedSheetWithOne)
{
    salvarServico();
    exec("update CODIGOS set CO_ITENSNF_SERVICO = 1, CO_NFSAIDAITENS_LIMITE = 'N'");
    for (const int n : {3, 9}) {
        SCOPED_TRACE(n);
        layoutServico(n);
        const QList<QByteArray> l = linhasServico(1300);
        const int folha = int(l.indexOf("\x0f"
                                        "Folha 1/2 - Continua ")) +
                          1;
        ASSERT_GT(folha, 0);
        EXPECT_EQ(l.at(folha), "\x0c");
        EXPECT_EQ(l.last(), "\x0c");
        EXPECT_EQ(l.mid(folha + 1, 10), l.mid(0, 10));
    }
}

}  // namespace
}  // namespace kv::test
