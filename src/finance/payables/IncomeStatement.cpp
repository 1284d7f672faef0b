#include "finance/payables/IncomeStatement.h"

#include "finance/bank/BankSql.h"
#include "db/Statement.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

namespace kv::finance::payables {

namespace {

// The conditions both forms share, on titles T and lines I.
QString condicoes(const IncomeStatement::Filtro& f, QVariantMap& v, bool comCodigo)
{
    // The map is filled alongside the text, so each placeholder in the returned clause has its
    // value in v. The three values set here are used whichever date is chosen, and between
    // includes both end dates.
    v.insert(QStringLiteral("DATAINICIAL"), f.inicial);
    v.insert(QStringLiteral("DATAFINAL"), f.final);
    v.insert(QStringLiteral("EMPRESA"), f.empresa);
    QStringList c{QStringLiteral("T.CECODEMP = :EMPRESA"), QStringLiteral("I.RETENCAO = 'S'")};
    switch (f.data) {
    case IncomeStatement::Data::Emissao:
        c << QStringLiteral("T.TI_DTAEMISSAO between :DATAINICIAL and :DATAFINAL");
        break;
    case IncomeStatement::Data::Vencimento:
        c << QStringLiteral("T.TI_DTAVENCIMENTO between :DATAINICIAL and :DATAFINAL");
        break;
    // Using exists instead of a join keeps a document to one row even when several tax titles
    // point back to it, so sums and lists are not multiplied.
    case IncomeStatement::Data::Apuracao:
        // The documents whose tax titles belong to the apuração period.
        c << QStringLiteral("exists (select 1 from FORTITULOS G where G.TI_ORIGEM = T.TI_REGISTRO "
                            "and G.DT_APURACAO_REC between :DATAINICIAL and :DATAFINAL)");
        break;
    }
    // This condition needs the tax table under alias P. Only sintetico joins it that way for this
    // purpose and passes true; the detailed form passes false, so the code in the filter has no
    // effect there.
    if (comCodigo && !f.codigo.trimmed().isEmpty()) {
        c << QStringLiteral("P.IP_COD_RECOLHIMENTO = cast(:CODIGO as varchar(40))");
        v.insert(QStringLiteral("CODIGO"), f.codigo.trimmed());
    }
    // Supplier 0 means no restriction.
    if (f.fornecedor != 0) {
        c << QStringLiteral("T.CFCODIGO = :FORNECEDOR");
        v.insert(QStringLiteral("FORNECEDOR"), f.fornecedor);
    }
    return c.join(QStringLiteral(" and "));
}

}  // namespace

QList<IncomeStatement::Resumo> IncomeStatement::sintetico(const Filtro& f)
{
    QVariantMap v;
    const QString onde = condicoes(f, v, true);
    QSqlQuery q = bank::consultarSegunda(
        QStringLiteral(
            "select P.IP_COD_RECOLHIMENTO, D.DS_DESC1, T.CFCODIGO, F.FO_RAZAO, F.FO_CNPJ, "
            "sum(O.IT_VLRTOTAL) as TOTAL_DOCUMENTO, -sum(I.IT_VLRTOTAL) as VALOR_RECOLHIMENTO "
            "from FORTITITENS I join FORTITULOS T on T.TI_REGISTRO = I.TI_REGISTRO "
            "join IMPOSTO_CPAGAR P on P.IP_REGISTRO = I.IP_REGISTRO "
            "left join DESPESAS D on D.DS_REGISTRO = P.DS_REGISTRO "
            "join FORTITITENS O on O.TI_REGISTRO = I.TI_REGISTRO and O.IT_REGISTRO = I.IT_REGISTRO_ORIGEM "
            "join FORNECEDORES F on F.CFCODIGO = T.CFCODIGO "
            "where coalesce(I.IT_REGISTRO_ORIGEM, 0) <> 0 and ") +
            onde +
            QStringLiteral(" group by P.IP_COD_RECOLHIMENTO, D.DS_DESC1, T.CFCODIGO, F.FO_RAZAO, F.FO_CNPJ "
                           "order by F.FO_RAZAO, T.CFCODIGO, P.IP_COD_RECOLHIMENTO"),
        v);
    QList<Resumo> r;
    while (db::nextRow(q))
        r << Resumo{
            q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toInt(),
            q.value(3).toString().trimmed(), q.value(4).toString().trimmed(), bank::decimalLido(q.value(5)),
            bank::decimalLido(q.value(6))};
    return r;
}

QList<IncomeStatement::Documento> IncomeStatement::analitico(const Filtro& f)
{
    QVariantMap v;
    const QString onde = condicoes(f, v, false);
    // Lines without a tax key are the document's own lines, and lines with one are its
    // withholdings. TOTAL_RETIDO belongs to the whole title and repeats on each of its lines: two
    // lines with 25.00 withheld both carry 25.00, so adding retido over the rows would count it
    // twice.
    QSqlQuery q = bank::consultarSegunda(
        QStringLiteral(
            "select I.TI_REGISTRO, T.TI_DTAEMISSAO, T.TI_DUPLICATA, I.IT_DESCRICAO, I.IT_VLRTOTAL, "
            "T.CFCODIGO, F.FO_RAZAO as FORNECEDOR, F.FO_CNPJ, "
            "(select -sum(R.IT_VLRTOTAL) from FORTITITENS R where R.TI_REGISTRO = I.TI_REGISTRO "
            "   and R.RETENCAO = 'S' and R.IP_REGISTRO is not null) as TOTAL_RETIDO "
            "from FORTITITENS I join FORTITULOS T on T.TI_REGISTRO = I.TI_REGISTRO "
            "join FORNECEDORES F on F.CFCODIGO = T.CFCODIGO "
            "where I.IP_REGISTRO is null and ") +
            onde +
            QStringLiteral(" order by F.FO_RAZAO, T.CFCODIGO, T.TI_DTAEMISSAO, I.TI_REGISTRO, I.IT_REGISTRO"),
        v);
    QList<Documento> r;
    while (db::nextRow(q)) {
        Documento d;
        d.titulo = q.value(0).toInt();
        d.emissao = q.value(1).toDate();
        d.duplicata = q.value(2).toString().trimmed();
        d.descricao = q.value(3).toString().trimmed();
        d.valor = bank::decimalLido(q.value(4));
        d.fornecedor = q.value(5).toInt();
        d.razao = q.value(6).toString().trimmed();
        d.cnpj = q.value(7).toString().trimmed();
        d.retido = bank::decimalLido(q.value(8));
        r << d;
    }
    if (r.isEmpty())
        return r;

    // The withholding lines of the same selection, under their documents.
    QVariantMap vr;
    // Called with the same filter so that both queries select the same titles; the fresh map holds
    // the values for the second statement.
    const QString ondeR = condicoes(f, vr, false);
    QSqlQuery qr = bank::consultarSegunda(
        QStringLiteral(
            "select I.TI_REGISTRO, I.IT_DESCRICAO, P.IP_COD_RECOLHIMENTO, -I.IT_VLRTOTAL as IT_VLRRETIDO "
            "from FORTITITENS I join FORTITULOS T on T.TI_REGISTRO = I.TI_REGISTRO "
            "left join IMPOSTO_CPAGAR P on P.IP_REGISTRO = I.IP_REGISTRO "
            "where I.IP_REGISTRO is not null and ") +
            ondeR + QStringLiteral(" order by I.TI_REGISTRO, I.IT_REGISTRO"),
        vr);
    // Grouped by title key, so documents that are lines of one title each receive the same full
    // list. A title without withholding lines gets an empty list.
    QHash<int, QList<Retencao>> porTitulo;
    while (db::nextRow(qr))
        porTitulo[qr.value(0).toInt()]
            << Retencao{qr.value(1).toString().trimmed(), qr.value(2).toString().trimmed(),
                        bank::decimalLido(qr.value(3))};
    for (Documento& d : r)
        d.retencoes = porTitulo.value(d.titulo);
    return r;
}

std::optional<IncomeStatement::Fornecedor> IncomeStatement::fornecedor(int cfcodigo)
{
    QSqlQuery q = bank::consultar(
        QStringLiteral("select CFCODIGO, FO_REDUZIDO, FO_RAZAO from FORNECEDORES where CFCODIGO = :CODIGO"),
        {{QStringLiteral("CODIGO"), cfcodigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Fornecedor{q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()};
}

}  // namespace kv::finance::payables
