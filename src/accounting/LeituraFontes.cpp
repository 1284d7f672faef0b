#include "accounting/LeituraFontes.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "db/StatementShapes.h"

#include <QSqlQuery>

namespace kv::accounting {

QList<QSqlRecord> LinhasConsulta(const QString& sql, const QVariantMap& p)
{
    const QSqlDatabase banco = db::connection();
    QSqlQuery q = db::executeStatement(banco, sql, [&p](const QString& n) -> std::optional<QVariant> {
        if (!p.contains(n))
            return std::nullopt;
        return p.value(n);
    });
    QSqlRecord linha = db::StatementShapes::columns(q, banco.connectionName(), sql);
    const int colunas = linha.count();
    QList<QSqlRecord> out;
    while (db::nextRow(q)) {
        for (int i = 0; i < colunas; ++i)
            linha.setValue(i, q.value(i));
        out << linha;
    }
    return out;
}

}  // namespace kv::accounting
