/*
 * Supplies the statements, row values and filled database for benchmarks on one fixed table. The
 * statement texts are built from a single column list, and itemValues returns its values in that
 * same order, so they can be bound by position. createItems uses both to fill a new table, and
 * itemsDatabase wraps it in a cached fixture.
 */
#include "support/ItemsTable.h"

#include "support/BenchDatabase.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>

namespace kv::bench {

namespace {

// A change of order or number here must be repeated in itemValues and in the CREATE TABLE text.
const QStringList& names()
{
    static const QStringList list = {"IT_REGISTRO", "IT_CODIGO", "IT_DESCRICAO", "IT_VALOR", "IT_QTD",
                                     "IT_DATA",     "IT_OBS",    "IT_FLAG",      "IT_GRUPO", "CECODEMP"};
    return list;
}

QString placeholders(const QString& prefix)
{
    QStringList list;
    for (const QString& n : names())
        list << (prefix.isEmpty() ? QStringLiteral("?") : prefix + n);
    return list.join(", ");
}

// mid(1) leaves out the key, which the update uses only to find its row, under the separate name
// OLD_IT_REGISTRO.
QString assignments()
{
    QStringList list;
    for (const QString& n : names().mid(1))
        list << n + " = :" + n;
    return list.join(", ");
}

}  // namespace

QString itemColumns()
{
    return names().join(", ");
}

QString itemInsert()
{
    return "INSERT INTO BENCH_ITENS (" + itemColumns() + ") VALUES (" + placeholders(":") + ")";
}

QString itemInsertBare()
{
    return "INSERT INTO BENCH_ITENS (" + itemColumns() + ") VALUES (" + placeholders({}) + ")";
}

QString itemModify()
{
    return "UPDATE BENCH_ITENS SET " + assignments() + " WHERE IT_REGISTRO = :OLD_IT_REGISTRO";
}

QString itemDelete()
{
    return QStringLiteral("DELETE FROM BENCH_ITENS WHERE IT_REGISTRO = :OLD_IT_REGISTRO");
}

// Values follow from the key alone, so runs are repeatable: 12345 gives code C00012345, value
// 2345.45, quantity 345, date 2020-12-11 and group 45.
QVariantList itemValues(int key)
{
    return {key,
            QStringLiteral("C%1").arg(key, 8, 10, QLatin1Char('0')),
            QStringLiteral("ITEM DE ESTOQUE NÚMERO %1").arg(key),
            QStringLiteral("%1.%2").arg(key % 10000).arg(key % 100, 2, 10, QLatin1Char('0')),
            key % 1000,
            QDate(2020, 1, 1).addDays(key % 2000),
            QStringLiteral("observação do item %1").arg(key),
            QStringLiteral("S"),
            key % 50,
            QStringLiteral("0001")};
}

void createItems(QSqlDatabase db, int count)
{
    mustExec(db, QStringLiteral("CREATE TABLE BENCH_ITENS (IT_REGISTRO INTEGER NOT NULL PRIMARY KEY, "
                                "IT_CODIGO VARCHAR(20), IT_DESCRICAO VARCHAR(60), IT_VALOR NUMERIC(15,2), "
                                "IT_QTD INTEGER, IT_DATA DATE, IT_OBS VARCHAR(100), IT_FLAG CHAR(1), "
                                "IT_GRUPO INTEGER, CECODEMP VARCHAR(4))"));
    // The table is created before this transaction begins, so it is already committed when the
    // inserts are prepared.
    inTransaction(db, [&] {
        QSqlQuery q(db);
        q.prepare(itemInsertBare());
        for (int i = 1; i <= count; ++i) {
            const QVariantList values = itemValues(i);
            for (int c = 0; c < values.size(); ++c)
                q.bindValue(c, values[c]);
            q.exec();
        }
    });
}

QString itemsDatabase(int count)
{
    return fixtureDatabase(QStringLiteral("items-%1").arg(count),
                           [count](QSqlDatabase db) { createItems(db, count); });
}

}  // namespace kv::bench
