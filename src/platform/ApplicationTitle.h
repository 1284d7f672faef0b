#pragma once

#include <QString>

namespace kv {

// The program's title, as its body sets it at start ("Gerenciador de Usuários"
// in the user manager). Until one is set, the Qt application name.
QString applicationTitle();
void setApplicationTitle(const QString& title);

}  // namespace kv
