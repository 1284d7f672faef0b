#include "ServiceFixture.h"

#include "support/QStringPrinting.h"

namespace kv::test {
namespace {

using ServiceInvoiceTest = ServiceFixture;

TEST_F(ServiceInvoiceTest, TheSaveWritesTheAmountsTheFooterReads)
{
    const int registro = salvarServico();
    const QVariantMap n = invoicing::primeiraLinha(
        "select NF_VLRIRRF, NF_VLRINSS, NF_VLRISS, NF_VLRCONTSOCIAL, NF_VLRSUBTOTAL, NF_VLRTOTALNF from NOTASAIDA "
        "where NF_REGISTRO = :r",
        {{"r", registro}});
    EXPECT_EQ(invoicing::decimalDe(n.value("NF_VLRIRRF")), dec("15"));
    EXPECT_EQ(invoicing::decimalDe(n.value("NF_VLRISS")), dec("50"));
    EXPECT_EQ(invoicing::decimalDe(n.value("NF_VLRINSS")), dec("0"));
    EXPECT_EQ(invoicing::decimalDe(n.value("NF_VLRCONTSOCIAL")), dec("0"));
    EXPECT_EQ(invoicing::decimalDe(n.value("NF_VLRTOTALNF")), dec("1000"));
    // A service invoice's subtotal is its goods', none.
    EXPECT_TRUE(invoicing::decimalDe(n.value("NF_VLRSUBTOTAL")).isZero());
}

// Layout 1 whole: header 31, two items, the four retention places (CS/COFINS
// /PIS "0,00" as its base is above the subtotal, IRRF above its minimum, an
// empty INSS line, ISS), filler 15 - 6 - 1 = 8, footer 10.
TEST_F(ServiceInvoiceTest, AWholeLayoutOneInvoice)
{
    salvarServico();
    layoutServico(1);
    const QByteArray impresso = imprimirServico();
    EXPECT_EQ(linhasImpressas(impresso).size(), 55);
    compararComGolden(impresso, golden("servico_01"));
}

// The same invoice whole on every other service layout, each against its
// golden file: header, item lines, the retention block of its shape, the
// end of body and the footer.
TEST_F(ServiceInvoiceTest, TheWholeInvoiceOnEveryServiceLayout)
{
    salvarServico();
    for (const int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 19}) {
        const QString caso = QStringLiteral("servico_%1").arg(n, 2, 10, QChar('0'));
        SCOPED_TRACE(caso.toStdString());
        layoutServico(n);
        compararComGolden(imprimirServico(), golden(caso));
    }
}

}  // namespace
}  // namespace kv::test
