#pragma once

#include <QString>
#include <QStringList>

namespace kv::tools {

// The order a clerk meets a window's fields in, by the components' names, as
// each window lays them out: its tab order must follow it (`--sweep enter`
// checks it). Empty for a window not listed.
QStringList ordemDosCampos(const QString& classe);

// Every window listed.
QStringList janelasComOrdemDosCampos();

}  // namespace kv::tools
