#pragma once

#include <QList>

class QWidget;

// Enabling, clearing and toggling a form's controls by their group mark
// (kv::widgetTag). Marks: 0 no group (never touched); 99 group 1 (cleared by
// LimparCamposGrupo1, toggled by AlternarControlesGrupo1 only); 1 toggled by
// AlternarControlesGrupo1 only; 98 group 2 and 2 the same for group 2; any
// other mark is toggled by both. "Owned by the form" is every widget below it.
namespace kv {

// Empties every plain line edit (exactly QLineEdit, not a subclass) marked 99 (98).
void LimparCamposGrupo1(QWidget* form);
void LimparCamposGrupo2(QWidget* form);

// Inverts the enabled state of every control whose mark is neither 0, 2 nor 98
// (group 1) or neither 0, 1 nor 99 (group 2).
void AlternarControlesGrupo1(QWidget* form);
void AlternarControlesGrupo2(QWidget* form);

// Controls whose name, upper-cased, contains SAIR, LOCALIZAR, EXCLUIR, EDITAR
// or INCLUIR are enabled while browsing (not `editando`), all others while
// editing.
void HabilitarBotoesEdicao(bool editando, const QList<QWidget*>& controles);

// Clicks the search button of an edit: the QToolButton (exactly) of `form`
// named "SpeedButton" + the edit's name from its 5th character (MaEdCliente
// goes with SpeedButtonCliente). The button's clicked() signal is emitted even
// when it is disabled, as a direct call of its handler would run.
void ClicarBotaoPesquisa(QWidget* form, QWidget* sender);

}  // namespace kv
