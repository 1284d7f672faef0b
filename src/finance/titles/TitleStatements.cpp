/*
 * Runs the SQL of the title routines on the main connection and builds single-row inserts and
 * updates from maps of column values. The other statement helpers go through executarTitulos,
 * which looks up each :name marker in the map it is given. naTransacao lets a routine join the
 * caller's transaction or run in its own, and textoDoErro turns a caught failure into text for
 * display.
 */
#include "finance/titles/TitleStatements.h"

#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "db/UnitOfWork.h"

#include <QRegularExpression>
#include <QStringList>

namespace kv::finance::titles {

QSqlQuery executarTitulos(const QString& sql, const QVariantMap& valores)
{
    return db::executeStatement(db::connection(), sql, [&valores](const QString& nome) -> std::optional<QVariant> {
        // A marker mostly carries its value's own name (a row's inserts and
        // updates are written from the row's columns); another spelling of
        // the name is looked for among all of them.
        if (const auto exato = valores.constFind(nome); exato != valores.constEnd())
            return *exato;
        for (auto it = valores.constBegin(); it != valores.constEnd(); ++it)
            if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
                return it.value();
        // No value at all, as opposed to a null one: a name the map holds with a null variant has
        // been returned above and is bound as null.
        return std::nullopt;
    });
}

// A null first column and a result without rows look the same to the caller.
QVariant primeiroValor(const QString& sql, const QVariantMap& valores)
{
    QSqlQuery q = executarTitulos(sql, valores);
    return db::nextRow(q) ? q.value(0) : QVariant();
}

void inserirLinha(const QString& tabela, const QVariantMap& valores)
{
    QStringList colunas, marcas;
    // Names and markers are filled in the same pass, so the nth marker belongs to the nth column.
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it) {
        colunas << it.key();
        marcas << QLatin1Char(':') + it.key();
    }
    executarTitulos(QStringLiteral("insert into %1 (%2) values (%3)")
                        .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                    valores);
}

// The map must hold the key values too, since the where clause binds them from it, and at least
// one other column, or the set list would be empty. With key TI_REGISTRO and a map of TI_REGISTRO
// and TI_VLRTITULO, only TI_VLRTITULO is set.
void atualizarLinha(const QString& tabela, const QVariantMap& valores, const QStringList& chaves)
{
    QStringList atribuicoes, condicoes;
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it) {
        if (chaves.contains(it.key(), Qt::CaseInsensitive))
            continue;
        atribuicoes << it.key() + QStringLiteral(" = :") + it.key();
    }
    for (const QString& c : chaves)
        condicoes << c + QStringLiteral(" = :") + c;
    executarTitulos(QStringLiteral("update %1 set %2 where %3")
                        .arg(tabela, atribuicoes.join(QStringLiteral(", ")), condicoes.join(QStringLiteral(" and "))),
                    valores);
}

// The date travels as yyyy-MM-dd text, ten characters, which just fits the varchar(10). A
// USER_TRANSACTION variable ends with its transaction, so the next one starts without it.
void datarCancelamentos(const QDate& data)
{
    if (!data.isValid())
        return;
    // The context is set when the row is fetched.
    QSqlQuery q = executarTitulos(QStringLiteral("select rdb$set_context('USER_TRANSACTION', "
                                                 "'KV_DATA_CANCELAMENTO', cast(:D as varchar(10))) "
                                                 "from rdb$database"),
                                  {{QStringLiteral("D"), data.toString(Qt::ISODate)}});
    db::nextRow(q);
}

void naTransacao(const std::function<void()>& trabalho)
{
    if (db::Transaction::isActiveOn(QString::fromLatin1(db::kMainConnection))) {
        trabalho();
        return;
    }
    // An exception from the work skips the commit, and the unit of work ends uncommitted as it
    // leaves scope.
    db::UnitOfWork unidade;
    trabalho();
    unidade.commit();
}

QString textoDoErro(const std::exception& erro)
{
    QString texto;
    if (const auto* e = dynamic_cast<const db::DatabaseError*>(&erro))
        texto = e->message();
    else
        texto = QString::fromUtf8(erro.what());
    // A message raised by a procedure comes after the engine's
    // "exception N" and the exception's name; the procedure's place follows it.
    static const QRegularExpression levantada(
        QStringLiteral("E_KV_TITULO\\s*\\n?\\s*(.*?)(?:\\s*-?\\s*At procedure.*)?$"),
        QRegularExpression::DotMatchesEverythingOption);
    // "exception 9, E_KV_TITULO, Valor inválido. At procedure X", each part on its own line, gives
    // "Valor inválido."; text without E_KV_TITULO comes back whole, trimmed.
    const auto m = levantada.match(texto);
    if (m.hasMatch())
        return m.captured(1).trimmed();
    return texto.trimmed();
}

}  // namespace kv::finance::titles
