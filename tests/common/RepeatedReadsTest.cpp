#include "common/FirstValue.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class RepeatedReadsTest : public DatabaseTest {
protected:
    QVariant nome(int codigo)
    {
        return firstValue("select BC_DESCRICAO from BANCOS where BC_CODIGO = :c", {{"c", codigo}});
    }
};

// Inside a span a statement run again with the same values answers as it
// first did; other values, or the same after the span, read the table.
TEST_F(RepeatedReadsTest, ASpanAnswersARepeatedStatementFromItsFirstAnswer)
{
    exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'PRIMEIRO')");
    exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (2, 'SEGUNDO')");
    {
        RepeatedReads leituras;
        EXPECT_EQ(nome(1).toString(), "PRIMEIRO");
        EXPECT_FALSE(nome(3).isValid());
        const QVariantMap linha =
            firstRow("select BC_CODIGO, BC_DESCRICAO from BANCOS where BC_CODIGO = :c", {{"c", 2}});
        EXPECT_EQ(linha.value("BC_DESCRICAO").toString(), "SEGUNDO");
        exec("UPDATE BANCOS SET BC_DESCRICAO = 'MUDOU'");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (3, 'TERCEIRO')");
        EXPECT_EQ(nome(1).toString(), "PRIMEIRO");
        EXPECT_FALSE(nome(3).isValid()) << "no row is an answer too";
        EXPECT_EQ(firstValue("select BC_DESCRICAO from BANCOS where BC_CODIGO = :c", {{"c", QString("1")}})
                      .toString(),
                  "MUDOU")
            << "a value of another type is another statement";
        EXPECT_EQ(firstRow("select BC_CODIGO, BC_DESCRICAO from BANCOS where BC_CODIGO = :c", {{"c", 2}})
                      .value("BC_DESCRICAO")
                      .toString(),
                  "SEGUNDO");
        leituras.end();
        EXPECT_EQ(nome(1).toString(), "MUDOU");
        EXPECT_EQ(nome(3).toString(), "TERCEIRO");
    }
    EXPECT_EQ(RepeatedReads::current(), nullptr);
    EXPECT_TRUE(firstRow("select BC_CODIGO from BANCOS where BC_CODIGO = 9").isEmpty());
}

// Spans nest; one ended early is skipped once the inner one closes.
TEST_F(RepeatedReadsTest, NestedSpansEndInAnyOrder)
{
    RepeatedReads fora;
    {
        RepeatedReads dentro;
        EXPECT_EQ(RepeatedReads::current(), &dentro);
        fora.end();
    }
    EXPECT_EQ(RepeatedReads::current(), nullptr);
}

}  // namespace
}  // namespace kv::test
