/*
 * Compares the stored rows with the wanted ones and turns the differences into cached deletes,
 * edits and inserts on one audited query. Rows are matched by the text of their key columns, and
 * unchanged values are left untouched. The changes are applied in the caller's transaction, and
 * the query's cache is settled only after the commit.
 */
#include "ui/AuditedRowWrites.h"

#include "db/DataSet.h"
#include "db/Field.h"
#include "db/TableUpdates.h"
#include "db/UnitOfWork.h"
#include "platform/Decimal.h"
#include "ui/TKvQuery.h"

#include <QSet>

#include <functional>
#include <memory>

namespace kv::ui {

namespace {

// Joins the key values in the order of chaves. Stored and wanted rows both pass through here, so
// their keys compare as plain text such as "10|2".
QString chaveDe(const QStringList& chaves, const std::function<QString(const QString&)>& valor)
{
    QStringList partes;
    for (const QString& c : chaves)
        partes << valor(c);
    return partes.join(QLatin1Char('|'));
}

// Gives a wanted row's value as text for the key; a missing or null column gives an empty string.
// Decimal is not a built-in QVariant type and is converted by its own toString().
QString textOf(const QVariantMap& row, const QString& column)
{
    const QVariant v = row.value(column);
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>().toString();
    return v.toString();
}

}  // namespace

void gravarLinhasAuditadas(db::UnitOfWork& work, const QString& tabela, const QStringList& chaves,
                           const QString& filtro, const QVariantMap& params, const QList<QVariantMap>& linhas,
                           const AuditContext& audit, const QStringList& colunas)
{
    const QString lidas = colunas.isEmpty() ? QStringLiteral("*") : colunas.join(QStringLiteral(", "));
    // Shared ownership, because the afterCommit callback still needs the query after this function
    // has returned.
    auto q = std::make_shared<ui::TKvQuery>(QStringLiteral("select %1 from %2 where %3").arg(lidas, tabela, filtro));
    q->setConnectionName(work.connectionName());
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        q->setParam(it.key(), it.value());
    // The target table, keys and audit settings are in place before the query opens and before a
    // record changes.
    db::useTableUpdates(*q, tabela, chaves);
    q->setCachedUpdates(true);
    q->Log = true;
    q->User = audit.usuario;
    q->Empresa = audit.empresa;
    q->MaxLog = audit.maxLog;
    q->PrimaryKeys = chaves;
    q->Codigo = audit.codigo;
    q->Tipo = audit.tipo;
    q->open();

    QSet<QString> novas;
    for (const QVariantMap& r : linhas)
        novas.insert(chaveDe(chaves, [&](const QString& c) { return textOf(r, c); }));
    // Goes from the last record to the first, because a deletion moves the later records down:
    // deleting record 3 of 5 leaves 2 and 1, still to be visited, where they were.
    for (int i = q->recordCount(); i >= 1; --i) {
        q->setRecNo(i);
        if (!novas.contains(chaveDe(chaves, [&](const QString& c) { return q->field(c).asString(); })))
            q->deleteRecord();
    }
    // Leftover rows are already deleted, so a wanted row either finds its stored record here or is
    // appended.
    for (const QVariantMap& r : linhas) {
        bool achou = false;
        for (int i = 1; i <= q->recordCount() && !achou; ++i) {
            q->setRecNo(i);
            achou = chaveDe(chaves, [&](const QString& c) { return q->field(c).asString(); }) ==
                    chaveDe(chaves, [&](const QString& c) { return textOf(r, c); });
        }
        if (achou)
            q->edit();
        else
            q->append();
        for (auto it = r.constBegin(); it != r.constEnd(); ++it) {
            // Values for columns that the query did not read are ignored, which is what limits the
            // write when colunas is given.
            if (!q->hasField(it.key()))
                continue;
            const db::Field f = q->field(it.key());
            // A value equal to the stored one is left as read, so the log
            // records only what changed.
            const bool nulo = !it.value().isValid() || it.value().isNull();
            if (achou && nulo && f.isNull())
                continue;
            // Amounts are compared as Decimals and other values as text. A null for a column that
            // holds a value passes both tests and is written.
            if (it.value().metaType() == QMetaType::fromType<Decimal>()) {
                const Decimal d = it.value().value<Decimal>();
                if (achou && !f.isNull() && f.asDecimal() == d)
                    continue;
                f.setValue(d);
            } else {
                if (achou && !nulo && !f.isNull() && db::Field::toText(it.value()) == f.asString())
                    continue;
                f.setValue(it.value());
            }
        }
        q->post();
    }
    // The statements run inside the caller's transaction. The cached changes are marked as done
    // only after the commit, so a rollback does not leave the query believing they were stored.
    q->applyUpdates(work.transaction());
    work.afterCommit([q] { q->commitUpdates(); });
}

}  // namespace kv::ui
