/*
 * Edits a private copy of a supplier's bank account, so the caller's record stays as it was until
 * it reads conta() after an accepted dialog. Leaving a field gives early warnings about the bank
 * or the document, but only the save button decides: it reads the fields into conta_, has the
 * account checked and then either returns to the refused field or accepts. terminado_ records that
 * the user saved or cancelled, and the close handler and the focus filter both depend on it.
 */
#include "registries/forms/TfrmFornContas.h"

#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "platform/MessageService.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui_TfrmFornContas.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <exception>

namespace kv::registries {

TfrmFornContas::TfrmFornContas(const ContaFornecedor& conta, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmFornContas>()), conta_(conta)
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("frmFornContas"));
    setWindowTitle(QStringLiteral("Fornecedores Contas"));
    ui_->dbcbTipo->addItems({QStringLiteral("Conta Corrente"), QString::fromUtf8("Poupança")});
    ui_->dbeBanco->setText(conta.banco);
    ui_->lbBanco->setText(conta.bancoDescricao);
    ui_->dbeNome->setText(conta.nome);
    // Qt cuts text already in the edit down to the new limit, so a longer stored name is shown,
    // and later saved, with 40 characters. The other limits below act the same way.
    ui_->dbeNome->setMaxLength(40);
    ui_->dbeCNPJ->setText(conta.documento);
    ui_->dbeCNPJ->setMaxLength(14);
    // Type 2 is the second entry and anything else shows the first. A stored 0 therefore appears
    // as "Conta Corrente", and lerCampos() writes it back as 1.
    ui_->dbcbTipo->setCurrentIndex(conta.tipo == 2 ? 1 : 0);
    ui_->dbeAgencia->setText(conta.agencia);
    ui_->dbeAgencia->setMaxLength(6);
    ui_->dbeDigAgencia->setText(conta.agenciaDigito);
    ui_->dbeDigAgencia->setMaxLength(1);
    ui_->dbeConta->setText(conta.conta);
    ui_->dbeConta->setMaxLength(10);
    ui_->dbeDigConta->setText(conta.digito);
    ui_->dbeDigConta->setMaxLength(2);
    // These three controls are watched so that eventFilter() notices when the user enters the
    // account data.
    for (QWidget* w : {static_cast<QWidget*>(ui_->dbeAgencia), static_cast<QWidget*>(ui_->dbeConta),
                       static_cast<QWidget*>(ui_->dbcbTipo)})
        w->installEventFilter(this);
    connect(ui_->btnGravar, &QPushButton::clicked, this, &TfrmFornContas::btnGravarClick);
    connect(ui_->btnCancelar, &QPushButton::clicked, this, &TfrmFornContas::btnCancelarClick);
    connect(ui_->spbBanco, &QToolButton::clicked, this, &TfrmFornContas::spbBancoClick);
    connect(ui_->dbeBanco, &QLineEdit::editingFinished, this, &TfrmFornContas::dbeBancoExit);
    connect(ui_->dbeCNPJ, &QLineEdit::editingFinished, this, &TfrmFornContas::dbeCNPJExit);
    connect(ui_->dbeDigConta, &QLineEdit::editingFinished, this, [this] { ui_->btnGravar->setFocus(); });
}

TfrmFornContas::~TfrmFornContas() = default;

// Copies the screen into conta_. It has to run before the checks, which look at conta_ and not at
// the controls. The bank description is not read here.
void TfrmFornContas::lerCampos()
{
    conta_.banco = ui_->dbeBanco->text().trimmed();
    conta_.nome = ui_->dbeNome->text();
    conta_.documento = ui_->dbeCNPJ->text();
    conta_.tipo = ui_->dbcbTipo->currentIndex() == 1 ? 2 : 1;
    conta_.agencia = ui_->dbeAgencia->text();
    conta_.agenciaDigito = ui_->dbeDigAgencia->text();
    conta_.conta = ui_->dbeConta->text();
    conta_.digito = ui_->dbeDigConta->text();
}

bool TfrmFornContas::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the account data before the holder's document asks for it.
    if (event->type() == QEvent::FocusIn && ui_->dbeCNPJ->text().trimmed().isEmpty() && !terminado_ &&
        !avisando_) {
        // The message box takes the focus and gives it back on closing, which can send another
        // FocusIn to a watched field. The flag stops that from opening a second message.
        avisando_ = true;
        MessageService::information(QString(),
                                    QString::fromUtf8("Favor incluir primeiramente o número do CPF."));
        ui_->dbeCNPJ->setFocus();
        avisando_ = false;
    }
    // The focus event is passed on and not swallowed, so the control still handles it normally.
    return QDialog::eventFilter(watched, event);
}

void TfrmFornContas::dbeBancoExit()
{
    const QString codigo = ui_->dbeBanco->text().trimmed();
    // An empty code is not reported here and the old description stays in the label.
    if (codigo.isEmpty())
        return;
    try {
        const auto descricao = SupplierBankAccounts::descricaoBanco(codigo);
        // An unknown bank blanks the label, so the previous bank's name does not stay beside the
        // new code. The code itself is kept and the focus is not forced back.
        ui_->lbBanco->setText(descricao.value_or(QString()));
        if (!descricao)
            MessageService::warning(QStringLiteral("AVISO"),
                                    QString::fromUtf8("O Banco informado é inválido!!!"));
    } catch (const std::exception& e) {
        MessageService::error(windowTitle(), QString::fromUtf8(e.what()));
    }
}

void TfrmFornContas::dbeCNPJExit()
{
    const QString doc = SomenteNumeros(ui_->dbeCNPJ->text());
    if (doc.isEmpty())
        return;
    // The digit count picks the check: 11 digits go to the CPF test and 14 to the CNPJ test.
    // Shorter entries, such as 5 digits, also count as a CPF. The user is only warned and can go
    // on.
    if (doc.size() < 12 && !ValidarCpf(doc))
        MessageService::warning(QStringLiteral("AVISO"), QString::fromUtf8("O CPF informado é Inválido"));
    else if (doc.size() >= 12 && !ValidarCnpj(doc))
        MessageService::warning(QStringLiteral("AVISO"), QString::fromUtf8("O CNPJ informado é Inválido"));
}

void TfrmFornContas::spbBancoClick()
{
    QString codigo, registro;
    ui::PesquisaBanco(QStringLiteral("TfrmBancos"), codigo, registro);
    if (codigo.trimmed().isEmpty())
        return;
    ui_->dbeBanco->setText(codigo.trimmed());
    ui_->dbeBanco->setFocus();
    // setText() does not emit editingFinished, so the lookup is called directly to show the name
    // of the chosen bank.
    dbeBancoExit();
}

void TfrmFornContas::btnGravarClick()
{
    lerCampos();
    std::optional<SupplierBankAccounts::Recusa> recusa;
    try {
        // An empty result means the account passed. An exception means the check could not be
        // completed, so the dialog stays open and nothing is accepted.
        recusa = SupplierBankAccounts::conferir(conta_);
    } catch (const std::exception& e) {
        MessageService::error(windowTitle(), QString::fromUtf8(e.what()));
        return;
    }
    if (recusa) {
        if (recusa->aviso)
            MessageService::warning(QStringLiteral("AVISO"), recusa->mensagem);
        else
            MessageService::information(QString(), recusa->mensagem);
        using Campo = SupplierBankAccounts::Campo;
        // Any field not named here sends the focus to the bank.
        QWidget* foco = recusa->campo == Campo::Nome        ? ui_->dbeNome
                        : recusa->campo == Campo::Documento ? ui_->dbeCNPJ
                        : recusa->campo == Campo::Conta     ? ui_->dbeConta
                        : recusa->campo == Campo::Agencia   ? ui_->dbeAgencia
                                                            : static_cast<QWidget*>(ui_->dbeBanco);
        foco->setFocus();
        return;
    }
    // The checks may have changed the account, so the values about to be returned are shown again.
    ui_->dbeConta->setText(conta_.conta);
    ui_->dbeAgencia->setText(conta_.agencia);
    ui_->lbBanco->setText(conta_.bancoDescricao);
    // Must be set before the dialog closes, because closeEvent() refuses to close while it is
    // false.
    terminado_ = true;
    accept();
}

void TfrmFornContas::btnCancelarClick()
{
    // Also silences the document reminder in eventFilter() for focus changes while the dialog
    // closes.
    terminado_ = true;
    reject();
}

// Catches the window's own close button, which would otherwise leave without a decision to save or
// cancel.
void TfrmFornContas::closeEvent(QCloseEvent* event)
{
    if (!terminado_) {
        MessageService::warning(windowTitle(), QString::fromUtf8("Para sair, salve ou cancele a operação"));
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmFornContas::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter moves to the next field and returns at once, because QDialog would use the key to
        // press the default button.
        kv::ui::avancarCampo(this);
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;  // the row must be saved or cancelled
    QDialog::keyPressEvent(event);
}

}  // namespace kv::registries
