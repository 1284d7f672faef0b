/*
 * Both functions build one db::DataSet statement, bind its values by name and execute it, but
 * ExecutarSql turns a failure into false while AtualizarValorCampo shows database errors itself
 * and returns as if it had succeeded.
 */
#include "common/LookupStatements.h"

#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"

namespace kv {

bool ExecutarSql(SqlDoPrograma sql, const QVariantMap& params)
{
    try {
        db::DataSet statement(sql.text());
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            statement.setParam(it.key(), it.value());
        statement.execSql();
        return true;
    } catch (...) {
        return false;
    }
}

void AtualizarValorCampo(const QString& tabela, const QString& campo, const QString& campoFiltro,
                         const QString& valorFiltro, const QString& valorAtual, const QString& valorNovo)
{
    try {
        // Names cannot be bound, so they are placed in the text. With "T", "C" and "F" it reads
        // "update T set C = :Novo where C = :Atual and F = :Filtro".
        db::DataSet statement(QStringLiteral("update %1 set %2 = :Novo where %2 = :Atual and %3 = :Filtro")
                                  .arg(tabela, campo, campoFiltro));
        statement.setParam(QStringLiteral("Novo"), valorNovo);
        statement.setParam(QStringLiteral("Atual"), valorAtual);
        statement.setParam(QStringLiteral("Filtro"), valorFiltro);
        statement.execSql();
    } catch (const db::DatabaseError& e) {
        MessageService::information(QStringLiteral("KvGate"),
                                    QStringLiteral("Erro ao gravar: ") + e.message());
    }
}

}  // namespace kv
