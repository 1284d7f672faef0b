#pragma once

#include <QLineEdit>
#include <QPair>
#include <QString>

#include <optional>

namespace kv::finance::reports {

// The revenue-code edit of the revenue analyses: group "." item, "999.999".
QLineEdit* editCodigoReceita(QWidget* pai);
// Nothing typed (the mask's point and blanks alone).
bool codigoReceitaEmBranco(const QLineEdit* e);
// Both parts, when both are numbers.
std::optional<QPair<int, int>> partesCodigoReceita(const QLineEdit* e);
// Leaving the edit: each part rewritten to three digits. A part left blank
// while the other is typed: a message naming the field, the focus kept, and
// false.
bool normalizarCodigoReceita(QLineEdit* e);
// Puts a code a search gave ("001002", "001.002", a group's "001") into the edit.
void mostrarCodigoReceita(QLineEdit* e, const QString& codigo);

}  // namespace kv::finance::reports
