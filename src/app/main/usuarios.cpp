#include "app/forms/UserManagerProgram.h"
#include "db/Connection.h"
#include "db/FirebirdEnvironment.h"
#include "finance/collection/forms/TFrm_Email.h"
#include "platform/MessageService.h"
#include "platform/Registry.h"
#include "platform/Secrets.h"
#include "platform/ShutdownSignals.h"
#include "platform/StartupCheck.h"
#include "platform/gui/MessageBoxPresenter.h"
#include "platform/gui/ModalRunner.h"
#include "platform/gui/QtTranslations.h"
#include "ui/forms/GuardedApplication.h"
#include "ui/forms/LookupSearchForms.h"
#include "ui/forms/ScreenLog.h"

#include <QApplication>
#include <QDialog>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QString engineProblem;
    kv::db::prepareFirebirdEnvironment(&engineProblem);
    // An error a window's handler lets escape is shown, what it had pending
    // is rolled back and the program goes on.
    kv::ui::GuardedApplication app(argc, argv);
    kv::installQtTranslations();
    kv::useBrazilianLocale();
    kv::installMessageBoxPresenter();
    kv::ui::installLookupSearchForms();
    kv::InstalarNomeTelaLog();
    kv::finance_collection::TFrm_Email::registrar();
    // Ending the session or `kill`: what is pending is rolled back, the
    // connections close and the event loops end, so the program exits with 0.
    kv::ShutdownSignals::install([](int) {
        kv::db::rollBackAndCloseAll();
        QCoreApplication::exit(0);
    });

    const QString caption = QStringLiteral("Korvane");
    if (!engineProblem.isEmpty()) {
        kv::MessageService::error(caption,
                                  QString::fromUtf8("O banco de dados embutido não pode ser preparado:\n") +
                                      engineProblem);
        return 1;
    }
    QString settingsError;
    if (!kv::Secrets::ensureSettingsFile(&settingsError)) {
        kv::MessageService::error(caption,
                                  QString::fromUtf8("O arquivo de configurações %1 não pode ser criado: %2")
                                      .arg(kv::Secrets::settingsFile(), settingsError));
        return 1;
    }
    if (const QString problem = kv::startupSettingsProblem(); !problem.isEmpty()) {
        kv::MessageService::error(caption, problem);
        return 1;
    }
    // For the start-up benchmark: with KORVANE_STOP_AT_LOGIN set, the first
    // modal window (the login) is shown, one line tells so (with the reads
    // of the registry file so far) and the program ends there.
    if (qEnvironmentVariableIsSet("KORVANE_STOP_AT_LOGIN"))
        kv::ModalRunner::setDriver([](QDialog& dialog) {
            dialog.show();
            QCoreApplication::processEvents();
            std::printf("login shown; registry reads %d\n", kv::Registry::processFileReads());
            std::fflush(stdout);
            std::_Exit(0);
            return 0;
        });
    kv::app::UserManagerProgram program;
    return program.run();
}
