#pragma once

#include <QString>

namespace kv {

namespace db {
class DataSet;
}

// Whether a bank with that code exists (BANCOS.BC_CODIGO). The finder runs
// on `query` when given (the lookup module's bank list), else on its own.
bool ExisteBanco(const QString& codigo, db::DataSet* query = nullptr);
// Whether a title type with that code exists in any company (TIPOS.TP_CODIGO).
bool ExisteTipo(const QString& codigo, db::DataSet* query = nullptr);

}  // namespace kv
