/*
 * Checks two steps of invoice printing: how many body lines the stamps take on each layout, and
 * how an item's fiscal classification becomes a short code with a legend. The stamp count is
 * worked out from a record filled in memory. The classification table keeps state: entrarItem
 * builds on the codes and slots left by earlier calls, so the order of the calls is part of what
 * is tested. Only the layout 10 lookups use the database fixture.
 */
#include "PrintFixture.h"

#include "support/QStringPrinting.h"

namespace kv::test {
namespace {

using invoiceprint::ContagemCorpo;
using invoiceprint::RegistroImpressao;
using invoiceprint::TabelaClasseFiscal;

TEST(PrintStampLines, EachLayoutCountsTheRowsItsStampsTake)
{
    // carimbos fills an otherwise empty record, linhas is the expected number of body lines, and
    // extra tells whether the layout's additional line is among them. In the first case that is 2
    // + 1 + 1 = 4.
    struct Caso {
        const char* nome;
        int layout;
        int colunas;
        std::function<void(RegistroImpressao&)> carimbos;
        int linhas;
        bool extra;
    };
    const QList<Caso> casos{
        {"17: two rows of stamp 1 and one of the additional data, and the extra line", 17, 2,
         [](RegistroImpressao& r) {
             r.Carimbo[0][0] = "A";
             r.Carimbo[0][1] = "B";
             r.DadosAdicionais[3] = "D";
         },
         4, true},
        {"17: one group only", 17, 2, [](RegistroImpressao& r) { r.Carimbo[2][4] = "C"; }, 1, false},
        {"27: rows 1-4 of the first group and row 5 of stamp 4", 27, 2,
         [](RegistroImpressao& r) {
             for (int m = 0; m < 4; ++m)
                 r.Carimbo[0][m] = "X";
             r.Carimbo[3][4] = "Y";
         },
         5, false},
        {"27: row 5 of both groups", 27, 2,
         [](RegistroImpressao& r) {
             // Row 5 used in both groups brings the extra line: 1 + 1 + 1 = 3. The case before
             // uses it in one group only and gets none: 4 + 1 = 5.
             r.Carimbo[1][4] = "X";
             r.Carimbo[3][4] = "Y";
         },
         3, true},
        {"23 always five", 23, 2, [](RegistroImpressao&) {}, 5, false},
        {"18 counts a single blank", 18, 2, [](RegistroImpressao& r) { r.Carimbo[0][0] = " "; }, 1, false},
        {"2 does not count a single blank", 2, 2, [](RegistroImpressao& r) { r.Carimbo[0][0] = " "; }, 0, false},
        {"21 counts the additional data only", 21, 2,
         [](RegistroImpressao& r) {
             r.Carimbo[0][0] = "A";
             r.DadosAdicionais[1] = "B";
         },
         1, false},
        {"22 counts both pairs of stamps", 22, 2,
         [](RegistroImpressao& r) {
             // "A" and "B" share a row but belong to different pairs, so they count separately;
             // with "C" on the next row the result is 3.
             r.Carimbo[0][0] = "A";
             r.Carimbo[3][0] = "B";
             r.Carimbo[1][1] = "C";
         },
         3, false},
        {"three columns count stamp 3", 10, 3, [](RegistroImpressao& r) { r.Carimbo[2][0] = "C"; }, 1, false},
        {"two columns do not", 10, 2, [](RegistroImpressao& r) { r.Carimbo[2][0] = "C"; }, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RegistroImpressao r;
        c.carimbos(r);
        ContagemCorpo corpo;
        invoiceprint::ContarLinhasCarimbos(r, c.layout, c.colunas, corpo);
        EXPECT_EQ(corpo.LinhasCarimbos, c.linhas);
        EXPECT_EQ(corpo.CarimboExtra, c.extra);
        EXPECT_EQ(corpo.TemDesconto, c.linhas > 0 ? 1 : 0);
    }
    // Without stamps the discount texts' separator stays as they set it.
    RegistroImpressao vazio;
    ContagemCorpo corpo;
    // Preset to 1 because the loop above starts from a fresh count each time and could not tell a
    // flag left alone from one reset to 0.
    corpo.TemDesconto = 1;
    invoiceprint::ContarLinhasCarimbos(vazio, 1, 2, corpo);
    EXPECT_EQ(corpo.TemDesconto, 1);
}

TEST(PrintFiscalClasses, TheLegendHasOneEntryPerCodeAndTheSlotsTakeNewCodes)
{
    TabelaClasseFiscal t;
    // Codes are cut to three characters, so "0123" and "012" are the same code. The first
    // classification entered for it stays in both legend and slot; 8471.30.99 reaches neither.
    t.entrarItem(1, true, "0123", "8471.30.12");
    t.entrarItem(1, true, "012", "8471.30.99");
    t.entrarItem(1, true, "", "8504.40");
    t.entrarItem(1, true, "", "8504.40");
    EXPECT_EQ(t.LegendaClassFiscal, "(012) 8471.30.12  () 8504.40  ");
    EXPECT_EQ(t.LetraClasse[0], "012");
    EXPECT_EQ(t.ClasseDaLetra[0], "8471.30.12");
    // An empty code equals an empty slot: it takes none.
    EXPECT_EQ(t.LetraClasse[1], "");
    // A product that is gone keeps the previous item's code.
    t.entrarItem(1, false, "999", "X");
    // Empty because the last item entered had no code; "999" is not taken over.
    EXPECT_EQ(t.ItemClassFiscal, "");
    t.entrarItem(1, true, "B", "1234.56.78.90.12.34.5678");
    EXPECT_EQ(t.LetraClasse[1], "B");
    // A slot keeps the first 20 characters of its classification.
    EXPECT_EQ(t.ClasseDaLetra[1], "1234.56.78.90.12.34.");
}

TEST(PrintFiscalClasses, LayoutThirteensPresetSlotsTakeTheirClassesAndLeaveNoRoomForOthers)
{
    TabelaClasseFiscal t;
    const QStringList letras{"E", "F", "G", "H", "I"};
    for (int i = 0; i < 5; ++i)
        t.LetraClasse[i] = letras[i];
    t.entrarItem(13, true, "E", "8471.30.12");
    EXPECT_EQ(t.ClasseDaLetra[0], "8471.30.12");
    // IndiceClasse is one more than the index of the slot found, so slot 0 gives 1.
    EXPECT_EQ(t.IndiceClasse, 1);
    t.entrarItem(13, true, "B", "8504.40");
    // "B" matches none of the five preset letters. The index ends at 6 and slot 5 stays empty, so
    // the code is not stored behind the presets.
    EXPECT_EQ(t.IndiceClasse, 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.LetraClasse[i], letras[i]);
    EXPECT_EQ(t.LetraClasse[5], "");

    // Layout 29 reserves "A" and "B"; 13 only "A".
    TabelaClasseFiscal u;
    u.entrarItem(29, true, "B", "1");
    u.entrarItem(29, true, "A", "2");
    EXPECT_EQ(u.LetraClasse[0], "");
    // The same table goes on: slot 0 is still free after layout 29 refused both letters, and "B"
    // takes it under layout 13.
    u.entrarItem(13, true, "B", "3");
    EXPECT_EQ(u.LetraClasse[0], "B");
}

using PrintFiscalClassesDb = PrintFixture;

TEST_F(PrintFiscalClassesDb, LayoutTenLooksForAReducedClassThenALegendThenAnACode)
{
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CLASSFISCAL, PR_CLASSFISCALR) values "
         "(1, '0002', '3004.90', '07')");
    exec("insert into CLASSIFICACAO_FISCAL (CF_REGISTRO, CF_CODIGO, CF_LEGENDA) values (1, '2106.90', 'L')");
    TabelaClasseFiscal t;
    QStringList codigos;
    // One table serves the whole run, so the numbering carries on: 8471.30 gets A1 and finds it
    // again at the end, 8504.40 gets A2, 3004.90 takes 07 from the product and 2106.90 takes L
    // from the legend.
    for (const char* classe : {"8471.30", "8471.30", "8504.40", "3004.90", "2106.90", "8471.30"}) {
        t.entrarItem(10, true, "", QString::fromLatin1(classe));
        codigos << t.ItemClassFiscal;
    }
    EXPECT_EQ(codigos, (QStringList{"A1", "A1", "A2", "07", "L", "A1"}));
    // A classification typed with a quote is a value, not part of the statement.
    t.entrarItem(10, true, "", "8471' or ''='");
    // The number is 3 because 07 and L used none up.
    EXPECT_EQ(t.ItemClassFiscal, "A3");
}

}  // namespace
}  // namespace kv::test
