#include "CombinedFixture.h"
#include "LinhaImpressa.h"

#include "invoiceprint/CabecalhoConsolidada.h"
#include "invoiceprint/ItemConsolidada.h"
#include "platform/ConversionError.h"
#include "support/QStringPrinting.h"

namespace kv::test {
namespace {

using CombinedHeaderTest = CombinedFixture;
using namespace impresso;

// Lines of each combined header.
int linhasDoCabecalho(int layout)
{
    switch (layout) {
    case 8:
    case 14:
    case 25:
        return layout == 8 ? 18 : 20;
    case 10:
        return 20;
    case 15:
    case 19:
        return 22;
    case 20:
        return 21;
    case 23:
        return 26;
    default:
        return 0;
    }
}

TEST(CombinedQuantities, TheIntegerPartOfAQuantityReadWithTheDecimalComma)
{
    const struct {
        const char* texto;
        bool semPontos;
        const char* inteira;
    } casos[] = {{"1234,56", false, "1234"}, {"1234,99", false, "1234"}, {"-2,50", false, "-2"},
                 {"-0,50", false, "0"},      {"12", false, "12"},        {"1.234,56", true, "1234"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(invoiceprint::QuantidadeInteira(c.texto, c.semPontos), c.inteira);
    }
    // A point left in makes it no number, as a thousands separator is
    // read nowhere but where it is removed.
    EXPECT_THROW(invoiceprint::QuantidadeInteira("1.234,56", false), ConversionError);
    EXPECT_THROW(invoiceprint::QuantidadeInteira("", false), ConversionError);
}

TEST(CombinedQuantities, RemovingACharacter)
{
    EXPECT_EQ(invoiceprint::RetirarCaractere("1.234.567,8", "."), "1234567,8");
    EXPECT_EQ(invoiceprint::RetirarCaractere("1.234", ""), "1.234");
    EXPECT_EQ(invoiceprint::RetirarCaractere("1.234", ".2"), "1.234");
}

// The mark's "X" by the CFOP's first character: exits from 5, entries to
// 3; a 4 is an entry on 8 only; an empty code an exit on 23 only.
TEST_F(CombinedHeaderTest, TheMarkFollowsTheNaturesFirstCharacter)
{
    salvarConsolidada();
    const struct {
        int layout, linha, saida, entrada;  // the mark's line and the blanks before it
        int antes;                          // characters before those blanks
    } marcas[] = {{8, 3, 85, 104, 1},  {10, 2, 109, 122, 1}, {14, 3, 85, 102, 1}, {15, 3, 90, 109, 1},
                  {19, 3, 89, 106, 1}, {20, 2, 90, 98, 0},   {23, 2, 85, 97, 1},  {25, 3, 85, 102, 1}};
    for (const auto& m : marcas) {
        layout(m.layout);
        for (const char* codigo : {"5102", "6102", "7102", "1102", "2102", "3102", "4202", ""}) {
            SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(m.layout).arg(codigo).toStdString());
            exec(QStringLiteral("update NATUREZAOPE set NO_CODIGO = '%1' where NO_REGISTRO = 2").arg(codigo));
            const QChar c = QString::fromLatin1(codigo).isEmpty() ? QChar() : QChar(codigo[0]);
            const bool saida =
                c >= QChar('5') || (c == QChar('4') && m.layout != 8) || (c.isNull() && m.layout == 23);
            const QList<QByteArray> l = linhasConsolidada();
            ASSERT_GT(l.size(), m.linha);
            EXPECT_EQ(l.at(m.linha).indexOf(kN + "X"), m.antes + (saida ? m.saida : m.entrada));
        }
    }
}

// The duplicatas the header of each layout shows, and on which of its
// lines (-1: none).
TEST_F(CombinedHeaderTest, FiveDuplicatasAndSevenOnLayoutTwentyThree)
{
    Consolidada c;
    c.duplicatas = 5;
    salvarConsolidada(c);
    const struct {
        int layout;
        std::vector<int> linhas;  // line of duplicatas 1 to 5
    } casos[] = {{8, {-1, -1, -1, -1, -1}},  {10, {-1, -1, -1, -1, -1}}, {14, {16, 16, 16, -1, -1}},
                 {25, {16, 16, 16, -1, -1}}, {15, {19, 19, 19, -1, -1}}, {19, {16, 16, 16, 17, 17}},
                 {20, {18, 18, 18, -1, -1}}, {23, {21, 22, 23, 21, 22}}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.layout);
        layout(k.layout);
        const QList<QByteArray> l = linhasConsolidada().mid(0, linhasDoCabecalho(k.layout));
        for (int d = 1; d <= 5; ++d) {
            int onde = -1;
            for (int i = 0; i < l.size(); ++i)
                if (l.at(i).contains(QStringLiteral("000001400/0%1").arg(d).toLatin1()))
                    onde = i;
            EXPECT_EQ(onde, k.linhas[d - 1]) << "duplicata " << d;
        }
    }

    c.duplicatas = 7;
    c.numero = 1401;
    salvarConsolidada(c);
    layout(23);
    const QByteArray cabecalho = linhasConsolidada(1401).mid(0, 26).join('\n');
    EXPECT_TRUE(cabecalho.contains("000001401/06"));
    EXPECT_FALSE(cabecalho.contains("000001401/07"));
    // Two columns of the same shape: the first duplicata, then the fourth.
    const auto valor = [&](int d) {
        return dir(
            QString::number(scalar(QStringLiteral("select TI_VLRTITULO from CLITITULOS where TI_DUPLICATA = "
                                                  "'000001401/0%1'")
                                       .arg(d))
                                .toDouble(),
                            'f', 2)
                .replace('.', ',')
                .toLatin1(),
            24);
    };
    EXPECT_EQ(linhasConsolidada(1401).at(21),
              bl(18) + kC + bl(1) + "000001401/01" + bl(6) + "10/10/2024" + bl(6) + valor(1) + bl(4) + kC +
                  kC + bl(1) + "000001401/04" + bl(6) + "10/01/2025" + bl(6) + valor(4) + bl(4) + kC);
}

// Layout 20 reads three duplicatas per header: a second sheet's line
// shows every one read so far, from the first, trimmed at both ends.
TEST_F(CombinedHeaderTest, LayoutTwentysDuplicataLineGrowsSheetBySheet)
{
    Consolidada c;
    c.duplicatas = 5;
    salvarConsolidada(c);
    layout(20);
    exec("update CODIGOS set CO_NFSAIDAITENS = 1, CO_NFSAIDAITENS_LIMITE = 'N'");
    QList<QByteArray> linhas;
    for (const QByteArray& l : linhasConsolidada())
        if (l.startsWith("000001400/01"))
            linhas << l;
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].contains("/03") && !linhas[0].contains("/04"));
    EXPECT_TRUE(linhas[1].contains("/05"));
    EXPECT_TRUE(linhas[1].endsWith("240,00"));
    EXPECT_EQ(linhas[0], QByteArray("000001400/01") + bl(9) + "10/10/2024" + bl(3) + dir("240,00", 12) +
                             bl(3) + kN + kC + bl(1) + "000001400/02" + bl(9) + "10/11/2024" + bl(3) +
                             dir("240,00", 12) + bl(3) + kN + kC + bl(1) + "000001400/03" + bl(9) +
                             "10/12/2024" + bl(3) + dir("240,00", 12));
}

// A nature cut before it is padded: 40 characters stand whole on layout
// 8's 38 columns, 22 on layout 20's 20; layout 8 names the operation's
// natures, the others the invoice's CFOP.
TEST_F(CombinedHeaderTest, TheNatureIsCutFirstAndPaddedAfter)
{
    const QByteArray quarenta = "VENDA DE MERCADORIA ADQUIRIDA DE TERCEIR";
    ASSERT_EQ(quarenta.size(), 40);
    exec(QStringLiteral("update NATUREZAOPE set NO_DESCRICAO = '%1' where NO_REGISTRO = 2")
             .arg(QString::fromLatin1(quarenta)));
    salvarConsolidada();
    layout(8);
    const QByteArray cfops =
        (scalar("select NO_CODIGO from NATUREZAOPE where NO_REGISTRO = 1").toString() + "/" +
         scalar("select NO_CODIGO from NATUREZAOPE where NO_REGISTRO = 2").toString())
            .toLatin1();
    EXPECT_EQ(linhasConsolidada().at(7), kC + quarenta + bl(2) + cfops + bl(8) + "77.123.456");
    layout(20);
    EXPECT_EQ(linhasConsolidada().at(8),
              bl(1) + kN + quarenta.left(22) + kN + bl(2) + "6102" + bl(4) + "77.123.456");
}

// A layout outside the family prints nothing and still looks the
// operation up.
// A number the combined blocks have no lines for prints no line of the
// invoice: the run refuses it by the layout's number and marks nothing.
TEST_F(CombinedHeaderTest, OtherNumbersAreRefusedAndMarkNothing)
{
    salvarConsolidada();
    layout(9);
    try {
        linhasConsolidada(1400);
        ADD_FAILURE() << "printed";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(
            QString::fromStdString(e.what()),
            "O layout 9 não imprime nota fiscal consolidada: a nota 1400 não foi impressa nem marcada como "
            "impressa. Escolha o layout da nota na configuração da empresa.");
    }
    EXPECT_EQ(scalar("select NF_STATUS from NOTASAIDA where NF_NUMERO = 1400").toString(), "1");
}

// The goods line's quantity: as loaded on 8, its integer centred on the
// others; layout 8's complement takes a body line of its own.
TEST_F(CombinedHeaderTest, TheGoodsLinesQuantityAndLayoutEightsComplement)
{
    Consolidada c;
    c.produto = [](int i, db::DataSet& it) {
        it.setValue("IT_QUANTIDADE", i == 0 ? 1234.56 : 12.0);
        if (i == 0)
            it.setValue("IT_COMPL_DESCR", "ACO INOX");
    };
    salvarConsolidada(c);
    layout(8);
    const QList<QByteArray> l8 = linhasConsolidada();
    EXPECT_EQ(l8.at(18).mid(78, 8), " 1234,56");
    EXPECT_EQ(l8.at(19), kC + bl(9) + esq("ACO INOX", 40) + bl(86) + kN);
    EXPECT_EQ(l8.at(20).mid(78, 8), dir("12,00", 8));
    exec("update NOTASAIDAITENS set IT_COMPL_DESCR = '   '");
    const QList<QByteArray> semComplemento = linhasConsolidada();
    // The body takes the complement's line from its filler.
    EXPECT_EQ(semComplemento.size(), l8.size());
    EXPECT_EQ(semComplemento.at(19).mid(78, 8), dir("12,00", 8));

    const struct {
        int layout, coluna, largura;
    } centradas[] = {{10, 85, 6}, {14, 79, 6}, {15, 74, 6}, {19, 89, 6},
                     {20, 75, 7}, {23, 91, 9}, {25, 79, 6}};
    for (const auto& k : centradas) {
        SCOPED_TRACE(k.layout);
        layout(k.layout);
        const QList<QByteArray> l = linhasConsolidada();
        const int item = linhasDoCabecalho(k.layout);
        EXPECT_EQ(l.at(item).mid(k.coluna, k.largura), esq(bl((k.largura - 5) / 2) + "1234", k.largura));
        EXPECT_EQ(l.at(item + 1).mid(k.coluna, k.largura), esq(bl((k.largura - 3) / 2) + "12", k.largura));
    }
}

}  // namespace
}  // namespace kv::test
