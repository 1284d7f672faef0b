#pragma once

#include <QDate>
#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::users {

// The audit entries a user made (TABLOG rows with COD_USUARIO = the user),
// optionally of one table (T_REGISTRO, 0 for all) and between two dates (both
// needed; otherwise no date condition), in date order.
struct UserLogFilter {
    int usuario = 0;
    int tabela = 0;
    QDate dataInicial;
    QDate dataFinal;
};

// Closes the data set, sets its SQL and parameters for the filter and opens it.
void openUserLog(db::DataSet& entries, const UserLogFilter& filter);

// The changed fields of one entry: CAMPO, DESCRICAO (the field's caption, or
// its name when it has none), VALOR_ANTIGO, VALOR_NOVO.
void openUserLogFields(db::DataSet& fields, int tbRegistro, int tRegistro);

// "Inserção", "Alteração", "Remoção" for I, U, D; empty otherwise.
QString userLogOperation(const QString& operacao);

}  // namespace kv::users
