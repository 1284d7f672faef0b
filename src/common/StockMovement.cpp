/*
 * Posts a stored document's items to stock: a query built from the table names of the document's
 * kind reads the items with their header and operation, and SP_ESTOQUE_INSERT runs once for each
 * row. The rows come from the database, so the items must be stored before the call and, for a
 * removal, must still be there. No unit of work is opened here, so keeping one document's postings
 * together rests with the caller.
 */
#include "common/StockMovement.h"

#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "platform/Decimal.h"

#include <QStringList>

namespace kv {

namespace {

// These names are spliced into the SQL text, since identifiers cannot be bound as parameters; the
// document's key is bound.
struct DocumentTables {
    const char* header;
    const char* items;
    const char* operations;
    const char* operationKey;
    const char* dateColumn;
    const char* documentKey;
};

// Header, items, operation table, the operation's key, the header's date and
// the key that ties the items to their document.
const DocumentTables* tablesOf(int tipo)
{
    // The position is the tipo less one: 3 gives index 2, NOTAENTRADA. Reordering the rows would
    // make a tipo read another kind's tables.
    static const DocumentTables kinds[] = {
        {"avulsaentrada", "avulsaentradaitens", "opentrada", "OE_REGISTRO", "En_Data", "EN_REGISTRO"},
        {"saida_avulsa", "saida_avulsa_itens", "opsaida", "OD_REGISTRO", "Sa_Data_Emissao", "SA_REGISTRO"},
        {"NOTAENTRADA", "NOTAENTRADAITENS", "opentrada", "OE_REGISTRO", "NF_DTAEMISSAO", "NF_REGISTRO"},
        {"NOTASAIDA", "NOTASAIDAITENS", "opsaida", "OD_REGISTRO", "NF_DTAEMISSAO", "NF_REGISTRO"},
    };
    return tipo >= 1 && tipo <= 4 ? &kinds[tipo - 1] : nullptr;
}

// The aliases give the four kinds the same column names, so the posting loop needs no cases: for
// tipo 1, En_Data comes back as NF_DTAEMISSAO and EN_REGISTRO as REGISTRO_TAB. The join with
// opestoque adds no column but filters: an item whose operation has no match there is not returned
// and posts nothing.
QString itemsStatement(int tipo, const DocumentTables& t)
{
    const QString key = QLatin1String(t.documentKey);
    const QString opKey = QLatin1String(t.operationKey);
    QStringList sql;
    sql << QStringLiteral("select N.CECODEMP, NI.PR_REGISTRO, N.%1 as NF_DTAEMISSAO, NI.IT_QUANTIDADE,")
               .arg(QLatin1String(t.dateColumn))
        << QStringLiteral("NI.IT_VLRUNITARIO, O.OS_REGISTRO AS OS_REGISTRO, (%1) AS TIPO_MOV,").arg(tipo)
        << QStringLiteral("N.%1 AS REGISTRO_TAB, (0) AS REG_EXCLUIDO").arg(key)
        << QStringLiteral("from %1 n, %2 ni, %3 O, opestoque OE")
               .arg(QLatin1String(t.header), QLatin1String(t.items), QLatin1String(t.operations))
        << QStringLiteral("where n.%1 = ni.%1").arg(key) << QStringLiteral("AND N.%1 = O.%1").arg(opKey)
        << QStringLiteral("AND O.OS_REGISTRO = OE.OS_REGISTRO")
        << QStringLiteral("and ni.%1 = :Documento").arg(key);
    return sql.join(QLatin1Char('\n'));
}

}  // namespace

void GravarMovimentoEstoque(int tipo, int documento, bool excluido)
{
    const DocumentTables* tables = tablesOf(tipo);
    // An unknown tipo posts nothing and raises no error.
    if (!tables)
        return;
    db::DataSet items(itemsStatement(tipo, *tables));
    items.setParam(QStringLiteral("Documento"), documento);
    items.open();
    if (items.isEmpty())
        return;
    db::StoredProcedure procedure(QStringLiteral("SP_ESTOQUE_INSERT"));
    // A removal posts the same items with the signs turned: 10 units at 2.50 go out as -10 and
    // -2.50.
    const double sign = excluido ? -1.0 : 1.0;
    for (items.first(); !items.eof(); items.next()) {
        procedure.setParam(QStringLiteral("CECODEMP"), items.field(QStringLiteral("CECODEMP")).asString());
        procedure.setParam(QStringLiteral("PR_REGISTRO"),
                           items.field(QStringLiteral("PR_REGISTRO")).asInteger());
        procedure.setParam(QStringLiteral("NF_DTAEMISSAO"),
                           items.field(QStringLiteral("NF_DTAEMISSAO")).asDateTime());
        procedure.setParam(QStringLiteral("IT_QUANTIDADE"),
                           sign * items.field(QStringLiteral("IT_QUANTIDADE")).asDouble());
        // The unit value stays a Decimal, also when negated, and so takes no binary rounding on
        // the way.
        const Decimal unitario = items.field(QStringLiteral("IT_VLRUNITARIO")).asDecimal();
        procedure.setParam(QStringLiteral("IT_VLRUNITARIO"), QVariant::fromValue(excluido ? -unitario : unitario));
        procedure.setParam(QStringLiteral("OS_REGISTRO"),
                           items.field(QStringLiteral("OS_REGISTRO")).asInteger());
        procedure.setParam(QStringLiteral("TIPO_MOV"), items.field(QStringLiteral("TIPO_MOV")).asInteger());
        procedure.setParam(QStringLiteral("REGISTRO_TAB"),
                           items.field(QStringLiteral("REGISTRO_TAB")).asInteger());
        procedure.setParam(QStringLiteral("REG_EXCLUIDO"), 0);
        procedure.execute();
    }
}

}  // namespace kv
