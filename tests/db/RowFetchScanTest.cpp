#include "support/SourceTree.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Every reader of rows outside the data layer fetches through db::nextRow:
// QSqlQuery::next() answers a fetch the engine failed (a selectable
// procedure raising an exception, a lock conflict, a conversion error) as
// "no more rows", and a report, a grid or a look-up would show less, or
// nothing, without a word. Found by the queries each source declares.
TEST(RowFetchScanTest, NoSourceOutsideTheDataLayerReadsAQueryWithNext)
{
    const QString top = sourceTree();
    static const QRegularExpression declared(QStringLiteral("\\bQSqlQuery\\s*&?\\s+(\\w+)\\s*[=(;{,)]"));
    static const QRegularExpression fromStatement(
        QStringLiteral("\\bauto\\s*&?\\s*(\\w+)\\s*=\\s*(?:kv::)?(?:db::)?executeStatement\\("));
    QStringList offences;
    int scanned = 0;
    for (const QString& folder : {QStringLiteral("src"), QStringLiteral("tools")}) {
        QDirIterator it(top + '/' + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(top.size() + 1);
            if (relative.startsWith(QLatin1String("src/db/")) && !relative.startsWith(QLatin1String("src/db/forms/")))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            ++scanned;
            const QString text = QString::fromUtf8(file.readAll());
            QStringList names;
            for (const QRegularExpression* re : {&declared, &fromStatement})
                for (auto m = re->globalMatch(text); m.hasNext();)
                    names << QRegularExpression::escape(m.next().captured(1));
            if (names.isEmpty())
                continue;
            names.removeDuplicates();
            // A call counts when the name's nearest declaration before it is
            // a query (the same name may be another reader elsewhere).
            const QRegularExpression next(QStringLiteral("\\b(%1)\\s*(\\.|->)\\s*next\\s*\\(\\s*\\)").arg(names.join('|')));
            for (auto m = next.globalMatch(text); m.hasNext();) {
                const auto found = m.next();
                const QString name = QRegularExpression::escape(found.captured(1));
                const QRegularExpression declaration(
                    QStringLiteral("(\\bQSqlQuery\\s*&?|\\bauto\\s*&?|[\\w:<>]+\\s*[&*]?)\\s+%1\\s*[=(;{,)]").arg(name));
                QString nearest;
                qsizetype at = -1;
                for (auto d = declaration.globalMatch(text.left(found.capturedStart())); d.hasNext();) {
                    const auto decl = d.next();
                    at = decl.capturedStart();
                    nearest = decl.captured(0);
                }
                const bool query = nearest.startsWith(QLatin1String("QSqlQuery")) ||
                                   (nearest.startsWith(QLatin1String("auto")) &&
                                    text.mid(at, 200).contains(QLatin1String("executeStatement(")));
                if (!query)
                    continue;
                const int line = int(text.left(found.capturedStart()).count(QLatin1Char('\n'))) + 1;
                offences << QStringLiteral("%1:%2: %3").arg(relative).arg(line).arg(found.captured(0));
            }
        }
    }
    EXPECT_GT(scanned, 500);
    EXPECT_TRUE(offences.isEmpty()) << offences.size() << " fetches read a failure as the end of the rows:\n"
                                    << offences.join('\n').toStdString();
}

}  // namespace
}  // namespace kv::test
