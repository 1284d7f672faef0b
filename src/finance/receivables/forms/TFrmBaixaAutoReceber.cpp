/*
 * Asks for the bank account and the title type of an automatic settlement and leaves the answer in
 * public fields for the caller to read after closing. Leaving a code edit resolves it to a
 * registry number, kept in conta_ or tipo_, and to a label text; BtnGravarClick takes a filled
 * label as the sign that the code was found. The type is required to confirm, the account is
 * optional. EmpresaTipos has to be set before a type is looked up or searched.
 */
#include "finance/receivables/forms/TFrmBaixaAutoReceber.h"

#include "finance/receivables/ClientTitleMove.h"
#include "finance/receivables/ReceivableSettlement.h"
#include "finance/receivables/TitleStatements.h"
#include "platform/MessageService.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <exception>

namespace kv::finance::receivables {

TFrmBaixaAutoReceber::TFrmBaixaAutoReceber(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmBaixaAutoReceber"));
    setWindowTitle(QString::fromUtf8("Baixa Automática"));
    MaConta = new QLineEdit(this);
    MaConta->setObjectName(QStringLiteral("MaConta"));
    MaConta->setMaxLength(7);
    // Digits only, and with at most seven of them the value stays below 10,000,000, so toInt in
    // MaContaExit can't overflow.
    MaConta->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    SpConta = new QToolButton(this);
    SpConta->setObjectName(QStringLiteral("SpConta"));
    SpConta->setText(QStringLiteral("..."));
    StConta = new QLabel(this);
    StConta->setObjectName(QStringLiteral("StConta"));
    StConta->setMinimumHeight(48);
    StConta->setFrameShape(QFrame::Panel);
    StConta->setFrameShadow(QFrame::Sunken);
    MaTipo = new QLineEdit(this);
    MaTipo->setObjectName(QStringLiteral("MaTipo"));
    MaTipo->setMaxLength(4);
    SpTipo = new QToolButton(this);
    SpTipo->setObjectName(QStringLiteral("SpTipo"));
    SpTipo->setText(QStringLiteral("..."));
    StTipo = new QLabel(this);
    StTipo->setObjectName(QStringLiteral("StTipo"));
    StTipo->setFrameShape(QFrame::Panel);
    StTipo->setFrameShadow(QFrame::Sunken);
    BtnGravar = new QPushButton(QStringLiteral("&OK"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    // Keeps Enter in one of the edits from pressing OK or Cancelar through the dialog's
    // auto-default handling.
    for (QPushButton* b : {BtnGravar, BtnCancelar})
        b->setAutoDefault(false);

    auto* lay = new QGridLayout(this);
    lay->addWidget(new QLabel(QString::fromUtf8("Conta Bancária"), this), 0, 0);
    lay->addWidget(MaConta, 0, 1);
    lay->addWidget(SpConta, 0, 2);
    lay->addWidget(StConta, 1, 0, 1, 3);
    lay->addWidget(new QLabel(QStringLiteral("Tipo"), this), 2, 0);
    lay->addWidget(MaTipo, 2, 1);
    lay->addWidget(SpTipo, 2, 2);
    lay->addWidget(StTipo, 3, 0, 1, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnCancelar);
    lay->addLayout(botoes, 4, 0, 1, 3);
    resize(380, 220);

    connect(MaConta, &QLineEdit::editingFinished, this, &TFrmBaixaAutoReceber::MaContaExit);
    connect(MaTipo, &QLineEdit::editingFinished, this, &TFrmBaixaAutoReceber::MaTipoExit);
    connect(SpConta, &QToolButton::clicked, this, &TFrmBaixaAutoReceber::SpContaClick);
    connect(SpTipo, &QToolButton::clicked, this, &TFrmBaixaAutoReceber::SpTipoClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TFrmBaixaAutoReceber::BtnGravarClick);
    // Resets the flag before closing, so a dialog used again does not still report an earlier
    // confirmation.
    connect(BtnCancelar, &QPushButton::clicked, this, [this] {
        BaixaConfirmada = false;
        reject();
    });
}

// Label and number are reset before the lookup. An empty or unknown code, or a failed query, thus
// leaves no account behind, and the label is filled only together with conta_.
void TFrmBaixaAutoReceber::MaContaExit()
{
    StConta->clear();
    conta_ = 0;
    const QString codigo = MaConta->text().trimmed();
    if (codigo.isEmpty())
        return;
    try {
        // The search is limited to the user's companies, so an account of another company counts
        // as not found, without a message.
        const auto c = ReceivableSettlement::contaDasEmpresas(codigo.toInt(), ClientTitleMove::empresasDoUsuario());
        if (!c)
            return;
        conta_ = c->registro;
        // The parts are separated by carriage returns: branch and its digit, account and its
        // digit, then the account's short name.
        StConta->setText(QStringLiteral("Agencia : ") + c->agencia + QLatin1Char('-') + c->agenciaDigito +
                         QStringLiteral("    \rConta   : ") + c->numero + QLatin1Char('-') + c->digito +
                         QLatin1Char('\r') + c->apelido);
    } catch (const std::exception& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), textoDoErro(e));
    }
}

// Same pattern as MaContaExit: reset first, then fill tipo_ and the label together when the type
// is found.
void TFrmBaixaAutoReceber::MaTipoExit()
{
    StTipo->clear();
    tipo_ = 0;
    const QString codigo = MaTipo->text().trimmed();
    if (codigo.isEmpty())
        return;
    try {
        // The lookup gets the code as typed. Only afterwards is a numeric code padded to four
        // digits in the edit, found or not: 7 becomes 0007, while A1 stays as it is.
        const auto t = ReceivableSettlement::tipo(EmpresaTipos, codigo);
        bool numero = false;
        codigo.toInt(&numero);
        if (numero)
            MaTipo->setText(codigo.rightJustified(4, QLatin1Char('0')));
        if (!t)
            return;
        tipo_ = t->registro;
        StTipo->setText(t->descricao);
    } catch (const std::exception& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), textoDoErro(e));
    }
}

void TFrmBaixaAutoReceber::SpContaClick()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
    if (!codigo.isEmpty()) {
        MaConta->setText(codigo);
        // setText does not emit editingFinished, so the lookup is called by hand. After a
        // cancelled search the current account is kept.
        MaContaExit();
    }
}

void TFrmBaixaAutoReceber::SpTipoClick()
{
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, EmpresaTipos, EmpresaTipos, registro);
    if (!codigo.isEmpty()) {
        MaTipo->setText(codigo);
        MaTipoExit();
    }
}

// Confirms the settlement when a type was found. Without one, Yes in the question means leaving
// without settling anything, and any other answer returns to the dialog; No is the preselected
// button.
void TFrmBaixaAutoReceber::BtnGravarClick()
{
    const bool comConta = !StConta->text().isEmpty();
    const bool comTipo = !StTipo->text().isEmpty();
    if (!comTipo) {
        if (MessageService::show({MessageKind::Warning, ui::TKvRegistryForm::nomeModulo(),
                                  QString::fromUtf8("Os dados não foram informados corretamente. A(s) baixa(s) não "
                                                    "será(ão) efetuada(s). Deseja continuar?"),
                                  {MessageButton::Yes, MessageButton::No},
                                  MessageButton::No}) != MessageButton::Yes)
            return;
        BaixaConfirmada = false;
        reject();
        return;
    }
    BaixaConfirmada = true;
    TipoRegistro = tipo_;
    // Takes the edit's text after MaTipoExit, so a numeric code arrives padded, such as 0007.
    CodigoTipo = MaTipo->text().trimmed();
    // The value -1 tells the caller that the settlement goes without an account; 0 is merely the
    // starting value.
    ContaRegistro = comConta ? conta_ : -1;
    accept();
}

}  // namespace kv::finance::receivables
