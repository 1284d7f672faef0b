/*
 * Runs the dialog that creates user accounts one after another. Showing it opens the shared name
 * list and the dialog's own query, then appends a blank row that the field binders tie to the
 * input boxes. The create button tests for a duplicate name, compares the passwords, checks their
 * length and the expiry date, and then saves through gravar(). After a save both queries are
 * closed and reopened and the next blank row is appended, so the dialog stays up until the user
 * closes it and done() discards the pending row.
 */
#include "users/forms/TFrmCadUsuario.h"

#include "ui_TFrmCadUsuario.h"

#include "common/UserPassword.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/UiErrors.h"
#include "db/UnitOfWork.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "platform/gui/PasswordEdit.h"
#include "platform/gui/WaitCursor.h"
#include "users/Captions.h"
#include "users/PasswordExpiry.h"
#include "users/UserCreation.h"
#include "users/forms/EnterMovesFocus.h"

#include <QApplication>

#include <exception>

namespace kv::users {

TFrmCadUsuario::TFrmCadUsuario(db::DataSet& listaUsuarios, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmCadUsuario>()), listaUsuarios_(listaUsuarios),
      quUsuarios_(new db::DataSet(this))
{
    ui_->setupUi(this);
    for (QLineEdit* edit : {ui_->EdSenha, ui_->EdConfirmarSenha}) {
        usePasswordMask(*edit);
        edit->setToolTip(UserPassword::limitText());
    }

    prepareNewUser(*quUsuarios_);

    // Name and expiry are bound here, yet gravar() also passes both from the boxes, the name
    // trimmed. The password boxes have no binder; their text goes to createUser() as an argument.
    new db::FieldBinder(quUsuarios_, QStringLiteral("US_NOME"), ui_->EdNome);
    new db::FieldBinder(quUsuarios_, QStringLiteral("US_NOMECOMPLETO"), ui_->EdNomeCompleto);
    new db::FieldBinder(quUsuarios_, QStringLiteral("US_DESCRICAO"), ui_->EdDescricao);
    new db::FieldBinder(quUsuarios_, QStringLiteral("US_DESATIVADA"), ui_->CkDesativada);
    new db::FieldBinder(quUsuarios_, QStringLiteral("US_TROCARSENHA"), ui_->CkTrocarSenha);
    new db::FieldBinder(quUsuarios_, QStringLiteral("US_CONTAFORNECEDOR"), ui_->CkContaFornecedor);
    new db::FieldBinder(quUsuarios_, QStringLiteral("US_DATAEXPIRAR"), ui_->EdDataExpirar);

    EnterMovesFocus::install(*this);
    ui_->BtnCriar->setEnabled(false);
    connect(ui_->EdNome, &QLineEdit::textChanged, this, &TFrmCadUsuario::EdNomeChange);
    connect(ui_->BtnCriar, &QPushButton::clicked, this, &TFrmCadUsuario::BtnCriarClick);
    connect(ui_->BtnFechar, &QPushButton::clicked, this, &TFrmCadUsuario::BtnFecharClick);
}

TFrmCadUsuario::~TFrmCadUsuario() = default;

int TFrmCadUsuario::Executar()
{
    FormShow();
    return ModalRunner::exec(*this);
}

void TFrmCadUsuario::FormShow()
{
    listaUsuarios_.open();
    quUsuarios_->open();
    novoRegistro();
}

void TFrmCadUsuario::novoRegistro()
{
    quUsuarios_->append();
    ui_->EdSenha->clear();
    ui_->EdConfirmarSenha->clear();
    // Called by hand because textChanged is not emitted when the new row leaves the name box with
    // the same text; the button state must be right in that case too.
    EdNomeChange();
    ui_->EdNome->setFocus();
}

void TFrmCadUsuario::EdNomeChange()
{
    // Blanks alone do not count as a name, matching the trim in BtnCriarClick(): "  ana " enables
    // the button and is looked up as "ana".
    ui_->BtnCriar->setEnabled(!ui_->EdNome->text().trimmed().isEmpty());
}

void TFrmCadUsuario::BtnCriarClick()
{
    const QString nome = ui_->EdNome->text().trimmed();
    const QString naoCriou =
        QString::fromUtf8("Não foi possível criar o usuário ") + nome + QStringLiteral(":\n\n");

    bool existe = false;
    // `existe` means something only when runFromUi() returned true. A failed lookup must not be
    // read as "the name is free", so the click ends here.
    if (!db::runFromUi([&] {
            db::LocateOptions options;
            // Names differing only in letter case count as duplicates: "Ana" is refused when "ANA"
            // is listed.
            options.caseInsensitive = true;
            existe = listaUsuarios_.locate(QStringLiteral("US_NOME"), nome, options);
        }))
        return;
    if (existe) {
        MessageService::error(users::userManagerCaption(),
                              naoCriou + QString::fromUtf8("O usuário já existe."));
        return;
    }
    // Exactly as typed: letter case and blanks count.
    if (ui_->EdSenha->text() != ui_->EdConfirmarSenha->text()) {
        MessageService::error(users::userManagerCaption(),
                              naoCriou + QString::fromUtf8("A senha é diferente da senha de confirmação."));
        return;
    }
    // An empty result means the length is accepted. The boxes were found equal above, so testing
    // one covers both.
    if (const QString longa = UserPassword::lengthProblem(ui_->EdSenha->text()); !longa.isEmpty()) {
        MessageService::error(users::userManagerCaption(), naoCriou + longa);
        ui_->EdSenha->setFocus();
        return;
    }
    if (checkExpiry(ui_->EdDataExpirar->text()) == ExpiryText::Invalid) {
        MessageService::error(users::userManagerCaption(),
                              naoCriou + invalidExpiryMessage(ui_->EdDataExpirar->text()));
        ui_->EdDataExpirar->setFocus();
        return;
    }
    if (!gravar(nome)) {
        MessageService::error(users::userManagerCaption(),
                              QString::fromUtf8("Não foi possível Gravar este registro no momento."));
        return;
    }
    // The user is already committed at this point, so an error while reopening is shown by itself
    // and undoes nothing.
    try {
        // Reopening makes the list include the new user, which the next duplicate test relies on.
        listaUsuarios_.close();
        listaUsuarios_.open();
        quUsuarios_->close();
        quUsuarios_->open();
        novoRegistro();
    } catch (const db::DatabaseError& e) {
        MessageService::error(users::userManagerCaption(), e.message());
    }
}

bool TFrmCadUsuario::gravar(const QString& nome)
{
    db::DataSet& ds = *quUsuarios_;
    const WaitCursor wait;  // the password's hash takes a moment
    try {
        db::UnitOfWork work;
        // An exception here or in commit() skips `return true`, so the caller sees success only
        // for a committed user.
        createUser(work, ds, nome, ui_->EdDataExpirar->text(), ui_->EdSenha->text());
        work.commit();
        return true;
    } catch (const std::exception&) {
        // Rolled back by the unit; the pending row keeps the typed values.
        return false;
    }
}

void TFrmCadUsuario::BtnFecharClick()
{
    reject();
}

void TFrmCadUsuario::done(int result)
{
    if (quUsuarios_->isOpen()) {
        // cancel() ends the edit in progress and cancelUpdates() drops rows already posted to the
        // cache; both need the query still open.
        quUsuarios_->cancel();
        quUsuarios_->cancelUpdates();
        quUsuarios_->close();
    }
    listaUsuarios_.close();
    QDialog::done(result);
}

}  // namespace kv::users
