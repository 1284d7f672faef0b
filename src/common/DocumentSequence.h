#pragma once

#include <QString>

#include <optional>

namespace kv::db {
class UnitOfWork;
}

namespace kv {

// Where the documents of a kind keep their numbers, so that a series used
// for the first time goes on from the highest number already stored.
// Names come from the program's code (plain identifiers), never from users.
struct DocumentNumberSource {
    QString table;          // e.g. NOTASAIDA
    QString numberColumn;   // e.g. NF_NUMERO
    QString companyColumn;  // empty: the table is not kept per company
    QString seriesColumn;   // empty: the table has no series
};

// The next number of a document per company, series and kind, drawn inside
// the caller's unit of work: the number is recorded as taken in the same
// transaction that writes the document, so it is given back when the unit
// rolls back, and a second workstation drawing from the series at the same
// time waits until the first one's unit ends, then takes the next number.
//
//     db::UnitOfWork work;
//     const qint64 numero = invoices.next(work, empresa, serie);
//     ... insert the invoice with numero ...
//     work.commit();
//
// Numbers start at 1, or after the highest number the source table holds for
// the company and series when the series has never been drawn from.
// Throws db::DatabaseError when the server refuses.
class DocumentSequence {
public:
    explicit DocumentSequence(QString kind, std::optional<DocumentNumberSource> source = std::nullopt);

    qint64 next(db::UnitOfWork& work, const QString& empresa, const QString& serie = {}) const;

    // The highest number drawn so far (0 when none), as the unit sees it.
    qint64 last(db::UnitOfWork& work, const QString& empresa, const QString& serie = {}) const;

    QString kind() const { return kind_; }

private:
    qint64 highestStored(db::UnitOfWork& work, const QString& empresa, const QString& serie) const;

    QString kind_;
    std::optional<DocumentNumberSource> source_;
};

}  // namespace kv
