/*
 * Gathers the amounts that entries move on table rows and puts them on each row in one pass.
 * find() and current() turn a table row into an index into rows_, add() sums under that index and
 * a field, write() locates each moved row by its primary key and adds the sums to what it holds,
 * and written() clears them once the caller knows that its tables succeeded. Savepoints are
 * lengths of an undo log that is filled only while a savepoint is open. Without a primary key,
 * add() edits the table directly, so sums, undo log and write() play no part.
 */
#include "accounting/PendingBalances.h"

#include "platform/ParadoxTable.h"

#include <stdexcept>

namespace kv::accounting {

using paradox::ParadoxTable;

namespace {

// Ends each value in a joined key, so that the values "1", "23" and "12", "3" give different
// texts.
const QChar kSeparador(0x1f);

QVariantList comoVariantes(const QStringList& valores)
{
    QVariantList out;
    out.reserve(valores.size());
    for (const QString& v : valores)
        out << v;
    return out;
}

}  // namespace

PendingBalances::PendingBalances(ParadoxTable& table) : table_(table)
{
    // An empty keyFields_ is what switches find(), current() and add() to the keyless path.
    const QList<paradox::IndexDef> indices = table_.indexDefs();
    if (!indices.isEmpty() && indices.first().primary)
        keyFields_ = indices.first().fields;
}

int PendingBalances::search(const QStringList& fields)
{
    searches_.push_back(Search{fields, {}});
    return int(searches_.size()) - 1;
}

int PendingBalances::find(int search, const QStringList& values)
{
    Search& s = searches_[std::size_t(search)];
    QString chave;
    qsizetype tamanho = 0;
    for (const QString& v : values)
        tamanho += v.size() + 1;
    chave.reserve(tamanho);
    for (const QString& v : values) {
        chave += v.toCaseFolded();
        chave += kSeparador;
    }
    // Misses are remembered as -1 too, so a row appended later stays unseen until forgetFound() is
    // called. A remembered answer leaves the table's cursor where it was.
    if (const auto it = s.found.constFind(chave); it != s.found.constEnd())
        return it.value();
    int linha = -1;
    if (table_.locate(s.fields, comoVariantes(values), true)) {
        if (keyFields_.isEmpty()) {
            // Found again by the same search at every move.
            linha = int(rows_.size());
            rows_.push_back(Row{{}, {}, values, search});
        } else {
            linha = rowOfCurrent();
        }
    }
    s.found.insert(chave, linha);
    return linha;
}

// Names a row by its primary key, so that searches on different fields that reach the same record
// share one index and one set of sums. The key is read from positions 0 upwards, as a Paradox
// primary key is made of the table's leading fields.
int PendingBalances::rowOfCurrent()
{
    QVariantList key;
    QString chave;
    key.reserve(keyFields_.size());
    for (int i = 0; i < keyFields_.size(); ++i) {
        key << table_.valueAt(i);
        chave += key.last().toString() + kSeparador;
    }
    const auto it = rowByKey_.constFind(chave);
    if (it != rowByKey_.constEnd())
        return it.value();
    const int linha = int(rows_.size());
    rows_.push_back(Row{key, {}, {}, -1});
    rowByKey_.insert(chave, linha);
    return linha;
}

int PendingBalances::current()
{
    if (!keyFields_.isEmpty())
        return rowOfCurrent();
    // Moved where the cursor stands at each move.
    rows_.push_back(Row{{}, {}, {}, -1});
    return int(rows_.size()) - 1;
}

QString PendingBalances::keyText(int row, const QString& field) const
{
    const Row& r = rows_[std::size_t(row)];
    for (int i = 0; i < keyFields_.size(); ++i)
        if (keyFields_[i].compare(field, Qt::CaseInsensitive) == 0)
            return r.key.value(i).toString();
    // A keyless table's row, or a field outside the key: the table says.
    if (r.search >= 0)
        table_.locate(searches_[std::size_t(r.search)].fields, comoVariantes(r.lookup), true);
    return table_.text(field);
}

void PendingBalances::addToTable(Row& r, int field, const Decimal& v)
{
    // A row taken by current() has search -1 and skips the locate.
    if (r.search >= 0 &&
        !table_.locate(searches_[std::size_t(r.search)].fields, comoVariantes(r.lookup), true))
        throw std::runtime_error("balance row not found again: " + r.lookup.join(' ').toStdString());
    table_.edit();
    table_.setValueAt(field, (Decimal::fromDouble(table_.valueAt(field).toDouble()) + v).toDouble());
    table_.post();
}

int PendingBalances::fieldOf(const QString& column)
{
    // Every move names one of a few month columns, by the same texts each
    // time: a text kept here is the one it names (held, it cannot change).
    for (const auto& [texto, campo] : columns_)
        if (texto.constData() == column.constData() && texto.size() == column.size())
            return campo;
    const int field = table_.fieldIndex(column);
    // A text built anew at each call has another buffer and never matches above, so the limit
    // keeps such texts from growing the list without end.
    if (field >= 0 && columns_.size() < 64)
        columns_.push_back({column, field});
    return field;
}

int PendingBalances::column(const QString& name)
{
    const int field = fieldOf(name);
    if (field < 0)
        throw paradox::ParadoxError("Field '" + name + "' not found.");
    return field;
}

void PendingBalances::add(int row, const QString& column, const Decimal& v)
{
    add(row, this->column(column), v);
}

void PendingBalances::add(int row, int field, const Decimal& v)
{
    Row& r = rows_[std::size_t(row)];
    if (keyFields_.isEmpty()) {
        addToTable(r, field, v);
        return;
    }
    int entrada = -1;
    for (int i = 0; i < r.sums.size() && entrada < 0; ++i)
        if (r.sums[i].first == field)
            entrada = i;
    const bool nova = entrada < 0;
    if (nova) {
        entrada = int(r.sums.size());
        r.sums.append({field, Decimal()});
    }
    // The sum before the move is logged only while a savepoint is open; rollbackTo() puts it back,
    // or removes the entry if this move created it.
    if (!marks_.empty())
        undo_.push_back(Undo{row, entrada, r.sums[entrada].second, nova});
    r.sums[entrada].second += v;
}

void PendingBalances::forgetFound()
{
    // Only the remembered searches go. rows_, rowByKey_ and the sums stay, so a keyed row found
    // again gets its old index and its pending sums are kept.
    ++geracao_;
    for (Search& s : searches_)
        s.found.clear();
}

int PendingBalances::savepoint()
{
    marks_.push_back(undo_.size());
    return int(marks_.size()) - 1;
}

void PendingBalances::rollbackTo(int savepoint)
{
    const std::size_t ate = marks_.at(std::size_t(savepoint));
    // Newest first: a sum added anew is the last of its row's.
    while (undo_.size() > ate) {
        const Undo& u = undo_.back();
        Row& r = rows_[std::size_t(u.row)];
        if (u.added)
            r.sums.removeLast();
        else
            r.sums[u.entry].second = u.before;
        undo_.pop_back();
    }
    // The savepoint itself survives, so a caller that is done with it must still release() it.
    marks_.resize(std::size_t(savepoint) + 1);
}

void PendingBalances::release(int savepoint)
{
    marks_.resize(std::size_t(savepoint));
    // While an outer savepoint is open the log must stay, since rolling back to that one also
    // takes back what was added under the released one.
    if (marks_.empty())
        undo_.clear();
}

void PendingBalances::write()
{
    for (Row& r : rows_) {
        // Rows of a keyless table never hold sums, so the locate by key below is reached only with
        // a real key.
        if (r.sums.isEmpty())
            continue;
        if (!table_.locate(keyFields_, r.key, false)) {
            QStringList chave;
            for (const QVariant& v : std::as_const(r.key))
                chave << v.toString();
            throw std::runtime_error("balance row not found again: " + chave.join(' ').toStdString());
        }
        table_.edit();
        for (const auto& [field, sum] : std::as_const(r.sums))
            table_.setValueAt(field,
                              (Decimal::fromDouble(table_.valueAt(field).toDouble()) + sum).toDouble());
        table_.post();
    }
}

void PendingBalances::written()
{
    // The rows and the remembered searches are kept, so indexes that callers hold stay good for
    // the next entries.
    for (Row& r : rows_)
        r.sums.clear();
    undo_.clear();
    marks_.clear();
}

}  // namespace kv::accounting
