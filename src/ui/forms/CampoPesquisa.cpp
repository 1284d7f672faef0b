/*
 * Adds key and focus behaviour to form fields through event filters, without subclassing the
 * widgets. TeclaFiltro reacts to one key and swallows it; EntradaFiltro reacts to the focus and
 * lets the event through. Each filter is a child of the widget it watches and is destroyed with
 * it, so callers have nothing to release.
 */
#include "ui/forms/CampoPesquisa.h"

#include "ui/forms/ProximoCampo.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

namespace kv::ui {

namespace {

// Runs an action on one key pressed in the watched widget.
class TeclaFiltro : public QObject {
public:
    TeclaFiltro(QObject* parent, int tecla, std::function<void(QWidget*)> acao)
        : QObject(parent), tecla_(tecla), acao_(std::move(acao))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent*>(event)->key();
        // The keypad's Enter has a key code of its own, so a filter set for Return accepts both.
        const bool enter = tecla_ == Qt::Key_Return && k == Qt::Key_Enter;
        if (k != tecla_ && !enter)
            return false;
        if (auto* w = qobject_cast<QWidget*>(watched))
            acao_(w);
        // Consumes the key, so that neither the field nor a dialog's default button acts on it as
        // well.
        return true;
    }

private:
    int tecla_;
    std::function<void(QWidget*)> acao_;
};

// Runs an action when the watched widget receives the focus.
class EntradaFiltro : public QObject {
public:
    EntradaFiltro(QObject* parent, std::function<void()> acao) : QObject(parent), acao_(std::move(acao)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            acao_();
        return false;
    }

private:
    std::function<void()> acao_;
};

}  // namespace

void aoEntrar(QWidget* campo, std::function<void()> acao)
{
    campo->installEventFilter(new EntradaFiltro(campo, std::move(acao)));
}

QAction* adicionarPesquisa(QLineEdit* campo, const QString& nome, std::function<void()> pesquisar)
{
    QAction* a = campo->addAction(campo->style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                  QLineEdit::TrailingPosition);
    a->setObjectName(nome);
    a->setToolTip(QStringLiteral("Pesquisar (F2)"));
    // Room for the button beside a narrow code.
    if (campo->maximumWidth() < QWIDGETSIZE_MAX)
        campo->setFixedWidth(campo->maximumWidth() + 24);
    QObject::connect(a, &QAction::triggered, campo, [pesquisar] { pesquisar(); });
    // F2 triggers the action itself, so key and button share one path.
    adicionarF2(campo, [a] { a->trigger(); });
    return a;
}

void adicionarF2(QWidget* campo, std::function<void()> pesquisar)
{
    // Qt runs the filter installed last first, and this one consumes F2, so a second call on the
    // same field takes over from the earlier search.
    campo->installEventFilter(new TeclaFiltro(campo, Qt::Key_F2, [pesquisar](QWidget*) { pesquisar(); }));
}

void enterAvancaCampo(QWidget* form, const QList<QWidget*>& fora)
{
    const auto avancar = [](QWidget* w) { focarProximoCampo(w); };
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (fora.contains(w))
            continue;
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;  // the spin box's own edit: the spin box is watched
        // A combo's inner edit is skipped too, since the combo itself is watched.
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        // isCheckable() takes in radio and check buttons but leaves out plain push buttons, which
        // keep Enter for themselves.
        const bool campo =
            qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w) ||
            (qobject_cast<QAbstractButton*>(w) && qobject_cast<QAbstractButton*>(w)->isCheckable());
        if (campo)
            w->installEventFilter(new TeclaFiltro(w, Qt::Key_Return, avancar));
    }
}

}  // namespace kv::ui
