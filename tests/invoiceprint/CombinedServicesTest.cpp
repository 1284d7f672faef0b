#include "CombinedFixture.h"
#include "LinhaImpressa.h"

#include "invoiceprint/forms/TfrmPrintNfSaida.h"
#include "invoicing/BarraNota.h"
#include "support/QStringPrinting.h"

namespace kv::test {
namespace {

using CombinedServicesTest = CombinedFixture;
using namespace impresso;

// n services of 10,00, the first with `observacoes` observations.
Consolidada comServicos(int n, int observacoes = 0)
{
    Consolidada c;
    c.servicos.assign(n, "10");
    c.servico = [observacoes](int i, db::DataSet& it) {
        if (i == 0)
            for (int k = 1; k <= observacoes; ++k)
                it.setValue(QStringLiteral("OBS%1").arg(k), QStringLiteral("OBS %1").arg(k));
    };
    return c;
}

QByteArray linhaServico8(const QByteArray& descricao)
{
    return kC + bl(1) + dir("1,00", 8) + bl(3) + esq(descricao, 40) + bl(10) + dir("10,00", 12) + bl(3) +
           dir("10,00", 15);
}

// Layout 8's block: every service, filled to the 8 service lines; any of
// its lines, item or filler, carries the ISS on index 2 and the services
// total on index 4 (two services leave both on filler lines).
TEST_F(CombinedServicesTest, LayoutEightsBlockPlacesItsBoxesOnEveryKindOfLine)
{
    layout(8);
    int numero = 1400;
    for (const int n : {0, 2, 3, 8}) {
        SCOPED_TRACE(n);
        Consolidada c = comServicos(n);
        c.numero = ++numero;
        salvarConsolidada(c);
        const QList<QByteArray> l = linhasConsolidada(numero);
        // Header 18, two goods lines, the body filled to 20, the first
        // block of the run's two normal-print lines, the block, footer 27.
        const int bloco = std::max(8, n);
        ASSERT_EQ(l.size(), 40 + bloco + 27);
        EXPECT_EQ(l.mid(38, 2), QList<QByteArray>(2, kN));
        // The saved ISS: 5 % of each 10,00 service, n x 0,50.
        const QByteArray iss =
            QString("%1,%2").arg(n * 50 / 100).arg(n * 50 % 100, 2, 10, QChar('0')).toLatin1();
        const QByteArray total = QString("%1,00").arg(10 * n).toLatin1();
        for (int k = 0; k < bloco; ++k) {
            SCOPED_TRACE(k);
            const QByteArray& linha = l.at(40 + k);
            const QByteArray descricao = QStringLiteral("SERVICO %1").arg(k + 1).toLatin1();
            if (k < n)
                EXPECT_EQ(linha, linhaServico8(descricao) + (k == 2   ? bl(10) + kN + esq(iss, 15)
                                                             : k == 4 ? bl(10) + kN + esq(total, 15)
                                                                      : kN));
            else
                EXPECT_EQ(linha, k == 2   ? bl(69) + kN + dir(iss, 10)
                                 : k == 4 ? bl(69) + kN + dir(total, 10)
                                          : QByteArray());
        }
    }
}

// An observation line that takes a marked index carries no box value: the
// ISS of index 2 (2 x 0,50 = 1,00) is lost, the next service takes the
// total on index 4.
TEST_F(CombinedServicesTest, AnObservationOnAMarkedIndexLosesItsBox)
{
    layout(8);
    salvarConsolidada(comServicos(2, 3));
    const QList<QByteArray> l = linhasConsolidada();
    const QList<QByteArray> bloco = l.mid(40, 8);
    EXPECT_EQ(bloco.at(2), kC + bl(26) + kN + "OBS 2" + kN);
    EXPECT_EQ(bloco.at(4), linhaServico8("SERVICO 2") + bl(10) + kN + esq("20,00", 15));
    for (const QByteArray& x : l) {
        EXPECT_FALSE(x.endsWith(kN + esq("1,00", 15)));
        EXPECT_NE(x, bl(69) + kN + dir("1,00", 10));
    }
}

// The two normal-print lines come once per run, before its first block.
TEST_F(CombinedServicesTest, OnlyTheRunsFirstBlockHasTheNormLines)
{
    layout(8);
    Consolidada c = comServicos(0);
    salvarConsolidada(c);
    c.numero = 1401;
    salvarConsolidada(c);
    desmarcar();
    const QList<QByteArray> l = linhasImpressas(previa(imprimir(1400, 1401, 0, 2, "C").destino));
    EXPECT_EQ(l.size(), (40 + 8 + 27) + (38 + 8 + 27));
    EXPECT_EQ(l.count(kN), 2);
}

// Layout 10 lists the first three services by description alone, from
// index 1; the third line (index 3) carries the ISS boxes: the rate, the
// saved ISS (5 % of each 10,00 service) and the saved services total.
TEST_F(CombinedServicesTest, LayoutTenListsThreeServiceLines)
{
    layout(10);
    const QByteArray vazio = kC + bl(1) + bl(8) + bl(3);
    const auto linha = [&](const QByteArray& d) {
        return vazio + esq(d, 40) + bl(10) + bl(12) + bl(3) + bl(15) + kN;
    };
    const auto caixas = [](const char* iss, const char* total) {
        return bl(44) + dir("5,00", 12) + bl(8) + dir(iss, 10) + bl(3) + dir(total, 21) + kN;
    };
    salvarConsolidada(comServicos(5));
    QList<QByteArray> l = linhasConsolidada();
    // Header 20, 2 goods lines, 6 - 2, the empty discount line, 5 for the
    // stamps, the block's 2 empty lines and 3 lines, footer 29.
    ASSERT_EQ(l.size(), 20 + 2 + 4 + 1 + 5 + 2 + 3 + 29);
    EXPECT_EQ(l.mid(34, 3), (QList<QByteArray>{linha("SERVICO 1"), linha("SERVICO 2"),
                                               vazio + esq("SERVICO 3", 40) + caixas("2,50", "50,00")}));

    Consolidada um = comServicos(1);
    um.numero = 1401;
    salvarConsolidada(um);
    l = linhasConsolidada(1401);
    EXPECT_EQ(l.mid(34, 3), (QList<QByteArray>{linha("SERVICO 1"), linha(""),
                                               vazio + esq("", 40) + caixas("0,50", "10,00")}));
}

// Layout 23: two services at most; the filler's descriptions are the last
// service's first three observations and stamp 2, the ISS on index 5
// (5 % of 10,00 = 0,50) and on 9 the sum of every service, also those not
// listed.
TEST_F(CombinedServicesTest, LayoutTwentyThreesFillerAndTheTotalOfEveryService)
{
    layout(23);
    Consolidada c = comServicos(1, 3);
    c.cabecalho = [&] {
        for (int m = 1; m <= 5; ++m)
            h().setValue(QStringLiteral("NF_CARIMBO2LINHA%1").arg(m), QStringLiteral("CARIMBO %1").arg(m));
    };
    salvarConsolidada(c);
    const auto linha = [](const QByteArray& d, const QByteArray& fim) {
        return kC + bl(5) + bl(1) + bl(7) + bl(2) + esq(d, 40) + bl(43) + fim;
    };
    QList<QByteArray> l = linhasConsolidada();
    // Footer 24 after the block's empty line and its 11 lines.
    ASSERT_GT(l.size(), 24 + 12);
    QList<QByteArray> bloco = l.mid(l.size() - 24 - 11, 11);
    EXPECT_EQ(l.at(l.size() - 24 - 12), QByteArray());
    EXPECT_EQ(bloco[0], kC + esq("HR", 5) + bl(1) + dir("1,00", 7) + bl(2) + esq("SERVICO 1", 40) + bl(43) +
                            dir("10,00", 15) + bl(5) + kN);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(bloco[k], linha(QStringLiteral("OBS %1").arg(k).toLatin1(), bl(15) + bl(5) + kN));
    EXPECT_EQ(bloco[4], linha("CARIMBO 1", bl(15) + bl(5) + kN));
    EXPECT_EQ(bloco[5], linha("CARIMBO 2", bl(15) + bl(5) + kN + dir("0,50", 11)));
    EXPECT_EQ(bloco[8], linha("CARIMBO 5", bl(15) + bl(5) + kN));
    EXPECT_EQ(bloco[9], linha("", bl(15) + bl(5) + kN + dir("10,00", 11)));
    EXPECT_EQ(bloco[10], linha("", bl(15) + bl(5) + kN));

    c.servicos = {"100", "20", "3"};
    c.numero = 1401;
    salvarConsolidada(c);
    l = linhasConsolidada(1401);
    bloco = l.mid(l.size() - 24 - 11, 11);
    EXPECT_TRUE(bloco[1].contains("SERVICO 2"));
    EXPECT_FALSE(l.join().contains("SERVICO 3"));
    EXPECT_TRUE(bloco[9].endsWith(dir("123,00", 11)));
    // 5 % of 100,00 + 20,00 + 3,00: 5,00 + 1,00 + 0,15.
    EXPECT_TRUE(bloco[5].endsWith(dir("6,15", 11)));
}

// The stamps of each layout's end of body.
TEST_F(CombinedServicesTest, StampsAndDiscountsOfTheEndOfBody)
{
    Consolidada c;
    c.cabecalho = [&] {
        h().setValue("NF_CARIMBO1LINHA4", "QUARTA UM");
        h().setValue("NF_CARIMBO2LINHA5", "QUINTA DOIS");
        h().setValue("NF_CARIMBO3LINHA1", "PRIMEIRA TRES");
    };
    salvarConsolidada(c);
    const QByteArray quarta = kC + bl(19) + esq("QUARTA UM", 40) + bl(5) + esq("", 40);
    for (const int n : {15, 20}) {
        SCOPED_TRACE(n);
        layout(n);
        exec("update CODIGOS set CO_NFSAIDAITENS = 20");
        EXPECT_TRUE(linhasConsolidada().contains(quarta));
        // Three body lines less two of stamps leave room for the first row alone.
        exec("update CODIGOS set CO_NFSAIDAITENS = 3");
        const QByteArray tudo = linhasConsolidada().join();
        EXPECT_FALSE(tudo.contains("QUARTA UM"));
        EXPECT_FALSE(tudo.contains("QUINTA DOIS"));
    }
    exec("update CODIGOS set CO_NFSAIDAITENS = 20");
    layout(14);
    EXPECT_TRUE(linhasConsolidada().contains(quarta));
    // Stamp 3 is the footer's, below the volumes.
    EXPECT_TRUE(linhasConsolidada().contains(bl(1) + kC + "PRIMEIRA TRES"));
    // Layout 10's three columns, when the company has more than three stamps:
    // a row whose third stamp alone has text is printed.
    layout(10);
    exec("update CODIGOS set CO_NFSAIDACARIMBOS = 4");
    EXPECT_TRUE(linhasConsolidada().contains(kC + bl(19) + esq("", 40) + bl(5) + esq("", 40) +
                                             esq("PRIMEIRA TRES", 40)));
    layout(25);
    EXPECT_TRUE(linhasConsolidada().contains(kC + bl(4) + esq("", 40) + bl(1) + esq("", 40) + bl(1) +
                                             esq("PRIMEIRA TRES", 40)));
}

// Layout 25 prints the ICMS discount and never the items' one.
TEST_F(CombinedServicesTest, LayoutTwentyFivePrintsOnlyTheIcmsDiscount)
{
    layout(25);
    Consolidada c;
    c.cabecalho = [&] {
        h().setValue("NF_VLRDESCITEN", dec("10"));
        h().setValue("NF_VLRICMSZONA", dec("7"));
        h().setValue("NF_ALQICMS", dec("7"));
    };
    salvarConsolidada(c);
    const QByteArray tudo = linhasConsolidada().join('\n');
    EXPECT_TRUE(tudo.contains(kC + bl(19) + "* Desconto ICMS 7% -> " + dir("7,00", 19) + kN));
    EXPECT_FALSE(tudo.contains("Mercadoria"));
}

// The print form opened on its own has no invoice kind and prints on the
// combined forms: on layout 14 with the combined kind's settings, so its
// service area holds the ISS box (10,00) and the services' total
// (120,00 + 80,00 = 200,00), byte for byte the combined kind's print.
TEST_F(CombinedServicesTest, TheStandAlonePrintOfLayoutFourteenPrintsTheCombinedKindsServiceArea)
{
    salvarConsolidada();
    layout(14);
    const QByteArray combinada = imprimirConsolidada();
    desmarcar();
    invoicing::TipoNotaModulo().clear();
    invoiceprint::TfrmPrintNfSaida form;
    form.ModoSaida = 1;
    form.NotaInicial = form.NotaFinal = 1400;
    ASSERT_TRUE(form.ImprimirNotas(form.TipoNota)) << boxesText().toStdString();
    const QByteArray sozinha = bytes(porta);
    EXPECT_EQ(sozinha, combinada);
    const QList<QByteArray> l = linhasImpressas(sozinha);
    // The boxes' lines: blanks and the value alone, right-aligned.
    const auto caixa = [&](const QByteArray& valor) {
        return std::count_if(l.begin(), l.end(), [&](const QByteArray& x) {
            const QByteArray t = x.simplified();
            return t == valor || t == "\x12" + valor || t == "\x12 " + valor;
        });
    };
    EXPECT_EQ(caixa("10,00"), 1);
    EXPECT_EQ(caixa("200,00"), 1);
    EXPECT_EQ(scalar("select NF_STATUS from NOTASAIDA where NF_NUMERO = 1400").toString(), "3");
}

}  // namespace
}  // namespace kv::test
