#pragma once

#include <QString>

class QLineEdit;

namespace kv::ui {

// "Campo <rotulo>: o código tem no máximo <largura> caracteres." for a code
// typed (spaces around it aside) longer than the column it is looked up in;
// empty when it fits.
QString codigoLongoDemais(const QString& rotulo, const QString& digitado, int largura);

// Refuses a code longer than its column before anything looks it up: the
// warning above under `caption`, the edit emptied and focused. True when it
// refused.
bool recusarCodigoLongo(QLineEdit* edit, const QString& rotulo, int largura, const QString& caption);

}  // namespace kv::ui
