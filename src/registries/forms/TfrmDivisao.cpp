/*
 * Builds a small dialog by hand over a data set passed in by the caller and ties its two edits to
 * that data set's current row. The buttons settle the pending edit: one posts it, the other
 * cancels it, and each then closes the dialog with the matching result. The dialog keeps only the
 * pointer, so the data set must outlive it.
 */
#include "registries/forms/TfrmDivisao.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui/forms/UpperCaseEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace kv::registries {

TfrmDivisao::TfrmDivisao(db::DataSet* divisoes, QWidget* parent) : QDialog(parent), divisoes_(divisoes)
{
    setObjectName(QStringLiteral("frmDivisao"));
    setWindowTitle(QString::fromUtf8("Cadastro de Divisões"));
    auto* form = new QFormLayout(this);
    DBEdCodigo = new QLineEdit(this);
    DBEdCodigo->setObjectName(QStringLiteral("DBEdCodigo"));
    // The code is display only: it cannot be typed over, and without a focus policy the Tab key
    // skips it.
    DBEdCodigo->setReadOnly(true);
    DBEdCodigo->setFocusPolicy(Qt::NoFocus);
    DBEdDescricao = new QLineEdit(this);
    DBEdDescricao->setObjectName(QStringLiteral("DBEdDescricao"));
    DBEdDescricao->setMaxLength(30);
    ui::setUpperCase(DBEdDescricao);
    form->addRow(QString::fromUtf8("Código"), DBEdCodigo);
    form->addRow(QString::fromUtf8("Descrição"), DBEdDescricao);
    auto* botoes = new QHBoxLayout;
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    botoes->addStretch(1);
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnCancelar);
    form->addRow(botoes);
    new db::FieldBinder(divisoes_, QStringLiteral("DV_REGISTRO"), DBEdCodigo);
    new db::FieldBinder(divisoes_, QStringLiteral("DV_DESCRICAO"), DBEdDescricao);
    DBEdDescricao->setFocus();
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmDivisao::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmDivisao::BtnCancelarClick);
    connect(DBEdDescricao, &QLineEdit::returnPressed, BtnGravar, [this] { BtnGravar->setFocus(); });
}

void TfrmDivisao::BtnGravarClick()
{
    // accept() comes after post() inside the try, so a refused post shows its reason and leaves
    // the dialog open with the typed text. A row that is not being edited has nothing to post and
    // the dialog just closes.
    try {
        if (divisoes_->isEditing())
            divisoes_->post();
        accept();
    } catch (const std::exception& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), QString::fromUtf8(e.what()));
    }
}

void TfrmDivisao::BtnCancelarClick()
{
    // The check keeps cancel() from being called on a data set with no pending edit.
    if (divisoes_->isEditing())
        divisoes_->cancel();
    reject();
}

}  // namespace kv::registries
