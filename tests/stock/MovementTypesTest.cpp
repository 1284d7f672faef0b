// The movement types registry: automatic numbers, taken codes, the "Final"
// mark and deleting used and unused types.

#include "StockFixture.h"

#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "stock/TiposMovimento.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kv::test {
namespace {

using stock::TipoMovimento;

// Saves in a unit of work of its own and returns the number written. When GravarTipoMovimento
// throws, commit is never reached and the exception goes on to the test. editado is the code of
// the type being edited, left at 0 for an insert.
int gravar(const TipoMovimento& t, bool inserindo = true, int editado = 0)
{
    db::UnitOfWork work;
    const int n = stock::GravarTipoMovimento(t, inserindo, editado, work);
    work.commit();
    return n;
}

TEST_F(StockTest, ATypeTakesTheNextFreeNumberAndATakenCodeIsRefused)
{
    // EMT_REGISTRO keeps its default here, which asks for an automatic number.
    TipoMovimento t;
    t.EMT_DESCRICAO = "compra";
    const int n = gravar(t);
    EXPECT_EQ(n, 9);  // 1 to 8 are taken
    EXPECT_EQ(scalar("select EMT_DESCRICAO from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = 9").toString(),
              "COMPRA");
    // A typed code held by another type is refused, nothing written.
    t.EMT_REGISTRO = 5;
    // The refusal is checked twice: as the text a caller can ask for beforehand, and below as the
    // exception raised by the save itself.
    EXPECT_EQ(stock::RecusaCodigoTipo(5, true, 0), stock::kCodigoJaAtribuido);
    try {
        gravar(t);
        ADD_FAILURE() << "a taken code was written";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(QString::fromStdString(e.what()), stock::kCodigoJaAtribuido);
    }
    EXPECT_EQ(scalar("select EMT_DESCRICAO from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = 5").toString(),
              "AJUSTE");
    // Editing a type and keeping its own code is accepted.
    EXPECT_TRUE(stock::RecusaCodigoTipo(5, false, 5).isEmpty());
    // Type 9 being edited may not take over code 5; only the holder of a code may keep it.
    EXPECT_EQ(stock::RecusaCodigoTipo(5, false, 9), stock::kCodigoJaAtribuido);
    t.EMT_DESCRICAO = "ajuste geral";
    t.EMT_TIPO = "A";
    // t still carries code 5 from above, equal to the edited code, so the row is updated in place.
    EXPECT_EQ(gravar(t, false, 5), 5);
    EXPECT_EQ(scalar("select EMT_DESCRICAO from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = 5").toString(),
              "AJUSTE GERAL");
}

TEST_F(StockTest, FinalIsKeptOnlyByAnInventoryType)
{
    TipoMovimento t;
    t.EMT_DESCRICAO = "CONTAGEM";
    t.EMT_TIPO = "I";
    t.EMT_INVENTARIO_FINAL = "S";
    // gravar takes t by const reference, so its code stays unset and the second save below inserts
    // another row instead of changing this one.
    const int inventario = gravar(t);
    EXPECT_EQ(scalar(QStringLiteral("select EMT_INVENTARIO_FINAL from ESTOQUE_MOVIMENTO_TIPO where "
                                    "EMT_REGISTRO = %1")
                         .arg(inventario))
                  .toString()
                  .trimmed(),
              "S");
    t.EMT_TIPO = "A";  // "Inventário", "Final", then "Ajuste"
    // t still says "S" for the final mark; the save itself has to turn it into "N", without help
    // from the form.
    const int ajuste = gravar(t);
    EXPECT_EQ(scalar(QStringLiteral("select EMT_INVENTARIO_FINAL from ESTOQUE_MOVIMENTO_TIPO where "
                                    "EMT_REGISTRO = %1")
                         .arg(ajuste))
                  .toString()
                  .trimmed(),
              "N");
}

TEST_F(StockTest, AUsedTypeCannotBeDeleted)
{
    mover(1, "E", QDate(2024, 3, 1), "1", "1.00");
    EXPECT_TRUE(stock::TipoMovimentoEmUso(1));
    EXPECT_FALSE(stock::TipoMovimentoEmUso(4));
    {
        // The inner block ends the failed, uncommitted unit of work before the row is counted and
        // a second one is opened.
        db::UnitOfWork work;
        EXPECT_THROW(stock::ExcluirTipoMovimento(1, work), db::DatabaseError);
    }
    EXPECT_EQ(scalar("select count(*) from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = 1").toInt(), 1);
    db::UnitOfWork work;
    // Type 4 was shown above to have no movements, so the same call goes through.
    stock::ExcluirTipoMovimento(4, work);
    work.commit();
    EXPECT_EQ(scalar("select count(*) from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = 4").toInt(), 0);
}

}  // namespace
}  // namespace kv::test
