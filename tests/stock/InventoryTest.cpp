// The list and the individual inventory: what is read, what is posted, the
// checks before anything is posted and the all-or-nothing posting.

#include "StockFixture.h"

#include "stock/Inventario.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using stock::ResultadoInventario;

// Calls the inventory routines directly, without a form: consultar reads the rows, a test edits
// their new balance or cost, and pedido wraps them in the request that Inventariar checks,
// confirms and posts. The outcome is judged three ways, by the returned result, by the boxes shown
// and by the rows in the movement table. The individual count takes its own request and skips the
// list. Each test has three products, of which only product 10 has stock, 10 units at 5,00 on the
// day before the inventory.
class InventoryTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO) "
             "values (12, '0001', 'P', '12', 'ARRUELA')");
        mover(1, "E", QDate(2024, 3, 14), "10", "5.00");
        mover(1, "E", QDate(2024, 3, 15), "90", "5.00");  // on the inventory date: not read
    }

    // The rows come back with their new values equal to the current ones, so a row nobody edits
    // counts as unchanged.
    QList<stock::LinhaInventario> consultar()
    {
        stock::ConsultaInventario c;
        c.empresa = "0001";
        c.divisao = 1;
        c.dataInventario = QDate(2024, 3, 15);
        return stock::ConsultarInventario(c);
    }
    stock::PedidoInventario pedido(const QList<stock::LinhaInventario>& linhas)
    {
        stock::PedidoInventario p;
        p.empresa = "0001";
        p.divisao = 1;
        p.tipo = 3;
        p.dataInventario = QDate(2024, 3, 15);
        // The last movement is looked up to 14/03, one day before dataInventario. The two dates
        // have to move together if the inventory date is changed.
        p.ultimoMovimento = stock::TdmEstoque::UltimoMovimentoAte(QDate(2024, 3, 14));
        p.linhas = linhas;
        return p;
    }
    // Counts only the 'I' rows. The adjustments posted beside them are of type 'A' and would
    // otherwise inflate the figure.
    int contagens() { return scalar("select count(*) from ESTOQUE_MOVIMENTO_DETALHE where EMT_TIPO = 'I'").toInt(); }
};

TEST_F(InventoryTest, ReadsAtTheDayBeforeAndPostsOnlyChangedRowsUnderOneNumber)
{
    auto linhas = consultar();
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].CODIGO, "10");
    EXPECT_EQ(linhas[0].QTDE.toString(4), "10.0000");
    EXPECT_EQ(linhas[0].CUSTO_MEDIO.toString(4), "5.0000");
    EXPECT_EQ(linhas[1].QTDE.toString(4), "0.0000");  // no movement: 0 and 0
    EXPECT_EQ(linhas[1].CUSTO_MEDIO.toString(4), "0.0000");
    linhas[0].SALDO_NOVO = dec("8");                   // balance changed
    linhas[1].CUSTO_NOVO = dec("2.50");                // only the cost changed
    // Whether a row is posted depends on its values differing from the current ones, not on its
    // having been touched: 4 and then back to 0 leaves two changes, not three.
    linhas[2].SALDO_NOVO = dec("4");                   // changed and set back
    linhas[2].SALDO_NOVO = linhas[2].QTDE;
    boxes_->reply(MessageButton::Yes);
    const stock::Inventariado r = stock::Inventariar(pedido(linhas));
    EXPECT_EQ(r.resultado, ResultadoInventario::Postado);
    EXPECT_EQ(r.alteracoes, 2);
    EXPECT_EQ(boxes_->last().text, "Inventário finalizado. Foram realizados 2 alterações.");
    EXPECT_EQ(boxes_->last().caption, "Aviso");
    EXPECT_EQ(contagens(), 2);
    // Both rows must carry the returned document number and the date 14/03, not the inventory date
    // of 15/03.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from ESTOQUE_MOVIMENTO_DETALHE where EMT_TIPO = 'I' and "
                                    "NF_NUMERO = %1 and NF_TIPO = 'I' and cast(EM_DATA as date) = '2024-03-14'")
                         .arg(r.documento))
                  .toInt(),
              2);
    // The inner select sorts before list() joins the numbers, so the text compared is "1,2"
    // whatever the storage order.
    EXPECT_EQ(scalar("select list(IT_NUMERO, ',') from (select IT_NUMERO from ESTOQUE_MOVIMENTO_DETALHE where "
                     "EMT_TIPO = 'I' order by IT_NUMERO)")
                  .toString(),
              "1,2");
    // The list read again shows the posted values as the current ones.
    const auto depois = consultar();
    EXPECT_EQ(depois[0].QTDE.toString(4), "8.0000");
    EXPECT_EQ(depois[1].CUSTO_MEDIO.toString(4), "2.5000");
}

TEST_F(InventoryTest, NothingChangedStillTakesANumberAndSaysZero)
{
    // Asking for a number uses it up, so the posting must get the one after: if this call gives
    // 41, the inventory takes 42 even though it writes no row.
    const int antes = stock::TdmEstoque().NovoDocumento();
    boxes_->reply(MessageButton::Yes);
    const stock::Inventariado r = stock::Inventariar(pedido(consultar()));
    EXPECT_EQ(r.resultado, ResultadoInventario::Postado);
    EXPECT_EQ(r.documento, antes + 1);
    EXPECT_EQ(boxes_->last().text, "Inventário finalizado. Foram realizados 0 alterações.");
    EXPECT_EQ(contagens(), 0);
}

TEST_F(InventoryTest, ChecksBeforeAnythingIsPosted)
{
    auto linhas = consultar();
    // One real change, so that a refusal below can't be put down to there being nothing to post.
    linhas[0].SALDO_NOVO = dec("1");
    // Each case spoils either its own request or the database, then names the result and the
    // message expected. Changes to the request vanish with it, but changes to the database last
    // into the following cases, so the order matters.
    struct Caso {
        std::function<void(stock::PedidoInventario&)> preparar;
        ResultadoInventario resultado;
        const char* texto;
    } casos[] = {
        {[](stock::PedidoInventario& p) { p.tipo = 0; }, ResultadoInventario::SemTipo,
         "Favor selecionar tipo de inventário."},
        {[this](stock::PedidoInventario&) { exec("update CODIGOS set CO_AJUSTE = 1"); },
         ResultadoInventario::SemAjuste, "Código de Ajuste inválido - Configuração Geral"},
        {[this](stock::PedidoInventario&) {
             // Puts back a valid adjustment type after the previous case; otherwise that refusal
             // could still be the answer. The count of 20/03 then lies after the 14/03 being
             // posted.
             exec("update CODIGOS set CO_AJUSTE = 5");
             contar(QDate(2024, 3, 20), "3", "1.00");
         },
         ResultadoInventario::DataRecusada, "Existe Inventário Posterior! Data Inválida !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        stock::PedidoInventario p = pedido(linhas);
        c.preparar(p);
        // Taken after preparar, because the last case posts a count of its own.
        const int antes = contagens();
        boxes_->clear();
        EXPECT_EQ(stock::Inventariar(p).resultado, c.resultado);
        // A single box means the refusal came before the confirmation was asked.
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(c.texto));
        EXPECT_EQ(contagens(), antes);
    }
    // Declining the confirmation posts nothing either.
    exec("delete from ESTOQUE_MOVIMENTO_DETALHE where EMT_TIPO in ('I', 'A')");
    boxes_->clear();
    // With the later count deleted above and the adjustment type valid again, the request gets as
    // far as the question. That question is also the last box: declining adds no message.
    boxes_->reply(MessageButton::No);
    EXPECT_EQ(stock::Inventariar(pedido(linhas)).resultado, ResultadoInventario::Desistiu);
    EXPECT_EQ(boxes_->last().text, "Confirma a Atualização do Inventário de Produtos?");
    EXPECT_EQ(contagens(), 0);
}

TEST_F(InventoryTest, AFailureAtTheThirdRowLeavesNone)
{
    auto linhas = consultar();
    // The first two rows could be posted on their own. Only the third fails, at 100000000000000 x
    // 100, so finding no counts afterwards shows that the earlier rows were undone with it.
    linhas[0].SALDO_NOVO = dec("1");
    linhas[1].SALDO_NOVO = dec("2");
    linhas[2].SALDO_NOVO = dec("100000000000000");  // its total cost does not fit
    linhas[2].CUSTO_NOVO = dec("100");
    boxes_->reply(MessageButton::Yes);
    EXPECT_EQ(stock::Inventariar(pedido(linhas)).resultado, ResultadoInventario::Falhou);
    EXPECT_EQ(boxes_->last().text, "Não foi possível Gravar este registro no momento.");
    EXPECT_EQ(contagens(), 0);
    // The balance is back at 10 as well, so no adjustment from the first row was left behind.
    EXPECT_EQ(saldo(QDate(2024, 3, 14)), "10.0000");
}

TEST_F(InventoryTest, TheIndividualCountChecksDateAndTypeFirst)
{
    stock::PedidoIndividual p;
    p.empresa = "0001";
    p.divisao = 1;
    p.produto = 10;
    p.dataInventario = QDate(2024, 3, 15);
    // The current figures are supplied by the caller; in the form they are the ones shown for the
    // product.
    p.saldoAtual = dec("10");
    p.custoAtual = dec("5");
    p.novoSaldo = dec("7");
    p.novoCusto = dec("6");
    // The type has not been set yet, which counts as missing.
    EXPECT_FALSE(stock::GravarInventarioIndividual(p));
    EXPECT_EQ(boxes_->shown().first().text, "Favor selecionar tipo de inventário.");
    EXPECT_EQ(contagens(), 0);
    // The same request succeeds once the type is filled in, so the refusal left nothing behind
    // that blocks a second try.
    p.tipo = 3;
    boxes_->clear();
    ASSERT_TRUE(stock::GravarInventarioIndividual(p));
    EXPECT_EQ(boxes_->last().text, "Registro incluído.");
    EXPECT_EQ(saldo(QDate(2024, 3, 14)), "7.0000");
    EXPECT_EQ(custo(QDate(2024, 3, 14)), "6.0000");
    // Beside the count there is an adjustment row for the difference, new less current: 7 - 10 =
    // -3.
    EXPECT_EQ(scalar("select cast(EM_QTDE as varchar(30)) from ESTOQUE_MOVIMENTO_DETALHE where EMT_TIPO = 'A'")
                  .toString(),
              "-3.0000");
}

}  // namespace
}  // namespace kv::test
