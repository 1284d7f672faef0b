#include "db/UnitOfWork.h"
#include "platform/gui/GridTitleWidths.h"
#include "support/StrayFiles.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The grids behave as in the program.
    kv::installGridTitleWidths();
    // No write may escape the open unit of work; the tests of code that
    // writes only inside units also refuse writes outside any.
    kv::db::UnitOfWork::setGuard(kv::db::Guard::OtherConnections);
    ::testing::InitGoogleTest(&argc, argv);
    kv::test::StrayFiles::install(QStringLiteral(KV_SOURCE_DIR));
    int result = RUN_ALL_TESTS();
    for (const QString& offence : kv::test::StrayFiles::offences()) {
        std::fprintf(stderr, "stray files: %s\n", qPrintable(offence));
        result = 1;
    }
    return result;
}
