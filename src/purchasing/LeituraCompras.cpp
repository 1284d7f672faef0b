/*
 * Runs the SQL of the purchasing code and turns result rows into maps and plain values. Statements
 * go through db::executeStatement, which asks a lookup for the value of a :name; parametros builds
 * that lookup from a map, InsercaoDeLinhas from column positions. Reads use the connection they
 * are given, while writes use the database of a UnitOfWork whose commit is left to the caller. The
 * converters at the end turn null or blank columns into 0 or empty text.
 */
#include "purchasing/LeituraCompras.h"

#include "db/Connection.h"
#include "db/ServerFailureError.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"

#include <QSqlRecord>
#include <QStringList>

namespace kv::purchasing {

namespace {

// The lambda holds its own copy of the map, so it does not depend on the caller's map staying
// alive.
db::ParameterLookup parametros(const QVariantMap& params)
{
    return [params](const QString& name) -> std::optional<QVariant> {
        // The names are matched without regard to case, the first in the
        // map's order winning; of the spellings of one name the upper-case
        // one sorts first, so it is looked up directly before the walk.
        if (const auto exato = params.constFind(name.toUpper()); exato != params.constEnd())
            return *exato;
        for (auto it = params.constBegin(); it != params.constEnd(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return *it;
        return std::nullopt;
    };
}

}  // namespace

QSqlDatabase conexaoLeitura()
{
    // The name is checked before the connection is asked for; one that is registered but closed
    // also falls back to the main connection.
    if (QSqlDatabase::contains(QString::fromLatin1(db::kSecondConnection))) {
        QSqlDatabase second = db::connection(QString::fromLatin1(db::kSecondConnection));
        if (second.isOpen())
            return second;
    }
    return db::connection();
}

QList<QVariantMap> lerLinhas(const QSqlDatabase& db, const QString& sql, const QVariantMap& params)
{
    QSqlQuery q = db::executeStatement(db, sql, parametros(params));
    QList<QVariantMap> linhas;
    // A statement known to return a singleton row is not fetched again after its first row.
    const bool umaSo = db::returnsSingletonRow(q, sql);
    // The column names once: the driver describes the statement again at
    // every record() it is asked for.
    QStringList nomes;
    while (kv::db::nextRow(q)) {
        if (nomes.isEmpty()) {
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                nomes << r.fieldName(i).toUpper();
        }
        QVariantMap linha;
        // Two columns of the same name share one map key, and the later one wins, so joins need
        // aliases for equal names.
        for (int i = 0; i < nomes.size(); ++i)
            linha.insert(nomes[i], q.value(i));
        linhas << linha;
        if (umaSo)
            break;
    }
    return linhas;
}

QVariantMap lerLinha(const QSqlDatabase& db, const QString& sql, const QVariantMap& params)
{
    // All rows are read before the first is kept, so a query that may match many should limit
    // itself with "first 1".
    const QList<QVariantMap> linhas = lerLinhas(db, sql, params);
    return linhas.isEmpty() ? QVariantMap() : linhas.first();
}

QVariant lerValor(const QSqlDatabase& db, const QString& sql, const QVariantMap& params)
{
    QSqlQuery q = db::executeStatement(db, sql, parametros(params));
    if (!kv::db::nextRow(q))
        return {};
    return q.value(0);
}

void escrever(db::UnitOfWork& work, const QString& sql, const QVariantMap& params)
{
    db::executeStatement(work.database(), sql, parametros(params));
}

QVariant lerNaUnidade(db::UnitOfWork& work, const QString& sql, const QVariantMap& params)
{
    return lerValor(work.database(), sql, params);
}

void inserirLinha(db::UnitOfWork& work, const QString& tabela, const QVariantMap& colunas)
{
    // Names and markers come from one key list, so they stay paired: {A, B} gives "(A, B) values
    // (:A, :B)".
    const QStringList nomes = colunas.keys();
    QStringList marcas;
    for (const QString& n : nomes)
        marcas << QLatin1Char(':') + n;
    escrever(work,
             QStringLiteral("insert into %1 (%2) values (%3)").arg(tabela, nomes.join(u", "), marcas.join(u", ")),
             colunas);
}

InsercaoDeLinhas::InsercaoDeLinhas(const QString& tabela, const QStringList& colunas)
{
    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        marcas << QLatin1Char(':') + colunas[i];
        posicoes_.insert(colunas[i], i);
    }
    sql_ = QStringLiteral("insert into %1 (%2) values (%3)").arg(tabela, colunas.join(u", "), marcas.join(u", "));
}

void InsercaoDeLinhas::inserir(db::UnitOfWork& work, const QVariantList& valores) const
{
    db::executeStatement(work.database(), sql_, [&](const QString& nome) -> std::optional<QVariant> {
        // Unlike parametros, this match is case-sensitive, and a row with fewer values than
        // columns leaves the last names without a value.
        const auto it = posicoes_.constFind(nome);
        if (it == posicoes_.constEnd() || *it >= valores.size())
            return std::nullopt;
        return valores[*it];
    });
}

void atualizarLinha(db::UnitOfWork& work, const QString& tabela, const QString& chave, const QVariantMap& colunas)
{
    QStringList pares;
    // The key is left out of the set list but must be in `colunas`, since the where clause binds
    // it, together with at least one other column.
    for (const QString& n : colunas.keys())
        if (n != chave)
            pares << n + QStringLiteral(" = :") + n;
    escrever(work, QStringLiteral("update %1 set %2 where %3 = :%3").arg(tabela, pares.join(u", "), chave), colunas);
}

// The function is run from the start on each try, so it must not keep changes in memory from a
// failed one; GravarOrdemClassica fits, as it alters its argument only after the commit.
void GravarRepetindoEmConflito(const std::function<void()>& gravarUmaVez)
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            gravarUmaVez();
            return;
        } catch (const db::ServerFailureError& e) {
            if (e.failure() != db::ServerFailure::Conflict || tentativa == 3)
                throw;
        }
    }
}

QString codigoQuatroDigitos(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.toInt(&ok);
    return ok && codigo.size() < 4 ? QString::number(n).rightJustified(4, QLatin1Char('0')) : codigo;
}

int inteiro(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return 0;
    bool ok = false;
    // The value is read through its text, so "12" gives 12, while "12.50" or a number too large
    // for int gives 0.
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

Decimal decimal(const QVariant& v)
{
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty())
        return Decimal();
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return Decimal::fromDouble(v.toDouble());
    return Decimal::fromString(v.toString());
}

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

QVariant chaveOuNulo(int registro)
{
    // The null carries the int type, so the parameter is still bound as an integer.
    return registro == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(registro);
}

}  // namespace kv::purchasing
