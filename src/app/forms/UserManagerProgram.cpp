#include "app/forms/UserManagerProgram.h"

#include "app/SearchHooksSetup.h"
#include "app/SubsystemRegistrations.h"
#include "app/UserAdminForms.h"
#include "app/forms/EscolhaEndereco.h"
#include "app/forms/TFrmDuplicado.h"
#include "app/forms/TFrmPrincipal.h"
#include "app/forms/TfrmLogin.h"
#include "app/forms/UserFormsSetup.h"
#include "platform/ApplicationTitle.h"
#include "platform/gui/ModalRunner.h"
#include "platform/gui/WaitCursor.h"
#include "ui/TDaMoSig.h"
#include "users/Captions.h"
#include "users/TDaMoGer.h"
#include "users/TGeneralStatus.h"
#include "users/forms/TFrmPropriedadesGrupo.h"
#include "users/forms/TFrmPropriedadesUsuario.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QApplication>

#include <exception>

namespace kv::app {

UserManagerProgram::UserManagerProgram() = default;

UserManagerProgram::~UserManagerProgram()
{
    mainWindow_.reset();
    BuscaEndereco::setEscolhaPadrao({});
    frmDuplicado_.reset();
    daMoSig_.reset();
    daMoGer_.reset();
}

QString UserManagerProgram::databasePanel(const QStringList& params)
{
    return params.value(0).mid(12);
}

bool UserManagerProgram::start()
{
    registerSubsystems();
    users::generalStatus();  // loads the settings, creating the registry keys the login reads
    // The title is the program's own, not Qt's display name: on X11 Qt
    // appends the display name to every window's caption, and each window
    // and box must show exactly its own.
    setApplicationTitle(users::userManagerCaption());

    daMoGer_ = std::make_unique<users::TDaMoGer>();
    installUserForms();
    auto login = std::make_unique<TfrmLogin>(*daMoGer_);
    daMoSig_ = std::make_unique<ui::TDaMoSig>(*daMoGer_);
    users::frmUsuFiles();
    frmDuplicado_ = std::make_unique<TFrmDuplicado>();
    // Several addresses for one postal code or street: the address forms
    // offer them in the address-choice dialog.
    BuscaEndereco::setEscolhaPadrao(escolhaPorFrmDuplicado(frmDuplicado_.get()));
    installSearchHooks();

    {
        WaitCursor wait;
        try {
            ModalRunner::exec(*login);
        } catch (const std::exception&) {
            // The login reports its own errors; the program name is read regardless.
        }
    }
    WaitCursor::normalCursor();
    programa_ = login->programa();
    login.reset();

    if (!daMoGer_->DaKorvane.connected())
        return false;
    mainWindow_ = std::make_unique<TFrmPrincipal>();
    mainWindow_->setStatusPanel(0, programa_);
    mainWindow_->setStatusPanel(1, databasePanel(daMoGer_->DaKorvane.Params));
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
