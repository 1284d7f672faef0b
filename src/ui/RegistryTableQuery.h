#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace kv::ui {

class TKvQuery;

// A cached-update query over `tabela` for a registry form: `select` reads the
// rows, the insert writes `colunas`, the modify sets `colunas` and both
// modify and delete find the row by `chave`'s old value. A key the database
// assigns is left out of `colunas`.
TKvQuery* consultaDeCadastro(QObject* parent, const QString& select, const QString& tabela, const QStringList& colunas,
                             const QString& chave);

}  // namespace kv::ui
