#pragma once

#include <QString>
#include <QVariantMap>

namespace kv::users {

// Keeps a list to the logged-in user's companies, on the column `coluna`
// (bound values named `prefixo` + 0, 1, ...): a typed company (already in its
// stored form) that is one of his lists that company; one outside them
// lists nothing; nothing typed lists his companies. A user of every company
// is limited only by what he typed. Empty when there is nothing to add.
QString companyScopeCondition(const QString& coluna, const QString& digitada, QVariantMap& valores,
                              const QString& prefixo = QStringLiteral("USEMP"));

}  // namespace kv::users
