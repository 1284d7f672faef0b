#pragma once

#include "ui/LookupKinds.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <array>

namespace kv::db {
class DataSet;
}

namespace kv::ui {

// One "column = :parameter" condition of a caption lookup; a blank column
// adds nothing.
struct FiltroLookup {
    QString campo;
    QString parametro;
    QVariant valor;
};

// Rewrites `query` (closed, parameters cleared) as "Select * from <tabela>",
// limited to the company when one is given (bound as Data1) and by each
// filter whose column is set. Table and columns come from the program.
void montarConsultaLookup(db::DataSet& query, const QString& tabela, const QString& empresa,
                          const QList<FiltroLookup>& filtros);

// What the lookup of one typed code found: the description, the further
// fields asked for, and the type key of a title type.
struct CodeLookupRow {
    bool found = false;
    QString descricao;
    std::array<QString, 4> rotuloAux;
    qint64 tpRegistro = 0;
};

// Reads the row of the kind's table whose code field equals the code (a
// number when the code is one and the kind does not compare as text), limited
// to the company when one is given, with the description and the non-empty
// further fields. Database errors propagate as DatabaseError.
CodeLookupRow readCodeLookupRow(const LookupKind& kind, const QString& codeField, const QString& code,
                                const QString& empresa, const std::array<QString, 4>& camposAux);

}  // namespace kv::ui
