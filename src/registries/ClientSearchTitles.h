#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace kv::registries {

// The titles the client search shows over the columns of CLIENTES and of the
// client query's computed columns (field name, title), in table order.
QList<std::pair<QString, QString>> clientSearchTitles();

}  // namespace kv::registries
