/*
 * Runs SQL on the main connection with named parameters supplied by lookup functions. Each lookup
 * returns nullopt for an unknown name, which is different from returning a null QVariant for a
 * name whose value is null. gravarLinha builds its insert or update text and runs it through
 * executarComValores, while the other functions take finished SQL and differ in how they match
 * names.
 */
#include "registries/BoundStatement.h"

#include "db/Connection.h"
#include "db/Statement.h"

#include <QStringList>

namespace kv::registries {

QSqlQuery executarComValores(const QString& sql, const QVariantMap& valores)
{
    return db::executeStatement(db::connection(), sql,
                                [&valores](const QString& nome) -> std::optional<QVariant> {
                                    // The match is case-sensitive: a parameter :Cod does not find
                                    // the key "COD".
                                    const auto it = valores.constFind(nome);
                                    if (it == valores.constEnd())
                                        return std::nullopt;
                                    return it.value();
                                });
}

void gravarLinha(const QString& tabela, const QVariantMap& valores, const QString& chave)
{
    QStringList colunas, marcadores, atribuicoes;
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it) {
        // The key column stays out of the set list but its value is still bound for the where
        // clause. With the keys NOME and ID and `chave` "ID", the text is "update T set NOME =
        // :NOME where ID = :ID". `chave` must be spelled exactly as in the map.
        if (it.key() == chave)
            continue;
        colunas << it.key();
        marcadores << QLatin1Char(':') + it.key();
        atribuicoes << it.key() + QStringLiteral(" = :") + it.key();
    }
    if (chave.isEmpty())
        executarComValores(
            QStringLiteral("insert into %1 (%2) values (%3)")
                .arg(tabela, colunas.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", "))),
            valores);
    else
        executarComValores(QStringLiteral("update %1 set %2 where %3 = :%3")
                               .arg(tabela, atribuicoes.join(QStringLiteral(", ")), chave),
                           valores);
}

db::ParameterLookup valoresMaiusculos(const QVariantMap& valores)
{
    // The map is captured by value because the returned lookup outlives this call.
    return [valores](const QString& nome) -> std::optional<QVariant> {
        const auto it = valores.constFind(nome.toUpper());
        if (it == valores.constEnd())
            return std::nullopt;
        return *it;
    };
}

QSqlQuery executarMaiusculos(const QString& sql, const QVariantMap& valores)
{
    return db::executeStatement(db::connection(), sql, valoresMaiusculos(valores));
}

QSqlQuery consultarComParametro(const QString& sql, const QString& parametro, const QVariant& valor)
{
    return db::executeStatement(db::connection(), sql, [&](const QString& nome) -> std::optional<QVariant> {
        // With the default empty `parametro` no name matches, which suits a statement without
        // parameters.
        if (nome.compare(parametro, Qt::CaseInsensitive) == 0)
            return valor;
        return std::nullopt;
    });
}

}  // namespace kv::registries
