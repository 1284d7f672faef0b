// The product balance query and the product history, over movements posted
// by the model's own procedures.

#include "StockFixture.h"

#include "stock/ConsultaSaldo.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

class BalanceAndHistoryTest : public StockTest {
protected:
    QList<stock::LinhaSaldo> saldos(QDate dia, bool positivo = false, const char* grupo = "")
    {
        stock::FiltroSaldo f;
        f.empresa = "0001";
        f.divisao = 1;
        f.data = dia;
        f.somentePositivo = positivo;
        f.grupo = QString::fromLatin1(grupo);
        f.empresaAtual = "0001";
        return stock::ConsultarSaldos(f);
    }
    QList<stock::LinhaHistorico> historico(QDate inicio, QDate fim, const QString& tipo = {})
    {
        stock::FiltroHistorico f;
        f.empresa = "0001";
        f.divisao = 1;
        f.produto = 10;
        f.inicio = inicio;
        f.fim = fim;
        f.tipo = tipo;
        return stock::ConsultarHistorico(f);
    }
};

TEST_F(BalanceAndHistoryTest, TheBalanceQueryListsEveryProductWithItsFiguresAtTheDate)
{
    mover(1, "E", QDate(2024, 3, 1), "10", "5.00");
    contar(QDate(2024, 3, 5), "4", "6.00");
    auto l = saldos(QDate(2024, 3, 4));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].QTDE.toString(4), "10.0000");  // before the count
    EXPECT_EQ(l[0].CUSTO_MEDIO.toString(4), "5.0000");
    EXPECT_EQ(l[1].QTDE.toString(4), "0.0000");   // no movement: listed with 0 and 0
    EXPECT_EQ(l[1].QTDE_RESERVADA.toString(4), "0.0000");
    l = saldos(QDate(2024, 3, 5));
    EXPECT_EQ(l[0].QTDE.toString(4), "4.0000");   // on the count's date
    EXPECT_EQ(l[0].CUSTO_MEDIO.toString(4), "6.0000");
    // "Saldo > 0" leaves the product without stock out.
    l = saldos(QDate(2024, 3, 5), true);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].PR_REGISTRO, 10);
    // A group of another company only: an empty list.
    exec("insert into GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO) values (1, '0002', 7)");
    exec("update PRODUTOS set GR_REGISTRO = 1");
    EXPECT_TRUE(saldos(QDate(2024, 3, 5), false, "7").isEmpty());
}

TEST_F(BalanceAndHistoryTest, TheHistoryKeepsWholeDaysOrderAndRunningBalances)
{
    exec("insert into ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO, EMT_MOVIMENTA_ESTOQUE) "
         "values (9, 'SAIDA TARDE', 'S', 'S')");
    mover(1, "E", QDate(2024, 2, 29), "100", "1.00");  // before the period
    mover(1, "E", QDate(2024, 3, 1), "10", "5.00");
    mover(2, "S", QDate(2024, 3, 1), "3", "0");
    stock::Movimento tarde;
    tarde.CECODEMP = "0001";
    tarde.DV_REGISTRO = 1;
    tarde.PR_REGISTRO = 10;
    tarde.EMT_REGISTRO = 9;
    tarde.EMT_TIPO = "S";
    tarde.EM_DATA = QDateTime(QDate(2024, 3, 31), QTime(23, 30));
    tarde.EM_QTDE = dec("2");
    estoque.IncluirMovimento(tarde);
    contar(QDate(2024, 3, 20), "50", "2.00");
    const auto h = historico(QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_EQ(h.size(), 5);
    EXPECT_EQ(h[0].DATA_MOV, QDate(2024, 3, 1));
    EXPECT_EQ(h[0].SALDO.toString(4), "110.0000");
    EXPECT_EQ(h[1].SALDO.toString(4), "107.0000");  // same day, after it by EM_ID
    EXPECT_LT(h[0].EM_ID, h[1].EM_ID);
    EXPECT_EQ(h[2].EMT_TIPO, "A");
    EXPECT_EQ(h[3].EMT_TIPO, "I");
    EXPECT_EQ(h[3].SALDO.toString(4), "50.0000");
    EXPECT_EQ(h[4].EMT_DESCRICAO, "SAIDA TARDE");  // the last day at 23:30
    EXPECT_EQ(h[4].SALDO.toString(4), "48.0000");
    EXPECT_EQ(h[4].CUSTOMEDIOTOTAL.toString(4), "96.0000");
    // "Inventário" lists only kind I; an empty period lists nothing.
    const auto i = historico(QDate(2024, 3, 1), QDate(2024, 3, 31), stock::LetraExibir(3));
    ASSERT_EQ(i.size(), 1);
    EXPECT_EQ(i[0].EMT_TIPO, "I");
    EXPECT_TRUE(historico(QDate(2024, 4, 1), QDate(2024, 4, 30)).isEmpty());
    EXPECT_EQ(stock::LetraExibir(7), "");
}

}  // namespace
}  // namespace kv::test
