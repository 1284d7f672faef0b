// A database made by the scripts that kept amounts in DOUBLE PRECISION,
// holding rows, upgraded to the current schema: every amount keeps its value
// to four places, the views and routines made again over the new columns
// work, and the upgraded database has the same columns as a new one.

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/SchemaUpgrader.h"
#include "db/SqlScript.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace kv::test {
namespace {

// The scripts landed while amounts were DOUBLE PRECISION are numbered below 300.
bool olderScript(const QString& name)
{
    return name < QStringLiteral("300");
}

// Amount columns that a later script gave another name: the value is looked
// for under the new one.
QString nameAfterUpgrade(const QString& tableDotColumn)
{
    static const QMap<QString, QString> renamed = {
        {QStringLiteral("CLITITITENS.IT_VALOR"), QStringLiteral("CLITITITENS.IT_VLRTOTAL")},
        // The movement rows were folded into the balance rows, in their order.
        {QStringLiteral("ESTOQUE_MOVIMENTO.EM_VLRUNITARIO"), QStringLiteral("SALDOESTOQUE.SE_VALOR")},
        {QStringLiteral("ESTOQUE_MOVIMENTO.EM_QUANTIDADE"), QStringLiteral("SALDOESTOQUE.SE_QTDE")},
    };
    return renamed.value(tableDotColumn, tableDotColumn);
}

// Every amount or rate column of the older database takes one of these per
// row: binary values that are not what was typed (0.1 + 0.2, 1.005), more
// places than four, halves, negatives and a null. Rows 7 and 8 hold amounts
// too large for a rate, so only the columns of kLargeAmountColumns get them.
struct Sample {
    QVariant value;
    const char* fourPlaces;  // what the NUMERIC column holds after the upgrade; nullptr for null
};

const QList<Sample>& samples()
{
    static const QList<Sample> list{
        {0.1 + 0.2, "0.3000"},
        {1.005, "1.0050"},
        {-2.5, "-2.5000"},
        {12.345678, "12.3457"},
        {9999.9999, "9999.9999"},
        {QVariant(), nullptr},
        {12345678.9999, "12345678.9999"},
        {-99999999999.9999, "-99999999999.9999"},
        {-0.00005, "-0.0001"},
    };
    return list;
}

bool largeRow(int row)
{
    return row == 7 || row == 8;
}

const QSet<QString>& largeAmountColumns()
{
    static const QSet<QString> columns{
        "CLITITULOS.TI_VLRTITULO",    "CONTROLE_SALDOS.VLR_MOVIMENTO",
        "PEDIDOVENDAS.PV_VLRTOTALNF", "NOTAENTRADAITENS.IT_VLRTOTAL",
        "FORTITULOS.TI_VLRTITULO",    "EMPRESAS.EM_CAPITALSOCIAL",
        "BANCOMOV.MB_VALOR",          "NOTASAIDA_LOG.NF_VLRTOTALNF",
        "NOTASAIDA.NF_VLRTOTALNF",
    };
    return columns;
}

// The DOUBLE PRECISION columns that hold measures (quantities in a product's
// unit, weights, volume counts), factors and index values with more places
// than four, or a key: they keep their type.
const QSet<QString>& measureColumns()
{
    static const QSet<QString> columns{
        "AVULSAENTRADAITENS.IT_QUANTIDADE",
        "SALDOESTOQUE.SE_QTDE",
        "FATORICMS.FI_FATOR",
        "INDICESECONOMICOSITENS.IT_VALOR",
        "ITENSAPROVADOS_REQ.IA_QUANTIDADE",
        "NOTAENTRADA.NF_PESOBRUTO1",
        "NOTAENTRADA.NF_PESOBRUTO2",
        "NOTAENTRADA.NF_PESOLIQ1",
        "NOTAENTRADA.NF_PESOLIQ2",
        "NOTAENTRADA.NF_QUANTIDADE1",
        "NOTAENTRADA.NF_QUANTIDADE2",
        "NOTAENTRADAITENS.IT_DSC",
        "NOTAENTRADAITENS.IT_QUANTIDADE",
        "NOTASAIDA.NF_PESOBRUTO1",
        "NOTASAIDA.NF_PESOBRUTO2",
        "NOTASAIDA.NF_PESOLIQ1",
        "NOTASAIDA.NF_PESOLIQ2",
        "NOTASAIDA.NF_QUANTIDADE1",
        "NOTASAIDA.NF_QUANTIDADE2",
        "NOTASAIDAITENS.IT_QUANTIDADE",
        "ORDCITENS.IT_QUANTIDADE",
        "PEDIDOVENDAS.NO_REGISTRO",
        "PEDIDOVENDASITENS.IT_QUANTIDADE",
        "PRODUTOS.PR_MAXIMO",
        "PRODUTOS.PR_MINIMO",
        "PRODUTOS.PR_PESO",
        "PRODUTOS.PR_PESOEMBALAGEM",
        "PRODUTOS.PR_PONTOPEDIDO",
        "PRODUTOS.PR_QTDEMBALAGEM",
        "PRODUTOS.PR_QTDMINCOMP",
        "PRODUTO_GRADE.GR_QUANTIDADE",
        // a template's change and deletion moments, kept as day numbers
        "RB_ITEM.DELETED",
        "RB_ITEM.MODIFIED",
        "REQUISICAO_ITENS.IT_QTDAPROVADA",
        "REQUISICAO_ITENS.IT_QTDATENDIMENTO",
        "REQUISICAO_ITENS.IT_QTDBAIXADA",
        "REQUISICAO_ITENS.IT_QTDREQUISITADA",
        "SAIDA_AVULSA_ITENS.IT_QUANTIDADE",
    };
    return columns;
}

constexpr int kDouble = 27;
constexpr int kVarchar = 37;
constexpr int kChar = 14;
constexpr int kDate = 12;
constexpr int kTime = 13;
constexpr int kTimestamp = 35;

struct Column {
    QString table;
    QString name;
    int type = 0;
    int scale = 0;
    int precision = 0;
    int length = 0;
    QString key() const { return table + '.' + name; }
    bool amountLike() const { return type == kDouble || scale < 0; }
};

void run(QSqlQuery& q, const QString& sql)
{
    if (!q.exec(sql))
        throw std::runtime_error((sql + ": " + q.lastError().text()).toStdString());
}

// The columns of the database's own tables (views too when asked).
QList<Column> columnsOf(const QSqlDatabase& db, bool withViews)
{
    QSqlQuery q(db);
    run(q, QStringLiteral("SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, "
                          "COALESCE(F.RDB$FIELD_SCALE, 0), COALESCE(F.RDB$FIELD_PRECISION, 0), "
                          "COALESCE(F.RDB$CHARACTER_LENGTH, 0) "
                          "FROM RDB$RELATION_FIELDS RF "
                          "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                          "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME "
                          "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND (R.RDB$VIEW_BLR IS NULL OR %1) "
                          "AND RF.RDB$RELATION_NAME NOT STARTING WITH 'KV_' "
                          "ORDER BY 1, 2")
               .arg(withViews ? "1 = 1" : "1 = 0"));
    QList<Column> columns;
    while (q.next())
        columns.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt(),
                        q.value(4).toInt(), q.value(5).toInt()});
    return columns;
}

// The first column of a table's primary key, which the filler sets to the
// row number: rows are read in its order.
QString primaryKeyColumn(const QSqlDatabase& db, const QString& table)
{
    QSqlQuery q(db);
    run(q, QString("SELECT FIRST 1 TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS RC "
                   "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                   "WHERE RC.RDB$RELATION_NAME = '%1' AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                   "ORDER BY S.RDB$FIELD_POSITION")
               .arg(table));
    if (!q.next())
        throw std::runtime_error(("no primary key: " + table).toStdString());
    return q.value(0).toString();
}

// The condition that picks the rows the filler made (a table may hold rows
// of its own, such as a seeded company).
QString fillerRows(const QSqlDatabase& db, const QString& table)
{
    QStringList keys;
    for (int row = 1; row <= samples().size(); ++row)
        keys << QString("'%1'").arg(row);
    return QString("CAST(%1 AS VARCHAR(20)) IN (%2)").arg(primaryKeyColumn(db, table), keys.join(", "));
}

QVariant filler(const Column& c, int row)
{
    switch (c.type) {
    case kVarchar:
    case kChar:
        return QString::number(row).left(c.length);
    case kDate:
        return QDate(2026, 1, 1);
    case kTime:
        return QTime(10, 0);
    case kTimestamp:
        return QDateTime(QDate(2026, 1, 1), QTime(10, 0));
    case 7:
    case 8:
    case 16:
        return row;
    default:
        return {};
    }
}

QVariant sampleFor(const Column& c, int row)
{
    if (largeRow(row) && !largeAmountColumns().contains(c.key()))
        return {};
    return samples()[row - 1].value;
}

// Fills every table that has an amount column with one row per sample, and
// keeps what each amount column held before the upgrade in KV_TEST_BEFORE.
void fillOlderDatabase(QSqlDatabase db)
{
    const QList<Column> columns = columnsOf(db, false);
    QMap<QString, QList<Column>> byTable;
    for (const Column& c : columns)
        byTable[c.table].append(c);
    QSqlQuery q(db);
    run(q, "CREATE TABLE KV_TEST_BEFORE (TABLE_NAME VARCHAR(31), COLUMN_NAME VARCHAR(31), TYPE_CODE INTEGER, "
           "ROW_KEY INTEGER, SHOWN VARCHAR(40))");
    for (auto it = byTable.begin(); it != byTable.end(); ++it) {
        const QList<Column>& cols = it.value();
        if (std::none_of(cols.begin(), cols.end(), [](const Column& c) { return c.amountLike(); }))
            continue;
        // The filler's rows have no parents: a table's foreign keys go first.
        QSqlQuery fks(db);
        run(fks, QString("SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                         "RDB$RELATION_NAME = '%1' AND RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'")
                     .arg(it.key()));
        QStringList chaves;
        while (fks.next())
            chaves << fks.value(0).toString();
        for (const QString& fk : chaves)
            run(q, QString("ALTER TABLE %1 DROP CONSTRAINT %2").arg(it.key(), fk));
        QStringList names, marks;
        for (const Column& c : cols) {
            names << c.name;
            marks << "?";
        }
        const QString insert =
            QString("INSERT INTO %1 (%2) VALUES (%3)").arg(it.key(), names.join(", "), marks.join(", "));
        for (int row = 1; row <= samples().size(); ++row) {
            QSqlQuery ins(db);
            if (!ins.prepare(insert))
                throw std::runtime_error((insert + ": " + ins.lastError().text()).toStdString());
            for (int i = 0; i < cols.size(); ++i)
                ins.bindValue(i, cols[i].amountLike() ? sampleFor(cols[i], row) : filler(cols[i], row));
            if (!ins.exec())
                throw std::runtime_error((insert + ": " + ins.lastError().text()).toStdString());
        }
        for (const Column& c : cols) {
            if (!c.amountLike())
                continue;
            QSqlQuery keep(db);
            run(keep,
                QString("INSERT INTO KV_TEST_BEFORE (TABLE_NAME, COLUMN_NAME, TYPE_CODE, ROW_KEY, SHOWN) "
                        "SELECT '%1', '%2', %3, CAST(%4 AS INTEGER), CAST(%2 AS VARCHAR(40)) "
                        "FROM %1 WHERE %5")
                    .arg(c.table, c.name)
                    .arg(c.type)
                    .arg(primaryKeyColumn(db, c.table), fillerRows(db, c.table)));
        }
    }
    // A fixed-revenue entry for each item, which the fixed-revenue view joins.
    run(q, "INSERT INTO FIXOS_RECEITAS (FR_REGISTRO, CECODEMP) "
           "SELECT IT_REGISTRO, '1' FROM FIXOS_RECEITAS_ITENS");
}

// Runs `work` on the database file with a connection of its own.
void withDatabase(const QString& file, const std::function<void(QSqlDatabase)>& work)
{
    const QString name = "kv-test-older";
    QString error;
    if (!db::openConnection(name, embeddedSettings(file), &error))
        throw std::runtime_error(error.toStdString());
    work(db::connection(name));
    db::closeConnection(name);
    QSqlDatabase::removeDatabase(name);
}

// A file built once per schema and kept beside the test template (renamed
// into place, so a process never copies half of one); tests copy it.
QString keptFile(const QString& kind, const std::function<QString()>& build)
{
    const QString shared =
        QDir::tempPath() + "/korvane-test-" + kind + "-v4-" + db::bundledSchemaDigest() + ".fdb";
    if (QFileInfo::exists(shared))
        return shared;
    const QString file = build();
    const QString partial = shared + QString(".%1").arg(QCoreApplication::applicationPid());
    if (QFile::copy(file, partial))
        ::rename(QFile::encodeName(partial).constData(), QFile::encodeName(shared).constData());
    QFile::remove(partial);
    return QFileInfo::exists(shared) ? shared : file;
}

// The older database with its rows.
QString olderDatabase()
{
    return keptFile("older", [] {
        const QString file = databaseFileWithScripts(olderScript);
        withDatabase(file, fillOlderDatabase);
        return file;
    });
}

// The older database with its rows, upgraded.
QString upgradedDatabase()
{
    return keptFile("upgraded", [] {
        const QString file = testScratchFolder() + "/upgraded.fdb";
        QFile::remove(file);
        if (!QFile::copy(olderDatabase(), file))
            throw std::runtime_error("cannot copy the older database");
        withDatabase(file, [](QSqlDatabase db) {
            db::SchemaUpgrader upgrader(db);
            QString error;
            if (!upgrader.upgrade(nullptr, &error))
                throw std::runtime_error(("upgrade: " + error).toStdString());
        });
        return file;
    });
}

// "1.00" at four places is "1.0000".
QString atFourPlaces(const QString& text)
{
    if (text.isNull())
        return text;
    const int dot = text.indexOf('.');
    const int places = dot < 0 ? 0 : int(text.size()) - dot - 1;
    return (dot < 0 ? text + '.' : text) + QString(4 - places, '0');
}

class AmountColumnsUpgradeTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        file_ = testScratchFolder() + QString("/upgraded-%1.fdb").arg(QCoreApplication::applicationPid());
        QFile::remove(file_);
        ASSERT_TRUE(QFile::copy(upgradedDatabase(), file_));
        QFile::setPermissions(file_, QFile::ReadOwner | QFile::WriteOwner);
        QString error;
        ASSERT_TRUE(db::openConnection(db::kMainConnection, embeddedSettings(file_), &error))
            << error.toStdString();
    }
    void TearDown() override
    {
        db::closeConnection(db::kMainConnection);
        QFile::remove(file_);
        IsolatedTest::TearDown();
    }
    QSqlDatabase db() const { return db::connection(db::kMainConnection); }

    // The texts of one column in the rows the filler made, in their order,
    // as the engine writes them.
    QStringList texts(const QString& relation, const QString& column, const QString& order)
    {
        QSqlQuery q(db());
        QStringList keys;
        for (int row = 1; row <= samples().size(); ++row)
            keys << QString("'%1'").arg(row);
        EXPECT_TRUE(
            q.exec(QString("SELECT CAST(%2 AS VARCHAR(40)) FROM %1 WHERE CAST(%3 AS VARCHAR(20)) IN (%4) "
                           "ORDER BY CAST(%3 AS INTEGER)")
                       .arg(relation, column, order, keys.join(", "))))
            << relation.toStdString() << '.' << column.toStdString() << ": "
            << q.lastError().text().toStdString();
        QStringList out;
        while (q.next())
            out << (q.value(0).isNull() ? QString() : q.value(0).toString());
        return out;
    }

    QString file_;
};

TEST_F(AmountColumnsUpgradeTest, EveryAmountKeepsItsValueToFourPlaces)
{
    QMap<QString, Column> now;
    for (const Column& c : columnsOf(db(), false))
        now.insert(c.key(), c);
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec("SELECT DISTINCT TRIM(TABLE_NAME), TRIM(COLUMN_NAME), TYPE_CODE FROM KV_TEST_BEFORE"));
    int doubles = 0, converted = 0;
    QSet<QString> stillDouble;
    while (q.next()) {
        const QString oldTable = q.value(0).toString(), oldColumn = q.value(1).toString();
        const bool wasDouble = q.value(2).toInt() == kDouble;
        const QString key = nameAfterUpgrade(oldTable + '.' + oldColumn);
        const QString table = key.section('.', 0, 0), column = key.section('.', 1);
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(now.contains(key));
        const Column& c = now[key];
        QStringList before;
        QSqlQuery b(db());
        ASSERT_TRUE(
            b.exec(QString("SELECT SHOWN FROM KV_TEST_BEFORE WHERE TABLE_NAME = '%1' AND COLUMN_NAME = '%2' "
                           "ORDER BY ROW_KEY")
                       .arg(oldTable, oldColumn)));
        while (b.next())
            before << (b.value(0).isNull() ? QString() : b.value(0).toString());
        doubles += wasDouble;
        if (c.type == kDouble) {
            stillDouble.insert(key);
            continue;
        }
        ASSERT_EQ(c.scale, -4);
        const QStringList after = texts(table, column, primaryKeyColumn(db(), table));
        ASSERT_EQ(after.size(), samples().size());
        for (int row = 1; row <= samples().size(); ++row) {
            QString expected;
            if (!wasDouble)
                expected = atFourPlaces(before[row - 1]);
            else if (!sampleFor(c, row).isNull())
                expected = QString::fromLatin1(samples()[row - 1].fourPlaces);
            EXPECT_EQ(after[row - 1], expected) << "row " << row;
        }
        if (wasDouble) {
            ++converted;
            EXPECT_TRUE(c.precision == 18 || c.precision == 9) << c.precision;
        }
    }
    for (const QString& c : stillDouble - measureColumns())
        ADD_FAILURE() << "still DOUBLE, not a measure: " << c.toStdString();
    for (const QString& c : measureColumns() - stillDouble)
        ADD_FAILURE() << "a measure that is no longer DOUBLE: " << c.toStdString();
    EXPECT_EQ(stillDouble, measureColumns());
    EXPECT_EQ(converted + int(stillDouble.size()), doubles);
    EXPECT_GT(converted, 250);
}

TEST_F(AmountColumnsUpgradeTest, AmountsAndRatesHaveTheirWidth)
{
    QMap<QString, Column> now;
    for (const Column& c : columnsOf(db(), true))
        now.insert(c.key(), c);
    const struct {
        const char* column;
        int precision;
    } cases[] = {
        {"PEDIDOVENDAS.PV_VLRTOTALNF", 18},
        {"PEDIDOVENDAS.PV_ALQICMS", 9},
        {"PEDIDOVENDASITENS.IT_VLRUNITARIO", 18},
        {"NOTAENTRADAITENS.IT_ALIQVLRISS", 9},
        {"NOTAENTRADA.NFDIFALIQ", 18},
        {"NOTAENTRADA.NFDIFALIQINTERNO", 9},
        {"NOTASAIDA.NF_VLRTOTALNF", 18},
        {"NOTASAIDA.NF_COMISSAO_VENDEDOR1", 9},
        {"NOTASAIDA_LOG.NF_VLRFRETE", 18},
        {"NOTASAIDAITENS_LOG.IT_ALQIPI", 9},
        {"BANCOMOV.MB_VALOR", 18},
        {"ALQICMS.SP_", 9},
        {"CLASSIFICACAO_FISCAL.CF_ENT_PAUTA", 18},
        {"EMPRESAS.EM_ACIDENTETRABALHO", 9},
        {"VW_PESQPEDIDO.PV_VLRTOTALNF", 18},
        {"VW_IMPOSTOS_CPAGAR.IP_PERCENTUAL", 9},
        {"VW_FIXOSRECEITAS.IT_VALOR", 18},
        {"VW_BANCOMOV.MB_VALOR", 18},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(now.contains(c.column)) << c.column;
        EXPECT_EQ(now[c.column].scale, -4) << c.column;
        EXPECT_EQ(now[c.column].precision, c.precision) << c.column;
    }
    // Quantities of the change logs were never amounts.
    EXPECT_EQ(now["PEDIDOVENDASITENS_LOG.IT_QUANTIDADE"].precision, 15);
}

// An upgraded database and a new one end with the same columns, of the same
// types, in tables and views alike.
TEST_F(AmountColumnsUpgradeTest, TheUpgradedSchemaIsTheSchemaOfANewDatabase)
{
    const auto describe = [](const QList<Column>& columns) {
        QStringList out;
        for (const Column& c : columns)
            out << QString("%1 %2 %3 %4 %5")
                       .arg(c.key())
                       .arg(c.type)
                       .arg(c.scale)
                       .arg(c.precision)
                       .arg(c.length);
        return out;
    };
    const QStringList upgraded = describe(columnsOf(db(), true));
    const QString fresh = freshDatabaseFile();
    const QString name = "kv-test-fresh";
    QString error;
    ASSERT_TRUE(db::openConnection(name, embeddedSettings(fresh), &error)) << error.toStdString();
    const QStringList created = describe(columnsOf(db::connection(name), true));
    db::closeConnection(name);
    QSqlDatabase::removeDatabase(name);
    EXPECT_EQ(upgraded, created);
}

// Each view made again shows its table's new amounts, which the first test
// checks against the older values.
TEST_F(AmountColumnsUpgradeTest, TheViewsMadeAgainListTheNewAmounts)
{
    const struct {
        const char* view;
        const char* table;
        const char* column;
        const char* key;
    } cases[] = {
        {"VW_PESQPEDIDO", "PEDIDOVENDAS", "PV_VLRTOTALNF", "PV_REGISTRO"},
        {"VW_PESQPEDIDO", "PEDIDOVENDAS", "PV_ALQICMS", "PV_REGISTRO"},
        {"VW_SAIDA_AVULSA", "SAIDA_AVULSA", "SA_VALOR", "SA_REGISTRO"},
        {"VW_FIXOSRECEITAS", "FIXOS_RECEITAS_ITENS", "IT_VALOR", "IT_REGISTRO"},
        {"VW_FIXOSRECEITAS", "FIXOS_RECEITAS_ITENS", "VE_COMISSAO2", "IT_REGISTRO"},
        {"VW_IMPOSTOS_CPAGAR", "IMPOSTO_CPAGAR", "VAL_RECOLHIMENTO_GUIA", "IP_REGISTRO"},
        {"VW_IMPOSTOS_CPAGAR", "IMPOSTO_CPAGAR", "IP_PERCENTUAL", "IP_REGISTRO"},
        {"VW_BANCOMOV", "BANCOMOV", "MB_VALOR", "MB_REGISTRO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.view) + "." + c.column);
        const QStringList shown = texts(c.view, c.column, c.key);
        EXPECT_EQ(shown.size(), samples().size());
        EXPECT_EQ(shown, texts(c.table, c.column, c.key));
        EXPECT_EQ(shown[0], "0.3000");
    }
}

TEST_F(AmountColumnsUpgradeTest, TheRoutinesMadeAgainRunOnTheNewAmounts)
{
    QSqlQuery q(db());
    // The balance of a party is the exact sum of its movements.
    ASSERT_TRUE(q.exec("UPDATE CONTROLE_SALDOS SET CECODEMP = '9', DES_CNPJ = '9', DES_TIPOCONTROLE = 'C'"));
    ASSERT_TRUE(q.exec("SELECT CAST(VLR_SALDO AS VARCHAR(40)) FROM SP_CONSULTA_SALDO_CNPJ('9', '9', 'C')"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "-99987644309.8495");

    // The average cost is the stock model's: no incoming item of this
    // database counts for stock and exits keep the cost, so an exact zero.
    ASSERT_TRUE(q.exec("SELECT CAST(ULTIMO_CUSTO AS VARCHAR(40)) "
                       "FROM SP_ULTIMO_CUSTO_MEDIO('3', 0, 3, 0, '2030-01-01')"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "0.0000");

    // A stock movement keeps its unit value to four places.
    ASSERT_TRUE(db().transaction());
    {
        QSqlQuery ins(db());
        ASSERT_TRUE(
            ins.prepare("EXECUTE PROCEDURE SP_ESTOQUE_INSERT('1', 1, '2026-02-01', ?, ?, 0, 1, 777, 0)"));
        ins.bindValue(0, 2.0);
        ins.bindValue(1, 0.1 + 0.2);
        ASSERT_TRUE(ins.exec()) << ins.lastError().text().toStdString();
    }
    ASSERT_TRUE(db().commit());
    ASSERT_TRUE(
        q.exec("SELECT CAST(SE_VALOR AS VARCHAR(40)) FROM SALDOESTOQUE WHERE EN_REGISTRO = 777"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "0.3000");
}

// The driver hands a NUMERIC over as the text of a double (0.3000 reads
// "0.3", 1.0050 reads "1.0050000000000001"): rounded to the column's four
// places it is the stored amount again, up to fifteen significant digits.
QString fourPlacesOf(const QString& driverText)
{
    return driverText.isEmpty() ? QString() : QString::number(driverText.toDouble(), 'f', 4);
}

// The program reads the new columns through its data sets as before.
TEST_F(AmountColumnsUpgradeTest, DataSetsReadTheNewAmounts)
{
    db::DataSet titles(QStringLiteral("SELECT TI_VLRTITULO FROM CLITITULOS WHERE TI_REGISTRO <= 9 "
                                      "ORDER BY TI_REGISTRO"));
    titles.open();
    ASSERT_EQ(titles.recordCount(), samples().size());
    for (int row = 1; row <= samples().size(); ++row, titles.next()) {
        const Sample& s = samples()[row - 1];
        const QString expected = s.fourPlaces ? QString(s.fourPlaces) : QString();
        EXPECT_EQ(fourPlacesOf(titles.field("TI_VLRTITULO").asDecimalText()), expected) << "row " << row;
        if (s.fourPlaces) {
            EXPECT_DOUBLE_EQ(titles.field("TI_VLRTITULO").asDouble(), expected.toDouble()) << "row " << row;
        }
    }
}

// A conversion stopped after adding the new columns (nothing copied yet) or
// after dropping the old ones (the new ones not yet renamed) is finished by
// the next upgrade with the same amounts.
TEST(AmountColumnsResumeTest, AConversionStoppedHalfWayIsFinishedByTheNextUpgrade)
{
    const QString older = olderDatabase();
    const QString name = "kv-test-resume";
    QString error;

    const QList<db::SchemaScript> all = db::bundledSchemaScripts();
    const auto sales = std::find_if(all.begin(), all.end(), [](const db::SchemaScript& s) {
        return s.name == "319_sales_amounts_numeric.sql";
    });
    ASSERT_NE(sales, all.end());
    const QStringList statements = db::splitSqlScript(sales->text);
    // Two views are dropped first; then the orders take their new columns,
    // are copied, lose the old ones and rename the new.
    ASSERT_TRUE(statements[2].startsWith("ALTER TABLE PEDIDOVENDAS"));
    ASSERT_TRUE(statements[3].startsWith("UPDATE PEDIDOVENDAS"));
    for (int done : {3, 5}) {
        SCOPED_TRACE("stopped after statement " + std::to_string(done));
        const QString file = testScratchFolder() + QString("/resume-%1.fdb").arg(done);
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(older, file));
        ASSERT_TRUE(db::openConnection(name, embeddedSettings(file), &error)) << error.toStdString();
        {
            QSqlDatabase db = db::connection(name);
            QList<db::SchemaScript> stopped(all.begin(), sales);
            stopped.append({sales->name, QStringList(statements.mid(0, done)).join(";\n") +
                                             ";\nINSERT INTO KV_NOT_THERE VALUES (1);\n"});
            db::SchemaUpgrader first(db, stopped);
            EXPECT_FALSE(first.upgrade(nullptr, &error));
            db::SchemaUpgrader second(db);
            ASSERT_TRUE(second.upgrade(nullptr, &error)) << error.toStdString();

            QSqlQuery q(db);
            ASSERT_TRUE(q.exec("SELECT CAST(PV_VLRTOTALNF AS VARCHAR(40)), CAST(PV_ALQICMS AS VARCHAR(40)) "
                               "FROM VW_PESQPEDIDO WHERE PV_REGISTRO <= 9 ORDER BY PV_REGISTRO"));
            for (int row = 1; row <= samples().size(); ++row) {
                ASSERT_TRUE(q.next());
                const char* amount = samples()[row - 1].fourPlaces;
                EXPECT_EQ(q.value(0).toString(), amount ? QString(amount) : QString()) << "row " << row;
                EXPECT_EQ(q.value(1).toString(), largeRow(row) || !amount ? QString() : QString(amount))
                    << "row " << row;
            }
        }
        db::closeConnection(name);
    }
    QSqlDatabase::removeDatabase(name);
}

// The driver carries a NUMERIC through a double both ways: amounts of up to
// fifteen significant digits (below 10^11 at four places) are stored exactly
// from their text and read back exactly once rounded to four places; wider
// ones are not.
TEST(NumericPrecisionTest, AmountsBelowAHundredBillionSurviveTheDriverExactly)
{
    const QString file = freshDatabaseFile();
    QString error;
    ASSERT_TRUE(db::openConnection("kv-precision", embeddedSettings(file), &error)) << error.toStdString();
    {
        QSqlDatabase db = db::connection("kv-precision");
        const char* values[] = {"0.0001",           "-0.0001",           "0.3000", "12345678.9999",
                                "99999999999.9999", "-99999999999.9999", "1.0050"};
        int key = 0;
        for (const char* value : values) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.prepare("INSERT INTO CLITITULOS (TI_REGISTRO, TI_VLRTITULO) VALUES (?, ?)"));
            q.bindValue(0, ++key);
            q.bindValue(1, QString::fromLatin1(value));
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
            ASSERT_TRUE(
                q.exec(QString("SELECT TI_VLRTITULO, CAST(TI_VLRTITULO AS VARCHAR(40)) FROM CLITITULOS "
                               "WHERE TI_REGISTRO = %1")
                           .arg(key)));
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(1).toString(), value) << "stored";
            EXPECT_EQ(fourPlacesOf(q.value(0).toString()), value) << "read";
        }
        // Eighteen digits lose the last ones on the way out.
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("SELECT CAST('12345678901234.5678' AS NUMERIC(18,4)) FROM RDB$DATABASE"));
        ASSERT_TRUE(q.next());
        EXPECT_NE(fourPlacesOf(q.value(0).toString()), "12345678901234.5678");
    }
    db::closeConnection("kv-precision");
    QSqlDatabase::removeDatabase("kv-precision");
}

}  // namespace
}  // namespace kv::test
