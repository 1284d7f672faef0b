/*
 * Builds the dialog frame that the scope pickers share and controls when it may close. Leaving the
 * code edit, the search button or F2, and the save and add-all buttons all call virtual slots that
 * subclasses fill in. The frame itself handles cancelling, closing, error messages and clearing
 * the inputs. The enabled state of BtnSair is the one flag for whether closing is allowed: it
 * starts disabled, BtnCancelarClick() enables it, and reject() and closeEvent() both test it.
 */
#include "users/forms/ScopePicker.h"

#include "platform/MessageService.h"
#include "users/Captions.h"
#include "users/forms/EnterMovesFocus.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::users {

ScopePicker::ScopePicker(UserScopes& scopes, db::DataSet& list, const QString& title, const QString& label,
                         const QString& addAllCaption, QWidget* parent)
    : QDialog(parent), scopes_(scopes), list_(list)
{
    setWindowTitle(title);
    auto* rotulo = new QLabel(label, this);
    rotulo->setObjectName(QStringLiteral("Label1"));
    EdCodigo = new QLineEdit(this);
    EdCodigo->setObjectName(QStringLiteral("EdCodigo"));
    EdCodigo->setFixedWidth(70);
    SbPesquisa = new QToolButton(this);
    SbPesquisa->setObjectName(QStringLiteral("SbPesquisa"));
    SbPesquisa->setText(QStringLiteral("..."));
    EdNome = new QLineEdit(this);
    EdNome->setObjectName(QStringLiteral("EdNome"));
    EdNome->setReadOnly(true);
    EdNome->setMinimumWidth(260);
    // Without a focus policy the name field is passed over by Tab and by the Enter walk, which
    // accepts only widgets with Qt::TabFocus.
    EdNome->setFocusPolicy(Qt::NoFocus);

    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnSair->setEnabled(false);
    BtnAdicionarTodos = new QPushButton(addAllCaption, this);
    BtnAdicionarTodos->setObjectName(QStringLiteral("BtnAdicionarTodos"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
    // trigger one of them.
    for (QPushButton* button : {BtnGravar, BtnCancelar, BtnSair, BtnAdicionarTodos})
        button->setAutoDefault(false);

    auto* campos = new QGridLayout;
    campos->addWidget(rotulo, 0, 0, 1, 3);
    campos->addWidget(EdCodigo, 1, 0);
    campos->addWidget(SbPesquisa, 1, 1);
    campos->addWidget(EdNome, 1, 2);
    extra_ = new QVBoxLayout;
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtnAdicionarTodos);
    botoes->addStretch();
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnCancelar);
    botoes->addWidget(BtnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(extra_);
    layout->addStretch();
    layout->addLayout(botoes);

    connect(EdCodigo, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also fires on Enter and again on the focus loss.
        if (leaving_)
            return;
        // If EdCodigoExit() itself moves the focus away, editingFinished fires again while it is
        // still running. The flag makes that nested call return at once.
        leaving_ = true;
        EdCodigoExit();
        leaving_ = false;
    });
    connect(SbPesquisa, &QToolButton::clicked, this, &ScopePicker::SbPesquisaClick);
    // WidgetShortcut limits F2 to the time when the code edit itself has the focus.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), EdCodigo, nullptr, nullptr, Qt::WidgetShortcut);
    connect(f2, &QShortcut::activated, this, &ScopePicker::SbPesquisaClick);
    connect(BtnGravar, &QPushButton::clicked, this, &ScopePicker::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &ScopePicker::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &ScopePicker::BtnSairClick);
    connect(BtnAdicionarTodos, &QPushButton::clicked, this, &ScopePicker::BtnAdicionarTodosClick);
    // Comes last because only existing children are watched. Controls that a subclass adds through
    // extraArea() in its own constructor are not covered by this call.
    EnterMovesFocus::install(*this);
}

ScopePicker::~ScopePicker() = default;

// Does not close the dialog or touch the list; it ends entry and unlocks leaving.
void ScopePicker::BtnCancelarClick()
{
    BtnGravar->setEnabled(false);
    BtnCancelar->setEnabled(false);
    BtnSair->setEnabled(true);
}

// Closes with the Accepted result and does not pass through reject().
void ScopePicker::BtnSairClick()
{
    QDialog::accept();
}

// Escape arrives here, so it has no effect until BtnSair is enabled.
void ScopePicker::reject()
{
    if (BtnSair->isEnabled())
        QDialog::reject();
}

void ScopePicker::closeEvent(QCloseEvent* event)
{
    // The window's close button is refused by the same test; ignoring the event keeps the dialog
    // open.
    if (!BtnSair->isEnabled()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ScopePicker::limpar()
{
    EdCodigo->clear();
    EdNome->clear();
    // With loadedCode_ empty, loadedForCode() is false even if the same code is typed again, until
    // a subclass loads the item anew.
    loadedCode_.clear();
    EdCodigo->setFocus();
}

void ScopePicker::erro(const QString& text) const
{
    MessageService::error(userManagerCaption(), text);
}

// The message comes before the clearing, so the rejected code is still in the edit while the user
// reads it.
void ScopePicker::notFound()
{
    erro(QString::fromUtf8("Código não encontrado."));
    limpar();
}

QString ScopePicker::codigo() const
{
    return EdCodigo->text().trimmed();
}

}  // namespace kv::users
