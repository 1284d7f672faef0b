/*
 * Runs a statement and returns its first value or first row, taking the answer from memory while a
 * RepeatedReads span is open on the thread. Both readers pass through lembrado, which asks the
 * innermost span and runs the query only when that span has no answer. Spans form a chain through
 * previous_, with its head in a thread-local pointer.
 */
#include "common/FirstValue.h"

#include "db/DataSet.h"

namespace kv {

namespace {

thread_local RepeatedReads* aberto = nullptr;

// The statement and its values, told apart by type too (1 and '1' may
// answer differently).
QString chave(char forma, const QString& sql, const QVariantMap& params)
{
    // The form letter keeps the value 'v' and the row 'r' of one statement apart. QVariantMap
    // iterates in key order, so the order in which the parameters were inserted does not matter.
    QString k = QLatin1Char(forma) + sql;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        k += QLatin1Char('\x1f') + it.key() + QLatin1Char('=') + QString::number(it.value().typeId()) +
             QLatin1Char(':') + it.value().toString();
    return k;
}

template <typename Ler> QVariant lembrado(char forma, const QString& sql, const QVariantMap& params, Ler ler)
{
    RepeatedReads* memoria = RepeatedReads::current();
    if (!memoria)
        return ler();
    const QString k = chave(forma, sql, params);
    // A remembered "no row" is an invalid QVariant inside a filled optional, so it counts as an
    // answer and the query is not run again.
    if (const auto v = memoria->find(k))
        return *v;
    // When the read throws, nothing is kept and the next call asks the database again.
    const QVariant v = ler();
    memoria->keep(k, v);
    return v;
}

void abrir(db::DataSet& query, const QVariantMap& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.setParam(it.key(), it.value());
    query.open();
}

}  // namespace

QVariant firstValue(const QString& sql, const QVariantMap& params)
{
    return lembrado('v', sql, params, [&] {
        db::DataSet query(sql);
        abrir(query, params);
        return query.isEmpty() ? QVariant() : query.field(0).value();
    });
}

QVariantMap firstRow(const QString& sql, const QVariantMap& params)
{
    return lembrado('r', sql, params,
                    [&] {
                        db::DataSet query(sql);
                        abrir(query, params);
                        // Columns that share a name share one entry, and the last one wins.
                        QVariantMap linha;
                        if (!query.isEmpty())
                            for (int i = 0; i < query.fieldCount(); ++i)
                                linha.insert(query.field(i).name(), query.field(i).value());
                        return QVariant(linha);
                    })
        .toMap();
}

RepeatedReads::RepeatedReads() : previous_(aberto)
{
    aberto = this;
}

RepeatedReads::~RepeatedReads()
{
    end();
}

void RepeatedReads::end()
{
    // The destructor calls end() too, so a span already closed by hand must not touch the chain
    // again.
    if (!open_)
        return;
    open_ = false;
    answers_.clear();
    // Spans end in the reverse order they began; one ended early (end()
    // before an inner one closed) is skipped when the inner one closes.
    if (aberto == this) {
        // If outer A ends before inner B, the head stays at B; when B ends, A is found closed and
        // is passed over. The links are plain pointers, so an outer object has to outlive the
        // inner ones.
        aberto = previous_;
        while (aberto && !aberto->open_)
            aberto = aberto->previous_;
    }
}

RepeatedReads* RepeatedReads::current()
{
    return aberto;
}

std::optional<QVariant> RepeatedReads::find(const QString& key) const
{
    const auto it = answers_.constFind(key);
    if (it == answers_.cend())
        return std::nullopt;
    return *it;
}

void RepeatedReads::keep(const QString& key, const QVariant& value)
{
    answers_.insert(key, value);
}

void RepeatedReads::keepValue(const QString& sql, const QVariantMap& params, const QVariant& value)
{
    keep(chave('v', sql, params), value);
}

void RepeatedReads::keepRow(const QString& sql, const QVariantMap& params, const QVariantMap& row)
{
    keep(chave('r', sql, params), QVariant(row));
}

}  // namespace kv
