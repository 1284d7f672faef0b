#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFrmCadUsuario;
}

namespace kv::db {
class DataSet;
}

namespace kv::users {

// The modal "Novo usuário" dialog, which creates users one after another
// without closing. `listaUsuarios` is the shared list of all users by name
// (the main data module's), used for the duplicate test and reopened after
// every creation; the dialog opens it on show and closes it when it closes.
//
// A user's row and its password are written in one transaction: the row
// through the dialog's cached insert, the password through UserPassword.
// The new user belongs to no group.
class TFrmCadUsuario : public QDialog {
    Q_OBJECT
public:
    explicit TFrmCadUsuario(db::DataSet& listaUsuarios, QWidget* parent = nullptr);
    ~TFrmCadUsuario() override;

    // FormShow, then the modal showing through ModalRunner. A database error
    // while opening the queries reaches the caller.
    int Executar();

    // The dialog's own query, holding the one pending new user.
    db::DataSet& QuUsuarios() { return *quUsuarios_; }

public slots:
    void FormShow();
    void EdNomeChange();
    void BtnCriarClick();
    void BtnFecharClick();

protected:
    // Every way out: cancel the pending row and close both queries.
    void done(int result) override;

private:
    void novoRegistro();
    bool gravar(const QString& nome);

    std::unique_ptr<Ui::TFrmCadUsuario> ui_;
    db::DataSet& listaUsuarios_;
    db::DataSet* quUsuarios_;
};

}  // namespace kv::users
