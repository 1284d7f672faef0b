/*
 * Builds one update from the given columns and runs it in a single unit of work. Names are checked
 * before they enter the SQL text, while values travel only as bound parameters. Leaving without
 * the commit discards the write.
 */
#include "nfe/NfeStatusWrite.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"

#include <QLoggingCategory>
#include <QSet>

#include <stdexcept>

namespace kv::nfe {

namespace {
Q_LOGGING_CATEGORY(lcNfe, "kv.nfe")

const QSet<QString>& colunasPermitidas()
{
    // Column names cannot be bound, so this list alone decides what may reach the statement; the
    // match is exact, in upper case.
    static const QSet<QString> c{"NFE_ID",       "NFE_STATUS",        "NFE_XMLASSINADO",    "NFE_TIPO_EMISSAO",
                                 "NFE_RECIBO",   "NFE_LOTE",          "NFE_NOMEARQENVIO",   "NFE_XMLLOG",
                                 "NFE_PROTOCOLO", "NFE_USUARIOENVIOXML", "NFE_DATAENVIOXML", "NFE_MENSAGEM"};
    return c;
}
}  // namespace

void gravarColunasNfe(int registro, const QVariantMap& colunas)
{
    // Without columns the set clause would be empty and the SQL invalid.
    if (colunas.isEmpty())
        return;
    QStringList sets;
    for (auto it = colunas.begin(); it != colunas.end(); ++it) {
        if (!colunasPermitidas().contains(it.key()))
            throw std::invalid_argument("not an NF-e column: " + it.key().toStdString());
        // Two columns give "NFE_RECIBO = :NFE_RECIBO, NFE_STATUS = :NFE_STATUS".
        sets << it.key() + QStringLiteral(" = :") + it.key();
    }
    const QString sql =
        QStringLiteral("update NOTASAIDA set %1 where NF_REGISTRO = :NF_REGISTRO").arg(sets.join(QStringLiteral(", ")));
    try {
        db::UnitOfWork work(QString::fromLatin1(db::kSecondConnection));
        db::executeStatement(work.database(), sql, [&](const QString& nome) -> std::optional<QVariant> {
            if (nome.compare(QLatin1String("NF_REGISTRO"), Qt::CaseInsensitive) == 0)
                return QVariant(registro);
            const auto it = colunas.constFind(nome.toUpper());
            // A parameter with no value is reported as unknown, not bound as null.
            if (it == colunas.constEnd())
                return std::nullopt;
            return it.value();
        });
        work.commit();
    } catch (const std::exception& e) {
        qCWarning(lcNfe, "NF-e columns of invoice %d not written: %s", registro, e.what());
        throw;
    }
}

}  // namespace kv::nfe
