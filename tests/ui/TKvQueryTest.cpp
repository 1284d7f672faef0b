/*
 * Runs an audited query against a test database and compares the rows it leaves in TABLOG, one per
 * logged change, and in CAMPLOG, one per logged field. The name and key helpers are checked on
 * plain text first. The database tests then prepare a query, change records live or in a cached
 * batch, and read the log back through the fixture's helpers. A second fixture starts from a
 * filled log to check how the limit per company trims old entries. The failure cases check that
 * data and audit rows are kept or rolled back together.
 */
#include "AuditFixture.h"

#include "db/DatabaseError.h"
#include "db/Transaction.h"

namespace kv::test {
namespace {

using ui::TKvQuery;

class TKvQueryTest : public AuditFixture {};

TEST(TKvQueryNames, TableNameIsTheFirstTableAfterTheFirstFrom)
{
    struct Case {
        const char* sql;
        const char* table;
    };
    // The name keeps the case and qualifier it is written with and ends at a blank, comma,
    // semicolon or the end of the text. DATA_FROM does not count because only the whole word From
    // does, the From of a subquery comes too late to matter, and a statement without one gives
    // empty text.
    const Case cases[] = {
        {"Select * From Clientes c Where c.ID = 1", "Clientes"},
        {"select a,\n b\nfrom\n  PEDIDOITENS;", "PEDIDOITENS"},
        {"SELECT * FROM base.CLIENTES", "base.CLIENTES"},
        {"Select * From CLIENTES,VENDEDORES", "CLIENTES"},
        {"Select * From CLIENTES Where ID In (Select ID From OUTRA)", "CLIENTES"},
        {"Select DATA_FROM From TAB", "TAB"},
        {"Select 1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TKvQuery::tableNameOf(c.sql), c.table) << c.sql;
}

TEST(TKvQueryNames, KeyTextTakesEntriesNamingAFieldExactly)
{
    const QStringList fields{"PV_REGISTRO", "IT_NUMERO", "IT_PRODUTO"};
    const QStringList values{"120", "3", "P1"};
    // The index counts in fields, not in keys: the keys IT_NUMERO, PV_REGISTRO ask for 1 and 0,
    // which gives 3 and 120.
    auto valueOf = [&](int i) { return values.at(i); };
    struct Case {
        QStringList keys;
        const char* text;
    };
    // The parts follow the order of the keys, not of the fields. A name in another case, an empty
    // name or an unknown one is dropped together with its comma, so keys that match nothing give
    // empty text.
    const Case cases[] = {
        {{"PV_REGISTRO", "IT_NUMERO"}, "PV_REGISTRO=120,IT_NUMERO=3"},
        {{"IT_NUMERO", "PV_REGISTRO"}, "IT_NUMERO=3,PV_REGISTRO=120"},
        {{"pv_registro", "", "IT_NUMERO"}, "IT_NUMERO=3"},
        {{"NADA"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TKvQuery::keyText(c.keys, fields, valueOf), c.text) << c.keys.join(';').toStdString();
}

TEST_F(TKvQueryTest, InsertWritesIAndOneFieldRowPerNonEmptyField)
{
    TKvQuery q;
    prepare(q);
    q.Codigo = "ABC";
    q.Tipo = "P";
    // The null quantity and the empty note get no field row, so five fields leave three rows.
    addItem(q, 120, 3, "P1", QVariant(), "");

    // The parts are operation, table, company, key, Codigo, Tipo and user number. Codigo and Tipo
    // were set above; tests that leave them unset expect "|||" before the user.
    EXPECT_EQ(logRows(), QStringList{"I|PedidoItens|0001|PV_REGISTRO=120,IT_NUMERO=3|ABC|P|7"});
    EXPECT_EQ(fieldRows(), (QStringList{"PV_REGISTRO:->120", "IT_NUMERO:->3", "IT_PRODUTO:->P1"}));
    // The test sets no time, and its value differs from run to run, so only its presence is
    // checked.
    EXPECT_FALSE(scalar("SELECT DATAHORA FROM TABLOG").isNull());
}

TEST_F(TKvQueryTest, EditWritesOnlyTheChangedFieldsAndAnUnchangedEditNothing)
{
    exec("INSERT INTO PEDIDOITENS VALUES (120, 3, 'P1', 5, NULL)");
    TKvQuery q;
    prepare(q);

    q.edit();
    q.setValue("IT_PRODUTO", "P1");
    q.setValue("IT_OBS", "");  // NULL and '' are both the empty text
    q.post();
    q.edit();
    q.setValue("IT_OBS", "obs");
    q.post();
    // Drops the entry of the edit that really changed IT_OBS, so the counts below speak for the
    // repeated "obs" alone. Only TABLOG is cleared, yet CAMPLOG is expected to be empty too: field
    // rows go away with their entry.
    exec("DELETE FROM TABLOG");
    q.edit();
    q.setValue("IT_OBS", "obs");
    q.post();
    EXPECT_EQ(count("TABLOG"), 0);
    EXPECT_EQ(count("CAMPLOG"), 0);

    // IT_PRODUTO is left alone and must not appear. Emptying IT_OBS is a change, because the old
    // text was "obs", and it is logged with nothing after the arrow.
    q.edit();
    q.setValue("IT_QTDE", 6);
    q.setValue("IT_OBS", "");
    q.post();
    EXPECT_EQ(logRows(), QStringList{"U|PedidoItens|0001|PV_REGISTRO=120,IT_NUMERO=3|||7"});
    EXPECT_EQ(fieldRows(), (QStringList{"IT_QTDE:5->6", "IT_OBS:obs->"}));
}

TEST_F(TKvQueryTest, KeyValueEmptiedByAnEditIsTakenFromTheOldValue)
{
    exec("INSERT INTO PEDIDOITENS VALUES (120, 3, 'P1', 5, 'x')");
    TKvQuery q;
    prepare(q);
    // Puts a field into the key that the edit below empties. Built from new values alone the key
    // would lose its "x" and no longer identify the record that was changed.
    q.PrimaryKeys = QStringList{"PV_REGISTRO", "IT_OBS"};
    q.edit();
    q.setValue("IT_OBS", QVariant());
    q.post();
    EXPECT_EQ(logRows(), QStringList{"U|PedidoItens|0001|PV_REGISTRO=120,IT_OBS=x|||7"});
}

TEST_F(TKvQueryTest, DeleteWritesDWithTheKeyBeforeTheDeleteAndNoFieldRows)
{
    exec("INSERT INTO PEDIDOITENS VALUES (120, 3, 'P1', 5, NULL)");
    // The second row shows when the key is read: taken after the delete, it could name item 4, the
    // row that is left, instead of item 3.
    exec("INSERT INTO PEDIDOITENS VALUES (120, 4, 'P2', 1, NULL)");
    TKvQuery q;
    prepare(q);
    q.deleteRecord();
    EXPECT_EQ(logRows(), QStringList{"D|PedidoItens|0001|PV_REGISTRO=120,IT_NUMERO=3|||7"});
    EXPECT_EQ(count("CAMPLOG"), 0);
    EXPECT_EQ(count("PEDIDOITENS"), 1);
}

TEST_F(TKvQueryTest, CancelAndLogOffWriteNothing)
{
    exec("INSERT INTO PEDIDOITENS VALUES (120, 3, 'P1', 5, NULL)");
    TKvQuery q;
    prepare(q);
    q.edit();
    q.setValue("IT_PRODUTO", "P9");
    // Cancelling must leave no trace for an edit of a stored row as well as for a new row that was
    // not posted yet.
    q.cancel();
    q.append();
    q.setValue("IT_NUMERO", 4);
    q.cancel();
    EXPECT_EQ(count("TABLOG"), 0);

    // With the log off, the insert, the edit and the delete still reach the table: 1 row + 1 added
    // - 1 deleted leaves the 1 counted at the end.
    q.Log = false;
    addItem(q, 120, 4, "P2");
    q.edit();
    q.setValue("IT_PRODUTO", "P3");
    q.post();
    q.deleteRecord();
    EXPECT_EQ(count("TABLOG"), 0);
    EXPECT_EQ(count("PEDIDOITENS"), 1);
}

TEST_F(TKvQueryTest, LongValuesAreCutToTheirAuditColumns)
{
    TKvQuery q;
    prepare(q);
    // Both texts are longer than their log columns: 30 characters against 20 for TB_CODIGO, and
    // 150 against 100 for VALOR_NOVO. Without the cut the database would refuse the log row, and
    // the save with it.
    q.Codigo = QString(30, 'c');
    addItem(q, 120, 3, "P1", 1, QString(150, 'o'));
    EXPECT_EQ(scalar("SELECT TB_CODIGO FROM TABLOG").toString(), QString(20, 'c'));
    EXPECT_EQ(scalar("SELECT VALOR_NOVO FROM CAMPLOG WHERE CAMPO = 'IT_OBS'").toString(), QString(100, 'o'));
    // The cut touches the log only; the record itself keeps all 150 characters.
    EXPECT_EQ(scalar("SELECT CHAR_LENGTH(IT_OBS) FROM PEDIDOITENS").toInt(), 150);
}

TEST_F(TKvQueryTest, APictureIsLoggedAsItsBytesInHexAndAChangedPictureIsSeen)
{
    exec("CREATE TABLE FOTOS (FT_REGISTRO INTEGER NOT NULL PRIMARY KEY, FT_IMAGEM BLOB SUB_TYPE 0)");
    TKvQuery q;
    q.setSql("Select FT_REGISTRO, FT_IMAGEM From Fotos");
    q.setInsertSql("INSERT INTO FOTOS (FT_REGISTRO, FT_IMAGEM) VALUES (:FT_REGISTRO, :FT_IMAGEM)");
    // The OLD_ parameter carries the key as it was before the edit, so the statement finds the
    // stored row.
    q.setModifySql("UPDATE FOTOS SET FT_IMAGEM = :FT_IMAGEM WHERE FT_REGISTRO = :OLD_FT_REGISTRO");
    q.Log = true;
    q.Empresa = "0001";
    q.PrimaryKeys = QStringList{"FT_REGISTRO"};
    q.open();
    // Bytes that are no text in any encoding the database knows.
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d4948445281908d9d");
    q.append();
    q.setValue("FT_REGISTRO", 1);
    q.setValue("FT_IMAGEM", png);
    ASSERT_NO_THROW(q.post());
    EXPECT_EQ(scalar("SELECT VALOR_NOVO FROM CAMPLOG WHERE CAMPO = 'FT_IMAGEM'").toString(),
              QString::fromLatin1(png.toHex()));

    q.edit();
    // One byte more makes the new picture differ only at its end: 20 bytes or 40 hex digits become
    // 21 bytes or 42 digits, still within the 100 characters of a log value.
    q.setValue("FT_IMAGEM", QByteArray(png).append('\xff'));
    ASSERT_NO_THROW(q.post());
    // The insert's field rows are still in CAMPLOG but not expected here: fieldRows() gives the
    // rows of the latest entry only.
    EXPECT_EQ(fieldRows(), QStringList{"FT_IMAGEM:" + QString::fromLatin1(png.toHex()) + "->" +
                                       QString::fromLatin1(png.toHex()) + "ff"});
    // Hex is the form used in the log; the table holds the raw bytes, 21 of them.
    EXPECT_EQ(scalar("SELECT OCTET_LENGTH(FT_IMAGEM) FROM FOTOS").toInt(), png.size() + 1);
}

// 100 entries of company 0001 and older entries of company 0002, the oldest
// 0001 entry with two field rows.
class TKvQueryMaxLogTest : public AuditFixture {
protected:
    void SetUp() override
    {
        AuditFixture::SetUp();
        // Keys come from the generator in ascending order, so the three entries of company 0002
        // are older than the 100 of 0001. A trim that forgot the company would take those first
        // and be noticed.
        exec("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
             "  WHILE (I < 3) DO BEGIN "
             "    INSERT INTO TABLOG (TB_REGISTRO, OPERACAO, NOME_TABELA, EMPRESA, CHAVE_PRIMARIA) "
             "      VALUES (GEN_ID(TABLOG, 1), 'I', 'OUTRA', '0002', 'ID=' || :I); "
             "    I = I + 1; END "
             "  I = 0; "
             "  WHILE (I < 100) DO BEGIN "
             "    INSERT INTO TABLOG (TB_REGISTRO, OPERACAO, NOME_TABELA, EMPRESA, CHAVE_PRIMARIA) "
             "      VALUES (GEN_ID(TABLOG, 1), 'I', 'CLIENTES', '0001', 'ID=' || :I); "
             "    I = I + 1; END "
             "END");
        oldest_ = scalar("SELECT MIN(TB_REGISTRO) FROM TABLOG WHERE EMPRESA = '0001'").toLongLong();
        // Gives the entry that is trimmed first some field rows, so a test can see whether they go
        // with it.
        for (const char* campo : {"A", "B"})
            exec(QString("INSERT INTO CAMPLOG VALUES (%1, GEN_ID(CAMPLOG, 1), '%2', 'n', 'o')")
                     .arg(oldest_)
                     .arg(campo));
    }
    // Lowest key of company 0001. Its entries were drawn in one run, so they hold the keys oldest_
    // to oldest_ + 99 and tests can name the n-th by adding to it.
    qint64 oldest_ = 0;
};

TEST_F(TKvQueryMaxLogTest, AFullCompanyLosesExactlyItsOldestEntryAndItsFieldRows)
{
    TKvQuery q;
    prepare(q);
    // The company already has 100 entries, so one must go before the new one is written: 100 - 1 +
    // 1 = 100, and oldest_ + 1 becomes its oldest.
    q.MaxLog = 100;
    addItem(q, 120, 3, "P1");

    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABLOG WHERE EMPRESA = '0001'").toInt(), 100);
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM TABLOG WHERE TB_REGISTRO = %1").arg(oldest_)).toInt(), 0);
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM CAMPLOG WHERE TB_REGISTRO = %1").arg(oldest_)).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABLOG WHERE EMPRESA = '0002'").toInt(), 3);
    EXPECT_EQ(scalar("SELECT MIN(TB_REGISTRO) FROM TABLOG WHERE EMPRESA = '0001'").toLongLong(), oldest_ + 1);
    EXPECT_EQ(logRows("EMPRESA = '0001' AND NOME_TABELA = 'PedidoItens'").size(), 1);
}

TEST_F(TKvQueryMaxLogTest, NoLimitOrRoomLeftKeepsEveryEntry)
{
    TKvQuery q;
    prepare(q);
    // Zero means no limit, so the company grows to 101 entries. The limit of 102 set next still
    // has room for exactly one more, and again nothing is trimmed.
    q.MaxLog = 0;
    addItem(q, 120, 3, "P1");
    q.MaxLog = 102;
    addItem(q, 120, 4, "P2");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABLOG WHERE EMPRESA = '0001'").toInt(), 102);
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM CAMPLOG WHERE TB_REGISTRO = %1").arg(oldest_)).toInt(), 2);
}

// One save of several rows: entries take ascending keys in the order of the
// changes, newer than every entry before, and the limit is checked before
// each entry, so the first (still under the limit) trims nothing and each
// later one removes the company's oldest.
TEST_F(TKvQueryMaxLogTest, ASaveOfSeveralRowsTrimsEntryByEntry)
{
    TKvQuery q;
    prepare(q, true);
    // Starting from 100 entries, the first change brings the company to 101 without a trim. The
    // second removes oldest_ and the third oldest_ + 1, so the lowest key left is oldest_ + 2 and
    // the total stays at 101.
    q.MaxLog = 101;
    for (int numero = 1; numero <= 3; ++numero)
        addItem(q, 120, numero, "P");
    q.applyUpdates();

    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABLOG WHERE EMPRESA = '0001'").toInt(), 101);
    EXPECT_EQ(scalar("SELECT MIN(TB_REGISTRO) FROM TABLOG WHERE EMPRESA = '0001'").toLongLong(), oldest_ + 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABLOG WHERE EMPRESA = '0002'").toInt(), 3);
    db::DataSet keys(
        "SELECT CHAVE_PRIMARIA FROM TABLOG WHERE NOME_TABELA = 'PedidoItens' ORDER BY TB_REGISTRO");
    keys.open();
    QStringList order;
    for (; !keys.eof(); keys.next())
        order << keys.field("CHAVE_PRIMARIA").asString();
    EXPECT_EQ(order, (QStringList{"PV_REGISTRO=120,IT_NUMERO=1", "PV_REGISTRO=120,IT_NUMERO=2",
                                  "PV_REGISTRO=120,IT_NUMERO=3"}));
    EXPECT_GT(scalar("SELECT MIN(TB_REGISTRO) FROM TABLOG WHERE NOME_TABELA = 'PedidoItens'").toLongLong(),
              scalar("SELECT MAX(TB_REGISTRO) FROM TABLOG WHERE NOME_TABELA <> 'PedidoItens'").toLongLong());

    // A live change afterwards takes a key after the batch's.
    q.setCachedUpdates(false);
    addItem(q, 120, 4, "P");
    EXPECT_EQ(scalar("SELECT FIRST 1 CHAVE_PRIMARIA FROM TABLOG ORDER BY TB_REGISTRO DESC").toString(),
              "PV_REGISTRO=120,IT_NUMERO=4");
}

// The limit is read from the company's count, which follows entries removed
// by hand and folds its partial rows into one once they pile up.
TEST_F(TKvQueryMaxLogTest, TheCountFollowsEntriesRemovedByHandAndFoldsItsParts)
{
    // Removes the keys oldest_ to oldest_ + 49 by plain SQL, past the query class, and leaves 50.
    // A count kept only by the class would still say 100 and trim too early.
    exec(QString("DELETE FROM TABLOG WHERE EMPRESA = '0001' AND TB_REGISTRO < %1").arg(oldest_ + 50));
    TKvQuery q;
    prepare(q);
    q.MaxLog = 51;
    addItem(q, 120, 3, "P1");  // 50 entries: room for this one
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABLOG WHERE EMPRESA = '0001'").toInt(), 51);
    // The bound leaves open whether a part was added after the folding, but rules out one row per
    // earlier change.
    EXPECT_LE(scalar("SELECT COUNT(*) FROM TABLOG_CONTAGEM WHERE EMPRESA = '0001'").toInt(), 2);
    addItem(q, 120, 4, "P2");  // full: the oldest goes
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABLOG WHERE EMPRESA = '0001'").toInt(), 51);
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM TABLOG WHERE TB_REGISTRO = %1").arg(oldest_ + 50)).toInt(), 0);
    // However the count is split into parts, their sum must equal the real number of entries, also
    // for the company that was not touched: 51 and 3.
    for (const char* empresa : {"0001", "0002"})
        EXPECT_EQ(scalar(QString("SELECT SUM(LINHAS) FROM TABLOG_CONTAGEM WHERE EMPRESA = '%1'").arg(empresa)).toLongLong(),
                  scalar(QString("SELECT COUNT(*) FROM TABLOG WHERE EMPRESA = '%1'").arg(empresa)).toLongLong())
            << empresa;
}

// A record of more fields than one write of the log takes: every changed
// field still gets its row, in the fields' order with keys in that order,
// under one entry; an insert's rows have no old value, an edit's only the
// fields it changed, wherever they stand.
TEST_F(TKvQueryTest, AWideRecordLogsEveryFieldInOrderUnderOneEntry)
{
    constexpr int kCampos = 70;
    QStringList colunas, valores, atribuicoes;
    for (int i = 0; i < kCampos; ++i) {
        // Two digits with a leading zero, C00 to C69, keep the names equally long.
        colunas << QString("C%1").arg(i, 2, 10, QChar('0'));
        valores << ':' + colunas.last();
        atribuicoes << colunas.last() + " = :" + colunas.last();
    }
    // join() puts the type between the names only, so the last column needs its type added by
    // hand.
    exec("CREATE TABLE LARGA (ID INTEGER NOT NULL PRIMARY KEY, " + colunas.join(" VARCHAR(10), ") +
         " VARCHAR(10))");
    TKvQuery q;
    q.setSql("Select ID, " + colunas.join(", ") + " From Larga");
    q.setInsertSql("INSERT INTO LARGA (ID, " + colunas.join(", ") + ") VALUES (:ID, " + valores.join(", ") + ")");
    q.setModifySql("UPDATE LARGA SET " + atribuicoes.join(", ") + " WHERE ID = :OLD_ID");
    q.Log = true;
    q.User = 7;
    q.Empresa = "0001";
    q.PrimaryKeys = QStringList{"ID"};
    q.open();
    q.append();
    q.setValue("ID", 1);
    QStringList esperadas{"ID:->1"};
    for (int i = 0; i < kCampos; ++i) {
        q.setValue(colunas[i], QString("v%1").arg(i));
        esperadas << colunas[i] + ":->v" + QString::number(i);
    }
    q.post();

    EXPECT_EQ(logRows(), QStringList{"I|Larga|0001|ID=1|||7"});
    EXPECT_EQ(fieldRows(), esperadas);
    EXPECT_EQ(count("CAMPLOG"), kCampos + 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CAMPLOG WHERE VALOR_ANTIGO IS NULL").toInt(), kCampos + 1);
    // 71 rows whose highest and lowest keys are 70 apart have consecutive keys, with no gap where
    // one write of the log ends and the next begins.
    EXPECT_EQ(scalar("SELECT MAX(CM_REGISTRO) - MIN(CM_REGISTRO) FROM CAMPLOG").toInt(), kCampos);
    // The rows' keys follow the fields' order.
    EXPECT_EQ(scalar("SELECT CAMPO FROM CAMPLOG ORDER BY CM_REGISTRO ROWS 34 TO 34").toString(), "C32");

    q.edit();
    // The first, a middle and the last of the C columns, so changed fields are found at both ends
    // of a wide record.
    for (int i : {0, 33, 69})
        q.setValue(colunas[i], "novo");
    q.post();
    // The insert's entry is still in the log, so only updates are read.
    EXPECT_EQ(logRows("OPERACAO = 'U'"), QStringList{"U|Larga|0001|ID=1|||7"});
    EXPECT_EQ(fieldRows(), (QStringList{"C00:v0->novo", "C33:v33->novo", "C69:v69->novo"}));
}

TEST_F(TKvQueryTest, CachedChangesAreLoggedWhenApplied)
{
    exec("INSERT INTO PEDIDOITENS VALUES (120, 3, 'P1', 5, NULL)");
    TKvQuery q;
    prepare(q, true);
    q.edit();
    q.setValue("IT_QTDE", 6);
    q.post();
    addItem(q, 120, 4, "P2");
    EXPECT_EQ(count("TABLOG"), 0);

    // Drops the edit and the added row together; changes that do not reach the table must not
    // reach the log either.
    q.cancelUpdates();
    EXPECT_EQ(count("TABLOG"), 0);

    q.edit();
    q.setValue("IT_QTDE", 7);
    q.post();
    // A second edit of the same row before the save. Both reach the log as one entry from the
    // stored value to the last one, 5->8, and the 7 between them does not appear.
    q.edit();
    q.setValue("IT_QTDE", 8);
    q.post();
    q.applyUpdates();
    EXPECT_EQ(logRows(), QStringList{"U|PedidoItens|0001|PV_REGISTRO=120,IT_NUMERO=3|||7"});
    EXPECT_EQ(fieldRows(), QStringList{"IT_QTDE:5->8"});
}

TEST_F(TKvQueryTest, AFailedApplyLeavesNoAuditRow)
{
    exec("INSERT INTO PEDIDOITENS VALUES (120, 3, 'P1', 5, NULL)");
    TKvQuery cached;
    prepare(cached, true);
    cached.edit();
    cached.setValue("IT_PRODUTO", "P2");
    cached.post();
    // Repeats the key of the stored row. The valid edit comes first in the batch, so its update
    // and its audit rows must be undone when this insert fails.
    addItem(cached, 120, 3, "duplicate key");
    EXPECT_THROW(cached.applyUpdates(), db::DatabaseError);
    // The changes stay pending after the failure, so they can be corrected and applied again.
    EXPECT_TRUE(cached.updatesPending());

    TKvQuery live;
    prepare(live);
    EXPECT_THROW(addItem(live, 120, 3, "duplicate key"), db::DatabaseError);

    EXPECT_EQ(count("TABLOG"), 0);
    EXPECT_EQ(count("CAMPLOG"), 0);
    EXPECT_EQ(scalar("SELECT IT_PRODUTO FROM PEDIDOITENS").toString(), "P1");
}

TEST_F(TKvQueryTest, AnAuditFailureFailsTheSave)
{
    // Makes the log refuse the field row of IT_PRODUTO while PEDIDOITENS itself would accept the
    // record. A record must not be stored without its audit rows, so the whole save is undone.
    exec("ALTER TABLE CAMPLOG ADD CONSTRAINT CK_SEM_PRODUTO CHECK (CAMPO <> 'IT_PRODUTO')");
    TKvQuery q;
    prepare(q);
    EXPECT_THROW(addItem(q, 120, 3, "P1"), db::DatabaseError);
    // The data set stays in the insert, with the record still open to be posted again.
    EXPECT_EQ(q.state(), db::DataSet::State::Insert);
    EXPECT_EQ(count("PEDIDOITENS"), 0);
    EXPECT_EQ(count("TABLOG"), 0);
    EXPECT_EQ(count("CAMPLOG"), 0);
}

TEST_F(TKvQueryTest, AuditRowsJoinTheCallersTransaction)
{
    TKvQuery q;
    prepare(q, true);
    addItem(q, 120, 3, "P1");
    {
        db::Transaction t;
        // Given a transaction, applyUpdates() does not commit: the entry can be counted inside the
        // block and is gone, with the record, once t ends without a commit.
        q.applyUpdates(t);
        EXPECT_EQ(count("TABLOG"), 1);
    }  // rolled back
    EXPECT_EQ(count("TABLOG"), 0);
    EXPECT_EQ(count("PEDIDOITENS"), 0);
}

}  // namespace
}  // namespace kv::test
