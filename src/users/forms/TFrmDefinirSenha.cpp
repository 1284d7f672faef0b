/*
 * Asks twice for a new password and stores it for the user in CodUsuario. The OK button first
 * compares the two boxes, then hands the text to UserPassword::store() on the shared connection.
 * Either failure shows a message and leaves the dialog open with what was typed; success is
 * confirmed in a message and closes the dialog as accepted.
 */
#include "users/forms/TFrmDefinirSenha.h"

#include "ui_TFrmDefinirSenha.h"

#include "common/UserPassword.h"
#include "db/Connection.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "users/Captions.h"

namespace kv::users {

namespace {

}  // namespace

TFrmDefinirSenha::TFrmDefinirSenha(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmDefinirSenha>())
{
    ui_->setupUi(this);
    connect(ui_->BtnOK, &QPushButton::clicked, this, &TFrmDefinirSenha::BtnOKClick);
    connect(ui_->BtnCancelar, &QPushButton::clicked, this, &TFrmDefinirSenha::BtnCancelarClick);
}

TFrmDefinirSenha::~TFrmDefinirSenha() = default;

int TFrmDefinirSenha::Executar()
{
    ui_->EdNovaSenha->setFocus();
    return ModalRunner::exec(*this);
}

void TFrmDefinirSenha::BtnOKClick()
{
    // Exactly as typed: letter case and blanks count.
    if (ui_->EdNovaSenha->text() != ui_->EdConfirmarSenha->text()) {
        MessageService::error(
            users::userManagerCaption(),
            QString::fromUtf8("A senha não foi confirmada corretamente.\n"
                              "Certifique-se de que a senha de confirmação está idêntica à senha."));
        return;
    }
    QString error;
    // store() signals failure by its return value and gives the reason in `error`, which is added
    // to the message. Returning without accept() lets the user try again.
    if (!UserPassword::store(db::connection(), CodUsuario, ui_->EdNovaSenha->text(), &error)) {
        MessageService::error(users::userManagerQuestionCaption(),
                              QString::fromUtf8("Não foi possível alterar a senha:\n") + error);
        return;
    }
    MessageService::information(users::userManagerQuestionCaption(), QStringLiteral("A senha foi alterada."));
    accept();
}

void TFrmDefinirSenha::BtnCancelarClick()
{
    reject();
}

}  // namespace kv::users
