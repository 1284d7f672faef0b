/*
 * Runs the dialog in which a second person consents to an operation. An entry point builds it on
 * the stack for one mode, calls FormShow to fill in the title texts, then execAndRethrow, and
 * reads the outcome before the dialog is destroyed. Button1Click passes the typed name and
 * password to authorization_ and keeps either the consent or the exception in members, which is
 * how the result outlives the modal loop.
 */
#include "users/forms/TfrmValidaUsuario.h"

#include "ui_TfrmValidaUsuario.h"

#include "common/ConfiguracaoGlobal.h"
#include "platform/MessageService.h"
#include "platform/Registry.h"
#include "platform/gui/ModalRunner.h"
#include "platform/gui/PasswordEdit.h"
#include "platform/gui/WaitCursor.h"
#include "users/Captions.h"
#include "users/TDadosUsuario.h"

#include <QApplication>

namespace kv::users {

namespace {

// Gives an empty name both when the key does not open and when the registry raises an error, so
// the login box then starts blank.
QString usuarioDoRegistro()
{
    try {
        Registry registry;
        if (registry.openKey(regkey::globalAcesso, false))
            return registry.readString(QStringLiteral("Usuario"));
    } catch (const RegistryError&) {
        // An unreadable value proposes no name.
    }
    return {};
}

}  // namespace

// The mode alone decides which label shows: AnyUser shows none of the three, and mostrarTexto has
// no effect on the title label. ChBoGuarda starts hidden in every mode, and FormShow brings it
// back for titles.
TfrmValidaUsuario::TfrmValidaUsuario(AuthorizationMode mode, bool mostrarTexto, int tituloUsuario,
                                     QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmValidaUsuario>()), authorization_(mode, tituloUsuario)
{
    ui_->setupUi(this);
    usePasswordMask(*ui_->EdSenha);
    ui_->ChBoGuarda->setVisible(false);
    ui_->lblSupervisor->setVisible(mode == AuthorizationMode::Supervisor && mostrarTexto);
    ui_->lblCliente->setVisible(mode == AuthorizationMode::InactiveClient && mostrarTexto);
    ui_->lblTitulos->setVisible(mode == AuthorizationMode::Title);
    connect(ui_->Button1, &QPushButton::clicked, this, &TfrmValidaUsuario::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TfrmValidaUsuario::Button2Click);
    ui_->EdUsuario->setText(usuarioDoRegistro());
}

TfrmValidaUsuario::~TfrmValidaUsuario() = default;

// Has to run after the constructor, because the title user's name replaces the one proposed from
// the registry. When no name is found, that proposal and the label's designed text stay.
void TfrmValidaUsuario::FormShow()
{
    if (authorization_.mode() != AuthorizationMode::Title)
        return;
    ui_->ChBoGuarda->setVisible(true);
    const QString nome = SupervisorAuthorization::nomeUsuario(authorization_.tituloUsuario());
    if (nome.isEmpty())
        return;
    ui_->lblTitulos->setText(
        QString::fromUtf8("Somente ") + nome +
        QString::fromUtf8(" ou um usuário com direitos de Supervisor poderá continuar com a operação."));
    ui_->EdUsuario->setText(nome);
}

// A refused check leaves the dialog open for another try, with the focus on the field the outcome
// points to. Only consent reaches accept().
void TfrmValidaUsuario::Button1Click()
{
    kv::WaitCursor wait;
    autorizado_ = false;
    AuthorizationOutcome outcome;
    try {
        outcome = authorization_.check(ui_->EdUsuario->text(), ui_->EdSenha->text());
    } catch (...) {
        // Kept out of the event loop: the entry point rethrows it once the
        // dialog has closed.
        error_ = std::current_exception();
        reject();
        return;
    }
    if (!outcome.consent) {
        MessageService::error(users::korvaneCaption(), outcome.message);
        if (outcome.focus == AuthorizationOutcome::Focus::Password)
            ui_->EdSenha->setFocus();
        else
            ui_->EdUsuario->setFocus();
        return;
    }
    if (authorization_.mode() == AuthorizationMode::InactiveClient)
        usuarioAutorizador_ = outcome.usRegistro;
    // Written after consent only, so a refused or cancelled dialog leaves the earlier choice as it
    // was.
    if (authorization_.mode() == AuthorizationMode::Title)
        dadosUsuario().NaoSolicitar = ui_->ChBoGuarda->isChecked();
    autorizado_ = true;
    accept();
}

void TfrmValidaUsuario::execAndRethrow()
{
    ModalRunner::exec(*this);
    if (error_)
        std::rethrow_exception(error_);
}

void TfrmValidaUsuario::Button2Click()
{
    reject();
}

bool TfrmValidaUsuario::AutorizarSupervisor(bool mostrarTexto)
{
    // Without its text the dialog asks only for a valid user.
    TfrmValidaUsuario dialog(mostrarTexto ? AuthorizationMode::Supervisor : AuthorizationMode::AnyUser, mostrarTexto);
    dialog.FormShow();
    dialog.execAndRethrow();
    return dialog.autorizado();
}

bool TfrmValidaUsuario::AutorizarCliente(bool mostrarTexto, int& usuarioAutorizador)
{
    // Cleared before the dialog runs, so that a caller who catches a rethrown database error finds
    // 0 and not an old user.
    usuarioAutorizador = 0;
    TfrmValidaUsuario dialog(mostrarTexto ? AuthorizationMode::InactiveClient : AuthorizationMode::AnyUser,
                             mostrarTexto);
    dialog.FormShow();
    dialog.execAndRethrow();
    usuarioAutorizador = dialog.autorizado() ? dialog.usuarioAutorizador() : 0;
    return dialog.autorizado();
}

bool TfrmValidaUsuario::AutorizarTitulo(int tituloUsuario)
{
    TfrmValidaUsuario dialog(AuthorizationMode::Title, true, tituloUsuario);
    dialog.FormShow();
    dialog.execAndRethrow();
    return dialog.autorizado();
}

}  // namespace kv::users
