/*
 * Clears, toggles and enables a form's controls in bulk, and presses the search button paired with
 * an edit. The two clearing routines share limpar and the two toggling ones share alternar, each
 * pair differing only in the marks it passes; the other two go by object names instead of marks. A
 * null form does nothing, and no state is kept here beyond the widgets' own.
 */
#include "ui/forms/ControlGroups.h"

#include "ui/WidgetTag.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <initializer_list>

namespace kv {
namespace {

void limpar(QWidget* form, int tag)
{
    if (!form)
        return;
    for (QLineEdit* edit : form->findChildren<QLineEdit*>())
        if (edit->metaObject() == &QLineEdit::staticMetaObject && widgetTag(edit) == tag)
            edit->clear();
}

void alternar(QWidget* form, std::initializer_list<int> excluidos)
{
    if (!form)
        return;
    const QList<QWidget*> controles = form->findChildren<QWidget*>();
    for (QWidget* controle : controles) {
        const int tag = widgetTag(controle);
        // A control switched off by itself carries the flag and comes back on; one without it goes
        // off. With {0, 2, 98} excluded, marks 1 and 99 are inverted and mark 98 stays as it is.
        if (std::find(excluidos.begin(), excluidos.end(), tag) == excluidos.end())
            controle->setEnabled(controle->testAttribute(Qt::WA_ForceDisabled));
    }
}

}  // namespace

void LimparCamposGrupo1(QWidget* form)
{
    limpar(form, 99);
}
void LimparCamposGrupo2(QWidget* form)
{
    limpar(form, 98);
}

// isEnabled() of a child also follows its parent: the toggle inverts the
// control's own flag (WA_ForceDisabled), so a panel and its edits invert each on its own.
void AlternarControlesGrupo1(QWidget* form)
{
    alternar(form, {0, 2, 98});
}
void AlternarControlesGrupo2(QWidget* form)
{
    alternar(form, {0, 1, 99});
}

void HabilitarBotoesEdicao(bool editando, const QList<QWidget*>& controles)
{
    static const char* const navegacao[] = {"SAIR", "LOCALIZAR", "EXCLUIR", "EDITAR", "INCLUIR"};
    for (QWidget* controle : controles) {
        if (!controle)
            continue;
        const QString nome = controle->objectName().toUpper();
        bool deNavegacao = false;
        for (const char* parte : navegacao)
            deNavegacao = deNavegacao || nome.contains(QLatin1String(parte));
        // "btnExcluir" becomes "BTNEXCLUIR", which contains EXCLUIR, so it is off while editing;
        // "edNome" matches nothing and is on.
        controle->setEnabled(deNavegacao ? !editando : editando);
    }
}

void ClicarBotaoPesquisa(QWidget* form, QWidget* sender)
{
    if (!form || !sender)
        return;
    const QString sufixo = sender->objectName().mid(4);
    // The loop does not stop at the first match: each button with the same suffix emits.
    for (QToolButton* botao : form->findChildren<QToolButton*>())
        if (botao->metaObject() == &QToolButton::staticMetaObject && botao->objectName().mid(11) == sufixo)
            emit botao->clicked(false);
}

}  // namespace kv
