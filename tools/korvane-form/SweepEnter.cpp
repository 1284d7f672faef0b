// `--sweep enter`: the window walked by Enter as a clerk types.
#include "FormSweeps.h"
#include "SweepTools.h"

#include "ui/EscapedErrors.h"
#include "ui/forms/EnterRule.h"
#include "ui/forms/ProximoCampo.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace kv::tools {

namespace {

// The longest walk: enough for the fields of any one page of a window.
constexpr int kPassos = 14;

bool editavel(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly() && !qobject_cast<const QAbstractSpinBox*>(e->parentWidget()) &&
               !qobject_cast<const QComboBox*>(e->parentWidget());
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return !s->isReadOnly();
    return qobject_cast<const QComboBox*>(w) != nullptr;
}

bool alcancavel(const QWidget* w, const QWidget* janela)
{
    return w->window() == janela && w->isEnabled() && w->isVisibleTo(janela) &&
           (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The first editable field of the window's tab order.
QWidget* primeiroCampo(QWidget& janela)
{
    QWidget* inicio = &janela;
    for (QWidget* w = inicio->nextInFocusChain(); w && w != inicio; w = w->nextInFocusChain())
        if (alcancavel(w, &janela) && editavel(w))
            return w;
    return nullptr;
}

}  // namespace

QStringList FormSweeps::sweepEnter(QWidget& form, int& tried)
{
    QStringList faults;
    QPointer<QWidget> janela(&form);
    form.activateWindow();
    QPointer<QWidget> atual = primeiroCampo(form);
    if (!atual)
        return faults;
    ui::runUserAction([&] { atual->setFocus(Qt::TabFocusReason); });
    QApplication::processEvents();
    for (int passo = 0; passo < kPassos && janela && atual; ++passo) {
        // A grid or a text of many lines takes Enter itself, and a button
        // the window presses on Enter (Gravar) is the end of the fields: the
        // walk is over.
        if (ui::guardaOEnter(atual) || ui::pressionadoPeloEnter(atual))
            break;
        QWidget* esperado = ui::proximoCampo(atual);
        if (!esperado)
            break;
        const int caixas = int(boxes_.size()), dialogos = dialogs_;
        const QWidgetList janelasAntes = QApplication::topLevelWidgets();
        ++tried;
        QPointer<QWidget> origem = atual;
        ui::runUserAction([&] {
            sweep::tecla(QApplication::focusWidget() ? QApplication::focusWidget() : atual.data(),
                         Qt::Key_Return);
        });
        QApplication::processEvents();
        if (!janela || !janela->isVisible())
            break;  // Enter pressed a button that closed it (named by the window)
        bool abriuJanela = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!janelasAntes.contains(w) && w->isVisible())
                abriuJanela = true;
        if (dialogos != dialogs_ || abriuJanela) {
            faults << QStringLiteral("Enter on %1 opened a window").arg(sweep::nome(origem));
            break;
        }
        // A box is the field refusing what it holds (an empty code): the
        // clerk would fill it first, so the walk ends there.
        if (caixas != int(boxes_.size()))
            break;
        QWidget* foco = QApplication::focusWidget();
        if (!foco || foco->window() != janela) {
            faults << QStringLiteral("Enter on %1 left the window without focus").arg(sweep::nome(origem));
            break;
        }
        if (ui::mantemEnterProprio(origem)) {
            atual = foco;
            continue;
        }
        if (foco == origem) {
            faults << QStringLiteral("Enter stays on %1").arg(sweep::nome(origem));
            break;
        }
        if (qobject_cast<QToolButton*>(foco) || ui::botaoDePesquisa(foco)) {
            faults << QStringLiteral("Enter on %1 stops on the button %2")
                          .arg(sweep::nome(origem), sweep::nome(foco));
            break;
        }
        if (foco != esperado) {
            faults << QStringLiteral("Enter on %1 went to %2, the tab order says %3")
                          .arg(sweep::nome(origem), sweep::nome(foco), sweep::nome(esperado));
            break;
        }
        atual = foco;
    }
    return faults;
}

}  // namespace kv::tools
