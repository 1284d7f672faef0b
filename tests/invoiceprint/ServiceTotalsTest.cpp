/*
 * Checks the lines a service invoice prints between its last item and its footer: the retentions,
 * the discount text, the stamps and the filler. Each test saves through the fixture, picks a
 * layout, prints and compares lines by index, where an index is the sum of the header, item and
 * body lines before it. An observer passed to the print copies out the body line counter, since
 * some printed lines don't advance it.
 */
#include "ServiceFixture.h"

#include "support/QStringPrinting.h"

namespace kv::test {
namespace {

using ServiceTotalsTest = ServiceFixture;

const QByteArray kCondensado("\x0f"), kNormal("\x12");

QByteArray brancos(int n)
{
    return QByteArray(n, ' ');
}

// A retention line: cond blank(p) Text:w Arrow blank(q) Value:>15 norm.
QByteArray retencao(int p, const char* texto, int w, int q, const char* valor)
{
    // The padding never cuts a longer text. With 19, kIss, 35, 55 and "50,00" the line has 1 + 19
    // + 35 + 5 + 55 + 15 + 1 = 131 bytes.
    return kCondensado + brancos(p) + QByteArray(texto).leftJustified(w, ' ') + "---->" + brancos(q) +
           QByteArray(valor).rightJustified(15, ' ') + kNormal;
}

// The trailing space is lost in the padding to w, so layout 17's literal without it gives the same
// bytes.
const char* const kCs = "RETENCAO P/ CS/COFINS/PIS ";
const char* const kIrrf = "RETENCAO REFERENTE AO IRRF";
const char* const kInss = "RETENCAO P/ SEGURIDADE SOCIAL";
const char* const kIss = "RETENCAO P/ ISS ";

// The retention block on the invoice's amounts, base and last item, as
// the lines after the items and the body counter the run ends with.
TEST_F(ServiceTotalsTest, TheRetentionPlacesPerLayoutAndAmount)
{
    const struct {
        const char* caso;
        int layout;
        const char *irrf, *inss, *iss, *cs;
        // Compared with the invoice's subtotal, which is zero for services, not with their
        // 1000,00: base 0 is the equal case and 5000 lies above it.
        int base;
        int ultimoProduto;
        int cabecalho;  // header lines, before the two items
        QList<QByteArray> linhas;
        // Can stay the same while the printed lines change: on layout 1 an IRRF above its minimum
        // adds a line, 55 instead of 54, and the counter still ends at 6. The 54 are 31 + 2 + 3 +
        // (15 - 6 - 1) + 10.
        int linhaCorpo;
        int total;  // lines printed
    } casos[] = {
        {"all zero, base equal to the subtotal", 1, "0", "0", "0", "0", 0, 21, 31, {"", "", ""}, 6, 54},
        {"IRRF equal to its minimum", 1, "10", "0", "50", "0", 5000, 21, 31,
         {retencao(19, kCs, 35, 60, "0,00"), "", retencao(19, kIss, 35, 55, "50,00")}, 6, 54},
        {"IRRF equal to its minimum, pairs", 2, "10", "0", "50", "0", 5000, 21, 37,
         {retencao(26, kCs, 36, 52, "0,00"), retencao(26, kIss, 36, 52, "50,00")}, 5, 61},
        {"CS 0 with the subtotal equal to the base", 1, "15", "0", "50", "0", 0, 21, 31,
         {"", retencao(19, kIrrf, 35, 60, "15,00"), "", retencao(19, kIss, 35, 55, "50,00")}, 6, 55},
        {"INSS above nothing on layout 7", 7, "0", "8", "0", "0", 0, 21, 30,
         {"", retencao(27, kInss, 35, 54, "8,00"), "", ""}, 5, 30 + 2 + 4 + 9 + 15},
        {"layout 17 withheld, subtotal equal to the base", 17, "15", "0", "50", "30", 0, 20, 18,
         {"", retencao(27, kIrrf, 35, 52, "15,00"), "", retencao(27, "RETENCAO P/ CS/COFINS/PIS", 35, 52, "30,00"),
          "", retencao(27, kIss, 35, 52, "50,00")},
         9, 18 + 2 + 6 + 5 + 18},
        {"layout 17 withheld, subtotal below the base", 17, "15", "0", "50", "30", 5000, 20, 18,
         {"", retencao(27, kIrrf, 35, 52, "15,00"), "", retencao(27, kIss, 35, 52, "50,00")}, 7,
         18 + 2 + 4 + 7 + 18},
        {"layout 11 with a negative CS", 11, "15", "0", "50", "-5", 0, 21, 35, {""}, 3, 35 + 2 + 1 + 11 + 18},
        {"layout 15 with nothing to retain", 15, "0", "0", "50", "0", 5000, 21, 19, {"", "\x0f\x12"}, 15,
         19 + 2 + 12 + 1 + 17},
    };
    // The cases share one database, so each saves under its own number, from 1401 on, and prints
    // only that one.
    int numero = 1400;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(QStringLiteral("update CODIGOS set CO_BASEMINIMACOFINS = %1").arg(c.base));
        Servicos s;
        s.numero = ++numero;
        s.irrf = c.irrf;
        s.inss = c.inss;
        s.iss = c.iss;
        s.cs = c.cs;
        s.ultimoProduto = c.ultimoProduto;
        salvarServico(s);
        layoutServico(c.layout);
        int linhaCorpo = 0;
        const QList<QByteArray> l =
            linhasServico(numero, [&](const invoiceprint::EstadoImpressao& e) { linhaCorpo = e.LinhaCorpo; });
        // Layout 15's filler comes before its retention line.
        const int inicio = c.cabecalho + 2 + (c.layout == 15 ? 11 : 0);
        EXPECT_EQ(l.mid(inicio, c.linhas.size()), c.linhas);
        EXPECT_EQ(linhaCorpo, c.linhaCorpo);
        EXPECT_EQ(l.size(), c.total);
    }
}

TEST_F(ServiceTotalsTest, LayoutThirteenPrintsTheIrrfOnlyForAClientThatDiscountsIt)
{
    salvarServico();
    layoutServico(13);
    // Changed after the save, which stored an IRRF of 15,00, so the "0,00" expected below comes
    // from the client's flag at print time.
    exec("update CLIENTES set CL_DESCONTAR_IRRF = 'N' where CFCODIGO = 1");
    const QList<QByteArray> l = linhasServico();
    EXPECT_EQ(l.at(19 + 2 + 11 + 1), kCondensado + brancos(84) + QByteArray("0,00").rightJustified(18, ' '));
}

TEST_F(ServiceTotalsTest, StampsDiscountTextsAndTheFillerCloseTheBody)
{
    Servicos s;
    s.cabecalho = [&] {
        h().setValue("NF_CARIMBO2LINHA1", "PEDIDO 4471");
        h().setValue("NF_VLRDESCITEN", dec("10"));
    };
    salvarServico(s);
    // The 19 blanks come before the condensed byte here, while in a retention line they follow it.
    const QByteArray desconto = brancos(19) + kCondensado + "* Desconto Sobre Mercadoria(s) -> " +
                                QByteArray("10,00").rightJustified(19, ' ') + kNormal;
    // The right-hand stamp alone: the left one's 40 columns stay blank.
    const QByteArray carimbo = kCondensado + brancos(19) + brancos(40) + brancos(5) +
                               QByteArray("PEDIDO 4471").leftJustified(40, ' ');

    layoutServico(1);
    int linhaCorpo = 0;
    QList<QByteArray> l =
        linhasServico(1300, [&](const invoiceprint::EstadoImpressao& e) { linhaCorpo = e.LinhaCorpo; });
    ASSERT_GT(l.size(), 37 + 11);
    // Index 37 is 31 header lines + 2 items + 4 retention lines. The stamp, 11 from the end, is
    // the last line before the 10 of the footer.
    EXPECT_EQ(l.at(37), "");
    EXPECT_EQ(l.at(38), desconto);
    EXPECT_EQ(l.at(l.size() - 11), carimbo);
    EXPECT_EQ(l.size(), 55);  // the separating line, the text and the stamp take filler lines
    EXPECT_EQ(linhaCorpo, 6);

    // A layout without totals or footer still closes its body.
    layoutServico(14);
    l = linhasServico();
    ASSERT_GT(l.size(), 2);
    EXPECT_EQ(l.at(0), "");
    EXPECT_EQ(l.at(1), desconto);
    EXPECT_EQ(l.last(), carimbo);
    // The separating line, the text, filler 15 - 1 stamp - 1 text - 1 - 3 - 1, the stamp.
    EXPECT_EQ(l.size(), 2 + (15 - 1 - 1 - 1 - 3 - 1) + 1);

    // Layout 8 prints them inside its footer, after the carrier lines.
    layoutServico(8);
    l = linhasServico();
    // The footer starts at 21 + 2 + 11 = 34, so the empty line, the discount and the stamp are at
    // 51, 52 and 53, with no filler between the last two.
    const int rodape = 21 + 2 + (15 - 1 - 3);
    ASSERT_GT(l.size(), rodape + 21);
    EXPECT_EQ(l.at(rodape + 17), "");
    EXPECT_EQ(l.at(rodape + 18), desconto);
    EXPECT_EQ(l.at(rodape + 19), carimbo);
    // The literal is split because F is a hex digit: "\x1bF" would be read as one escape.
    EXPECT_EQ(l.at(rodape + 23), "\x1b" "F");
}

}  // namespace
}  // namespace kv::test
