// An inventory counted on a day with movements before and after: the count
// stands after every movement of its recording day (it read the day's
// closing balance) and before those of the days after.

#include "NotaEntradaFixture.h"
#include "stock/Inventario.h"
#include "support/DecimalText.h"

#include <QDateTime>

namespace kv::test {
namespace {

class InventoryOrderTest : public NotaEntradaTest {
protected:
    QString saldo(const char* data)
    {
        return scalar(QStringLiteral(
                          "select cast(SALDO as varchar(30)) from ESTOQUE_OBTER_SALDO('0001', 1, 1, '%1', 1)")
                          .arg(QLatin1String(data)))
            .toString();
    }
    int receber(int numero, const QDateTime& quando, const char* qtde)
    {
        return gravarNotaEntrada(numero, quando, quando, "00003", {{1, qtde, "10"}});
    }
};

// 5 received on 07/03 at 09:00 and 4 on 08/03 at 14:00 (9 at the close of
// 08/03), counted 8 with the count recorded on 08/03: 8 at the close of
// 08/03, and 8 + 2 = 10 once 2 more arrive on 09/03.
TEST_F(InventoryOrderTest, ACountStandsAfterItsDaysMovementsAndBeforeTheNextDays)
{
    exec("insert into ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO, EMT_MOVIMENTA_ESTOQUE, "
         "EMT_INVENTARIO_FINAL) values (9, 'INVENTARIO', 'I', 'S', 'N')");
    ASSERT_GT(receber(1, QDateTime(QDate(2024, 3, 7), QTime(9, 0)), "5"), 0);
    ASSERT_GT(receber(2, QDateTime(QDate(2024, 3, 8), QTime(14, 0)), "4"), 0);
    ASSERT_EQ(saldo("2024-03-08"), "9.0000");

    stock::PedidoIndividual p;
    p.empresa = QStringLiteral("0001");
    p.divisao = 1;
    p.produto = 1;
    p.tipo = 9;
    p.dataInventario = QDate(2024, 3, 9);  // recorded the day before
    ASSERT_EQ(stock::DataGravacaoInventario(p.dataInventario), QDate(2024, 3, 8));
    p.saldoAtual = dec("9");
    p.custoAtual = dec("10");
    p.novoSaldo = dec("8");
    p.novoCusto = dec("10");
    ASSERT_TRUE(stock::GravarInventarioIndividual(p)) << boxes_->last().text.toStdString();
    EXPECT_EQ(saldo("2024-03-08"), "8.0000");
    EXPECT_EQ(saldo("2024-03-07"), "5.0000");

    ASSERT_GT(receber(3, QDateTime(QDate(2024, 3, 9), QTime(10, 0)), "2"), 0);
    EXPECT_EQ(saldo("2024-03-09"), "10.0000");
    // A movement on the counted day itself comes before the count: the
    // invoice save asks about the later inventory first.
    EXPECT_EQ(
        scalar("select RESULTADO from ESTOQUE_PERMITE_RETROATIVO('0001', 1, 1, 1, '2024-03-08 16:00', 0)")
            .toInt(),
        0);
    // A recount of the same day is still allowed.
    EXPECT_EQ(
        scalar("select RESULTADO from ESTOQUE_PERMITE_RETROATIVO('0001', 1, 1, 9, '2024-03-08', 0)").toInt(),
        1);
}

}  // namespace
}  // namespace kv::test
