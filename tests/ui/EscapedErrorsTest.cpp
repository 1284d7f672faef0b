#include "ui/EscapedErrors.h"
#include "db/Abort.h"
#include "db/DataSetModel.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>

namespace kv::test {
namespace {

class EscapedErrorsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE TESTE_ACAO (ID INTEGER NOT NULL PRIMARY KEY)");
        exec("CREATE EXCEPTION TESTE_E_LISTA 'lista ilegível'");
        exec("CREATE PROCEDURE TESTE_LISTA (FALHA_EM INTEGER) RETURNS (N INTEGER) AS BEGIN N = 1; "
             "WHILE (N <= 300) DO BEGIN IF (N = FALHA_EM) THEN EXCEPTION TESTE_E_LISTA; SUSPEND; N = N + 1; END END");
    }
};

// An action that wrote, then met a statement the engine refuses, and let the
// error escape: the engine's text is shown under "Ocorreu o seguinte erro.",
// what it wrote is rolled back although the object that began its
// transaction still lives, and the next action works.
TEST_F(EscapedErrorsTest, AnEscapedDatabaseErrorIsShownAndItsPendingWorkRolledBack)
{
    auto pendente = std::make_unique<db::Transaction>();
    const bool completed = ui::runUserAction([&] {
        db::executeStatement(db::connection(), "INSERT INTO TESTE_ACAO (ID) VALUES (1)");
        db::executeStatement(db::connection(), "SELECT NADA FROM TABELA_QUE_NAO_HA");
    });
    EXPECT_FALSE(completed);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_TRUE(boxes_->last().text.startsWith("Ocorreu o seguinte erro.\n")) << boxes_->last().text.toStdString();
    EXPECT_TRUE(boxes_->last().text.contains("TABELA_QUE_NAO_HA")) << boxes_->last().text.toStdString();
    EXPECT_FALSE(pendente->isActive());
    EXPECT_FALSE(db::Transaction::isActiveOn(db::kMainConnection));
    pendente.reset();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TESTE_ACAO").toInt(), 0);

    EXPECT_TRUE(ui::runUserAction([&] {
        db::Transaction t;
        db::executeStatement(db::connection(), "INSERT INTO TESTE_ACAO (ID) VALUES (2)");
        t.commit();
    }));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TESTE_ACAO").toInt(), 1);
    EXPECT_EQ(boxes_->count(), 1);
}

// An Abort has already been explained by whoever threw it: rolled back, and
// no second box. Any other exception is shown with its own text.
TEST_F(EscapedErrorsTest, AnAbortPassesSilentlyAndOtherErrorsShowTheirText)
{
    EXPECT_FALSE(ui::runUserAction([] {
        db::Transaction t;
        db::executeStatement(db::connection(), "INSERT INTO TESTE_ACAO (ID) VALUES (3)");
        throw db::Abort();
    }));
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TESTE_ACAO").toInt(), 0);
    EXPECT_FALSE(ui::runUserAction([] { throw std::runtime_error("valor fora da faixa"); }));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Ocorreu o seguinte erro.\nvalor fora da faixa");
}

// A grid fetching on demand that meets a failing row keeps what it has and
// shows the engine's text, never a list that silently ends.
TEST_F(EscapedErrorsTest, AGridWhoseFetchFailsShowsTheEnginesText)
{
    db::DataSet q(QStringLiteral("select N from TESTE_LISTA(150)"));
    q.setFetchOnDemand(1);
    q.open();
    db::DataSetModel model(&q);
    while (model.canFetchMore({}))
        model.fetchMore({});
    QCoreApplication::processEvents();
    // The first row, then a batch of 100; the batch that failed adds none.
    EXPECT_EQ(model.rowCount(), 101);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.startsWith("Ocorreu o seguinte erro.\n"));
    EXPECT_TRUE(boxes_->last().text.contains(QString::fromUtf8("lista ilegível"))) << boxes_->last().text.toStdString();
}

}  // namespace
}  // namespace kv::test
