/*
 * Checks how a printed goods invoice ends, layout by layout: filler, discount lines, credit
 * sentence, title lines and footer boxes. A test chooses a layout, saves an invoice, prints it and
 * splits the preview into lines. Line positions are zero-based and counted either from the top
 * through the header's length or from the end through the footer's, so a change to a layout's
 * header, body or footer length moves the expected indices. Print runs are selected by invoice
 * number, so invoices saved in the same test get different numbers.
 */
#include "GoodsFixture.h"

#include "support/QStringPrinting.h"

namespace kv::test {
namespace {

using GoodsEndTest = GoodsFixture;


TEST_F(GoodsEndTest, TheFillerBringsTheBodyToItsLinesAndIsNeverNegative)
{
    layout(1);
    // Prints just the number it has saved, so earlier invoices of the test add no lines to the
    // result. The two discounts are set together because each brings a text of its own.
    const auto nota = [&](int numero, int itens, bool descontos) {
        novaNota();
        h().setValue("NF_NUMERO", numero);
        for (int i = 0; i < itens; ++i)
            adicionarItem({});
        if (descontos) {
            h().setValue("NF_VLRDESCITEN", dec("1"));
            h().setValue("NF_VLRICMSZONA", dec("2"));
        }
        gravar();
        return linhasImpressas(previa(imprimir(numero, numero).destino));
    };
    // Header 29, body 20, footer 29.
    EXPECT_EQ(nota(1, 1, false).size(), 29 + 20 + 29);
    // Twenty items fill the body without filler, so the sheet is as long as that of the one-item
    // invoice, where 19 body lines are filler.
    EXPECT_EQ(nota(2, 20, false).size(), 29 + 20 + 29);
    // A full sheet that may not continue: the separator and the two texts, no filler.
    exec("update CODIGOS set CO_NFSAIDAITENS_LIMITE = 'S'");
    const QList<QByteArray> cheia = nota(3, 20, true);
    // Items and discount lines need 23 lines of a body of 20. The shortfall of 3 counts as no
    // filler and the footer moves down, giving 81 lines instead of 78.
    EXPECT_EQ(cheia.size(), 29 + 20 + 3 + 29);
    // Index 49 holds the separator, so the first discount text is at 50.
    EXPECT_TRUE(cheia.at(29 + 20 + 1).contains("Desconto Sobre Mercadoria"));
}

TEST_F(GoodsEndTest, LayoutTwoPrintsTheInvoicesDiscountAsAnItem)
{
    layout(2);
    novaNota();
    h().setValue("NF_NUMERO", 1);
    adicionarItem({});
    h().setValue("NF_VLRDESCNOTA", dec("15"));
    gravar();
    const QList<QByteArray> l = linhasImpressas(previa(imprimir(1, 1).destino));
    // Header 18, the item, the pseudo-item, filler, footer.
    const QByteArray esperado = "\x0f" + QByteArray(4 + 6 + 3, ' ') + QByteArray("DESCONTO.......").leftJustified(40) +
                                QByteArray(26 + 3 + 3 + 3 + 5 + 3 + 8 + 6 + 3 + 11 + 1, ' ') + QByteArray("15,00").rightJustified(14) +
                                QByteArray(1 + 5 + 1, ' ') + "\x12";
    // Index 18 is the item, so the discount follows at 19, its text 13 columns in and its value
    // right-aligned in 14 columns. The control bytes at both ends switch condensed print on and
    // off and take no column.
    EXPECT_EQ(l.at(19), esperado);
    // The discount counts as a body line: item, discount and 18 lines of filler make the 20.
    EXPECT_EQ(l.size(), 18 + 20 + 26);
}

TEST_F(GoodsEndTest, LayoutTwentySevenWritesTheSimplesCreditSentenceWithARate)
{
    layout(27);
    novaNota();
    h().setValue("NF_NUMERO", 1);
    // The test sets no tax itself, so both figures of the sentence come from the fixture's
    // defaults; 18,00 is 18 % of 100,00.
    adicionarItem({});
    gravar();
    const QList<QByteArray> l = linhasImpressas(previa(imprimir(1, 1).destino));
    // The last line of the body, just before the footer's 27 lines.
    EXPECT_EQ(l.at(l.size() - 28),
              "\x0f\"Permite o aproveitamento do Credito de ICMS no Valor de R$ 18,00; correspondente a aliq. de "
              "18,00%, nos termos do art. 23 da LC 123/06\".");
}

TEST_F(GoodsEndTest, TheFootersOwnDuplicataLinesTakeTheEarliestTitles)
{
    // Items of 600,00 and 400,00 split into five titles give 200,00 each, and one title more than
    // the footer has lines for.
    salvarNota(2, 5);
    layout(17);
    const QList<QByteArray> l = linhasImpressas(previa(imprimir(1234, 1234).destino));
    QList<int> numeros;
    // Index of the footer's first line; the footer of layout 17 has 33 lines.
    const int rodape = l.size() - 33;
    // The 12 characters from column 35 are the title's number, such as 000001234/01, and the part
    // after the slash is the instalment, here 1. The fifth title is left out.
    for (int i = 0; i < 4; ++i)
        numeros << QString::fromLatin1(l.at(rodape + 18 + i).mid(35, 12)).section('/', 1).toInt();
    EXPECT_EQ(numeros, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(l.at(rodape + 18), QByteArray(35, ' ') + "000001234/01 10/10/2024 " + QByteArray("200,00").rightJustified(12));

    salvarNota(2, 2, 1300);
    const QList<QByteArray> dois = linhasImpressas(previa(imprimir(1300, 1300).destino));
    const int r2 = dois.size() - 33;
    EXPECT_TRUE(dois.at(r2 + 19).contains("000001300/02"));
    // With two titles the other two lines are still printed, but empty, so the boxes below them
    // keep their places.
    EXPECT_EQ(dois.at(r2 + 20), QByteArray());
    EXPECT_EQ(dois.at(r2 + 21), QByteArray());
}

TEST_F(GoodsEndTest, LayoutsThreeAndFiveKeepTheConditionsAccentsAndLayoutFourLeavesAZeroOrderOut)
{
    // n is both the layout and the invoice number, which keeps the two invoices apart.
    for (const int n : {3, 5}) {
        SCOPED_TRACE(n);
        layout(n);
        novaNota();
        h().setValue("NF_NUMERO", n);
        h().setValue("NF_CONDICAO", QString::fromUtf8("à vista"));
        h().setValue("NF_NUMEROPEDIDO", QString::fromUtf8("PEDÍDO"));
        adicionarItem({});
        gravar();
        const QByteArray impresso = previa(imprimir(n, n).destino);
        // The byte e0 is "à" in Latin-1: the condition keeps its accent while the order number on
        // the same line loses the one of "PEDÍDO".
        EXPECT_TRUE(impresso.contains("Prazo: \xe0 vista     Pedido: PEDIDO\x12")) << n;
        // Every tax box shows a value.
        EXPECT_TRUE(impresso.contains(QByteArray("0.00").rightJustified(12) + QByteArray(4, ' ')));
    }
    layout(4);
    novaNota();
    h().setValue("NF_NUMERO", 4);
    // The order is the text "0", not an unset value, and must still print as no order.
    h().setValue("NF_NUMEROPEDIDO", "0");
    adicionarItem({});
    gravar();
    const QList<QByteArray> l = linhasImpressas(previa(imprimir(4, 4).destino));
    const int rodape = l.size() - 31;
    EXPECT_EQ(l.at(rodape + 13), QByteArray(62, ' '));  // no sales order: its number's line holds blanks
    EXPECT_EQ(l.at(rodape + 16), QByteArray());         // the order "0" is left out
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

using GoodsEndCases = GoodsFixture;

TEST_F(GoodsEndCases, LayoutTwentyTwoWithoutStampsOrDiscountsCountsOneLineMore)
{
    layout(22);
    novaNota();
    h().setValue("NF_NUMERO", 1);
    adicionarItem({});
    gravar();
    // Header 25, the item, F = 20 - (1 + 1) - 0 - 0 + 1 = 19 empty lines, footer 33.
    const QList<QByteArray> l = linhasImpressas(previa(imprimir(1, 1).destino));
    // The + 1 in F gives back the line counted too many, so item and filler still make a body of
    // 20 and the sheet has 78 lines.
    EXPECT_EQ(l.size(), 25 + 1 + 19 + 33);
}

TEST_F(GoodsEndCases, LayoutEighteenWithoutStampsKeepsOneLineAndEndsWithAnEmptyOne)
{
    layout(18);
    novaNota();
    h().setValue("NF_NUMERO", 1);
    adicionarItem({});
    gravar();
    // Header 27, the item, F = 20 - 1 - 0 - 1 + 1 = 19, the closing empty line, footer 20.
    const QList<QByteArray> l = linhasImpressas(previa(imprimir(1, 1).destino));
    // Item, filler and closing line make 21 here, one more than the body's 20, so the sheet has 68
    // lines.
    EXPECT_EQ(l.size(), 27 + 1 + 19 + 1 + 20);
}

TEST_F(GoodsEndCases, LayoutEighteensDescriptionsPastTheBodyPrintWithoutFillOrStamp)
{
    layout(18);
    // The sheet may not continue with this setting, so the lines past the body's 20 are printed on
    // the same sheet.
    exec("update CODIGOS set CO_NFSAIDAITENS_LIMITE = 'S'");
    novaNota();
    h().setValue("NF_NUMERO", 1);
    adicionarItem({}, [](db::DataSet& it) {
        it.setValue("PR_REGISTRO", 10);
        it.setValue("PR_IMPDESCTEC", "S");
    });
    gravar();
    // The rows carry the saved invoice's key, which is why they are inserted after gravar().
    // Thirty of them are ten more than the body holds.
    for (int i = 1; i <= 30; ++i)
        exec(QStringLiteral("insert into NFSPRDDESCRICAO (PR_REGISTRO, NF_REGISTRO, IT_NUMERO, PD_DESCRICAO) "
                            "values (10, %1, 1, 'DESCRICAO %2')")
                 .arg(dm->registroNota())
                 .arg(i, 2, 10, QChar('0')));
    int linhaCorpo = 0;
    // The callback copies the body line counter out of the print state, since the printed bytes do
    // not show it.
    const QList<QByteArray> l = linhasImpressas(previa(imprimir(1, 1, 0, 2, "M", [&](const invoiceprint::EstadoImpressao& e) {
        linhaCorpo = e.LinhaCorpo;
    }).destino));
    // The item line (DESCRICAO 01 as its text), 29 descriptions at indices 1 to 29, none filled.
    EXPECT_TRUE(l.at(27).contains("DESCRICAO 01"));
    // The item line is at index 27, so description 30 is at 27 + 29 = 56. Nothing stands between
    // the two control bytes at its end, where a stamp's text would go.
    EXPECT_EQ(l.at(27 + 29), QByteArray(6, ' ') + QByteArray("DESCRICAO 30").leftJustified(50) + QByteArray(10, ' ') +
                                 "\x0f\x12");
    // Advanced by 8 after index 29, then the run's own 1.
    EXPECT_EQ(linhaCorpo, 30 + 8 + 1);
}

TEST_F(GoodsEndCases, LayoutsTwentyEightAndTwentyNinePrintSixAndFourTitles)
{
    // Seven titles, due on the 10th of each month from October 2024 to April 2025, are more than
    // either layout prints.
    salvarNota(2, 7);
    for (const auto& [n, quantos] : {std::pair{28, 6}, std::pair{29, 4}}) {
        SCOPED_TRACE(n);
        layout(n);
        // Both passes print the same saved invoice, so its status is set back before each run.
        desmarcar();
        const QByteArray impresso = previa(imprimir(1234, 1234).destino);
        // The footer's cells hold the value and the due date; the header has no due dates on 28.
        int vencimentos = 0;
        // A due date counts once however often it is printed, so a date repeated elsewhere on the
        // sheet does not raise the count. One of the seven is missing on layout 28 and three on
        // 29.
        for (int m = 0; m < 7; ++m)
            vencimentos += impresso.count(QDate(2024, 10, 10).addMonths(m).toString("dd/MM/yyyy").toLatin1()) > 0 ? 1 : 0;
        EXPECT_EQ(vencimentos, quantos);
    }
}

}  // namespace
}  // namespace kv::test
