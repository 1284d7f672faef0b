/*
 * Finds a settled cheque by account and number, shows it, and reopens what it settled once the
 * user confirms. Leaving the account field sets conta_; leaving the cheque field then searches
 * with it and, on success, fills cheque_, locks the number and enables the two action buttons.
 * Confirming hands the account and the found cheque's number to ChequeCancellation, which does the
 * database work and reports failure by exception. A declined question, a finished cancellation and
 * the clear button end in the same reset, which keeps the account so that another cheque can
 * follow.
 */
#include "finance/bank/forms/TFrmCancelaCheque.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/DatabaseError.h"
#include "finance/bank/BankAccountByCode.h"
#include "finance/bank/ChequeRefusal.h"
#include "finance/bank/forms/ChequeWindowShared.h"
#include "finance/bank/forms/FieldKeys.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

namespace {

// Makes a framed label that looks like a field but cannot be edited. The fixed vertical policy
// keeps the box at one line's height when the dialog grows, and the minimum width keeps it visible
// while empty. The parent owns the label.
QLabel* somenteLeitura(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(90);
    l->setMinimumHeight(24);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

}  // namespace

TFrmCancelaCheque::TFrmCancelaCheque(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCancelaCheque"));
    setWindowTitle(QStringLiteral("Cancelamento de Cheque "));
    auto* raiz = new QVBoxLayout(this);
    auto* contaBox = new QGroupBox(this);
    auto* l = new QGridLayout(contaBox);
    l->addWidget(new QLabel(QStringLiteral("Código da Conta "), contaBox), 0, 0);
    auto* conta = new QHBoxLayout;
    MaContaCorrente = campoDigitos(contaBox, 4);
    MaContaCorrente->setObjectName(QStringLiteral("MaContaCorrente"));
    MaContaCorrente->setMaximumWidth(70);
    SpConta = new QToolButton(contaBox);
    SpConta->setText(QStringLiteral("..."));
    SpConta->setToolTip(QStringLiteral("Pesquisar (F2)"));
    conta->addWidget(MaContaCorrente);
    conta->addWidget(SpConta);
    conta->addStretch();
    l->addLayout(conta, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Banco"), contaBox), 1, 0);
    LbBanco = somenteLeitura(contaBox, "LbBanco");
    LbBancoNome = somenteLeitura(contaBox, "LbBancoNome");
    l->addWidget(LbBanco, 1, 1);
    // The bank name spans columns 2 and 3, so it shares the stretch given to column 3 below.
    l->addWidget(LbBancoNome, 1, 2, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Agencia"), contaBox), 2, 0);
    LbAgencia = somenteLeitura(contaBox, "LbAgencia");
    LbConta = somenteLeitura(contaBox, "LbConta");
    LbApelido = somenteLeitura(contaBox, "LbApelido");
    l->addWidget(LbAgencia, 2, 1);
    l->addWidget(LbConta, 2, 2);
    l->addWidget(LbApelido, 2, 3);
    l->setColumnStretch(3, 1);
    raiz->addWidget(contaBox);

    auto* chequeBox = new QGroupBox(this);
    auto* lc = new QGridLayout(chequeBox);
    lc->addWidget(new QLabel(QStringLiteral("Nº do Cheque"), chequeBox), 0, 0);
    MaskEdit_Cheque = campoDigitos(chequeBox, 6);
    MaskEdit_Cheque->setObjectName(QStringLiteral("MaskEdit_Cheque"));
    MaskEdit_Cheque->setMaximumWidth(90);
    lc->addWidget(MaskEdit_Cheque, 0, 1);
    BtnDoc = new QToolButton(chequeBox);
    BtnDoc->setText(QStringLiteral("..."));
    BtnDoc->setToolTip(QStringLiteral("Documentos (F2)"));
    lc->addWidget(BtnDoc, 0, 2, Qt::AlignLeft);
    lc->addWidget(new QLabel(QStringLiteral("Data"), chequeBox), 1, 0);
    LbData = somenteLeitura(chequeBox, "LbData");
    lc->addWidget(LbData, 1, 1);
    lc->addWidget(new QLabel(QStringLiteral("Valor"), chequeBox), 1, 2);
    LbValor = somenteLeitura(chequeBox, "LbValor");
    LbValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lc->addWidget(LbValor, 1, 3);
    lc->addWidget(new QLabel(QStringLiteral("Portador"), chequeBox), 2, 0);
    LbPortador = somenteLeitura(chequeBox, "LbPortador");
    lc->addWidget(LbPortador, 2, 1, 1, 3);
    lc->setColumnStretch(3, 1);
    raiz->addWidget(chequeBox);
    raiz->addStretch();

    auto* botoes = new QHBoxLayout;
    BtnCancelarCheque = new QPushButton(QStringLiteral("Cancelar Cheque"), this);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addStretch();
    // Buttons in a QDialog are auto-default, so Enter in a field would press one of them. With
    // that off, Enter only finishes the field's editing and runs its lookup.
    for (QPushButton* b : {BtnCancelarCheque, BtnCancelar, BtnSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    // Both start disabled because they act on a found cheque; MaskEdit_ChequeExit enables them and
    // BtnCancelarClick disables them again.
    BtnCancelarCheque->setEnabled(false);
    BtnCancelar->setEnabled(false);
    resize(560, sizeHint().height());

    connect(MaContaCorrente, &QLineEdit::editingFinished, this, &TFrmCancelaCheque::MaContaCorrenteExit);
    connect(SpConta, &QToolButton::clicked, this, &TFrmCancelaCheque::SpContaClick);
    connect(MaskEdit_Cheque, &QLineEdit::editingFinished, this, &TFrmCancelaCheque::MaskEdit_ChequeExit);
    connect(BtnDoc, &QToolButton::clicked, this, &TFrmCancelaCheque::BtnDocClick);
    connect(BtnCancelarCheque, &QPushButton::clicked, this, &TFrmCancelaCheque::BtnCancelarChequeClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmCancelaCheque::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    // F2 in either field does what the "..." button beside it does.
    auto* teclas = new FieldKeys(this);
    teclas->on(MaContaCorrente, [this](QKeyEvent& k) { return MaContaCorrenteKeyDown(k); });
    teclas->on(MaskEdit_Cheque, [this](QKeyEvent& k) { return MaskEdit_ChequeKeyDown(k); });
}

// The base destructor deletes the child widgets after cheque_ has already been destroyed, so the
// fields have to be let go here, while the whole object still exists.
TFrmCancelaCheque::~TFrmCancelaCheque()
{
    // A field losing the focus while the window goes must not run its exit.
    soltarCampos(this);
}

// Resolves the typed code to an account. conta_ and the labels are emptied first, so a failed
// lookup cannot leave the previous account in force under a new code.
void TFrmCancelaCheque::MaContaCorrenteExit()
{
    conta_ = 0;
    for (QLabel* l : {LbBanco, LbBancoNome, LbAgencia, LbConta, LbApelido})
        l->clear();
    const std::optional<ContaBancaria> c = contaPorCodigo(MaContaCorrente->text().trimmed());
    if (!c) {
        // Text that is not a number is wiped, while a number that matches no account stays for
        // correction: "12a" disappears, "123" remains. In both cases conta_ stays 0, which blocks
        // the cheque search.
        bool numero = false;
        MaContaCorrente->text().trimmed().toInt(&numero);
        if (!numero)
            MaContaCorrente->clear();
        return;
    }
    conta_ = c->registro;
    LbBanco->setText(c->banco);
    LbBancoNome->setText(c->bancoNome);
    LbAgencia->setText(c->agencia);
    LbConta->setText(c->conta);
    LbApelido->setText(c->apelido);
}

void TFrmCancelaCheque::SpContaClick()
{
    const QString codigo = pesquisarContaCorrente();
    if (codigo.isEmpty())
        return;
    // setText does not emit editingFinished, so the lookup is called by hand.
    MaContaCorrente->setText(codigo);
    MaContaCorrenteExit();
}

bool TFrmCancelaCheque::MaContaCorrenteKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { SpContaClick(); });
}

// Searches for the cheque when its field is left, and does nothing without an account or a number.
// The isEnabled test matters because disabling the field below moves the focus away, which can
// emit editingFinished again and would repeat the search.
void TFrmCancelaCheque::MaskEdit_ChequeExit()
{
    if (conta_ <= 0 || MaskEdit_Cheque->text().trimmed().isEmpty() || !MaskEdit_Cheque->isEnabled())
        return;
    try {
        cheque_ = ChequeCancellation::localizar(conta_, MaskEdit_Cheque->text());
    } catch (const db::DatabaseError& e) {
        // When localizar throws, the assignment never happens and cheque_ would keep its old
        // value, so it is emptied explicitly.
        cheque_.reset();
        MessageService::error(PegarNomeModulo(), e.message());
        return;
    }
    if (!cheque_) {
        MessageService::error(QStringLiteral("KV MARLO"), QStringLiteral("Cheque não encontrado."));
        MaskEdit_Cheque->setFocus();
        return;
    }
    // From here the number stays locked until BtnCancelarClick, so the number on screen remains
    // that of the cheque held in cheque_.
    mostrarCheque();
    BtnCancelarCheque->setEnabled(true);
    BtnCancelar->setEnabled(true);
    MaskEdit_Cheque->setEnabled(false);
}

// Only fills in the number and puts the focus there; the search runs when the user leaves the
// field or presses Enter. It is ignored while a found cheque has the field locked.
void TFrmCancelaCheque::BtnDocClick()
{
    if (!MaskEdit_Cheque->isEnabled())
        return;
    const QString documento = PesquisarDocumento(QStringLiteral("C"));
    if (documento.isEmpty())
        return;
    MaskEdit_Cheque->setText(documento);
    MaskEdit_Cheque->setFocus();
}

bool TFrmCancelaCheque::MaskEdit_ChequeKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { BtnDocClick(); });
}

// Needs cheque_ set and its title list non-empty, since first() on an empty list is invalid. Date
// and bearer come from the first title, but the amount is the cheque's own valor, not that
// title's.
void TFrmCancelaCheque::mostrarCheque()
{
    const ChequeCancellation::Titulo& primeiro = cheque_->titulos.first();
    LbData->setText(primeiro.baixa.toString(QStringLiteral("dd/MM/yyyy")));
    LbValor->setText(ui::formatNumber(cheque_->valor, QStringLiteral("#,###,##0.00")));
    LbPortador->setText(primeiro.portador);
}

// Returns the window to the state before the search. conta_ and the account labels are left alone.
void TFrmCancelaCheque::BtnCancelarClick()
{
    cheque_.reset();
    // The field has to be enabled before setFocus below, because a disabled widget does not take
    // the focus.
    MaskEdit_Cheque->setEnabled(true);
    BtnCancelarCheque->setEnabled(false);
    BtnCancelar->setEnabled(false);
    for (QLabel* l : {LbData, LbValor, LbPortador})
        l->clear();
    MaskEdit_Cheque->clear();
    MaskEdit_Cheque->setFocus();
}

void TFrmCancelaCheque::BtnCancelarChequeClick()
{
    if (!cheque_)
        return;
    const QString modulo = PegarNomeModulo();
    if (MessageService::question(modulo, QStringLiteral("Deseja realmente Cancelar a Baixa do Cheque?")) !=
        MessageButton::Yes) {
        // Any answer but Yes drops the found cheque as well, without touching the database.
        BtnCancelarClick();
        return;
    }
    try {
        // The number comes from the found cheque, not from the text in the field. Both handlers
        // below return without the reset, so the cheque stays on screen and the user can try
        // again.
        ChequeCancellation::cancelar(conta_, cheque_->numero);
    } catch (const ChequeRefusal& r) {
        MessageService::error(modulo, QStringLiteral("Problemas na Exclusão da Baixa. \r") + r.mensagem());
        return;
    } catch (const db::DatabaseError& e) {
        MessageService::error(modulo, QStringLiteral("Problemas na Exclusão da Baixa. \r") + e.message());
        return;
    }
    MessageService::warning(QStringLiteral("Kv Marlo"), QStringLiteral("Cheque Cancelado Com Exíto"));
    BtnCancelarClick();
}

}  // namespace kv::finance::bank
