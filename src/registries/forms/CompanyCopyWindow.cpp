/*
 * Provides the common part of the windows that copy data between two companies. The constructor
 * wires the widgets, the two code fields and the user's rights; a derived class supplies copiar. A
 * click gathers the chosen kind and both codes, hands them over with a validation callback, and
 * moves the focus to the company the result names.
 */
#include "registries/forms/CompanyCopyWindow.h"

#include "platform/MessageService.h"
#include "registries/forms/CompanyCodeField.h"
#include "registries/forms/OwnRights.h"
#include "ui/forms/ProximoCampo.h"
#include "ui_CompanyCopyWindow.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QKeyEvent>
#include <QPushButton>

#include <exception>

namespace kv::registries {

CompanyCopyWindow::CompanyCopyWindow(const QString& nomeForm, const QString& titulo, const QString& tipo1,
                                     const QString& tipo2, QWidget* parent)
    : QWidget(parent, Qt::Window), ui_(std::make_unique<Ui::CompanyCopyWindow>())
{
    ui_->setupUi(this);
    setObjectName(nomeForm);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titulo);
    EdEmpresaOrigem = ui_->EdEmpresaOrigem;
    EdEmpresaDestino = ui_->EdEmpresaDestino;
    LbEmpresaOrigem = ui_->LbEmpresaOrigem;
    LbEmpresaDestino = ui_->LbEmpresaDestino;
    RbTipo1 = ui_->RbTipo1;
    RbTipo2 = ui_->RbTipo2;
    BtnCopiar = ui_->BtnCopiar;
    BtnSair = ui_->BtnSair;
    RbTipo1->setText(tipo1);
    RbTipo2->setText(tipo2);
    RbTipo1->setChecked(true);

    // Both helpers are children of the window and are freed with it.
    origem_ = new CompanyCodeField(EdEmpresaOrigem, LbEmpresaOrigem, ui_->SbEmpresaOrigem, this);
    destino_ = new CompanyCodeField(EdEmpresaDestino, LbEmpresaDestino, ui_->SbEmpresaDestino, this);
    connect(BtnCopiar, &QPushButton::clicked, this, &CompanyCopyWindow::BtnCopiarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    setDireitos(direitosDoForm(nomeForm));
}

// Defined here because the unique_ptr needs the complete Ui class to delete it.
CompanyCopyWindow::~CompanyCopyWindow() = default;

// Both rights are required: a user who may include but not delete gets a disabled button.
void CompanyCopyWindow::setDireitos(const users::Rights& direitos)
{
    BtnCopiar->setEnabled(direitos.Incluir && direitos.Excluir);
}

void CompanyCopyWindow::BtnCopiarClick()
{
    // The slot is public and can be called without a click, so the button's state is checked again
    // here.
    if (!BtnCopiar->isEnabled())
        return;
    // Picks the edit that matches the company being checked. An exception is shown as a message
    // and counts as a refusal, so it does not escape into the copy.
    const auto validar = [this](const QString& codigo, copia::Campo campo) {
        QLineEdit* edit = campo == copia::Campo::Origem ? EdEmpresaOrigem : EdEmpresaDestino;
        try {
            return users::frmUsuFiles().ValidarEmpresa(codigo, edit, false);
        } catch (const std::exception& e) {
            MessageService::error(copia::legenda(), QString::fromUtf8(e.what()));
            return false;
        }
    };
    const copia::Resultado r =
        copiar(RbTipo1->isChecked(), EdEmpresaOrigem->text(), EdEmpresaDestino->text(), validar);
    if (r.foco == copia::Campo::Origem)
        EdEmpresaOrigem->setFocus();
    else if (r.foco == copia::Campo::Destino)
        EdEmpresaDestino->setFocus();
}

void CompanyCopyWindow::keyPressEvent(QKeyEvent* event)
{
    // With a push button focused, Enter goes to the base class instead of moving on.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !qobject_cast<QPushButton*>(focusWidget())) {
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kv::registries
