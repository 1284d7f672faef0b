/*
 * Builds two kinds of look-up over a table named by the caller. One rewrites an existing data
 * set's statement and leaves it unopened; the other runs its own query for a code and returns the
 * row as a struct. Table and column names are joined into the SQL text, while the compared values
 * are bound as parameters.
 */
#include "ui/CodeLookupQuery.h"

#include "db/DataSet.h"

#include <QStringList>

namespace kv::ui {

void montarConsultaLookup(db::DataSet& query, const QString& tabela, const QString& empresa,
                          const QList<FiltroLookup>& filtros)
{
    query.close();
    query.clearParams();
    query.setSql(QStringLiteral("Select * from ") + tabela);
    QString connector = QStringLiteral("where ");
    if (!empresa.trimmed().isEmpty()) {
        query.sql() << QStringLiteral("Where CeCodEmp = :Data1");
        query.setParam(QStringLiteral("Data1"), empresa);
        connector = QStringLiteral("and ");
    }
    for (const FiltroLookup& f : filtros) {
        // A skipped blank column leaves the connector alone, so the first condition actually
        // written gets where and the later ones and.
        if (f.campo.trimmed().isEmpty())
            continue;
        query.sql() << connector + f.campo + QStringLiteral(" = :") + f.parametro;
        query.setParam(f.parametro, f.valor);
        connector = QStringLiteral("and ");
    }
}

CodeLookupRow readCodeLookupRow(const LookupKind& kind, const QString& codeField, const QString& code,
                                const QString& empresa, const std::array<QString, 4>& camposAux)
{
    QStringList columns{kind.descriptionField + QStringLiteral(" as DESCRICAO")};
    if (kind.readsTpRegistro)
        columns << QStringLiteral("TP_REGISTRO");
    // The alias number follows the array slot, not the column's position: with just camposAux[2]
    // set, the field is RotuloAux3 and is read back into rotuloAux[2].
    for (int i = 0; i < 4; ++i)
        if (!camposAux[i].isEmpty())
            columns << camposAux[i] + QStringLiteral(" as RotuloAux%1").arg(i + 1);
    QString sql = QStringLiteral("select %1 from %2 where %3 = :codigo")
                      .arg(columns.join(QStringLiteral(", ")), kind.table, codeField);
    const bool limited = !empresa.trimmed().isEmpty();
    if (limited)
        sql += QStringLiteral(" and cecodemp = :empresa");

    db::DataSet query(sql);
    bool isNumber = false;
    const qlonglong number = code.toLongLong(&isNumber);
    // A code such as 0012 is bound as the number 12, unless the kind compares as text, which keeps
    // the leading zeros.
    query.setParam(QStringLiteral("codigo"),
                   kind.codeAsText || !isNumber ? QVariant(code) : QVariant(number));
    if (limited)
        query.setParam(QStringLiteral("empresa"), empresa);
    query.open();

    CodeLookupRow row;
    row.found = !query.isEmpty();
    if (!row.found)
        return row;
    row.descricao = query.field(QStringLiteral("DESCRICAO")).asString();
    for (int i = 0; i < 4; ++i)
        if (!camposAux[i].isEmpty())
            row.rotuloAux[i] = query.field(QStringLiteral("RotuloAux%1").arg(i + 1)).asString();
    if (kind.readsTpRegistro)
        row.tpRegistro = query.field(QStringLiteral("TP_REGISTRO")).asInteger();
    return row;
}

}  // namespace kv::ui
