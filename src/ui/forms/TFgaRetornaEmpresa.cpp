/*
 * Builds a small modal dialog in which the user types or searches for a company code, and hands
 * the chosen company back to the caller. An event filter on the code box turns F2 into a search,
 * Enter into a move to the next field, and leaving the box into a lookup. A successful lookup
 * fills codigo_, nome_ and cnpj_, which Selecionar copies out when the dialog has ended with Tag
 * at 1. The OK button does the lookup itself when the box differs from the company already kept.
 */
#include "ui/forms/TFgaRetornaEmpresa.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/CompanyChoice.h"
#include "ui/forms/PesquisasContabeis.h"
#include "ui/forms/ProximoCampo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kv::ui {

TFgaRetornaEmpresa::TFgaRetornaEmpresa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FgaRetornaEmpresa"));
    setWindowTitle(QStringLiteral("Selecionar a empresa"));

    auto* rotulo = new QLabel(QStringLiteral("Empresa"), this);
    rotulo->setObjectName(QStringLiteral("Label1"));
    EdCodigo = new QLineEdit(this);
    EdCodigo->setObjectName(QStringLiteral("EdCodigo"));
    EdCodigo->setMaxLength(4);
    EdCodigo->setFixedWidth(60);
    rotulo->setBuddy(EdCodigo);
    BtnPesquisa = new QPushButton(QStringLiteral("F2"), this);
    BtnPesquisa->setObjectName(QStringLiteral("BtnPesquisa"));
    BtnPesquisa->setToolTip(QStringLiteral("Pesquisar empresa"));
    BtnPesquisa->setFixedWidth(32);
    LbEmpresa = new QLabel(this);
    LbEmpresa->setObjectName(QStringLiteral("LbEmpresa"));
    LbEmpresa->setMinimumWidth(280);

    BtnOk = new QPushButton(QStringLiteral("&OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    // With auto-default off, Enter presses none of these buttons by default; in the code box it
    // moves on to the next field instead.
    for (QPushButton* b : {BtnPesquisa, BtnOk, BtnFechar})
        b->setAutoDefault(false);

    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo);
    linha->addWidget(EdCodigo);
    linha->addWidget(BtnPesquisa);
    linha->addWidget(LbEmpresa, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(linha);
    layout->addStretch();
    layout->addLayout(botoes);
    resize(440, 110);

    connect(BtnPesquisa, &QPushButton::clicked, this, &TFgaRetornaEmpresa::BtnPesquisaClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFgaRetornaEmpresa::BtnOkClick);
    connect(BtnFechar, &QPushButton::clicked, this, &TFgaRetornaEmpresa::BtnFecharClick);
    EdCodigo->installEventFilter(this);
}

// The three texts are written on both outcomes, so a caller's old values do not survive the call.
// The outcome is read from Tag, not from the result of exec, and the copies are made before the
// local dialog is destroyed.
bool TFgaRetornaEmpresa::Selecionar(QString& codigo, QString& nome, QString& cnpj, QWidget* parent)
{
    TFgaRetornaEmpresa dialogo(parent ? parent : QApplication::activeWindow());
    ModalRunner::exec(dialogo);
    if (dialogo.Tag == 1) {
        codigo = dialogo.codigo_;
        nome = dialogo.nome_;
        cnpj = dialogo.cnpj_;
        return true;
    }
    codigo.clear();
    nome.clear();
    cnpj.clear();
    return false;
}

bool TFgaRetornaEmpresa::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EdCodigo) {
        if (event->type() == QEvent::FocusOut) {
            // A box or another window taking the focus is no leaving of the box.
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                EdCodigoExit();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_F2) {
                BtnPesquisaClick();
                // Returning true keeps the key from the box and from the dialog. Other keys, and
                // the loss of focus itself, go on to the base filter.
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                kv::ui::avancarCampo(this);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TFgaRetornaEmpresa::conferirCodigo()
{
    const QString codigo = CompanyChoice::normalizarCodigo(EdCodigo->text());
    EdCodigo->setText(codigo);
    // Two failures are told apart: an exception means the database could not answer, an empty
    // optional that no company was found. Both show a message, return false and leave the company
    // kept earlier as it was.
    std::optional<EmpresaEscolhida> empresa;
    try {
        empresa = CompanyChoice::buscar(codigo);
    } catch (const db::DatabaseError& e) {
        MessageService::error(QStringLiteral("Folha de Pagamento"), e.message());
        return false;
    }
    if (!empresa) {
        MessageService::error(QStringLiteral("Folha de Pagamento"), QStringLiteral("Empresa inválida."));
        return false;
    }
    LbEmpresa->setText(QLatin1Char(' ') + empresa->razao);
    // These fields change only after a successful lookup. BtnOkClick compares the box with
    // codigo_, so a code already looked up on leaving the box is not queried a second time.
    codigo_ = empresa->codigo;
    nome_ = empresa->razao;
    cnpj_ = empresa->cnpj;
    return true;
}

void TFgaRetornaEmpresa::EdCodigoExit()
{
    // Leaving an empty box looks nothing up: "&OK" then asks whether to go
    // on without a company.
    if (EdCodigo->text().trimmed().isEmpty())
        return;
    if (conferirCodigo())
        return;
    // Qt moves the focus before it sends FocusOut, so focusWidget is the widget being entered.
    // BtnFechar is let through; otherwise an unknown code would pull the user back into the box on
    // the way to closing.
    if (QApplication::focusWidget() != BtnFechar)
        EdCodigo->setFocus();
}

void TFgaRetornaEmpresa::BtnPesquisaClick()
{
    // An empty result leaves the typed code alone. A picked code is only written into the box
    // here; its lookup follows when the box is left or OK is pressed.
    const QString codigo = PesquisarEmpresaContabil(QStringLiteral("CEcodemp"));
    if (!codigo.trimmed().isEmpty())
        EdCodigo->setText(codigo.trimmed());
    EdCodigo->setFocus();
}

void TFgaRetornaEmpresa::BtnOkClick()
{
    if (EdCodigo->text().trimmed().isEmpty()) {
        MessageRequest pergunta;
        pergunta.kind = MessageKind::Warning;
        pergunta.caption = configuracaoEmpresa().caption;
        pergunta.text = QStringLiteral("Deseja continuar sem selecionar uma empresa?");
        pergunta.buttons = {MessageButton::Yes, MessageButton::No};
        pergunta.defaultButton = MessageButton::No;
        if (MessageService::show(pergunta) == MessageButton::Yes) {
            Tag = 0;
            reject();
        } else {
            Tag = 1;
            EdCodigo->setFocus();
        }
        return;
    }
    // A code typed but not yet looked up (the box still has the focus) is
    // looked up now; an unknown one keeps the dialog open.
    if (CompanyChoice::normalizarCodigo(EdCodigo->text()) != codigo_ && !conferirCodigo()) {
        EdCodigo->setFocus();
        return;
    }
    // Reached only when the box matches codigo_ or has just been looked up, so the three kept
    // fields belong to the code on screen.
    Tag = 1;
    accept();
}

void TFgaRetornaEmpresa::BtnFecharClick()
{
    Tag = 0;
    reject();
}

}  // namespace kv::ui
