#pragma once

#include "users/SupervisorAuthorization.h"

#include <QDialog>

#include <exception>
#include <memory>

namespace Ui {
class TfrmValidaUsuario;
}

namespace kv::users {

// The modal "Login" dialog that asks for a second person's name and password
// when an operation needs that person's consent. Use the three entry points;
// each creates the dialog, shows it through ModalRunner and frees it. A
// database error of a check closes the dialog and reaches the caller.
class TfrmValidaUsuario : public QDialog {
    Q_OBJECT
public:
    // Supervisor mode; `mostrarTexto` shows or hides its explanation. Either
    // way only an active, unexpired member of group 1 consents.
    static bool AutorizarSupervisor(bool mostrarTexto);
    // Inactive-client mode: a member of a group that may authorise sales to
    // inactive clients. `usuarioAutorizador` is the consenting user's
    // US_REGISTRO, 0 without consent.
    static bool AutorizarCliente(bool mostrarTexto, int& usuarioAutorizador);
    // Title mode: a member of group 1 or the title's own user. On consent the
    // state of "Não solicita novamente" goes to NaoSolicitar of dadosUsuario().
    static bool AutorizarTitulo(int tituloUsuario);

    explicit TfrmValidaUsuario(AuthorizationMode mode, bool mostrarTexto, int tituloUsuario = 0,
                               QWidget* parent = nullptr);
    ~TfrmValidaUsuario() override;

    bool autorizado() const { return autorizado_; }
    int usuarioAutorizador() const { return usuarioAutorizador_; }

public slots:
    // In title mode: names the title's user in the text and the user box.
    void FormShow();
    void Button1Click();
    void Button2Click();

private:
    // Shows the dialog; an error raised by a check closes it and is rethrown here.
    void execAndRethrow();

    std::unique_ptr<Ui::TfrmValidaUsuario> ui_;
    SupervisorAuthorization authorization_;
    bool autorizado_ = false;
    int usuarioAutorizador_ = 0;
    std::exception_ptr error_;
};

}  // namespace kv::users
