#include "ui/forms/ProximoCampo.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

namespace kv::ui {

namespace {

// The radio buttons that exclude one another with `r`: its button group's,
// or its auto-exclusive siblings under the same parent.
QList<QAbstractButton*> grupoDoRadio(QRadioButton* r)
{
    if (QButtonGroup* g = r->group())
        return g->buttons();
    QList<QAbstractButton*> grupo;
    if (!r->autoExclusive() || !r->parentWidget())
        return {r};
    for (QRadioButton* irmao : r->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (irmao->autoExclusive() && !irmao->group())
            grupo << irmao;
    return grupo;
}

bool algumMarcado(const QList<QAbstractButton*>& grupo)
{
    for (QAbstractButton* b : grupo)
        if (b->isChecked())
            return true;
    return false;
}

}  // namespace

bool botaoDePesquisa(const QWidget* w)
{
    auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b || b->isCheckable())
        return false;
    const QString texto = b->text().remove(QLatin1Char('&')).trimmed();
    return texto == QLatin1String("...") || texto == QStringLiteral("…") ||
           b->property("kvPesquisa").toBool();
}

QWidget* proximoCampo(QWidget* atual)
{
    if (!atual)
        return nullptr;
    QWidget* janela = atual->window();
    QList<QAbstractButton*> grupoAtual;
    if (auto* r = qobject_cast<QRadioButton*>(atual))
        grupoAtual = grupoDoRadio(r);
    for (QWidget* w = atual->nextInFocusChain(); w && w != atual; w = w->nextInFocusChain()) {
        if (w->window() != janela || w->focusProxy())
            continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(janela))
            continue;
        if (qobject_cast<QToolButton*>(w) || botaoDePesquisa(w))
            continue;
        if (auto* r = qobject_cast<QRadioButton*>(w)) {
            if (grupoAtual.contains(r))
                continue;
            const QList<QAbstractButton*> grupo = grupoDoRadio(r);
            if (!r->isChecked() && algumMarcado(grupo))
                continue;
        }
        return w;
    }
    return nullptr;
}

void focarProximoCampo(QWidget* atual)
{
    if (QWidget* w = proximoCampo(atual))
        w->setFocus(Qt::TabFocusReason);
}

void avancarCampo(QWidget* w)
{
    if (!w)
        return;
    QWidget* foco = w->window()->focusWidget();
    focarProximoCampo(foco ? foco : w);
}

}  // namespace kv::ui
