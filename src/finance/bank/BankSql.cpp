#include "finance/bank/BankSql.h"

#include "db/ServerFailureError.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"

namespace kv::finance::bank {

QSqlQuery executarNaUnidade(db::UnitOfWork& work, const QString& sql, const QVariantMap& valores)
{
    return db::executeStatement(work.database(), sql,
                                [&valores](const QString& nome) -> std::optional<QVariant> {
                                    const auto it = valores.constFind(nome.toUpper());
                                    if (it == valores.constEnd())
                                        return std::nullopt;
                                    return *it;
                                });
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
