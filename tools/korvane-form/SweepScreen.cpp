// `--sweep screen`: the window and the dialogs it opens on a 1366x768 screen.
#include "FormSweeps.h"
#include "SweepTools.h"

#include "platform/gui/ModalRunner.h"
#include "ui/EscapedErrors.h"
#include "ui/forms/ProximoCampo.h"

#include <QDialog>
#include <QLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>

namespace kv::tools {

namespace {

// The smallest screen the suite is used on.
constexpr int kLargura = 1366;
constexpr int kAltura = 768;

// The buttons that open a dialog of their own without writing anything: a
// code's search, the print, preview and printer settings.
bool abreDialogo(const QAbstractButton* b)
{
    static const QRegularExpression abre(
        QString::fromUtf8("^(imprimir|visualizar|preview|configura|configurar|propriedades|op[çc][õo]es|"
                          "relat[óo]rio|impressora)"),
        QRegularExpression::CaseInsensitiveOption);
    return ui::botaoDePesquisa(b) || abre.match(sweep::texto(b)).hasMatch();
}

bool numaRolagem(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// What of the window does not fit: its size, and every button shown that
// lies outside it or outside the part of its parents that shows (a
// button inside a scroll area or a grid is reached by scrolling).
QStringList foraDaTela(QWidget& janela)
{
    QStringList faltas;
    // A window laid out wider than the screen stays so however far it is
    // shrunk: its layout's minimum counts as its size.
    const QSize tamanho = janela.size().expandedTo(janela.layout() ? janela.minimumSizeHint() : QSize());
    if (tamanho.width() > kLargura || tamanho.height() > kAltura)
        faltas << QStringLiteral("%1 is %2x%3, larger than the screen")
                      .arg(sweep::nome(&janela))
                      .arg(tamanho.width())
                      .arg(tamanho.height());
    const QRect tela(0, 0, std::min(tamanho.width(), kLargura), std::min(tamanho.height(), kAltura));
    for (QAbstractButton* b : janela.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&janela) || b->window() != &janela || numaRolagem(b))
            continue;
        // A pixel or two of a frame over its panel's edge is no loss.
        const QRect r = QRect(b->mapTo(&janela, QPoint(0, 0)), b->size()).adjusted(2, 2, -2, -2);
        bool cortado = !tela.contains(r);
        // Inside the window but beyond the parent that holds it (a panel
        // narrower than its buttons) is as far out of reach.
        for (QWidget* p = b->parentWidget(); p && p != &janela && !cortado; p = p->parentWidget())
            if (!QRect(p->mapTo(&janela, QPoint(0, 0)), p->size()).contains(r))
                cortado = true;
        if (cortado)
            faltas << QStringLiteral("%1 \"%2\" of %3 lies off the screen")
                          .arg(sweep::nome(b), sweep::texto(b), sweep::nome(&janela));
    }
    return faltas;
}

}  // namespace

QStringList FormSweeps::sweepScreen(QWidget& form, int& tried)
{
    ++tried;
    QStringList faults = foraDaTela(form);
    // Each dialog a button opens is measured as it shows, then closed.
    ModalRunner::setDriver([&](QDialog& d) {
        ++dialogs_;
        d.show();
        QApplication::processEvents();
        ++tried;
        faults << foraDaTela(d);
        return int(QDialog::Rejected);
    });
    for (const QPointer<QAbstractButton>& b : [&] {
             QList<QPointer<QAbstractButton>> lista;
             for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
                 if (abreDialogo(b) && b->isVisible() && b->isEnabled())
                     lista << b;
             return lista;
         }()) {
        if (!b || !b->isVisible() || !b->isEnabled())
            continue;
        const QWidgetList antes = QApplication::topLevelWidgets();
        ui::runUserAction([&] { b->click(); });
        QApplication::processEvents();
        // A window of its own (a preview) is measured too, then closed.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!antes.contains(w) && w->isVisible()) {
                ++tried;
                faults << foraDaTela(*w);
                ui::runUserAction([&] { w->close(); });
            }
        QApplication::processEvents();
    }
    ModalRunner::setDriver([this](QDialog&) {
        ++dialogs_;
        return int(QDialog::Rejected);
    });
    faults.removeDuplicates();
    return faults;
}

}  // namespace kv::tools
