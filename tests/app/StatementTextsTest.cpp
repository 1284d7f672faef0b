#include "db/SqlParameters.h"
#include "support/SourceTree.h"
#include "support/TestEnvironment.h"

#include <QDirIterator>

#include <algorithm>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace kv::test {
namespace {

// A statement text written whole in one literal of the sources.
struct StatementText {
    QString where;  // file:line
    QString sql;
};

// Every literal of src/ that holds a whole statement (a select, insert,
// update, delete, merge or executed procedure with no %-placeholder left
// to fill): the texts the forms, reports, services and look-ups send.
QList<StatementText> statementTexts()
{
    static const QRegularExpression literal(
        QStringLiteral("QStringLiteral\\(\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)\\)|QString::fromUtf8\\(\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)\\)"));
    static const QRegularExpression piece(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression statement(
        QStringLiteral("^\\s*(select\\s.+\\sfrom\\s|insert\\s+into\\s|update\\s+\\w+\\s+set\\s|delete\\s+from\\s|"
                       "execute\\s+procedure\\s|merge\\s+into\\s|update\\s+or\\s+insert\\s+into\\s)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QList<StatementText> texts;
    const QString top = sourceTree();
    QDirIterator it(top + "/src", {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (auto m = literal.globalMatch(source); m.hasNext();) {
            const auto found = m.next();
            const QString pieces = found.captured(1).isEmpty() ? found.captured(2) : found.captured(1);
            QString sql;
            for (auto p = piece.globalMatch(pieces); p.hasNext();)
                sql += p.next().captured(1);
            sql.replace("\\n", "\n").replace("\\t", " ").replace("\\\"", "\"").replace("\\\\", "\\");
            if (!statement.match(sql).hasMatch() || sql.contains(QRegularExpression("%\\d")))
                continue;
            const int line = int(source.left(found.capturedStart()).count('\n')) + 1;
            texts.append({path.mid(top.size() + 1) + ':' + QString::number(line), sql});
        }
    }
    return texts;
}

class StatementTextsTest : public DatabaseTest {};

// Each whole statement of the sources is prepared on a fresh database: a
// table, view, column or procedure no schema script makes fails here, not
// in front of a clerk. A text the engine cannot even parse on its own (the
// head of a statement its code goes on to complete) is counted apart.
TEST_F(StatementTextsTest, EveryWholeStatementOfTheSourcesPreparesOnTheSchema)
{
    // Relations of the suite's other modules that no window here opens:
    // the fleet module's vehicles (the search's rules know their view).
    const QStringList madeElsewhere = {QStringLiteral("VW_VEICULOS")};
    const QList<StatementText> texts = statementTexts();
    ASSERT_GT(texts.size(), 1000);
    QStringList unknown;
    int prepared = 0, incomplete = 0;
    QSqlDatabase connection = db();
    ASSERT_TRUE(connection.transaction());
    for (const StatementText& t : texts) {
        const db::ParsedSql parsed = db::parseParameters(t.sql);
        QSqlQuery q(connection);
        if (q.prepare(parsed.withNulls([](int) { return false; }))) {
            ++prepared;
            continue;
        }
        const QString error = q.lastError().databaseText();
        // What names a missing object; a syntax error comes before any name is looked up.
        static const QRegularExpression missing(
            QStringLiteral("Table unknown|Column unknown|Procedure unknown|Function unknown|Generator .* not found|"
                           "Unknown|not defined|does not exist"),
            QRegularExpression::CaseInsensitiveOption);
        // A column of an alias the text never declares belongs to a join
        // the code adds after this literal: the text is a head too.
        static const QRegularExpression aliasColumn(QStringLiteral("Column unknown - (\\w+)\\.\\S+"));
        const auto alias = aliasColumn.match(error);
        bool undeclared = false;
        if (alias.hasMatch()) {
            static const QRegularExpression from(QStringLiteral("\\bfrom\\b"), QRegularExpression::CaseInsensitiveOption);
            const QRegularExpression declares(QStringLiteral("\\b\\w+\\s+(as\\s+)?%1\\b").arg(alias.captured(1)),
                                              QRegularExpression::CaseInsensitiveOption);
            const qsizetype at = t.sql.indexOf(from);
            undeclared = at < 0 || !declares.match(t.sql.mid(at + 4)).hasMatch();
        }
        const bool elsewhere = std::any_of(madeElsewhere.cbegin(), madeElsewhere.cend(),
                                           [&](const QString& r) { return error.contains(r); });
        if (missing.match(error).hasMatch() && !undeclared && !elsewhere)
            unknown << t.where + ": " + error.simplified() + "\n    " + t.sql.simplified().left(300);
        else
            ++incomplete;
    }
    connection.rollback();
    std::printf("statements prepared: %d of %lld; heads of statements the code completes: %d\n", prepared,
                static_cast<long long>(texts.size()), incomplete);
    EXPECT_TRUE(unknown.isEmpty()) << unknown.size() << " statements name what the schema lacks:\n"
                                   << unknown.join('\n').toStdString();
}

}  // namespace
}  // namespace kv::test
