// Reads every Paradox table named on the command line as the program does
// (the table and its indexes), one after another, and prints one line per
// table: "ok", or the error the reader gave. A crash or a hang of the
// reader shows to the test as a missing line, naming the table it was on.
#include "platform/ParadoxTable.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (const QString& path : QCoreApplication::arguments().mid(1)) {
        std::printf("%s: ", qPrintable(path));
        std::fflush(stdout);
        const QFileInfo info(path);
        try {
            kv::paradox::ParadoxTable table(info.absolutePath(), info.completeBaseName());
            table.open();
            for (table.first(); !table.eof(); table.next()) {
            }
            table.close();
            std::printf("ok\n");
        } catch (const std::exception& e) {
            std::printf("error\n");
        }
        std::fflush(stdout);
    }
    return 0;
}
