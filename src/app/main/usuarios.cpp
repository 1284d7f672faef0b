#include "app/UserManagerProgram.h"
#include "db/FirebirdEnvironment.h"
#include "platform/Secrets.h"

#include <QApplication>

int main(int argc, char** argv)
{
    kv::db::prepareFirebirdEnvironment();
    QApplication app(argc, argv);
    kv::Secrets::ensureSettingsFile();
    kv::app::UserManagerProgram program;
    return program.run();
}
