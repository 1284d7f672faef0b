#include "finance/collection/NossoNumeroConta.h"

#include "db/DatabaseError.h"
#include "db/ServerFailureError.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"

#include <QThread>

namespace kv::finance_collection {

namespace {

QSqlQuery executar(const QSqlDatabase& db, const QString& sql, int ctRegistro, const QString& flag = {})
{
    return db::executeStatement(db, sql, [&](const QString& nome) -> std::optional<QVariant> {
        if (nome.compare(QLatin1String("Registro"), Qt::CaseInsensitive) == 0)
            return ctRegistro;
        if (nome.compare(QLatin1String("Flag"), Qt::CaseInsensitive) == 0)
            return flag;
        return std::nullopt;
    });
}

// Another station drawing from the same account at the same moment: the
// draw is simply tried again.
bool conflito(const db::DatabaseError& e)
{
    if (const auto* falha = dynamic_cast<const db::ServerFailureError*>(&e))
        return falha->failure() == db::ServerFailure::Conflict;
    return db::classifyServerText(QString::fromUtf8(e.what())) == db::ServerFailure::Conflict;
}

}  // namespace

SorteioNossoNumero NossoNumeroConta::Sortear(int ctRegistro, const QString& conexao)
{
    // Inside a caller's unit of work a failed draw has ended that unit: it
    // is the caller's action that fails, and the caller's to try again.
    const bool juntou = db::UnitOfWork::current() != nullptr;
    for (int tentativa = 0;; ++tentativa) {
        try {
            db::UnitOfWork work(conexao);
            QSqlQuery q =
                executar(work.database(),
                         QStringLiteral("update CONTAS set CT_NOSSONUMERO = coalesce(CT_NOSSONUMERO, 0) + 1\n"
                                        "where CT_REGISTRO = :Registro and coalesce(CT_LOCADO, 'N') <> 'S'\n"
                                        "returning CT_NOSSONUMERO"),
                         ctRegistro);
            SorteioNossoNumero s;
            if (kv::db::nextRow(q) && !q.value(0).isNull()) {
                s.resultado = SorteioNossoNumero::Resultado::Sorteado;
                s.numero = q.value(0).toLongLong();
            }
            q.finish();
            work.commit();
            if (s.resultado == SorteioNossoNumero::Resultado::Sorteado)
                return s;
            s.resultado = ContaTravada(ctRegistro, conexao) ? SorteioNossoNumero::Resultado::ContaTravada
                                                            : SorteioNossoNumero::Resultado::SemConta;
            return s;
        } catch (const db::DatabaseError& e) {
            if (juntou || !conflito(e) || tentativa >= 50)
                throw;
            QThread::msleep(5);
        }
    }
}

bool NossoNumeroConta::ContaTravada(int ctRegistro, const QString& conexao)
{
    QSqlQuery q =
        executar(db::connection(conexao),
                 QStringLiteral("select CT_LOCADO from CONTAS where CT_REGISTRO = :Registro"), ctRegistro);
    return kv::db::nextRow(q) && q.value(0).toString().trimmed() == QLatin1String("S");
}

void NossoNumeroConta::TravarConta(int ctRegistro, bool travar, const QString& conexao)
{
    db::UnitOfWork work(conexao);
    executar(work.database(),
             QStringLiteral("update CONTAS set CT_LOCADO = :Flag where CT_REGISTRO = :Registro"), ctRegistro,
             travar ? QStringLiteral("S") : QStringLiteral("N"));
    work.commit();
}

}  // namespace kv::finance_collection
