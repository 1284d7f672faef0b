// Draws document numbers from one series of a test database, as another
// workstation would, for the tests that run several drawers at once.
//
//   kv_sequence_drawer FILE draw COUNT KIND SERIES   one unit of work per number,
//                                                   each number printed on a line
//   kv_sequence_drawer FILE hold KIND SERIES         draws one number, prints
//                                                   "drawn N", keeps the unit open
//                                                   until a line comes on the
//                                                   standard input, then commits
//                                                   and prints "committed"
#include "common/DocumentSequence.h"
#include "db/Connection.h"
#include "db/UnitOfWork.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

namespace {

void say(const QString& line)
{
    std::fputs((line + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

int run(const QStringList& args)
{
    if (args.size() < 5)
        return 2;
    const QString file = args.at(1);
    const QString mode = args.at(2);
    QString error;
    if (!kv::db::openConnection(kv::db::kMainConnection, kv::test::embeddedSettings(file), &error)) {
        std::fputs(error.toUtf8().constData(), stderr);
        return 1;
    }
    kv::db::UnitOfWork::setGuard(kv::db::Guard::Strict);
    if (mode == QLatin1String("draw") && args.size() >= 6) {
        const int count = args.at(3).toInt();
        const kv::DocumentSequence sequence(args.at(4));
        for (int i = 0; i < count; ++i) {
            kv::db::UnitOfWork work;
            const qint64 n = sequence.next(work, QStringLiteral("01"), args.at(5));
            work.commit();
            say(QString::number(n));
        }
        return 0;
    }
    if (mode == QLatin1String("hold")) {
        const kv::DocumentSequence sequence(args.at(3));
        kv::db::UnitOfWork work;
        say(QStringLiteral("drawn %1").arg(sequence.next(work, QStringLiteral("01"), args.at(4))));
        std::string line;
        std::getline(std::cin, line);
        work.commit();
        say(QStringLiteral("committed"));
        return 0;
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int code = 1;
    try {
        code = run(app.arguments());
    } catch (const std::exception& e) {
        std::fputs(e.what(), stderr);
        code = 1;
    }
    kv::db::rollBackAndCloseAll();
    return code;
}
