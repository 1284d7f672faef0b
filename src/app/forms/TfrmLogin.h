#pragma once

namespace kv::users {
class TDaMoGer;
}
namespace kv::ui {
class TDaMoSig;
}

#include "users/LoginService.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmLogin;
}

namespace kv::app {

// The user manager's login: the administrator picks the suite module whose
// database is to be managed, and only an active, unexpired member of the
// supervisors' group gets through (a business module's login admits every
// active, unexpired user, see admitir). Closing it with the main connection
// connected means the login succeeded.
class TfrmLogin : public QDialog {
    Q_OBJECT
public:
    // FormCreate: fills the program list and proposes the remembered user and
    // password.
    explicit TfrmLogin(users::TDaMoGer& daMoGer, QWidget* parent = nullptr);
    ~TfrmLogin() override;

    // The program chosen (the list's selected text; empty when the list is).
    QString programa() const;
    // Who the OK admits: the supervisors (the user manager's login, the
    // default) or every user of the module (a business module's login).
    void admitir(users::LoginService::Admite admite) { admite_ = admite; }
    const users::AcessoServidores& servidores() const { return servidores_; }

public slots:
    // "OK": connects and checks the user.
    void Button1Click();
    // "&Fechar": closes, leaving the main connection disconnected.
    void Button2Click();

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmLogin> ui;
    users::TDaMoGer& daMoGer_;
    users::AcessoServidores servidores_;
    users::LoginService::Admite admite_ = users::LoginService::Admite::Supervisores;
};

}  // namespace kv::app
