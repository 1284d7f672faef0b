/*
 * Checks the rules the database itself keeps for stored report, cheque and XML definitions: items
 * deleted with their header, free keys, the columns of the break levels, and names unique within a
 * kind. The tests run plain SQL without going through the report classes, so a failure here points
 * to the schema.
 */
#include "db/Connection.h"
#include "support/QStringPrinting.h"

#include <QSqlQuery>
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class ReportDefinitionSchemaTest : public test::DatabaseTest {
protected:
    // Serves for keys as well as counts: it turns the single value of the query into an int.
    int contar(const QString& sql) { return scalar(sql).toInt(); }
};

// Deleting a header takes its items with it; other headers keep theirs.
TEST_F(ReportDefinitionSchemaTest, ItemsGoWithTheirHeader)
{
    exec("INSERT INTO AARELATORIO (R_REGISTRO, R_CODIGO, R_DESCRICAO) VALUES (1, 1, 'UM')");
    exec("INSERT INTO AARELATORIO (R_REGISTRO, R_CODIGO, R_DESCRICAO) VALUES (2, 2, 'DOIS')");
    exec("INSERT INTO AARELATORIOFIELD (R_REGISTRO, T_ARQUIVO, TF_CAMPO) VALUES (1, 'CLIENTES', 'CL_RAZAO')");
    exec("INSERT INTO AARELATORIOFIELD (R_REGISTRO, T_ARQUIVO, TF_CAMPO) VALUES (2, 'CLIENTES', 'CL_RAZAO')");
    exec("INSERT INTO AACHEQUE (C_REGISTRO, C_CODIGO) VALUES (1, 1)");
    exec("INSERT INTO AACHEQUEFIELD (C_REGISTRO, CF_LINHA, CF_TITULO) VALUES (1, 1, 'VALOR')");
    exec("DELETE FROM AARELATORIO WHERE R_REGISTRO = 1");
    exec("DELETE FROM AACHEQUE WHERE C_REGISTRO = 1");
    EXPECT_EQ(contar("select count(*) from AARELATORIOFIELD where R_REGISTRO = 1"), 0);
    EXPECT_EQ(contar("select count(*) from AARELATORIOFIELD where R_REGISTRO = 2"), 1);
    EXPECT_EQ(contar("select count(*) from AACHEQUEFIELD"), 0);
    // The item keys are the database's.
    EXPECT_GT(contar("select RF_REGISTRO from AARELATORIOFIELD"), 0);
}

// The key procedures step over keys already written by hand.
TEST_F(ReportDefinitionSchemaTest, KeyProceduresHandOutFreeKeys)
{
    for (const char* tabela : {"AARELATORIO", "AACHEQUE"}) {
        const QString chave = QString(tabela) == "AARELATORIO" ? "R_REGISTRO" : "C_REGISTRO";
        // If the first call gives 5, row 6 is written by hand and the next call must give 7. Key 5
        // is never inserted, so the procedure must not hand it out again either.
        const int primeiro =
            contar(QString("select REGISTRO from SP_GENERATOR_%1").arg(tabela));
        exec(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, chave).arg(primeiro + 1));
        EXPECT_EQ(contar(QString("select REGISTRO from SP_GENERATOR_%1").arg(tabela)), primeiro + 2) << tabela;
    }
}

// Levels 2 and 3 and the payroll columns the report print reads exist.
TEST_F(ReportDefinitionSchemaTest, LevelColumnsExist)
{
    // Naming the columns is the check itself: the insert can't run if one of them is missing.
    exec("INSERT INTO AARELATORIO (R_REGISTRO, R_ARQUIVO2, R_CAMPO2, R_TITULO2, R_TOTALIZAR2, R_FECHAMENTO2, "
         "R_ARQUIVO3, R_CAMPO3, R_TITULO3, R_TOTALIZAR3, R_FECHAMENTO3, R_CAMPOQUEBRA2) VALUES "
         "(9, 'A', 'B', 'S', 'S', '1', 'C', 'D', 'N', 'N', '2', 'E')");
    EXPECT_EQ(scalar("select R_CAMPOQUEBRA2 from AARELATORIO").toString(), "E");
    // No employee is inserted in this test, so the count is 0; what matters is that the filter
    // names both columns.
    EXPECT_EQ(contar("select count(*) from FUNCIONARIOS where FU_RESDTRESCISAO is null and "
                     "FU_TIPOCOLABORADOR = 'F'"),
              0);
}

// XML definitions: the key is the database's, a name is unique within its
// kind, the document's bytes come back as written.
TEST_F(ReportDefinitionSchemaTest, XmlDefinitionsByNameAndKind)
{
    const QByteArray documento("<?xml version=\"1.0\"?><Tabulador NomRel=\"CABE\xC7ARIO\"/>");
    insert("INSERT INTO AARELXML (RL_NOME, RL_TIPO, RL_CONF) VALUES (?, ?, ?)", {"ETIQUETAS", "E", documento});
    insert("INSERT INTO AARELXML (RL_NOME, RL_TIPO, RL_CONF) VALUES (?, ?, ?)", {"ETIQUETAS", "R", documento});
    // Both rows carry the same name with different kinds, and neither insert gave a key, so two
    // distinct keys show that the database drew them.
    EXPECT_EQ(contar("select count(distinct RL_CODIGO) from AARELXML"), 2);
    EXPECT_EQ(scalar("select RL_CONF from AARELXML where RL_TIPO = 'E'").toByteArray(), documento);
    // A refused statement is the expected result here, and QSqlQuery reports it as a plain false.
    QSqlQuery q(db());
    q.prepare("INSERT INTO AARELXML (RL_NOME, RL_TIPO, RL_CONF) VALUES ('ETIQUETAS', 'E', NULL)");
    EXPECT_FALSE(q.exec());
    // The name is new, so this refusal can't come from a duplicate; X is neither of the kinds
    // stored above.
    q.prepare("INSERT INTO AARELXML (RL_NOME, RL_TIPO) VALUES ('OUTRO', 'X')");
    EXPECT_FALSE(q.exec());
}

}  // namespace
}  // namespace kv::reportgen
