#include "users/forms/TFrmCadUsuario.h"

#include "ui_TFrmCadUsuario.h"

#include "common/UserPassword.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/Generator.h"
#include "db/Transaction.h"
#include "db/UiErrors.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "users/Captions.h"
#include "users/forms/EnterMovesFocus.h"

#include <exception>

namespace kv::users {

namespace {

// The expiry edit's text as stored: nothing when no digit was typed (the
// mask alone leaves only its slashes), else the text as typed.
QVariant expiryValue(const QString& text)
{
    for (const QChar c : text)
        if (c.isDigit())
            return text;
    return {};
}

}  // namespace

TFrmCadUsuario::TFrmCadUsuario(db::DataSet& listaUsuarios, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmCadUsuario>()), listaUsuarios_(listaUsuarios),
      quUsuarios_(new db::DataSet(this))
{
    ui_->setupUi(this);
    for (QLineEdit* edit : {ui_->EdSenha, ui_->EdConfirmarSenha})
        edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

    quUsuarios_->sql() =
        QStringList{QStringLiteral("select * from Usuarios"), QStringLiteral("order by US_NOME")};
    quUsuarios_->setCachedUpdates(true);
    // US_SENHA is not part of the row: the password goes through UserPassword.
    quUsuarios_->setInsertSql(QStringLiteral(
        "insert into USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO, US_TROCARSENHA, US_DATAEXPIRAR, "
        "US_DESATIVADA, GU_REGISTRO, US_DESCRICAO, CECODEMP, US_CONTAFORNECEDOR) "
        "values (:US_REGISTRO, :US_NOME, :US_NOMECOMPLETO, :US_TROCARSENHA, :US_DATAEXPIRAR, "
        ":US_DESATIVADA, :GU_REGISTRO, :US_DESCRICAO, :CECODEMP, :US_CONTAFORNECEDOR)"));
    quUsuarios_->setModifySql(QStringLiteral(
        "update USUARIOS set US_NOME = :US_NOME, US_NOMECOMPLETO = :US_NOMECOMPLETO, "
        "US_TROCARSENHA = :US_TROCARSENHA, US_DATAEXPIRAR = :US_DATAEXPIRAR, US_DESATIVADA = :US_DESATIVADA, "
        "GU_REGISTRO = :GU_REGISTRO, US_DESCRICAO = :US_DESCRICAO, CECODEMP = :CECODEMP, "
        "US_CONTAFORNECEDOR = :US_CONTAFORNECEDOR where US_REGISTRO = :OLD_US_REGISTRO"));
    quUsuarios_->setDeleteSql(QStringLiteral("delete from USUARIOS where US_REGISTRO = :OLD_US_REGISTRO"));
    quUsuarios_->onNewRecord = [](db::DataSet& ds) {
        ds.setValue(QStringLiteral("US_DESATIVADA"), QStringLiteral("N"));
        ds.setValue(QStringLiteral("US_TROCARSENHA"), QStringLiteral("S"));
        ds.setValue(QStringLiteral("US_CONTAFORNECEDOR"), QStringLiteral("N"));
    };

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
    EdNomeChange();
    ui_->EdNome->setFocus();
}

void TFrmCadUsuario::EdNomeChange()
{
    ui_->BtnCriar->setEnabled(!ui_->EdNome->text().trimmed().isEmpty());
}

void TFrmCadUsuario::BtnCriarClick()
{
    const QString nome = ui_->EdNome->text().trimmed();
    const QString naoCriou =
        QString::fromUtf8("Não foi possível criar o usuário ") + nome + QStringLiteral(":\n\n");

    bool existe = false;
    if (!db::runFromUi([&] {
            db::LocateOptions options;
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
    if (!gravar(nome)) {
        MessageService::error(users::userManagerCaption(),
                              QString::fromUtf8("Não foi possível Gravar este registro no momento."));
        return;
    }
    try {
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
    try {
        db::Transaction transaction(ds.connectionName());
        // The key the insert trigger would draw, taken first so that the
        // password can be stored for the new row in the same transaction.
        const qint64 registro =
            db::nextGeneratorValue(transaction.database(), QStringLiteral("GEN_USUARIOS"));
        if (!ds.isEditing())
            ds.edit();  // a row posted by an attempt that failed
        ds.setValue(QStringLiteral("US_REGISTRO"), registro);
        ds.setValue(QStringLiteral("US_NOME"), nome);
        ds.setValue(QStringLiteral("US_DATAEXPIRAR"), expiryValue(ui_->EdDataExpirar->text()));
        ds.post();
        ds.applyUpdates(transaction);
        QString error;
        if (!UserPassword::store(transaction.database(), int(registro), ui_->EdSenha->text(), &error))
            throw db::DatabaseError(error);
        transaction.commit();
        ds.commitUpdates();
        return true;
    } catch (const std::exception&) {
        // Rolled back by the transaction; the pending row keeps the typed values.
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
        quUsuarios_->cancel();
        quUsuarios_->cancelUpdates();
        quUsuarios_->close();
    }
    listaUsuarios_.close();
    QDialog::done(result);
}

}  // namespace kv::users
