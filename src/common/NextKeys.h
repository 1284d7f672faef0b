#pragma once

#include "db/Connection.h"

#include <QSqlDatabase>
#include <QString>

namespace kv {

// Next numeric keys: the highest stored value plus one (1 when there is none
// or it is not a number). Nothing reserves the key: two workstations asking at
// once get the same value and the insert meets the clash. They serve registry
// codes; documents draw their numbers from DocumentSequence.
//
// Table and column names come from the program's own code. The company, kind
// and client go into the statement as bound values. A statement the server
// rejects throws std::runtime_error with its message to the caller.
int ProximoCodigo(const QString& tabela, const QString& campo, QSqlDatabase db = db::connection());
int ProximoCodigoEmpresa(const QString& tabela, const QString& campo, const QString& empresa,
                         QSqlDatabase db = db::connection());
int ProximoCodigoEmpresaTipo(const QString& tabela, const QString& campo, const QString& empresa,
                             const QString& tipo, QSqlDatabase db = db::connection());
int ProximoCodigoCadastro(const QString& tabela, const QString& campo, int cliente,
                          QSqlDatabase db = db::connection());

// The latest date of a column as dd/mm/yyyy; an empty table and a value that
// is not a date give the empty text.
QString UltimaData(const QString& tabela, const QString& campo, QSqlDatabase db = db::connection());

}  // namespace kv
