#include "CombinedFixture.h"
#include "LinhaImpressa.h"

#include "support/QStringPrinting.h"

namespace kv::test {
namespace {

using CombinedFooterTest = CombinedFixture;
using namespace impresso;

// Services whose item lines take `linhas` lines: one with its
// observations, or (layout 20, which prints none) one service a line.
Consolidada servicoDeLinhas(int linhas, bool umPorLinha = false)
{
    Consolidada c;
    c.servicos.assign(umPorLinha ? linhas : std::min(linhas, 1), "10");
    if (!umPorLinha)
        c.servico = [linhas](int, db::DataSet& it) {
            for (int k = 1; k < linhas; ++k)
                it.setValue(QStringLiteral("OBS%1").arg(k), QStringLiteral("OBS %1").arg(k));
        };
    return c;
}

// The service area of layouts 14, 15, 19 and 20: to LinhasServicos
// (inclusive) below five item lines, else to the layout's limit; the box
// values only where the filler or an item line falls on their index.
TEST_F(CombinedFooterTest, TheServiceAreaFillsToItsLimit)
{
    const struct {
        int layout, linhasServicos, itens, area;
    } casos[] = {{14, 7, 0, 8},  {14, 7, 4, 8},  {14, 7, 5, 8},  {14, 7, 7, 8},  {14, 7, 9, 9},
                 {14, 10, 3, 11}, {14, 10, 5, 8}, {15, 10, 6, 8}, {19, 10, 6, 11}, {19, 7, 9, 9},
                 {20, 10, 3, 11}, {20, 10, 5, 7}};
    // Lines around the area: header, goods, end of body down to 20 lines,
    // the footer's first empty lines; the footer after it.
    const auto antes = [](int layout) {
        return layout == 14 ? 20 + 20 + 4 : layout == 15 ? 22 + 20 + 4 : layout == 19 ? 22 + 20 + 2 : 21 + 20 + 2;
    };
    const auto depois = [](int layout) { return layout == 19 ? 9 : layout == 20 ? 26 : 27; };
    int numero = 1400;
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("layout %1, %2 service lines, items on %3")
                         .arg(c.layout).arg(c.linhasServicos).arg(c.itens).toStdString());
        layout(c.layout);
        exec(QStringLiteral("update CODIGOS set CO_LAYOUT_FATURA_LINHA = %1").arg(c.linhasServicos));
        Consolidada k = servicoDeLinhas(c.itens, c.layout == 20);
        k.numero = ++numero;
        salvarConsolidada(k);
        const QList<QByteArray> l = linhasConsolidada(numero);
        EXPECT_EQ(l.size() - antes(c.layout) - depois(c.layout), c.area);
    }
}

// The box values on the filler: layout 14's ISS on index 5 and total on 7,
// 19's in condensed print on 4 and 7, 20's on 0 and 2; without services the
// saved ISS and services total are both 0,00.
TEST_F(CombinedFooterTest, TheFillersBoxLines)
{
    salvarConsolidada(servicoDeLinhas(0));
    const struct {
        int layout, inicio, iss, total;
        QByteArray linhaIss, linhaTotal;
    } casos[] = {{14, 44, 5, 7, bl(65) + dir("0,00", 14), bl(64) + dir("0,00", 14)},
                 {15, 46, 5, 7, bl(65) + dir("0,00", 14), bl(65) + dir("0,00", 14)},
                 {19, 44, 4, 7, kC + bl(110) + dir("0,00", 14), kC + bl(110) + dir("0,00", 14)},
                 {20, 43, 0, 2, kC + bl(105) + kN + dir("0,00", 15), kC + bl(105) + kN + dir("0,00", 15)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.layout);
        layout(c.layout);
        const QList<QByteArray> area = linhasConsolidada().mid(c.inicio, 9);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(area.at(i), i == c.iss ? c.linhaIss : i == c.total ? c.linhaTotal : QByteArray()) << i;
    }
}

// The products value from the invoice total to the cent, less the
// services, plus the invoice discount on 14 and 19.
TEST_F(CombinedFooterTest, TheProductsValueLessTheServices)
{
    Consolidada c;
    c.produto = [](int i, db::DataSet& it) {
        it.setValue("IT_VLRUNITARIO", dec("110"));
        it.setValue("IT_VLRSUBTOTAL", dec(i == 0 ? "660" : "440"));
        it.setValue("IT_VLRTOTAL", dec(i == 0 ? "660" : "440"));
    };
    c.servicos = {"150", "50"};
    c.cabecalho = [&] { h().setValue("NF_VLRDESCNOTA", dec("50")); };
    salvarConsolidada(c);
    ASSERT_EQ(scalar("select NF_VLRTOTALNF from NOTASAIDA").toDouble(), 1250.0);
    for (const auto& [n, valor] : {std::pair{14, "1.100,00"}, {19, "1.100,00"}, {15, "1.050,00"}, {20, "1.050,00"}}) {
        SCOPED_TRACE(n);
        layout(n);
        QString produtos;
        const QList<QByteArray> l =
            linhasConsolidada(1400, [&](const invoiceprint::EstadoImpressao& e) { produtos = e.r.ValorProdutos; });
        EXPECT_EQ(produtos, valor);
        bool impresso = false;
        for (const QByteArray& x : l)
            impresso = impresso || (x.startsWith(kN + bl(1)) && x.endsWith(bl(9) + dir(valor, 14)));
        EXPECT_TRUE(impresso);
    }
}

// Layout 10's legend beside the duplicatas in pairs, with the sheet text
// when the invoice takes more than one sheet.
TEST_F(CombinedFooterTest, LayoutTenPairsTheDuplicatasBesideTheLegend)
{
    layout(10);
    Consolidada c;
    c.duplicatas = 3;
    salvarConsolidada(c);
    const auto dup = [](const char* venc) { return dir("400,00", 10) + "-" + venc; };
    const QByteArray par1 = dup("10/10/2024") + " " + dup("10/11/2024");
    QList<QByteArray> l = linhasConsolidada();
    QList<QByteArray> rodape = l.mid(l.size() - 29);
    EXPECT_EQ(rodape.at(13), kC + bl(1) + " Classificacao Fiscal:" + bl(9) + esq(par1, 42) + kC);
    EXPECT_EQ(rodape.at(14), kC + bl(1) + esq("[A]8471.30.12", 15) + esq("", 15) + " " + esq(dup("10/12/2024"), 45) + kC);
    EXPECT_EQ(rodape.at(15), kC + bl(1) + esq("[B]8504.40.90", 15) + esq("", 15) + " " + esq("", 45) + kC);
    EXPECT_EQ(rodape.at(18), kC + bl(32) + esq("", 45) + kC);
    EXPECT_EQ(rodape.at(28), "\x1b" "F");

    // Planned on two sheets, printed on one: "Folha 1/2".
    exec("update CODIGOS set CO_NFSAIDAITENS = 1, CO_NFSAIDAITENS_LIMITE = 'S'");
    l = linhasConsolidada();
    rodape = l.mid(l.size() - 29);
    EXPECT_EQ(rodape.at(13), kC + bl(1) + " Classificacao Fiscal:" + " " + "Folha 1/2" + bl(1) + esq(par1, 42) + kC);

    exec("update CODIGOS set CO_NFSAIDAITENS = 20");
    c.duplicatas = 13;
    c.numero = 1401;
    salvarConsolidada(c);
    l = linhasConsolidada(1401);
    rodape = l.mid(l.size() - 29);
    EXPECT_TRUE(rodape.at(18).contains("-10/09/2025"));
    EXPECT_FALSE(rodape.join().contains("-10/10/2025"));
}

// Layout 8 lists every due date; 20's legend leaves an empty slot out;
// 23 prints its first two classes without their letters.
TEST_F(CombinedFooterTest, DueDatesAndClassLegends)
{
    Consolidada c;
    c.duplicatas = 3;
    salvarConsolidada(c);
    layout(8);
    QList<QByteArray> l = linhasConsolidada();
    EXPECT_EQ(l.at(l.size() - 27 + 13), bl(1) + kC + "Vencto: 10/10/2024 10/11/2024 10/12/2024" + kN);

    layout(20);
    l = linhasConsolidada();
    QList<QByteArray> rodape = l.mid(l.size() - 26);
    EXPECT_EQ(rodape.at(11), kC + bl(1) + "Classificacao Fiscal:");
    EXPECT_EQ(rodape.at(12), kC + bl(1) + esq("A-8471.30.12", 13) + " " + esq("B-8504.40.90", 13) + " ");
    EXPECT_EQ(rodape.at(15), bl(1) + kC + kN);

    layout(23);
    l = linhasConsolidada();
    rodape = l.mid(l.size() - 24);
    // The header preset "B" and "C": the second product's class takes "B".
    EXPECT_EQ(rodape.at(12), kC + bl(4) + esq("8504.40.90", 25));
    EXPECT_EQ(rodape.at(13), kC + bl(4) + esq("", 25));
    EXPECT_EQ(rodape.at(14), kC + bl(29));
    EXPECT_EQ(rodape.at(21), kN + bl(2) + "001400");
}

// Layout 25 starts with four empty lines only when stamps 1 to 3 are blank.
TEST_F(CombinedFooterTest, LayoutTwentyFivesFirstLinesFollowTheStamps)
{
    layout(25);
    salvarConsolidada();
    const int semCarimbos = int(linhasConsolidada().size());
    exec("update NOTASAIDA set NF_CARIMBO3LINHA2 = 'TERCEIRO'");
    const QList<QByteArray> l = linhasConsolidada();
    // The stamp's own line before the footer, the footer four lines shorter.
    EXPECT_EQ(int(l.size()), semCarimbos + 1 - 4);
    EXPECT_EQ(l.at(l.size() - 27 - 1), kC + bl(4) + esq("", 40) + bl(1) + esq("", 40) + bl(1) + esq("TERCEIRO", 40));
}

}  // namespace
}  // namespace kv::test
