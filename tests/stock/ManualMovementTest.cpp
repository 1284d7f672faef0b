// The manual movement document: its lines, the calls a save makes and the
// save as one unit of work.

#include "StockFixture.h"

#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "stock/MovimentacaoAvulsa.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using stock::DocumentoAvulso;
using stock::MovimentosAvulsos;

// Type number and letter have to agree, so "T" gives type 6 and any other letter gets type 1, the
// entry. A caller that passes "T" still has to fill in the destination type, letter and division,
// and the lines come only from incluir.
DocumentoAvulso documento(const char* letra = "E")
{
    DocumentoAvulso d;
    d.EMT_REGISTRO = QLatin1String(letra) == QLatin1String("T") ? 6 : 1;
    d.EMT_TIPO = QString::fromLatin1(letra);
    d.DV_REGISTRO = 1;
    d.data = QDate(2024, 3, 1);
    d.TP_CLI_FOR = "F";
    return d;
}

TEST(ManualMovementLines, CostsFlagsAndNumbersAsPosted)
{
    // The first row works out as 4 x 10.00 + 2.00 = 42.00, and 42.00 / 4 = 10.50 a unit. With
    // quantity 0 there is nothing to divide by, so the unit cost is 0 and the additional cost
    // stands alone as the total. An additional cost turns the operation's "N" into "S"; without
    // one the "N" stays.
    struct Caso {
        const char *qtde, *unit, *adicional, *operacao;
        const char *total, *custo, *altera;
    } casos[] = {
        {"4", "10.00", "2.00", "N", "42.0000", "10.5000", "S"},
        {"0", "0", "5.00", "N", "5.0000", "0.0000", "S"},
        {"3", "2.50", "0", "N", "7.5000", "2.5000", "N"},
        // Without an operation the typed value is the goods' cost.
        {"3", "2.50", "0", "", "7.5000", "2.5000", "S"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        DocumentoAvulso d = documento();
        d.ALTERA_CUSTO = QString::fromLatin1(c.operacao);
        ASSERT_TRUE(d.incluir("10", "PARAFUSO", 10, dec(c.qtde), dec(c.unit), dec(c.adicional)));
        const auto m = MovimentosAvulsos(d, 77);
        ASSERT_EQ(m.size(), 1);
        EXPECT_EQ(m[0].EM_CUSTO_TOTAL.toString(4), c.total);
        EXPECT_EQ(m[0].EM_CUSTO.toString(4), c.custo);
        EXPECT_EQ(m[0].EM_QTDE.toString(4), dec(c.qtde).toString(4));
        EXPECT_EQ(m[0].ALTERA_CUSTO, c.altera);
        EXPECT_EQ(m[0].NF_NUMERO, 77);
        EXPECT_EQ(m[0].NF_TIPO, "A");
    }
    // The subtotal is rounded to cents, the posted total cost is not.
    DocumentoAvulso d = documento();
    // 3 x 1.3335 = 4.0005, an amount that tells the two apart: 4.00 in the line and the document
    // total, 4.0005 in the movement.
    ASSERT_TRUE(d.incluir("10", "PARAFUSO", 10, dec("3"), dec("1.3335"), Decimal()));
    EXPECT_EQ(d.linhas[0].EM_SUBTOTAL.toString(2), "4.00");
    EXPECT_EQ(MovimentosAvulsos(d, 1)[0].EM_CUSTO_TOTAL.toString(4), "4.0005");
    EXPECT_EQ(d.total.toString(2), "4.00");
    // Incomplete lines are refused; numbers follow the lines held, kept on delete.
    EXPECT_FALSE(d.incluir("", "", 0, dec("1"), dec("1"), Decimal()));
    // A quantity with neither unit value nor additional cost is refused, while an additional cost
    // without a quantity was accepted above.
    EXPECT_FALSE(d.incluir("11", "PORCA", 11, dec("1"), Decimal(), Decimal()));
    ASSERT_TRUE(d.incluir("11", "PORCA", 11, dec("1"), dec("2"), Decimal()));
    ASSERT_TRUE(d.incluir("11", "PORCA", 11, dec("1"), dec("3"), Decimal()));
    // The argument is a zero-based position, not an item number: item 2 goes, and the total
    // becomes 4.00 + 3.00 = 7.00.
    d.excluir(1);
    EXPECT_EQ(d.linhas.size(), 2);
    EXPECT_EQ(d.linhas[1].IT_NUMERO, 3);
    EXPECT_EQ(d.total.toString(2), "7.00");
}

TEST(ManualMovementLines, ATransferOfThreeLinesMakesSixAlternatingCalls)
{
    DocumentoAvulso d = documento("T");
    d.EMT_REGISTRO_D = 1;
    d.EMT_TIPO_D = "E";
    d.DV_REGISTRO_D = 2;
    // With "S" on the document, the "N" expected on the destination legs can't simply be copied
    // from it.
    d.ALTERA_CUSTO = "S";
    // Quantities 1, 2 and 3 give each line its own total, so a leg paired with the wrong line
    // would show.
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(d.incluir("10", "PARAFUSO", 10, Decimal(i), dec("2.00"), Decimal()));
    const auto m = MovimentosAvulsos(d, 5);
    ASSERT_EQ(m.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const bool destino = i % 2 == 1;
        EXPECT_EQ(m[i].DV_REGISTRO, destino ? 2 : 1);
        EXPECT_EQ(m[i].EMT_REGISTRO, destino ? 1 : 6);
        EXPECT_EQ(m[i].EMT_TIPO, destino ? "E" : "T");
        EXPECT_EQ(m[i].ALTERA_CUSTO, destino ? "N" : "S");
        // Both legs share their line's number: calls 0 and 1 are item 1, calls 4 and 5 item 3.
        EXPECT_EQ(m[i].IT_NUMERO, i / 2 + 1);
        EXPECT_EQ(m[i].EM_CUSTO_TOTAL, m[i - (destino ? 1 : 0)].EM_CUSTO_TOTAL);
    }
}

TEST(ManualMovementLines, RefusedKindsAndDestinations)
{
    EXPECT_EQ(stock::RecusaTipoMovimento("D"), "Tipo de movimentação 'Devolução-Entrada' inválida!");
    EXPECT_EQ(stock::RecusaTipoMovimento("R"), "Tipo de movimentação 'Retorno-Saída' inválida!");
    EXPECT_EQ(stock::RecusaTipoMovimento("I"), "Tipo de movimentação 'Inventário' inválida!");
    EXPECT_EQ(stock::RecusaTipoMovimento("A"), "Tipo de movimentação 'Ajuste' inválida!");
    for (const char* aceito : {"E", "S", "T"})
        EXPECT_TRUE(stock::RecusaTipoMovimento(aceito).isEmpty());
    const QString recusa = "Tipo de Movimentação Inválida! Essa Movimentação Deve ser uma Entrada.";
    // The arguments are origin type, destination type and destination letter. An exit letter, the
    // origin's own type even with letter "E", and an empty letter are each refused; an empty
    // answer means accepted.
    EXPECT_EQ(stock::RecusaTipoDestino(6, 2, "S"), recusa);
    EXPECT_EQ(stock::RecusaTipoDestino(6, 6, "E"), recusa);
    EXPECT_EQ(stock::RecusaTipoDestino(6, 9, ""), recusa);
    EXPECT_TRUE(stock::RecusaTipoDestino(6, 1, "E").isEmpty());
}

TEST_F(StockTest, AManualMovementIsOneUnitWithOneNumber)
{
    DocumentoAvulso d = documento();
    d.ALTERA_CUSTO = "S";
    ASSERT_TRUE(d.incluir("10", "PARAFUSO", 10, dec("4"), dec("10.00"), dec("2.00")));
    ASSERT_TRUE(d.incluir("11", "PORCA", 11, dec("2"), dec("1.00"), Decimal()));
    {
        db::UnitOfWork work;
        // No number was typed, so the save picks one and returns it for both lines.
        const int numero = stock::GravarMovimentacaoAvulsa("0001", d, work);
        work.commit();
        EXPECT_EQ(scalar("select count(distinct NF_NUMERO) from ESTOQUE_MOVIMENTO_DETALHE").toInt(), 1);
        EXPECT_EQ(scalar("select min(NF_NUMERO) from ESTOQUE_MOVIMENTO_DETALHE").toInt(), numero);
    }
    // These must be read before the second save, which posts the same 4 units again. (4 x 10.00 +
    // 2.00) / 4 = 10.50.
    EXPECT_EQ(saldo(QDate(2024, 3, 1)), "4.0000");
    EXPECT_EQ(custo(QDate(2024, 3, 1)), "10.5000");
    // A typed number is used on every line.
    d.documento = "4321";
    {
        db::UnitOfWork work;
        EXPECT_EQ(stock::GravarMovimentacaoAvulsa("0001", d, work), 4321);
        work.commit();
    }
    EXPECT_EQ(scalar("select count(*) from ESTOQUE_MOVIMENTO_DETALHE where NF_NUMERO = 4321").toInt(), 2);
}

TEST_F(StockTest, AFailingDestinationLegLeavesNothing)
{
    DocumentoAvulso d = documento("T");
    d.EMT_REGISTRO_D = 99;  // no such type: the destination leg fails
    d.EMT_TIPO_D = "E";
    d.DV_REGISTRO_D = 2;
    ASSERT_TRUE(d.incluir("10", "PARAFUSO", 10, dec("1"), dec("2.00"), Decimal()));
    {
        // The origin leg comes before the failing one. Leaving this block without a commit undoes
        // it, so the table is read only afterwards.
        db::UnitOfWork work;
        EXPECT_THROW(stock::GravarMovimentacaoAvulsa("0001", d, work), db::DatabaseError);
    }
    EXPECT_EQ(linhas().size(), 0);
    // Counts the whole table, so a row left in either division would show.
    EXPECT_EQ(scalar("select count(*) from ESTOQUE_MOVIMENTO_DETALHE").toInt(), 0);
}

}  // namespace
}  // namespace kv::test
