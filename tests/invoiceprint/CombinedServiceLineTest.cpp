/*
 * Calls ItemServicoConsolidada directly on a print state filled by hand and compares the bytes it
 * writes. SetUp loads the item texts, then imprimir chooses a layout and an index, prints into a
 * temporary file and returns its lines. The tests check both that text and the counters left in
 * the state. The state lives for a whole test, so observations, settings and the body line count
 * carry over from one print to the next.
 */
#include "LinhaImpressa.h"

#include "common/TextPrinter.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/ItemServicoConsolidada.h"
#include "platform/TextPrintStream.h"
#include "support/QStringPrinting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using namespace impresso;

// The service line alone, on the record texts its callers load: what it
// prints at one index of the area, and how far it moves the counters.
class CombinedServiceLine : public ::testing::Test {
protected:
    // The two totals differ (300,00 and 290,00), as do the unit and item values, so a line that
    // takes the wrong field fails the comparison.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        e.r.ItemProduto = "000020";
        e.r.ItemDescricao = "SERVICO";
        e.r.ItemUnidade = "HR";
        e.r.ItemQuantidade = "2,00";
        e.r.ItemValorUnitario = "50,00";
        e.r.ItemValorTotal = "100,00";
        e.r.ValorIss = "10,00";
        e.r.AliquotaIss = "5,00";
        e.r.TotalServicos = "300,00";
        e.r.ValorTotalServicos = "290,00";
    }

    // Sets ContadorServicos afresh on each call but leaves LinhaCorpo alone; a test that checks
    // the body count must set it first.
    QList<QByteArray> imprimir(int layout, int indice)
    {
        e.config.layoutNota = layout;
        e.ContadorServicos = indice;
        TextPrintStream saida;
        const QString arquivo = dir_.filePath("linha.prn");
        saida.open(arquivo);
        invoiceprint::SaidaNota linhas(&saida);
        e.saida = &linhas;
        invoiceprint::ItemServicoConsolidada(e);
        // Closed before the file is read back, so that the whole output is on disk.
        saida.close();
        // The writer is a local of this call; the state outlives it and must not keep its address.
        e.saida = nullptr;
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QList<QByteArray> l = f.readAll().split('\n');
        // The piece after the last newline is empty. A print that wrote nothing also splits into
        // one empty piece, so it comes back as an empty list.
        l.removeLast();
        for (QByteArray& x : l)
            x.chop(1);
        return l;
    }

    invoiceprint::EstadoImpressao e;
    QTemporaryDir dir_;
};

TEST_F(CombinedServiceLine, EachLayoutsMarkedIndicesEndInTheirBoxValue)
{
    const QByteArray q = dir("2,00", 8), d = esq("SERVICO", 40);
    const QByteArray l8 = kC + bl(1) + q + bl(3) + d + bl(10) + dir("50,00", 12) + bl(3) + dir("100,00", 15);
    const QByteArray l14 = kC + bl(1) + q + bl(3) + dir("HR", 8) + bl(5) + d + bl(35) + dir("100,00", 15);
    const QByteArray l19 = kC + bl(1) + esq("000020", 18) + esq("SERVICO", 35) + dir("HR", 5) +
                           dir("2,00", 11) + dir("50,00", 13) + dir("100,00", 16) + bl(6) + esq("5,00", 25);
    // Stops before the value column, because its content depends on the index: 50,00 on index 0,
    // 100,00 on 5 and 9.
    const QByteArray l23 = kC + esq("HR", 5) + bl(1) + dir("2,00", 7) + bl(2) + d + bl(43);
    const struct {
        int layout, indice;
        QByteArray linha;
    } casos[] = {
        {8, 0, l8 + kN},
        {8, 2, l8 + bl(10) + kN + esq("10,00", 15)},
        {8, 3, l8 + kN},
        {8, 4, l8 + bl(10) + kN + esq("300,00", 15)},
        {10, 2, l8 + kN},
        // The rate, the ISS and the services value in place of the item's values.
        {10, 3,
         kC + bl(1) + q + bl(3) + d + bl(44) + dir("5,00", 12) + bl(8) + dir("10,00", 10) + bl(3) +
             dir("290,00", 21) + kN},
        {10, 4, l8 + bl(10) + kN + esq("300,00", 15)},
        {14, 0, l14 + bl(10) + kN},
        {14, 5, l14 + bl(1) + kN + dir("10,00", 11)},
        {14, 7, l14 + bl(8) + kN + esq("300,00", 13)},
        {15, 5, l14 + bl(1) + kN + dir("10,00", 11)},
        {15, 7, l14 + bl(9) + kN + esq("300,00", 13)},
        {19, 0, l19},
        {19, 4, l19 + "10,00"},
        {19, 7, l19 + "300,00"},
        {20, 1, kC + bl(1) + d},
        {20, 0, kC + bl(1) + d + bl(64) + kN + dir("10,00", 15)},
        {20, 2, kC + bl(1) + d + bl(64) + kN + dir("300,00", 15)},
        // Plain lines show the unit value, marked ones the total.
        {23, 0, l23 + dir("50,00", 15) + bl(5) + kN},
        {23, 5, l23 + dir("100,00", 15) + bl(5) + kN + dir("10,00", 11)},
        {23, 9, l23 + dir("100,00", 15) + bl(5) + kN + dir("300,00", 11)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("layout %1 index %2").arg(c.layout).arg(c.indice).toStdString());
        // A list of exactly one line also shows that the ten empty observations print nothing.
        EXPECT_EQ(imprimir(c.layout, c.indice), QList<QByteArray>{c.linha});
        // The item line is the caller's to count.
        EXPECT_EQ(e.ContadorServicos, c.indice);
    }
}

// Observations that are not empty follow in order, blanks counted, each
// taking an index of the area and a body line; 20 and 23 print none.
TEST_F(CombinedServiceLine, ObservationsCloseUpAndTakeTheNextIndices)
{
    e.r.ItemObs[0] = "PRIMEIRA";
    e.r.ItemObs[2] = "   ";
    e.r.ItemObs[9] = "DECIMA";
    e.LinhaCorpo = 4;
    const QList<QByteArray> l = imprimir(8, 0);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[1], kC + bl(26) + kN + "PRIMEIRA" + kN);
    EXPECT_EQ(l[2], kC + bl(26) + kN + "   " + kN);
    EXPECT_EQ(l[3], kC + bl(26) + kN + "DECIMA" + kN);
    // Three observations from index 0 give 3, and the body goes from 4 to 7; the item's own line
    // is in neither count.
    EXPECT_EQ(e.ContadorServicos, 3);
    EXPECT_EQ(e.LinhaCorpo, 7);

    e.config.condensadoObs = "S";
    // The setting changes only the code before the text, from normal to condensed print.
    EXPECT_EQ(imprimir(19, 0).at(1), kC + bl(26) + kC + "PRIMEIRA" + kN);

    for (const int layout : {20, 23}) {
        EXPECT_EQ(imprimir(layout, 0).size(), 1);
        EXPECT_EQ(e.ContadorServicos, 0);
    }
    // Here not even the item line is printed, and both counters stay where they were despite the
    // loaded observations.
    for (const int layout : {25, 9}) {
        e.LinhaCorpo = 4;
        EXPECT_TRUE(imprimir(layout, 2).isEmpty());
        EXPECT_EQ(e.ContadorServicos, 2);
        EXPECT_EQ(e.LinhaCorpo, 4);
    }
}

}  // namespace
}  // namespace kv::test
