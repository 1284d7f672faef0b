/*
 * Disables the commands a user has no right to and keeps them disabled. Each button or action is
 * first given a WriteKind, from a declared property or else from its caption or name, and that
 * kind is checked against the rights. Those refused are disabled, marked with a property that
 * heldForWantOfRight reads, and watched so that a later enable is undone. The gate looks at the
 * window once, so the controls and any declarations must be in place before it runs.
 */
#include "ui/forms/WriteRightsGate.h"

#include "ui/forms/TKvPanelFerramentas.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QVariant>

namespace kv::ui {

namespace {

const char* const kHeld = "kvHeldForWantOfRight";
const char* const kDeclared = "kvWriteCommand";

// Holds one button disabled whatever the window's state handler says.
class HeldDisabled : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends this event after the state has changed. Disabling again sends a second one,
        // which finds the button disabled and ends the recursion.
        if (event->type() == QEvent::EnabledChange) {
            auto* button = static_cast<QAbstractButton*>(watched);
            if (button->isEnabled())
                button->setEnabled(false);
        }
        // The event is let through so the button still repaints and reacts to its new state.
        return false;
    }
};

QString captionOf(const QString& text)
{
    // The ampersand marks the keyboard mnemonic: "&Gravar" must compare as "Gravar".
    return QString(text).remove(QLatin1Char('&')).trimmed();
}

// The word a command is known by: its caption, or for a button that shows
// only an icon its name without the kind of control ("BtnGerar" -> "Gerar").
QString wordOf(const QAbstractButton& b)
{
    const QString texto = captionOf(b.text());
    if (!texto.isEmpty())
        return texto;
    static const QRegularExpression prefixo(
        QStringLiteral("^(BitBtn|SpeedButton|SpBt|SpBtn|Btn|BtBtn|Bt|bb|bt|sb|Sb|Bb|Sp)"));
    return b.objectName().remove(prefixo);
}

// What a command that writes asks for, by the first words of its name:
// adding, generating, running, importing, sending or saving asks for
// Incluir; changing for Editar; deleting, reversing, voiding or cancelling
// a document for Excluir.
WriteKind kindOfWord(const QString& word)
{
    // "Cancelar" needs a further word: "Cancelar Nota Fiscal" asks for Excluir, while a bare
    // "Cancelar" matches no pattern here and ends as None, so it is never held.
    static const QRegularExpression excluir(
        QString::fromUtf8("^(exclu|apag|estorn|inutiliz|cancelar\\s+\\S|cancelament)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression editar(QString::fromUtf8("^(edit|alter|troc|reformul|reajust|substitu)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression gravar(QString::fromUtf8("^(grav|salv)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression incluir(
        QString::fromUtf8(
            "^(inclu|nov[oa]|inser|ger[ae]|process|import|execut|transfer|efetu|lanç|lanc|integr|"
            "recalc|calcul|baix|inici|resgat|envi|emi[st]|confirm|aprov|fatur|copi|cópia|duplic)"),
        QRegularExpression::CaseInsensitiveOption);
    // The first pattern that matches decides, so a word added to two patterns takes the kind
    // tested earlier.
    if (excluir.match(word).hasMatch())
        return WriteKind::Excluir;
    if (editar.match(word).hasMatch())
        return WriteKind::Editar;
    if (gravar.match(word).hasMatch())
        return WriteKind::Gravar;
    if (incluir.match(word).hasMatch())
        return WriteKind::Incluir;
    return WriteKind::None;
}

bool granted(WriteKind kind, const users::Rights& rights)
{
    switch (kind) {
    case WriteKind::Incluir:
        return rights.Incluir;
    case WriteKind::Editar:
        return rights.Editar;
    case WriteKind::Excluir:
        return rights.Excluir;
    case WriteKind::Gravar:
        // Saving may finish an insertion or a change, so either right is enough.
        return rights.Incluir || rights.Editar;
    case WriteKind::None:
        break;
    }
    // A command that is not recognised as a write is granted, so an unusual caption needs
    // declareWriteCommand to be gated.
    return true;
}

}  // namespace

WriteKind writeKindOf(const QAbstractButton& button)
{
    const QVariant declarado = button.property(kDeclared);
    // Any declaration wins over the words, even None: its value 0 is still a valid variant, so it
    // frees a button whose caption would match.
    return declarado.isValid() ? WriteKind(declarado.toInt()) : kindOfWord(wordOf(button));
}

void declareWriteCommand(QAbstractButton& button, WriteKind kind)
{
    button.setProperty(kDeclared, int(kind));
}

WriteKind writeKindOf(const QAction& action)
{
    return kindOfWord(captionOf(action.text()));
}

bool onlyReads(const QAbstractButton& button)
{
    static const QStringList texts = {QStringLiteral("Imprimir"),
                                      QStringLiteral("Visualizar"),
                                      QStringLiteral("Localizar"),
                                      QStringLiteral("Pesquisar"),
                                      QStringLiteral("Consultar"),
                                      QStringLiteral("Filtrar"),
                                      QStringLiteral("Preview"),
                                      QStringLiteral("Listar"),
                                      QString::fromUtf8("Visualizar Impressão"),
                                      QString::fromUtf8("Relatório"),
                                      QStringLiteral("Buscar"),
                                      QStringLiteral("Procurar"),
                                      QStringLiteral("..."),
                                      QStringLiteral("Sair"),
                                      QStringLiteral("Fechar"),
                                      QStringLiteral("Voltar")};
    // The whole caption must match, apart from case, ampersands and outer spaces: "&Imprimir"
    // counts, "Imprimir Nota" does not.
    return texts.contains(captionOf(button.text()), Qt::CaseInsensitive);
}

void gateWriteButtons(QWidget& window, const users::Rights& rights)
{
    // With all three rights no kind can be refused, so no filter is installed.
    if (rights.Incluir && rights.Editar && rights.Excluir)
        return;
    // One filter serves all held buttons; the window owns it.
    auto* hold = new HeldDisabled(&window);
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        // Only buttons whose direct parent is the toolbar are left out; one nested in a panel
        // inside it is gated.
        if (qobject_cast<TKvPanelFerramentas*>(b->parentWidget()) || granted(writeKindOf(*b), rights))
            continue;
        b->setEnabled(false);
        b->installEventFilter(hold);
        b->setProperty(kHeld, true);
    }
    // The pop-up menus' and shortcuts' commands, by the same words.
    for (QAction* a : window.findChildren<QAction*>()) {
        // An action that opens a submenu is skipped; the actions inside are judged one by one.
        if (a->isSeparator() || a->menu() || granted(writeKindOf(*a), rights))
            continue;
        a->setEnabled(false);
        a->setProperty(kHeld, true);
        // Actions get no EnabledChange event, so their changed signal does the filter's work.
        // Disabling emits it again, and the isEnabled test stops the loop.
        QObject::connect(a, &QAction::changed, a, [action = QPointer<QAction>(a)] {
            if (action && action->isEnabled())
                action->setEnabled(false);
        });
    }
}

bool heldForWantOfRight(const QObject& button)
{
    // An object the gate never marked has no such property, which reads as false.
    return button.property(kHeld).toBool();
}

}  // namespace kv::ui
