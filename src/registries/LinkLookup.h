#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace kv::registries {

// Where a link of a registry form looks its typed code up: the table, the
// column users type, the key column the form stores, the description shown
// beside the edit and, for per-company tables, the company column and value.
// Two-level codes (revenue and expense) name a second code column; the typed
// code then holds both parts as "999.999".
struct LinkTable {
    QString tabela;
    QString campoCodigo;
    QString campoCodigo2;
    QString campoChave;
    QString campoDescricao;  // a column or an expression of the program's own
    QString campoEmpresa;
    QString empresa;
    // The typed code is a number (stamps, divisions, stock movement types):
    // text that is none matches no row.
    bool codigoNumerico = false;
};

struct LinkRow {
    QVariant chave;
    QString codigo;
    QString descricao;
};

// Look-ups of the links. Table and column names come from the program's code;
// the typed code, the key and the company are bound values. Database errors
// propagate as db::DatabaseError.
class LinkLookup {
public:
    // The row whose code is the typed text (trimmed); none for a blank code.
    static std::optional<LinkRow> porCodigo(const LinkTable& tabela, const QString& codigo);
    // The row of a stored key; none for a null or zero key.
    static std::optional<LinkRow> porChave(const LinkTable& tabela, const QVariant& chave);

    // A two-level code as typed ("12.3", "012.003", ".") with both parts
    // read as integers (0 when blank or not a number) and padded to three
    // digits: "012.003".
    static QString codigoDuplo(const QString& digitado);
};

}  // namespace kv::registries
