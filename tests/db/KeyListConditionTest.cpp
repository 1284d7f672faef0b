#include "db/ListaChaves.h"
#include "db/Statement.h"
#include "support/TestEnvironment.h"

#include <QSqlQuery>

#include <optional>

namespace kv::test {
namespace {

class KeyListConditionTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE ITEM (ID INTEGER NOT NULL PRIMARY KEY, CODIGO VARCHAR(10))");
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 100, 101, 102, 200})
            insert("INSERT INTO ITEM VALUES (?, ?)", {id, QStringLiteral("C%1").arg(id)});
    }

    // The keys of the rows the condition selects, in order.
    QList<int> selected(const QString& column, const QVariantList& values, int maximo = db::kMaximoLista)
    {
        QVariantMap params;
        const QString condition = db::CondicaoEmLista(column, values, QStringLiteral("K"), params, maximo);
        QSqlQuery q = db::executeStatement(
            db(), QStringLiteral("SELECT ID FROM ITEM WHERE %1 ORDER BY ID").arg(condition),
            [params](const QString& name) -> std::optional<QVariant> {
                if (!params.contains(name))
                    return std::nullopt;
                return params.value(name);
            });
        QList<int> ids;
        while (db::nextRow(q))
            ids << q.value(0).toInt();
        return ids;
    }
};

// Keys that follow one another and keys on their own select exactly the rows
// listed: a run's first and last key are in, the neighbours outside it are not.
TEST_F(KeyListConditionTest, SelectsExactlyTheListedKeys)
{
    const struct {
        QVariantList values;
        int maximo;
        QList<int> expected;
    } cases[] = {
        {{3, 4, 5, 9}, db::kMaximoLista, {3, 4, 5, 9}},
        // Unsorted, repeated, two runs with a gap of one between them.
        {{8, 2, 3, 1, 2, 6, 7, 5}, db::kMaximoLista, {1, 2, 3, 5, 6, 7, 8}},
        // A pair is no run; keys absent from the table select nothing.
        {{100, 101, 50, 51, 52}, db::kMaximoLista, {100, 101}},
        {{qlonglong(200), qlonglong(10), qlonglong(11), qlonglong(12)}, db::kMaximoLista, {10, 11, 12, 200}},
        // Single keys split into IN lists of two beside a run.
        {{1, 4, 7, 10, 100, 101, 102, 200}, 2, {1, 4, 7, 10, 100, 101, 102, 200}},
        {{}, db::kMaximoLista, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.expected));
        EXPECT_EQ(selected(QStringLiteral("ID"), c.values, c.maximo), c.expected);
    }
}

// Texts stay one value each, compared as texts of their own length.
TEST_F(KeyListConditionTest, TextsAreComparedAsTexts)
{
    EXPECT_EQ(selected(QStringLiteral("CODIGO"), {QStringLiteral("C1"), QStringLiteral("C2"),
                                                  QStringLiteral("C3"), QStringLiteral("C100 TOO LONG")}),
              (QList<int>{1, 2, 3}));
}

}  // namespace
}  // namespace kv::test
