#include "finance/bank/StatementGridRows.h"

#include "db/DataSet.h"

#include <QSignalBlocker>
#include <QVariant>

namespace kv::finance::bank {

namespace {

// The columns of each grid, typed by the engine; no row is read.
const char* const kLinhas =
    "select cast(null as varchar(60)) as MB_DOCUMENTO, cast(null as date) as MB_DATALACTO,"
    " cast(null as date) as MB_DATAEFETIVA, cast(null as varchar(200)) as MB_HISTORICO,"
    " cast(null as numeric(18, 2)) as MB_VALOR, cast(null as varchar(30)) as CREDITO,"
    " cast(null as varchar(30)) as DEBITO, cast(null as varchar(8000)) as REGISTROS,"
    " cast(null as integer) as MB_REGISTRO from RDB$DATABASE where 1 = 0";
const char* const kTitulos =
    "select cast(null as varchar(60)) as TI_DUPLICATA, cast(null as date) as TI_DTAEMISSAO,"
    " cast(null as date) as TI_DTAVENCIMENTO, cast(null as date) as TI_DTABAIXA,"
    " cast(null as varchar(30)) as TP_CODIGO, cast(null as numeric(18, 2)) as TI_VLRTITULO,"
    " cast(null as varchar(10)) as CECODEMP, cast(null as varchar(200)) as FANTASIA,"
    " cast(null as integer) as TI_REGISTRO from RDB$DATABASE where 1 = 0";
const char* const kItens =
    "select cast(null as varchar(20)) as IT_RECEITA, cast(null as varchar(200)) as IT_DESCRICAO,"
    " cast(null as numeric(18, 2)) as IT_VLRTOTAL from RDB$DATABASE where 1 = 0";

QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

QVariant valor(const Decimal& v)
{
    return QVariant::fromValue(v);
}

// Drops the rows of the last fill and appends `rows`, telling the grids once
// (a notice per row would redraw and re-read the current line each time).
template <typename Row, typename Values>
void preencher(db::DataSet& dataSet, const char* sql, const QList<Row>& rows, Values values)
{
    if (!dataSet.isOpen()) {
        dataSet.setSql(QString::fromLatin1(sql));
        dataSet.setCachedUpdates(true);
        dataSet.open();
    }
    emit dataSet.rowsAboutToChange();
    {
        const QSignalBlocker quieto(dataSet);
        dataSet.cancelUpdates();
        for (const Row& row : rows) {
            dataSet.append();
            const QVariantList v = values(row);
            for (int i = 0; i < v.size(); ++i) {
                if (v.at(i).typeId() == qMetaTypeId<Decimal>())
                    dataSet.field(i).setValue(v.at(i).value<Decimal>());
                else
                    dataSet.field(i).setValue(v.at(i));
            }
            dataSet.post();
        }
        dataSet.first();
    }
    emit dataSet.rowsChanged();
    emit dataSet.scrolled();
}

}  // namespace

QString StatementGridRows::codigoItem(const QString& codigo)
{
    return codigo.size() == 6 ? codigo.left(3) + QLatin1Char('.') + codigo.mid(3) : codigo;
}

void StatementGridRows::preencherLinhas(db::DataSet& dataSet, const QList<MovementStatement::Linha>& linhas)
{
    preencher(dataSet, kLinhas, linhas, [](const MovementStatement::Linha& l) {
        return QVariantList{l.documento, data(l.lancamento), data(l.efetiva), l.historico, valor(l.valor),
                            l.credito,   l.debito,           l.registros,     l.registro};
    });
}

void StatementGridRows::preencherTitulos(db::DataSet& dataSet,
                                         const QList<MovementStatement::Titulo>& titulos)
{
    preencher(dataSet, kTitulos, titulos, [](const MovementStatement::Titulo& t) {
        return QVariantList{t.duplicata,    data(t.emissao), data(t.vencimento), data(t.pagamento), t.tipo,
                            valor(t.valor), t.empresa,       t.fantasia,         t.registro};
    });
}

void StatementGridRows::preencherItens(db::DataSet& dataSet, const QList<MovementStatement::Item>& itens)
{
    preencher(dataSet, kItens, itens, [](const MovementStatement::Item& i) {
        return QVariantList{codigoItem(i.codigo), i.descricao, valor(i.total)};
    });
}

}  // namespace kv::finance::bank
