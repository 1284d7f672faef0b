#include "finance/bank/BalanceQuery.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "common/SpreadsheetExport.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "finance/bank/BankSql.h"
#include "finance/bank/MovementRefusal.h"
#include "users/CompanyScope.h"

#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::bank {

QString BalanceQuery::empresaNormalizada(const QString& digitada)
{
    const QString t = digitada.trimmed();
    return t.isEmpty() ? t : CompletarZeros(t, 4);
}

std::optional<BalanceQuery::Empresa> BalanceQuery::empresa(const QString& codigo)
{
    QSqlQuery q =
        bank::consultar(QStringLiteral("select CECODEMP, EM_RAZAO from EMPRESAS where CECODEMP = :E"),
                        {{QStringLiteral("E"), codigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Empresa{q.value(0).toString(), q.value(1).toString()};
}

std::optional<QString> BalanceQuery::nomeBanco(int codigo)
{
    QSqlQuery q = bank::consultar(QStringLiteral("select BC_DESCRICAO from BANCOS where BC_CODIGO = :B"),
                                  {{QStringLiteral("B"), codigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    return q.value(0).toString();
}

BalanceQuery::Consulta BalanceQuery::consulta(const Filtro& f)
{
    if (!f.data.isValid())
        throw MovementRefusal(MovementRefusal::Campo::Lancamento, QString::fromUtf8("Data Inválida"));
    QStringList condicoes{QStringLiteral("CT.CT_CODIGO >= 0")};
    // The balance of a day includes what cleared on it.
    QVariantMap v{{QStringLiteral("DATA"), f.data.addDays(1).startOfDay()}};
    if (f.conta > 0) {
        condicoes << QStringLiteral("CT.CT_REGISTRO = :CONTA");
        v.insert(QStringLiteral("CONTA"), f.conta);
    }
    if (!f.banco.trimmed().isEmpty()) {
        condicoes << QStringLiteral("BC.BC_CODIGO = :BANCO");
        v.insert(QStringLiteral("BANCO"), f.banco.trimmed().toInt());
    }
    // The accounts of the user's companies only, the typed one among them.
    const QString escopo = users::companyScopeCondition(QStringLiteral("CT.CECODEMP"), empresaNormalizada(f.empresa), v);
    if (!escopo.isEmpty())
        condicoes << escopo;
    return {
        QStringLiteral("select CT.CECODEMP, CT.CT_CODIGO, CT.CT_AGENCIA, CT.CT_APELIDO_AGENCIA, CT.CT_CONTA, "
                       "CT.CT_DIG, BC.BC_DESCRICAO, CT.CT_REGISTRO, "
                       "coalesce((select S.SALDOFINAL from SP_SALDOCOMPENSADO(:DATA, CT.CT_REGISTRO) S), 0) "
                       "as SALDO from CONTAS CT left join BANCOS BC on BC.BC_CODIGO = CT.BC_CODIGO where %1 "
                       "order by CT.CT_CODIGO")
            .arg(condicoes.join(QStringLiteral(" and "))),
        v};
}

BalanceQuery::Resultado BalanceQuery::consultar(const Filtro& f)
{
    const Consulta c = consulta(f);
    QSqlQuery q = consultarSegunda(c.sql, c.valores);
    Resultado r;
    while (db::nextRow(q)) {
        Linha l;
        l.empresa = q.value(0).toString();
        l.codigo = q.value(1).toString();
        l.agencia = q.value(2).toString();
        l.apelido = q.value(3).toString();
        l.conta = q.value(4).toString();
        l.digito = q.value(5).toString();
        l.banco = q.value(6).toString();
        l.registro = q.value(7).toInt();
        l.saldo = decimalLido(q.value(8));
        r.total += l.saldo;
        r.linhas << l;
    }
    return r;
}

bool BalanceQuery::exportar(const Filtro& f, const QString& arquivo)
{
    const Consulta c = consulta(f);
    db::DataSet lista(c.sql);
    lista.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    for (auto it = c.valores.constBegin(); it != c.valores.constEnd(); ++it)
        lista.setParam(it.key(), it.value());
    lista.open();
    return ExportarExcel(lista,
                         {{QStringLiteral("CT_CODIGO"), QString::fromUtf8("Código da Conta")},
                          {QStringLiteral("CT_AGENCIA"), QString::fromUtf8("Agência")},
                          {QStringLiteral("CT_APELIDO_AGENCIA"), QStringLiteral("Apelido")},
                          {QStringLiteral("CT_CONTA"), QStringLiteral("Conta")},
                          {QStringLiteral("CT_DIG"), QStringLiteral("Dig")},
                          {QStringLiteral("BC_DESCRICAO"), QStringLiteral("Banco")},
                          {QStringLiteral("SALDO"), QStringLiteral("Saldo")}},
                         arquivo, true);
}

}  // namespace kv::finance::bank
