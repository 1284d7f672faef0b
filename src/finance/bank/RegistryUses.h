#pragma once

#include <QString>

namespace kv::finance::bank {

// How many rows of the other tables use a registry row (a title type, an
// expense code, a bank account), as the database's integrity procedure
// counts them. Throws db::DatabaseError when the count fails, which the
// delete must not take for "unused".
class RegistryUses {
public:
    static int contar(const QString& tabela, int registro);
};

}  // namespace kv::finance::bank
