/*
 * Runs ExecutarSql and AtualizarValorCampo against a small table and reads the outcome back with
 * separate selects. The two report failure differently: the first returns false, the second shows
 * a message box. The NOT NULL column of six characters is what lets the tests provoke server
 * refusals.
 */
#include "common/LookupStatements.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class LookupStatementsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE PARTICIPANTES (CO_REGISTRO INTEGER, FO_CODIGO VARCHAR(6) NOT NULL)");
        // Value 10 occurs under both 1 and 2, so an update that ignored its filter would show up
        // in the other row.
        exec("INSERT INTO PARTICIPANTES VALUES (1, '10')");
        exec("INSERT INTO PARTICIPANTES VALUES (1, '11')");
        exec("INSERT INTO PARTICIPANTES VALUES (2, '10')");
    }
};

TEST_F(LookupStatementsTest, ProgramStatementsRunWithBoundValues)
{
    EXPECT_TRUE(ExecutarSql("update PARTICIPANTES set FO_CODIGO = :Novo where CO_REGISTRO = :C",
                            {{"Novo", "O'K--"}, {"C", 2}}));
    EXPECT_EQ(scalar("select FO_CODIGO from PARTICIPANTES where CO_REGISTRO = 2").toString(), "O'K--")
        << "the value went in as a value";
    EXPECT_FALSE(ExecutarSql("update PARTICIPANTES set FO_CODIGO = null")) << "a server error gives false";
    EXPECT_FALSE(ExecutarSql("update NINGUEM set X = 1"));
    EXPECT_FALSE(ExecutarSql("update PARTICIPANTES set FO_CODIGO = :Sem")) << "a value missing";
    // Only row (1, '10') still has this value, since row 2 became O'K-- above. The failed updates
    // changed nothing.
    EXPECT_EQ(scalar("select count(*) from PARTICIPANTES where FO_CODIGO = '10'").toInt(), 1);
}

TEST_F(LookupStatementsTest, ReplacingAParticipantAndItsError)
{
    // Must exist before the calls, as it collects the boxes they show.
    ScriptedAnswerer answers;
    // The arguments are table, column, filter column, filter value, old value and new value. Of
    // the values 10 and 11 under 1, only 10 becomes 12, which gives 11,12.
    AtualizarValorCampo("PARTICIPANTES", "FO_CODIGO", "CO_REGISTRO", "1", "10", "12");
    EXPECT_EQ(scalar("select list(FO_CODIGO) from (select FO_CODIGO from PARTICIPANTES where CO_REGISTRO = 1 "
                     "order by FO_CODIGO)")
                  .toString(),
              "11,12");
    EXPECT_EQ(scalar("select FO_CODIGO from PARTICIPANTES where CO_REGISTRO = 2").toString(), "10")
        << "only the filtered rows";
    EXPECT_EQ(answers.count(), 0);

    // Too long for the column: the server's refusal is shown, nothing raised.
    AtualizarValorCampo("PARTICIPANTES", "FO_CODIGO", "CO_REGISTRO", "1", "11", "1234567890");
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last().kind, MessageKind::Information);
    EXPECT_EQ(answers.last().caption, "KvGate");
    EXPECT_TRUE(answers.last().text.startsWith("Erro ao gravar: ")) << answers.last().text.toStdString();
    // Longer than the prefix alone, so the reason for the failure follows it.
    EXPECT_GT(answers.last().text.size(), QString("Erro ao gravar: ").size());
    EXPECT_EQ(answers.last().buttons, QList<MessageButton>{MessageButton::Ok});
}

}  // namespace
}  // namespace kv::test
