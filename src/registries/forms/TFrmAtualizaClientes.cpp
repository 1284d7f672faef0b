/*
 * Runs a long client update on the user interface thread while keeping the dialog responsive.
 * BtnIniciarClick validates the period, locks the fields and calls the update, which reports back
 * through two callbacks: one moves the bar and processes events, the other hands over a pending
 * request to stop. Since events are handled in the middle of that call, executando_ guards every
 * way to start again or to close.
 */
#include "registries/forms/TFrmAtualizaClientes.h"

#include "common/ConfiguracaoEmpresa.h"
#include "registries/ExternalClientUpdate.h"
#include "registries/forms/OwnRights.h"
#include "ui/SearchPresets.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/ProximoCampo.h"
#include "ui_TFrmAtualizaClientes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace kv::registries {

TFrmAtualizaClientes::TFrmAtualizaClientes(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmAtualizaClientes>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("FrmAtualizaClientes"));
    setAttribute(Qt::WA_DeleteOnClose);
    EdDataInicial = ui_->EdDataInicial;
    EdDataFinal = ui_->EdDataFinal;
    PbProgresso = ui_->PbProgresso;
    BtnIniciar = ui_->BtnIniciar;
    BtnFechar = ui_->BtnFechar;
    PbProgresso->setRange(0, 1);
    PbProgresso->setValue(0);
    connect(BtnIniciar, &QPushButton::clicked, this, &TFrmAtualizaClientes::BtnIniciarClick);
    connect(BtnFechar, &QPushButton::clicked, this, &TFrmAtualizaClientes::BtnFecharClick);
    setDireitos(direitosDoForm(QStringLiteral("FrmAtualizaClientes")));
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
TFrmAtualizaClientes::~TFrmAtualizaClientes() = default;

void TFrmAtualizaClientes::setDireitos(const users::Rights& direitos)
{
    // Both rights are required. The button also stays disabled if the rights are set during a run;
    // the end of the run then applies podeIniciar_.
    podeIniciar_ = direitos.Incluir && direitos.Editar;
    BtnIniciar->setEnabled(podeIniciar_ && !executando_);
}

void TFrmAtualizaClientes::showEvent(QShowEvent* event)
{
    resize(width(), 160);
    QDialog::showEvent(event);
}

void TFrmAtualizaClientes::BtnIniciarClick()
{
    if (executando_ || !podeIniciar_)
        return;
    if (!ValidarPeriodo(EdDataInicial, EdDataFinal, false))
        return;
    // Parsed only after ValidarPeriodo has accepted both texts.
    const QDate inicio = QDate::fromString(EdDataInicial->text(), QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(EdDataFinal->text(), QStringLiteral("dd/MM/yyyy"));

    executando_ = true;
    cancelamento_ = false;
    BtnIniciar->setEnabled(false);
    BtnFechar->setText(QStringLiteral("Cancelar"));
    EdDataInicial->setEnabled(false);
    EdDataFinal->setEnabled(false);

    ExternalClientUpdate::Acompanhamento acompanhamento;
    acompanhamento.progresso = [this](int feito, int total) {
        PbProgresso->setRange(0, total);
        PbProgresso->setValue(feito);
        // Lets "Cancelar" be clicked between two clients.
        QApplication::processEvents();
    };
    acompanhamento.pedidoCancelamento = [this] {
        // Reading the request also clears it, so one click gives one request: the first call after
        // it returns true, the next returns false unless the user asks again.
        const bool pedido = cancelamento_;
        cancelamento_ = false;
        return pedido;
    };
    const auto desfecho = ExternalClientUpdate::executar(
        inicio, fim, ui::empresaDoCadastro(configuracaoEmpresa().EM_CLIENTECOD), acompanhamento);

    executando_ = false;
    // The range 0 to 1 shows an empty bar; a range of 0 to 0 would make QProgressBar show a busy
    // animation.
    PbProgresso->setRange(0, 1);
    PbProgresso->setValue(0);
    BtnFechar->setText(QStringLiteral("Fechar"));
    EdDataInicial->setEnabled(true);
    EdDataFinal->setEnabled(true);
    BtnIniciar->setEnabled(podeIniciar_);
    // The focus is set after the fields are enabled again, since a disabled widget cannot take it.
    if (desfecho == ExternalClientUpdate::Desfecho::Vazio)
        EdDataInicial->setFocus();
}

void TFrmAtualizaClientes::BtnFecharClick()
{
    if (executando_) {
        cancelamento_ = true;
        return;
    }
    close();
}

void TFrmAtualizaClientes::reject()
{
    // Escape while running asks for a stop, as the button does.
    if (executando_) {
        cancelamento_ = true;
        return;
    }
    QDialog::reject();
}

void TFrmAtualizaClientes::closeEvent(QCloseEvent* event)
{
    // Refusing to close matters beyond the stop request: the form deletes itself on closing, and
    // BtnIniciarClick is still on the stack using its members.
    if (executando_) {
        cancelamento_ = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TFrmAtualizaClientes::keyPressEvent(QKeyEvent* event)
{
    // Enter moves to the next field instead of reaching QDialog, which would press a default
    // button. On a focused button it keeps its usual effect.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !qobject_cast<QPushButton*>(focusWidget())) {
        kv::ui::avancarCampo(this);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kv::registries
