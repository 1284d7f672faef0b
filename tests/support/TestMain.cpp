#include "db/UnitOfWork.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No write may escape the open unit of work; the tests of code that
    // writes only inside units also refuse writes outside any.
    kv::db::UnitOfWork::setGuard(kv::db::Guard::OtherConnections);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
