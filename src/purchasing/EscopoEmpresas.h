#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kv::purchasing {

// A condition keeping `coluna` to the companies the logged-in user may use,
// bound into `params` under names starting with `prefixo`. The companies the
// filter names (`escolhidas`, codes as typed: "1" is "0001") narrow it: each
// one outside his companies is left out, and a filter naming none of his
// lists nothing ("1 = 0"). With none named he sees all of his, and a user of
// every company "1 = 1". Every purchasing list, report and search of orders,
// requisitions and quotations goes through it.
QString condicaoEmpresasPermitidas(const QString& coluna, const QStringList& escolhidas, QVariantMap& params,
                                   const QString& prefixo = QStringLiteral("UE"));

}  // namespace kv::purchasing
