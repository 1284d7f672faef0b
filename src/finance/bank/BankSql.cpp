#include "finance/bank/BankSql.h"

#include "db/Connection.h"
#include "db/ServerFailureError.h"
#include "db/Statement.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "users/CompanyScope.h"
#include "users/LoggedUser.h"

namespace kv::finance::bank {

namespace {

QSqlQuery executarEm(const QSqlDatabase& db, const QString& sql, const QVariantMap& valores)
{
    return db::executeStatement(db, sql, [&valores](const QString& nome) -> std::optional<QVariant> {
        const auto it = valores.constFind(nome.toUpper());
        if (it == valores.constEnd())
            return std::nullopt;
        return *it;
    });
}

}  // namespace

Decimal decimalLido(const QVariant& valor, int escala)
{
    return valor.isNull() ? Decimal() : Decimal::fromString(valor.toString()).rounded(escala);
}

Decimal valorDeTitulo(const QVariant& valor)
{
    return valor.isNull() ? Decimal() : Decimal::fromDouble(valor.toDouble()).rounded(2);
}

int proximaChave(const QString& procedimento, const QString& conexao)
{
    db::StoredProcedure sp(procedimento, conexao);
    sp.execute();
    return int(sp.output(QStringLiteral("REGISTRO")).asInteger());
}

QSqlQuery executarNaUnidade(db::UnitOfWork& work, const QString& sql, const QVariantMap& valores)
{
    return executarEm(work.database(), sql, valores);
}

QSqlQuery consultar(const QString& sql, const QVariantMap& valores)
{
    return executarEm(db::connection(), sql, valores);
}

QSqlQuery consultarEm(const QString& conexao, const QString& sql, const QVariantMap& valores)
{
    return executarEm(db::connection(conexao), sql, valores);
}

QSqlQuery consultarSegunda(const QString& sql, const QVariantMap& valores)
{
    return executarEm(db::connection(db::kSecondConnection), sql, valores);
}

QString condicaoEmpresasDoUsuario(const QString& coluna, QVariantMap& valores)
{
    return users::companyScopeCondition(coluna, QString(), valores, QStringLiteral("EMP"));
}

bool empresaDoUsuario(const QString& empresa)
{
    const users::LoggedUser::Empresas doUsuario = users::loggedUser().empresas();
    return doUsuario.todas || doUsuario.codigos.contains(empresa);
}

void lancarNaUnidade(const QString& conexao, const std::function<void(db::UnitOfWork&)>& lancamento)
{
    constexpr int tentativas = 3;
    for (int tentativa = 1;; ++tentativa) {
        db::UnitOfWork work(conexao);
        try {
            lancamento(work);
            work.commit();
            return;
        } catch (const db::ServerFailureError& e) {
            if (e.failure() != db::ServerFailure::Conflict || !work.isOwner() || tentativa == tentativas)
                throw;
            work.rollback();
        }
    }
}

}  // namespace kv::finance::bank
