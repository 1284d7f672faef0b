#pragma once

namespace kv::users {
class TDaMoGer;
}
namespace kv::ui {
class TDaMoSig;
}

#include <QString>
#include <QStringList>

#include <memory>

namespace kv::app {

class TFrmDuplicado;
class TFrmPrincipal;

// The user manager's program body: settings, the long-lived modules in their
// order, the login, and the main window when the login connected.
class UserManagerProgram {
public:
    UserManagerProgram();
    ~UserManagerProgram();
    UserManagerProgram(const UserManagerProgram&) = delete;
    UserManagerProgram& operator=(const UserManagerProgram&) = delete;

    // Everything before the message loop. True when the login left the main
    // connection connected and the main window was created (not yet shown).
    bool start();
    // start(), then the main window until it closes. The process's exit code.
    int run();

    // The program chosen in the login.
    const QString& programa() const { return programa_; }
    users::TDaMoGer* daMoGer() const { return daMoGer_.get(); }
    TFrmPrincipal* mainWindow() const { return mainWindow_.get(); }

    // Status panel 1: line 1 of the parameter list ("SERVER NAME=...")
    // without its first 12 characters.
    static QString databasePanel(const QStringList& params);

private:
    std::unique_ptr<users::TDaMoGer> daMoGer_;
    std::unique_ptr<ui::TDaMoSig> daMoSig_;
    std::unique_ptr<TFrmDuplicado> frmDuplicado_;
    std::unique_ptr<TFrmPrincipal> mainWindow_;
    QString programa_;
};

}  // namespace kv::app
