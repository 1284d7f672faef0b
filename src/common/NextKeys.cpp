#include "common/NextKeys.h"
#include "db/Statement.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <stdexcept>

namespace kv {

namespace {

// Through the layer's one path, so a company or type typed wider than its
// column compares as its value (no row, so the first code) and any other
// failure is an error. The statement's markers are :P0, :P1 ..., each the
// value at its number (written so by the callers: a next code is asked at
// every new record, and rewriting the text character by character cost a
// quarter of the whole lookup).
QVariant maximum(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    QSqlQuery q = db::executeStatement(db, sql, [&](const QString& name) -> std::optional<QVariant> {
        const int i = name.mid(1).toInt();
        if (!name.startsWith(QLatin1Char('P')) || i < 0 || i >= values.size())
            return std::nullopt;
        return values[i];
    });
    if (!db::nextRow(q))
        return {};
    return q.value(0);
}

int nextFrom(const QVariant& max)
{
    if (max.isNull())
        return 1;
    bool ok = false;
    const qlonglong n = max.toString().trimmed().toLongLong(&ok);
    if (!ok) {
        // NUMERIC columns come back as exact text such as "41.00".
        const double d = max.toString().toDouble(&ok);
        if (!ok)
            return 1;
        return static_cast<int>(d) + 1;
    }
    return static_cast<int>(n) + 1;
}

QString select(const QString& tabela, const QString& campo)
{
    return "SELECT Max(" + campo + ") FROM " + tabela;
}

}  // namespace

int ProximoCodigo(const QString& tabela, const QString& campo, QSqlDatabase db)
{
    return nextFrom(maximum(db, select(tabela, campo), {}));
}

int ProximoCodigoEmpresa(const QString& tabela, const QString& campo, const QString& empresa, QSqlDatabase db)
{
    return nextFrom(maximum(db, select(tabela, campo) + " Where CeCodEmp = :P0", {empresa}));
}

int ProximoCodigoEmpresaTipo(const QString& tabela, const QString& campo, const QString& empresa,
                             const QString& tipo, QSqlDatabase db)
{
    return nextFrom(
        maximum(db, select(tabela, campo) + " Where CeCodEmp = :P0 AND PR_TIPO = :P1", {empresa, tipo}));
}

int ProximoCodigoCadastro(const QString& tabela, const QString& campo, int cliente, QSqlDatabase db)
{
    return nextFrom(maximum(db, select(tabela, campo) + " Where CfCodigo = :P0", {cliente}));
}

QString UltimaData(const QString& tabela, const QString& campo, QSqlDatabase db)
{
    const QVariant max = maximum(db, select(tabela, campo), {});
    // An empty table has no latest date.
    if (max.isNull())
        return {};
    const QDateTime dt = max.toDateTime();
    if (dt.isValid())
        return dt.date().toString("dd/MM/yyyy");
    const QDate d = max.toDate();
    if (d.isValid())
        return d.toString("dd/MM/yyyy");
    return {};
}

}  // namespace kv
