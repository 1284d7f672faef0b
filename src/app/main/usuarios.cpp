#include "app/forms/UserManagerProgram.h"
#include "db/FirebirdEnvironment.h"
#include "platform/Secrets.h"
#include "platform/gui/MessageBoxPresenter.h"

#include <QApplication>

int main(int argc, char** argv)
{
    kv::db::prepareFirebirdEnvironment();
    QApplication app(argc, argv);
    kv::installMessageBoxPresenter();
    kv::Secrets::ensureSettingsFile();
    kv::app::UserManagerProgram program;
    return program.run();
}
