#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/FieldValueCheck.h"
#include "db/TableUpdates.h"
#include "db/Transaction.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

using db::DataSet;

class DataSetTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE PESSOA (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), ATIVO CHAR(1), "
             "UF CHAR(2), VALOR NUMERIC(15,2), NASC DATE)");
        exec("INSERT INTO PESSOA VALUES (1, 'Ana', 'S', 'SP', 10.50, '1990-05-17')");
        exec("INSERT INTO PESSOA VALUES (2, 'João', 'N', 'MG', NULL, NULL)");
        exec("INSERT INTO PESSOA VALUES (3, 'ana maria', 'S', 'RJ', -3, NULL)");
    }

    // A data set over PESSOA with its update statements.
    void prepare(DataSet& ds)
    {
        ds.setSql("SELECT * FROM PESSOA ORDER BY ID");
        ds.setInsertSql(
            "INSERT INTO PESSOA (ID, NOME, ATIVO, UF, VALOR) VALUES (:ID, :NOME, :ATIVO, :UF, :VALOR)");
        ds.setModifySql("UPDATE PESSOA SET NOME = :NOME, ATIVO = :ATIVO, VALOR = :VALOR WHERE ID = :OLD_ID");
        ds.setDeleteSql("DELETE FROM PESSOA WHERE ID = :OLD_ID");
    }
};

TEST_F(DataSetTest, ValuesKeepTheirExactForm)
{
    exec("CREATE TABLE VALORES (ID INTEGER, V NUMERIC(15,2), C CHAR(3), T VARCHAR(10))");
    exec("INSERT INTO VALORES VALUES (1, 0, 'ção', 'ab  ')");
    DataSet ds("SELECT * FROM VALORES");
    ds.setModifySql("UPDATE VALORES SET V = :V, C = :C, T = :T WHERE ID = :OLD_ID");
    ds.open();
    EXPECT_EQ(ds.field("C").asString(), QString::fromUtf8("ção"));  // cut to CHAR(3), not padded to 12
    EXPECT_EQ(ds.field("T").asString(), "ab  ");                    // VARCHAR blanks kept
    ds.edit();
    ds.field("V").setValue(QString("1234567890123.45"));
    ds.field("T").setValue(QString::fromUtf8("Ação  "));
    ds.post();

    DataSet back("SELECT V, C, T FROM VALORES");
    back.open();
    EXPECT_EQ(back.field("V").asDecimalText(), "1234567890123.45");
    EXPECT_EQ(back.field("T").asString(), QString::fromUtf8("Ação  "));
    EXPECT_EQ(back.field("C").def().size, 3);

    // A null parameter stores a real null, not '' or 0.
    back.close();
    back.setSql("UPDATE VALORES SET T = :t, V = :v");
    back.setParam("t", QVariant());
    back.setParam("v", QVariant());
    back.execSql();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VALORES WHERE T IS NULL AND V IS NULL").toInt(), 1);
}

// A text too long for its column, or with a character Windows-1252 cannot
// hold, is refused before the server is asked, naming the field and why;
// the row stays in edit with what was typed, and nothing reaches the table.
TEST_F(DataSetTest, AValueItsColumnCannotHoldIsRefusedNamingTheFieldAndWhy)
{
    struct Case {
        QString value;
        const char* says;
    };
    const Case cases[] = {
        {QString(41, u'x'), "aceita no máximo 40 caracteres, e o texto tem 41"},
        {QString::fromUtf8("Loja \xF0\x9F\x98\x80 Centro"), "não pode ser gravado: \"\xF0\x9F\x98\x80\""},
        {QString::fromUtf8("Ωmega"), "não pode ser gravado: \"Ω\""},
    };
    DataSet ds;
    prepare(ds);
    ds.open();
    for (const Case& c : cases) {
        ds.edit();
        ds.field("NOME").setValue(c.value);
        try {
            ds.post();
            ADD_FAILURE() << "posted " << c.value.toStdString();
        } catch (const db::FieldValueError& e) {
            EXPECT_EQ(e.field(), "NOME");
            EXPECT_TRUE(e.message().contains("O campo NOME")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << e.message().toStdString();
        }
        EXPECT_TRUE(ds.isEditing());
        EXPECT_EQ(ds.field("NOME").asString(), c.value);
        ds.cancel();
    }
    // Accented Windows-1252 text of the full length goes through.
    ds.edit();
    ds.field("NOME").setValue(QString::fromUtf8("Ação ") + QString(35, u'é'));
    EXPECT_NO_THROW(ds.post());
    EXPECT_EQ(scalar("SELECT NOME FROM PESSOA WHERE ID = 1").toString(), QString::fromUtf8("Ação ") + QString(35, u'é'));
}

TEST_F(DataSetTest, FieldsByNameWithoutRegardToCase)
{
    DataSet ds("SELECT ID, NOME, ATIVO, VALOR, NASC FROM PESSOA ORDER BY ID");
    ds.open();
    EXPECT_EQ(ds.fieldNames(), QStringList({"ID", "NOME", "ATIVO", "VALOR", "NASC"}));
    EXPECT_EQ(ds.field("nome").asString(), "Ana");
    EXPECT_EQ(ds.field("Ativo").asString(), "S");
    EXPECT_EQ(ds.field("id").asInteger(), 1);
    EXPECT_EQ(ds.field("valor").asDecimalText(), "10.5");
    EXPECT_EQ(ds.field("valor").asInteger(), 10);
    EXPECT_EQ(ds.field("nasc").asDate(), QDate(1990, 5, 17));
    EXPECT_EQ(ds.field("nasc").asString(), "17/05/1990");
    EXPECT_THROW(ds.field("NOPE"), db::DatabaseError);
    EXPECT_THROW(ds.field("NOME").asInteger(), db::DatabaseError);
    ds.next();
    EXPECT_TRUE(ds.field("VALOR").isNull());
    EXPECT_EQ(ds.field("VALOR").asDecimalText(), "");
    EXPECT_EQ(ds.field("VALOR").asInteger(), 0);
}

// A name of an update statement is a field of the open select when there is
// one (any case, :OLD_ for its value as fetched), else a parameter of the
// data set; reopened with other columns, the names follow the new fields.
TEST_F(DataSetTest, UpdateNamesFollowTheFieldsOfEachOpen)
{
    DataSet ds("SELECT ID, NOME FROM PESSOA WHERE ID = 1");
    ds.setModifySql("UPDATE PESSOA SET NOME = :nome, UF = :UF WHERE ID = :old_id");
    ds.setParam("UF", "BA");
    ds.open();
    EXPECT_EQ(ds.field(QLatin1String("nome")).asString(), "Ana");
    EXPECT_EQ(ds.fieldIndex(QLatin1String("Id")), 0);
    EXPECT_EQ(ds.fieldIndex(QLatin1String("UF")), -1);
    EXPECT_THROW(ds.field(QLatin1String("UF")), db::DatabaseError);
    ds.edit();
    ds.field("NOME").setValue("Ana Clara");
    ds.post();
    EXPECT_EQ(scalar("SELECT NOME || UF FROM PESSOA WHERE ID = 1").toString(), "Ana ClaraBA");

    ds.close();
    ds.setSql("SELECT UF, NOME, ID FROM PESSOA WHERE ID = 1");
    ds.open();
    ds.edit();
    ds.field("uf").setValue("PE");
    ds.post();
    EXPECT_EQ(scalar("SELECT NOME || UF FROM PESSOA WHERE ID = 1").toString(), "Ana ClaraPE");
}

// The table's statements are written from the columns of each open, the
// calculated fields left out: the same after a reopen on the same columns,
// widened when the select reads more.
TEST_F(DataSetTest, TableUpdatesFollowTheColumnsOfEachOpen)
{
    DataSet ds("SELECT ID, NOME FROM PESSOA WHERE ID = 1");
    db::useTableUpdates(ds, "PESSOA", {"ID"});
    ds.addCalculatedField("ROTULO", [](const DataSet& d) { return d.field("NOME").value(); });
    ds.open();
    EXPECT_EQ(ds.insertSql(), "insert into PESSOA (ID, NOME) values (:ID, :NOME)");
    EXPECT_EQ(ds.modifySql(), "update PESSOA set ID = :ID, NOME = :NOME where ID = :OLD_ID");
    EXPECT_EQ(ds.deleteSql(), "delete from PESSOA where ID = :OLD_ID");
    ds.close();
    ds.setInsertSql(QString());
    ds.open();
    EXPECT_EQ(ds.insertSql(), "insert into PESSOA (ID, NOME) values (:ID, :NOME)");

    ds.close();
    ds.setSql("SELECT ID, NOME, UF FROM PESSOA WHERE ID = 1");
    ds.open();
    EXPECT_EQ(ds.insertSql(), "insert into PESSOA (ID, NOME, UF) values (:ID, :NOME, :UF)");
    EXPECT_EQ(ds.modifySql(), "update PESSOA set ID = :ID, NOME = :NOME, UF = :UF where ID = :OLD_ID");
    ds.edit();
    ds.field("UF").setValue("AM");
    ds.post();
    EXPECT_EQ(scalar("SELECT UF FROM PESSOA WHERE ID = 1").toString().trimmed(), "AM");
}

TEST_F(DataSetTest, ParametersByNameRepeatedAndNotInsideQuotes)
{
    DataSet ds;
    ds.sql() << "SELECT ID, '10:30' AS HORA FROM PESSOA"
             << "WHERE (ID = :id OR ID = :ID + 1) AND NOME <> ':nome'";
    EXPECT_EQ(ds.paramNames(), QStringList({"id"}));
    EXPECT_THROW(ds.open(), db::DatabaseError);  // no value yet
    ds.setParam("Id", 1);
    ds.open();
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.field("HORA").asString(), "10:30");
    ds.close();
    ds.setParam("ID", 3);
    ds.open();
    EXPECT_EQ(ds.recordCount(), 1);
}

TEST_F(DataSetTest, NavigationFollowsBofAndEof)
{
    DataSet ds("SELECT ID FROM PESSOA ORDER BY ID");
    ds.open();
    EXPECT_TRUE(ds.bof());
    QList<qint64> seen;
    while (!ds.eof()) {
        seen << ds.field("ID").asInteger();
        ds.next();
    }
    EXPECT_EQ(seen, QList<qint64>({1, 2, 3}));
    EXPECT_EQ(ds.recNo(), 3);
    ds.prior();
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_FALSE(ds.eof());
    EXPECT_EQ(ds.moveBy(-5), -1);
    EXPECT_TRUE(ds.bof());
    ds.last();
    EXPECT_TRUE(ds.eof());
    ds.setRecNo(2);
    EXPECT_EQ(ds.field("ID").asInteger(), 2);

    DataSet none("SELECT ID FROM PESSOA WHERE ID < 0");
    none.open();
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.bof() && none.eof());
    EXPECT_EQ(none.recNo(), 0);
    EXPECT_TRUE(none.field("ID").isNull());
}

TEST_F(DataSetTest, LocateCaseInsensitiveAndPartial)
{
    DataSet ds("SELECT ID, NOME, UF, VALOR FROM PESSOA ORDER BY ID");
    ds.open();
    EXPECT_FALSE(ds.locate("NOME", "ANA"));
    EXPECT_TRUE(ds.locate("NOME", "ANA", {.caseInsensitive = true}));
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_TRUE(ds.locate("nome", "ana m", {.partialKey = true}));
    EXPECT_EQ(ds.recNo(), 3);
    EXPECT_FALSE(ds.locate("NOME", "Zé", {.caseInsensitive = true, .partialKey = true}));
    EXPECT_EQ(ds.recNo(), 3);  // a failed locate stays put
    EXPECT_TRUE(ds.locate("NOME;UF", QVariantList{QString::fromUtf8("João"), "MG"}));
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_TRUE(ds.locate("VALOR", -3));  // exact text "-3" against a number
    EXPECT_EQ(ds.recNo(), 3);
    EXPECT_TRUE(ds.locate("ID", "1"));
    EXPECT_EQ(ds.recNo(), 1);
}

TEST_F(DataSetTest, SortByOrdersNumbersAsNumbersNullsFirstAndKeepsTiesInPlace)
{
    exec("INSERT INTO PESSOA VALUES (4, 'Bia', 'S', 'SP', 9.75, NULL)");
    DataSet ds("SELECT ID, NOME, UF, VALOR FROM PESSOA ORDER BY ID");
    ds.open();
    const auto ids = [&] {
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.field("ID").asString();
        return out.join(' ');
    };
    ds.sortBy("VALOR");  // 10.50 after 9.75: numbers, not their texts
    EXPECT_EQ(ids(), "2 3 4 1");
    ds.sortBy("valor", false);
    EXPECT_EQ(ids(), "1 4 3 2");
    ds.sortBy("UF");  // the two SP rows keep their order
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(ids(), "2 3 1 4");
    EXPECT_THROW(ds.sortBy("NADA"), db::DatabaseError);
}

TEST_F(DataSetTest, StateNotificationsAndCancel)
{
    DataSet ds;
    prepare(ds);
    QList<DataSet::State> states;
    QObject::connect(&ds, &DataSet::stateChanged, [&](DataSet::State s) { states << s; });
    ds.open();
    ds.setRecNo(2);
    ds.insert();
    EXPECT_EQ(ds.state(), DataSet::State::Insert);
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.recNo(), 2);
    ds.field("NOME").setValue("novo");
    ds.cancel();
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.field("ID").asInteger(), 2);  // back on the row it was on

    ds.edit();
    ds.field("NOME").setValue("mudado");
    ds.cancel();
    EXPECT_EQ(ds.field("NOME").asString(), QString::fromUtf8("João"));

    ds.append();
    ds.field("ID").setValue(9);
    ds.field("NOME").setValue("Zeca");
    ds.post();
    EXPECT_EQ(states,
              QList<DataSet::State>({DataSet::State::Browse, DataSet::State::Insert, DataSet::State::Browse,
                                     DataSet::State::Edit, DataSet::State::Browse, DataSet::State::Insert,
                                     DataSet::State::Browse}));
    EXPECT_EQ(scalar("SELECT NOME FROM PESSOA WHERE ID = 9").toString(), "Zeca");

    EXPECT_THROW(ds.field("NOME").setValue("fora de edição"), db::DatabaseError);
    ds.close();
    EXPECT_EQ(states.last(), DataSet::State::Inactive);
}

TEST_F(DataSetTest, LivePostAndDeleteRunTheStatements)
{
    DataSet ds;
    prepare(ds);
    QStringList events;
    ds.beforePost = [&](DataSet& d) { events << "beforePost:" + d.field("NOME").asString(); };
    ds.afterPost = [&](DataSet&) { events << "afterPost"; };
    ds.onNewRecord = [&](DataSet& d) { d.field("ATIVO").setValue("S"); };
    ds.open();
    ds.edit();
    ds.field("NOME").setValue("Ana Paula");
    ds.next();  // moving posts
    EXPECT_EQ(scalar("SELECT NOME FROM PESSOA WHERE ID = 1").toString(), "Ana Paula");
    EXPECT_EQ(events, QStringList({"beforePost:Ana Paula", "afterPost"}));

    ds.append();
    EXPECT_EQ(ds.field("ATIVO").asString(), "S");
    ds.field("ID").setValue(1);  // duplicate key: the server refuses
    EXPECT_THROW(ds.post(), db::DatabaseError);
    EXPECT_EQ(ds.state(), DataSet::State::Insert);  // typed values kept for another try
    ds.field("ID").setValue(4);
    ds.post();
    EXPECT_EQ(scalar("SELECT ATIVO FROM PESSOA WHERE ID = 4").toString().trimmed(), "S");

    ds.locate("ID", 2);
    ds.deleteRecord();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PESSOA WHERE ID = 2").toInt(), 0);
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_FALSE(ds.updatesPending());
}

TEST_F(DataSetTest, PostWithoutStatementsIsRefused)
{
    DataSet ds("SELECT * FROM PESSOA");
    ds.open();
    ds.edit();
    ds.field("NOME").setValue("x");
    try {
        ds.post();
        FAIL() << "post without a modify statement";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.message(), "The data set has no modify statement");
    }
    EXPECT_EQ(ds.state(), DataSet::State::Edit);
}

TEST_F(DataSetTest, CalculatedFieldFollowsTheRow)
{
    exec("CREATE TABLE NIVEIS (A CHAR(2), B CHAR(2), C CHAR(2))");
    exec("INSERT INTO NIVEIS VALUES ('01', '02', '03')");
    DataSet ds("SELECT * FROM NIVEIS");
    ds.setModifySql("UPDATE NIVEIS SET A = :A");
    ds.addCalculatedField("Codigo", [](const DataSet& d) {
        return d.field("A").asString() + '.' + d.field("B").asString() + '.' + d.field("C").asString();
    });
    ds.open();
    EXPECT_EQ(ds.field("CODIGO").asString(), "01.02.03");
    ds.edit();
    ds.field("A").setValue("09");
    EXPECT_EQ(ds.field("Codigo").asString(), "09.02.03");
    EXPECT_THROW(ds.field("Codigo").setValue("x"), db::DatabaseError);
}

// A calculation that names the fields it reads runs again when one of them
// is written, not at every field; one that names a field the data set lacks
// runs at every write, as one that names none. The inputs are found again at
// every open, wherever the select puts them.
TEST_F(DataSetTest, ACalculatedFieldNamingItsInputsFollowsThem)
{
    DataSet ds("SELECT * FROM PESSOA ORDER BY ID");
    prepare(ds);
    int runs = 0, runsSemCampo = 0;
    ds.addCalculatedField(
        "ROTULO",
        [&](const DataSet& d) {
            ++runs;
            return QVariant(d.field("NOME").asString() + '/' + d.field("UF").asString());
        },
        {"NOME", "uf"});
    ds.addCalculatedField(
        "OUTRO",
        [&](const DataSet& d) {
            ++runsSemCampo;
            return d.field("NOME").value();
        },
        {"NOME", "SEM_CAMPO"});
    ds.open();
    EXPECT_EQ(ds.field("ROTULO").asString(), "Ana/SP");
    ds.edit();
    runs = runsSemCampo = 0;
    ds.field("ATIVO").setValue("N");
    ds.field("VALOR").setValue(Decimal::fromString("7.25"));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(runsSemCampo, 2);
    ds.field("UF").setValue("RJ");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ds.field("ROTULO").asString(), "Ana/RJ");
    ds.field("NOME").setValue("Bia");
    EXPECT_EQ(ds.field("ROTULO").asString(), "Bia/RJ");
    EXPECT_EQ(ds.field("OUTRO").asString(), "Bia");
    ds.cancel();
    EXPECT_EQ(ds.field("ROTULO").asString(), "Ana/SP");

    ds.append();
    ds.field("ID").setValue(4);
    ds.field("NOME").setValue("Caio");
    EXPECT_EQ(ds.field("ROTULO").asString(), "Caio/");
    ds.field("UF").setValue("BA");
    ds.post();
    EXPECT_EQ(ds.field("ROTULO").asString(), "Caio/BA");
    EXPECT_EQ(scalar("SELECT NOME || '/' || UF FROM PESSOA WHERE ID = 4").toString(), "Caio/BA");

    ds.close();
    ds.setSql("SELECT UF, ATIVO, ID, NOME FROM PESSOA ORDER BY ID");
    ds.open();
    ds.edit();
    runs = 0;
    ds.field("ATIVO").setValue("N");
    EXPECT_EQ(runs, 0);
    ds.field("UF").setValue("AM");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ds.field("ROTULO").asString(), "Ana/AM");
}

// An update statement's markers keep their sources from row to row and
// follow a change of the statement's text or of the select's columns: each
// row posts its own new values, its old key and the data set's parameters.
TEST_F(DataSetTest, UpdateStatementsBindEachMarkerFromItsSource)
{
    DataSet ds("SELECT ID, NOME, UF FROM PESSOA ORDER BY ID");
    ds.setCachedUpdates(true);
    ds.setModifySql("UPDATE PESSOA SET NOME = :NOME || :SUFIXO, UF = :UF, ID = :ID WHERE ID = :OLD_ID");
    ds.setParam("SUFIXO", "!");
    ds.open();
    ds.edit();
    ds.field("ID").setValue(11);
    ds.field("NOME").setValue("Ana B");
    ds.post();
    ds.next();
    ds.edit();
    ds.field("UF").setValue("BA");
    ds.post();
    ds.applyUpdates();
    const auto linha = [&](int id) {
        return scalar(QStringLiteral("SELECT NOME || '/' || UF FROM PESSOA WHERE ID = %1").arg(id)).toString();
    };
    EXPECT_EQ(linha(11), "Ana B!/SP");
    EXPECT_EQ(linha(2), QString::fromUtf8("João!/BA"));

    ds.setModifySql("UPDATE PESSOA SET UF = :UF, NOME = :nome WHERE ID = :OLD_ID");
    ds.first();
    ds.edit();
    ds.field("UF").setValue("PE");
    ds.post();
    ds.applyUpdates();
    EXPECT_EQ(linha(11), "Ana B/PE");

    ds.close();
    ds.setSql("SELECT UF, NOME, ID FROM PESSOA ORDER BY ID");
    ds.open();
    ASSERT_TRUE(ds.locate("ID", 11));
    ds.edit();
    ds.field("NOME").setValue("Ana C");
    ds.post();
    ds.applyUpdates();
    EXPECT_EQ(linha(11), "Ana C/PE");
    EXPECT_EQ(linha(2), QString::fromUtf8("João!/BA"));
}

// Emptying the rows leaves an open data set as a reopen that finds none:
// no current row, the fields and update statements kept, so a row added
// then is written; it is refused while editing or with changes pending.
TEST_F(DataSetTest, EmptiedRowsLeaveTheDataSetOpenWithoutRows)
{
    DataSet ds;
    prepare(ds);
    ds.setCachedUpdates(true);
    ds.open();
    ASSERT_EQ(ds.recordCount(), 3);
    ds.edit();
    ds.field("NOME").setValue("Outra");
    EXPECT_THROW(ds.emptyRows(), db::DatabaseError);
    ds.post();
    EXPECT_THROW(ds.emptyRows(), db::DatabaseError);
    ds.cancelUpdates();

    ds.emptyRows();
    EXPECT_TRUE(ds.isOpen());
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_TRUE(ds.bof() && ds.eof());
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_TRUE(ds.field("NOME").value().isNull());
    ds.append();
    ds.field("ID").setValue(4);
    ds.field("NOME").setValue("Caio");
    ds.post();
    EXPECT_EQ(ds.recordCount(), 1);
    ds.applyUpdates();
    EXPECT_EQ(scalar("SELECT NOME FROM PESSOA WHERE ID = 4").toString(), "Caio");
    EXPECT_EQ(scalar("SELECT NOME FROM PESSOA WHERE ID = 1").toString(), "Ana");  // the rows emptied stay stored

    ds.close();
    EXPECT_THROW(ds.emptyRows(), db::DatabaseError);
}

TEST_F(DataSetTest, ExecSqlReturnsAffectedRowsAndServerErrors)
{
    DataSet ds("UPDATE PESSOA SET ATIVO = :a WHERE ATIVO = :b");
    ds.setParam("a", "N");
    ds.setParam("b", "S");
    EXPECT_EQ(ds.execSql(), 2);
    ds.setSql("INSERT INTO PESSOA (ID) VALUES (:id)");
    ds.setParam("id", 1);
    try {
        ds.execSql();
        FAIL();
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("PRIMARY or UNIQUE KEY", Qt::CaseInsensitive)) << e.what();
    }
}

// Rows fetched on demand: the first batch at open (past rows the filter
// rejects), the rest as moving, locating, appending or cancelling needs them;
// a data set opened inside a transaction fetches everything.
TEST_F(DataSetTest, RowsFetchedOnDemandComeAsTheyAreNeeded)
{
    exec("EXECUTE BLOCK AS DECLARE I INTEGER = 10; BEGIN WHILE (I < 60) DO BEGIN "
         "INSERT INTO PESSOA (ID, NOME, ATIVO) VALUES (:I, 'P' || :I, IIF(:I < 30, 'N', 'S')); "
         "I = I + 1; END END");
    const auto ids = [](const DataSet& ds) {
        QStringList list;
        for (int r = 0; r < ds.recordCount(); ++r)
            list << ds.value(r, ds.fieldIndex("ID")).toString();
        return list;
    };

    DataSet ds;
    prepare(ds);
    ds.setFetchOnDemand(5);
    ds.setFilter([](const DataSet& d) { return d.field("ATIVO").asString() == "S"; });
    ds.open();
    // The first five rows read hold only two active ones, and the next batch
    // is not read before it is needed.
    EXPECT_EQ(ids(ds), (QStringList{"1", "3"}));
    EXPECT_TRUE(ds.canFetchMore());
    ds.next();
    ds.next();  // past the last fetched row
    EXPECT_EQ(ds.field("ID").asInteger(), 30);
    EXPECT_TRUE(ds.locate("NOME", "P45"));
    EXPECT_EQ(ds.recNo(), 18);
    EXPECT_FALSE(ds.locate("NOME", "ninguém"));
    EXPECT_FALSE(ds.canFetchMore());
    EXPECT_EQ(ds.recordCount(), 32);

    // Cached changes over rows fetched later cancel back to them.
    ds.close();
    ds.setCachedUpdates(true);
    ds.open();
    ds.append();  // fetches the rest first, so the new row is the last
    ds.setValue("ID", 99);
    ds.setValue("ATIVO", "S");
    ds.post();
    EXPECT_EQ(ds.recordCount(), 33);
    EXPECT_EQ(ids(ds).last(), "99");
    ds.cancelUpdates();
    EXPECT_EQ(ds.recordCount(), 32);

    db::Transaction t;
    DataSet inside;
    prepare(inside);
    inside.setFetchOnDemand(5);
    inside.open();
    EXPECT_FALSE(inside.canFetchMore());
    EXPECT_EQ(inside.recordCount(), 53);
    t.commit();
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// A DML statement with RETURNING gives its one output row and stops: the
// driver answers next() on it forever, so reading on would never end.
TEST_F(DataSetTest, ReturningStatementsGiveOneRow)
{
    const struct {
        const char* sql;
        QVariant expected;
    } cases[] = {
        {"INSERT INTO PESSOA (ID, NOME) VALUES (7, 'Rui') RETURNING ID", 7},
        {"UPDATE PESSOA SET NOME = 'Ana B' WHERE ID = 1 RETURNING NOME", "Ana B"},
        {"update or insert into PESSOA (ID, NOME) values (8, 'Lia') matching (ID) returning NOME", "Lia"},
        {"  delete from PESSOA where ID = 2 returning ID", 2},
        // Told by the server's statement type, not by the text.
        {"/* nova */ insert into PESSOA (ID, NOME) values (10, 'Bia') returning NOME", "Bia"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        DataSet ds(c.sql);
        ds.setFetchOnDemand(5);
        ds.open();
        ASSERT_EQ(ds.recordCount(), 1);
        EXPECT_FALSE(ds.canFetchMore());
        EXPECT_EQ(ds.field(0).value().toString(), c.expected.toString());
    }
    // Inside a transaction the data set reads everything at open.
    {
        db::Transaction tx;
        DataSet ds("INSERT INTO PESSOA (ID, NOME) VALUES (9, 'Eva') RETURNING ID, NOME");
        ds.open();
        ASSERT_EQ(ds.recordCount(), 1);
        EXPECT_EQ(ds.field("NOME").asString(), "Eva");
        tx.rollback();
    }
    DataSet count("SELECT COUNT(*) FROM PESSOA WHERE ID IN (7, 8, 9)");
    count.open();
    EXPECT_EQ(count.field(0).asInteger(), 2) << "one insert each, the last one rolled back";
}

}  // namespace
}  // namespace kv::test
