/*
 * Builds and loads the list of a client's fixed revenues, and formats three of its columns for
 * display. The query gets calculated fields whose lambdas call the static formatters on the row
 * being read, so the raw columns stay available beside them. The query must come from
 * criarQuServicos before carregar can fill it.
 */
#include "registries/ClientServices.h"

#include "common/Formatting.h"
#include "db/DataSet.h"

namespace kv::registries {

namespace {

// The plain joins drop an item whose entry or product is missing; the left join keeps one without
// a revenue, whose null codes then show as "000.000".
const char* const kSql = "Select * From FIXOS_RECEITAS_ITENS IT "
                         "Join FIXOS_RECEITAS FR on FR.FR_REGISTRO = IT.FR_REGISTRO "
                         "Join PRODUTOS PR on PR.PR_REGISTRO = IT.PR_REGISTRO "
                         "Left Join RECEITAS R on R.RE_REGISTRO = FR.RE_REGISTRO "
                         "Where FR.CFCODIGO = :Cliente order by IT.IT_REGISTRO";

int parte(const QVariant& v)
{
    // Null, blank or non-numeric text such as "12a" counts as 0, so a code is still formed.
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

db::DataSet* ClientServices::criarQuServicos(QObject* parent)
{
    auto* ds = new db::DataSet(QString::fromLatin1(kSql), parent);
    ds->setObjectName(QStringLiteral("QuServicos"));
    ds->addCalculatedField(QStringLiteral("CalcStatus"), [](const db::DataSet& d) {
        return status(d.value(QStringLiteral("IT_ATIVO_INATIVO")));
    });
    ds->addCalculatedField(QStringLiteral("CalcMES_BASE"), [](const db::DataSet& d) {
        return mesBase(d.value(QStringLiteral("IT_MES_BASE")));
    });
    ds->addCalculatedField(QStringLiteral("calc_Receita"), [](const db::DataSet& d) {
        return codigoReceita(d.value(QStringLiteral("RE_COD1")), d.value(QStringLiteral("RE_COD2")));
    });
    return ds;
}

void ClientServices::carregar(db::DataSet& servicos, const QString& cliente)
{
    // Closed first so that the reopened query reads the rows of the new key, not those of the
    // client shown before.
    servicos.close();
    bool ok = false;
    const int chave = cliente.trimmed().toInt(&ok);
    servicos.setParam(QStringLiteral("Cliente"), ok ? chave : 0);
    servicos.open();
}

QString ClientServices::mesBase(const QVariant& mes)
{
    bool ok = false;
    const int n = mes.toInt(&ok);
    if (mes.isNull() || !ok || n < 0)
        return {};
    return NomeDoMes(n);
}

QString ClientServices::status(const QVariant& ativo)
{
    // The match is exact: null, "s" and "S " all give "Inativo".
    return ativo.toString() == QLatin1String("S") ? QStringLiteral("Ativo") : QStringLiteral("Inativo");
}

QString ClientServices::codigoReceita(const QVariant& cod1, const QVariant& cod2)
{
    // A blank first part and a second part of 7 give "000.007".
    return StrZero(parte(cod1), 3) + QLatin1Char('.') + StrZero(parte(cod2), 3);
}

}  // namespace kv::registries
