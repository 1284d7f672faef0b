/*
 * Finds a company's outgoing invoices by number and kind, after checking the user's companies, and
 * copies the rows into a plain list that does not depend on the data set.
 */
#include "ui/InvoiceChoice.h"

#include "db/DataSet.h"
#include "users/LoggedUser.h"

namespace kv::ui {

QList<NotaCandidata> notasComNumero(const QString& empresa, int numero, const QString& tipo)
{
    // todas admits every company; otherwise codigos must contain the code. A refusal returns
    // before any query and looks to the caller like no match.
    const users::LoggedUser::Empresas permitidas = users::loggedUser().empresas();
    if (!permitidas.todas && !permitidas.codigos.contains(empresa))
        return {};
    db::DataSet ds;
    ds.sql() << QStringLiteral("select NF_REGISTRO, NF_NUMERO, NF_DTAEMISSAO, NF_VLRTOTALNF from NOTASAIDA")
             << QStringLiteral("where CECODEMP = :Empresa and NF_NUMERO = :Numero and NF_TIPO = :Tipo")
             << QStringLiteral("and coalesce(NF_STATUS, '') <> '2'")
             << QStringLiteral("order by NF_DTAEMISSAO, NF_REGISTRO");
    ds.setParam(QStringLiteral("Empresa"), empresa);
    ds.setParam(QStringLiteral("Numero"), numero);
    ds.setParam(QStringLiteral("Tipo"), tipo);
    ds.open();
    QList<NotaCandidata> notas;
    for (ds.first(); !ds.eof(); ds.next())
        notas.append({int(ds.field(QStringLiteral("NF_REGISTRO")).asInteger()),
                      int(ds.field(QStringLiteral("NF_NUMERO")).asInteger()),
                      ds.field(QStringLiteral("NF_DTAEMISSAO")).asDate(),
                      ds.field(QStringLiteral("NF_VLRTOTALNF")).asDecimal()});
    ds.close();
    return notas;
}

}  // namespace kv::ui
