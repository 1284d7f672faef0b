/*
 * Builds and wires the fields that the payables print windows have in common. The factories create
 * named widgets under the given parent, while aoF2, enterComoTab and ligarImpressora attach
 * behaviour to widgets that already exist, so a window builds its fields first and wires them
 * afterwards. The supplier field is made by novoCampoFornecedor and checked by sairDoFornecedor,
 * which the window calls when the code loses the focus. No state is kept here between calls.
 */
#include "finance/payables/forms/PrintFormFields.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "finance/payables/IncomeStatement.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFgaPrint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QToolButton>

namespace kv::finance::payables {

namespace {

class EnterComoTab : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true consumes the key, so the edit does not see Enter and its returnPressed signal
    // is not emitted. Buttons are excepted and keep their own handling of the key.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            auto* w = qobject_cast<QWidget*>(watched);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && w &&
                !qobject_cast<QAbstractButton*>(w)) {
                // As Tab, but past the search buttons beside the codes.
                ui::focarProximoCampo(w);
                return true;
            }
        }
        return false;
    }
};

}  // namespace

QLineEdit* novoCampoData(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(110);
    return e;
}

// The mask's slashes are part of the text, so an untouched field reads "//" and not an empty
// string. They have to go before the test.
bool campoDataVazio(const QLineEdit* campo)
{
    QString t = campo->text();
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

QDate dataDoCampo(const QLineEdit* campo)
{
    if (campoDataVazio(campo))
        return {};
    // A half-typed date or an impossible one such as 31/02/2024 gives an invalid QDate, just as a
    // blank field does. Callers that must tell the two apart ask campoDataVazio.
    return QDate::fromString(campo->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void aoF2(QWidget* campo, std::function<void()> pesquisa)
{
    auto* atalho = new QShortcut(QKeySequence(Qt::Key_F2), campo);
    // The shortcut works only while this very edit has the focus. With a window-wide context, two
    // code edits in one window would make F2 ambiguous and neither search would run.
    atalho->setContext(Qt::WidgetShortcut);
    QObject::connect(atalho, &QShortcut::activated, campo, std::move(pesquisa));
}

void enterComoTab(QWidget* janela)
{
    auto* filtro = new EnterComoTab(janela);
    // Only the edits that exist at this moment get the filter, at any depth in the window. One
    // added later keeps the usual Enter.
    for (QLineEdit* e : janela->findChildren<QLineEdit*>())
        e->installEventFilter(filtro);
}

void ligarImpressora(QWidget* janela, QPushButton* propriedades, QPushButton* configura,
                     std::function<void()> depois)
{
    // The callback is copied into the connection and runs long after this function returns, so it
    // must not refer to the caller's locals. It runs after the dialog is cancelled as well as
    // after it is accepted.
    QObject::connect(propriedades, &QPushButton::clicked, janela, [janela, depois] {
        QPrinter printer;
        QPrintDialog dialogo(&printer, janela);
        ModalRunner::exec(dialogo);
        if (depois)
            depois();
    });
    QObject::connect(configura, &QPushButton::clicked, janela, [] { ui::TFgaPrint::Executar(); });
}

QString impressoraAtual()
{
    return PrinterQueues::chosen();
}

QString caminhoDaImpressora()
{
    const QString fila = PrinterQueues::chosen();
    return fila.isEmpty() ? QString() : PrinterQueues::deviceUri(fila);
}

QLabel* faixaDeTitulo(QWidget* pai, const QString& texto)
{
    auto* faixa = new QLabel(texto, pai);
    faixa->setObjectName(QStringLiteral("Caption"));
    QFont f = faixa->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    faixa->setFont(f);
    faixa->setStyleSheet(QStringLiteral("background: #000080; color: white; padding: 3px;"));
    return faixa;
}

// The row layout has no parent until the caller adds it to one, whereas the widgets belong to pai
// from the start. The search is not connected here: the caller wires both the button and F2.
CampoFornecedor novoCampoFornecedor(QWidget* pai, const char* codigo, const char* pesquisa, const char* nome)
{
    CampoFornecedor c;
    c.codigo = new QLineEdit(pai);
    c.codigo->setObjectName(QString::fromLatin1(codigo));
    c.codigo->setMaxLength(5);
    c.codigo->setFixedWidth(70);
    // Letting only digits in is what allows sairDoFornecedor to convert the text to a number
    // without checking the result.
    c.codigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), c.codigo));
    c.pesquisa = new QToolButton(pai);
    c.pesquisa->setObjectName(QString::fromLatin1(pesquisa));
    c.pesquisa->setText(QStringLiteral("..."));
    c.pesquisa->setToolTip(QStringLiteral("Localizar fornecedor (F2)"));
    c.nome = new QLabel(pai);
    c.nome->setObjectName(QString::fromLatin1(nome));
    c.nome->setMinimumWidth(260);
    c.nome->setFrameShape(QFrame::StyledPanel);
    c.linha = new QHBoxLayout;
    c.linha->addWidget(c.codigo);
    c.linha->addWidget(c.pesquisa);
    c.linha->addWidget(c.nome, 1);
    return c;
}

// A result of 0 has three meanings: the check was skipped, the field is blank, or the supplier is
// unknown. Only the last shows a message.
int sairDoFornecedor(const CampoFornecedor& campo, QWidget* sair)
{
    // Leaving by way of the `sair` widget must not raise the message and pull the focus back, or a
    // wrong code would keep the user from getting out.
    if (sair && QApplication::focusWidget() == sair)
        return 0;
    const QString digitado = campo.codigo->text().trimmed();
    if (digitado.isEmpty()) {
        campo.nome->clear();
        return 0;
    }
    QString codigo;
    // A typed "42" is looked up as "00042", and the full code comes back in codigo. If that stays
    // empty it converts to 0, and the registry lookup then decides.
    ui::PegarCodigoFornecedorPorReduzido(StrZero(digitado.toLongLong(), 5), QString(), codigo);
    const std::optional<IncomeStatement::Fornecedor> f = IncomeStatement::fornecedor(codigo.toInt());
    if (!f) {
        campo.nome->clear();
        MessageService::warning(PegarNomeModulo(), QString::fromUtf8("Fornecedor não cadastrado."));
        campo.codigo->setFocus();
        return 0;
    }
    // The field is rewritten with the registry's reduced code, while the caller receives the
    // supplier's key, which is a different number from the one shown.
    campo.codigo->setText(f->reduzido);
    campo.nome->setText(f->razao);
    return f->codigo;
}

QLineEdit* novoCampoTexto(QWidget* pai, const char* nome, int tamanho)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(tamanho);
    return e;
}

QPushButton* novoBotao(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter in a field
    // could then click one of them.
    b->setAutoDefault(false);
    return b;
}

void Aviso(const QString& texto)
{
    MessageService::warning(QStringLiteral("AVISO"), texto);
}

}  // namespace kv::finance::payables
