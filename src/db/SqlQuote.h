#pragma once

#include <QString>

namespace kv::db {

// 'text' with inner quotes doubled, for the rare value that must be inlined in
// SQL. Values typed by users go in as bound parameters instead.
QString quoteLiteral(const QString& text);

}  // namespace kv::db
