/*
 * Builds the queries for a company's delivery and collection addresses and works out the code or
 * key for a new one. Delivery addresses are selected by their code, collection addresses by their
 * key, so the second parameter differs between the two. The number methods only read the tables:
 * they reserve nothing and write no row.
 */
#include "registries/CompanyAddresses.h"

#include "common/NextKeys.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "registries/RegistryQueries.h"

#include <QSqlQuery>

namespace kv::registries {

db::DataSet* CompanyAddresses::criarQuEntrega(QObject* parent)
{
    // The row is found by EG_CODIGO, while the key column is EG_REGISTRO, which is not in the
    // column list; the code and the key are different values.
    auto* q = criarConsultaCadastro(
        parent, QStringLiteral("Select * from emp_edentrega where cecodemp = :Data1 and eg_codigo = :Data2"),
        QStringLiteral("EMP_EDENTREGA"),
        {QStringLiteral("EG_CODIGO"), QStringLiteral("CECODEMP"), QStringLiteral("EG_APELIDO"),
         QStringLiteral("EG_ENDERECO"), QStringLiteral("EG_NUMERO"), QStringLiteral("EG_COMPLEMENTO"),
         QStringLiteral("EG_BAIRRO"), QStringLiteral("EG_CIDADE"), QStringLiteral("EG_ESTADO"),
         QStringLiteral("EG_CEP"), QStringLiteral("EG_TELEFONE"), QStringLiteral("EG_EMAIL"),
         QStringLiteral("EG_INSC")},
        QStringLiteral("EG_REGISTRO"));
    q->setObjectName(QStringLiteral("QuEndEntrega"));
    return q;
}

db::DataSet* CompanyAddresses::criarQuCobranca(QObject* parent)
{
    // Here :Data2 is the key itself, and EC_REGISTRO is also in the column list. The state is held
    // as UF_REGISTRO, where the delivery table has EG_ESTADO.
    auto* q = criarConsultaCadastro(
        parent, QStringLiteral("Select * from emp_cobranca where cecodemp = :Data1 and ec_registro = :Data2"),
        QStringLiteral("EMP_COBRANCA"),
        {QStringLiteral("EC_REGISTRO"), QStringLiteral("CECODEMP"), QStringLiteral("EC_APELIDO"),
         QStringLiteral("EC_ENDERECO"), QStringLiteral("EC_NUMERO"), QStringLiteral("EC_COMPLEMENTO"),
         QStringLiteral("EC_BAIRRO"), QStringLiteral("EC_CIDADE"), QStringLiteral("UF_REGISTRO"),
         QStringLiteral("EC_CEP"), QStringLiteral("EC_TELEFONE"), QStringLiteral("EC_EMAIL")},
        QStringLiteral("EC_REGISTRO"));
    q->setObjectName(QStringLiteral("QuEndCobranca"));
    return q;
}

QString CompanyAddresses::proximoCodigoEntrega()
{
    QSqlQuery q = db::executeStatement(
        db::connection(),
        QStringLiteral("select first 1 EG_CODIGO from EMP_EDENTREGA order by EG_REGISTRO desc"));
    // The newest row counts, not the highest code: if the last one added holds "000041", the
    // result is "000042" even when an older row has "000090". A last code that is blank or no
    // number reads as 0 and gives "000001"; only an empty table gives "000000".
    const int n = db::nextRow(q) ? q.value(0).toString().trimmed().toInt() + 1 : 0;
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

QString CompanyAddresses::proximoCodigoEntregaEmpresa(const QString& empresa)
{
    // Six is a minimum width: 42 becomes "000042", and a longer number is not cut.
    return QStringLiteral("%1").arg(
        ProximoCodigoEmpresa(QStringLiteral("Emp_EdEntrega"), QStringLiteral("EG_Codigo"), empresa), 6, 10,
        QLatin1Char('0'));
}

int CompanyAddresses::proximaChaveCobranca()
{
    QSqlQuery q =
        db::executeStatement(db::connection(), QStringLiteral("select max(EC_REGISTRO) from EMP_COBRANCA"));
    // On an empty table max() still returns one row, holding null, which reads as 0 and gives 1.
    return (db::nextRow(q) ? q.value(0).toInt() : 0) + 1;
}

}  // namespace kv::registries
