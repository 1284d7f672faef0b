/*
 * Builds a cached-update query whose insert, update and delete statements are put together from a
 * table name, a column list and one key column.
 */
#include "ui/RegistryTableQuery.h"

#include "ui/TKvQuery.h"

namespace kv::ui {

TKvQuery* consultaDeCadastro(QObject* parent, const QString& select, const QString& tabela, const QStringList& colunas,
                             const QString& chave)
{
    auto* q = new TKvQuery(parent);
    q->PrimaryKeys = QStringList{chave};
    q->setSql(select);
    q->setCachedUpdates(true);
    QStringList valores, atribuicoes;
    for (const QString& c : colunas) {
        valores << QLatin1Char(':') + c;
        atribuicoes << QStringLiteral("%1 = :%1").arg(c);
    }
    q->setInsertSql(QStringLiteral("insert into %1 (%2) values (%3)")
                        .arg(tabela, colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    // With table T, columns ID and NOME and key ID: "update T set ID = :ID, NOME = :NOME where ID
    // = :OLD_ID", so a row whose key was edited is still found.
    q->setModifySql(
        QStringLiteral("update %1 set %2 where %3 = :OLD_%3").arg(tabela, atribuicoes.join(QStringLiteral(", ")), chave));
    q->setDeleteSql(QStringLiteral("delete from %1 where %2 = :OLD_%2").arg(tabela, chave));
    return q;
}

}  // namespace kv::ui
