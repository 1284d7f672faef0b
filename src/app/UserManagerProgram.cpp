/*
 * Starts the program in order: settings, data modules, login, then the main window if the login
 * left the database connected. The objects are members, so they live through the event loop, while
 * the login form lasts only for start(). run() returns 0 without entering the loop when start()
 * fails.
 */
#include "app/UserManagerProgram.h"

#include "app/TDaMoGer.h"
#include "app/TDaMoSig.h"
#include "app/TFrmDuplicado.h"
#include "app/TFrmPrincipal.h"
#include "app/SearchHooksSetup.h"
#include "app/TGeneralStatus.h"
#include "app/TfrmLogin.h"
#include "app/UserAdminForms.h"
#include "app/UserFormsSetup.h"
#include "platform/ApplicationTitle.h"
#include "platform/ModalRunner.h"
#include "users/TFrmPropriedadesGrupo.h"
#include "users/TFrmPropriedadesUsuario.h"
#include "users/TFrmUsuFiles.h"

#include <QApplication>

#include <exception>

namespace kv::app {

UserManagerProgram::UserManagerProgram() = default;

// The reverse of the order of creation: the main window goes first and daMoGer_ last, since
// daMoSig_ was built on a reference to it.
UserManagerProgram::~UserManagerProgram()
{
    mainWindow_.reset();
    frmDuplicado_.reset();
    daMoSig_.reset();
    daMoGer_.reset();
}

// Drops the first 12 characters of the first entry, so one of 15 characters leaves its last 3. A
// shorter entry or an empty list gives an empty text.
QString UserManagerProgram::databasePanel(const QStringList& params)
{
    return params.value(0).mid(12);
}

bool UserManagerProgram::start()
{
    generalStatus();  // loads the settings, creating the registry keys the login reads
    setApplicationTitle(kTitle);
    QApplication::setApplicationDisplayName(kTitle);

    daMoGer_ = std::make_unique<TDaMoGer>();
    installUserForms();
    auto login = std::make_unique<TfrmLogin>(*daMoGer_);
    daMoSig_ = std::make_unique<TDaMoSig>(*daMoGer_);
    users::frmUsuFiles();
    frmDuplicado_ = std::make_unique<TFrmDuplicado>();
    installSearchHooks();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ModalRunner::exec(*login);
    } catch (const std::exception&) {
        // The login reports its own errors; the program name is read regardless.
    }
    // Override cursors form a stack; the loop empties it, whatever number the login left there.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Has to be read before the reset below destroys the form.
    programa_ = login->programa();
    login.reset();

    // The connection decides, not the dialog's result, so an exception caught above also ends here
    // if no connection was made.
    if (!daMoGer_->DaKorvane.connected())
        return false;
    mainWindow_ = std::make_unique<TFrmPrincipal>();
    mainWindow_->setStatusPanel(0, programa_);
    mainWindow_->setStatusPanel(1, databasePanel(daMoGer_->DaKorvane.Params));
    // Set once the main window exists, as both slots use it. They capture this and may be called
    // only while this object lives.
    userAdminForms().groupProperties = [this](int guRegistro) {
        users::TFrmPropriedadesGrupo form(mainWindow_.get());
        form.CodGrupo = guRegistro;
        form.Sistema = mainWindow_->statusPanel(0);
        ModalRunner::exec(form);
    };
    userAdminForms().userProperties = [this](int usRegistro) {
        users::TFrmPropriedadesUsuario form(mainWindow_.get());
        form.CodUsuario = usRegistro;
        ModalRunner::exec(form);
    };
    return true;
}

int UserManagerProgram::run()
{
    if (!start())
        return 0;
    mainWindow_->show();
    return QApplication::exec();
}

}  // namespace kv::app
