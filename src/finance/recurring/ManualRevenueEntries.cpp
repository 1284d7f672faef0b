#include "finance/recurring/ManualRevenueEntries.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "finance/recurring/RecurringRuleError.h"

#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::recurring {

QString ManualRevenueEntries::recusa(const Lancamento& l)
{
    if (!l.clienteDigitado)
        return QStringLiteral("Necessário informar o cliente.");
    if (l.cliente <= 0)
        return QStringLiteral("Cliente não encontrado.");
    if (!l.servicoDigitado)
        return QStringLiteral("Necessário informar o serviço.");
    if (l.servico <= 0)
        return QStringLiteral("Serviço não encontrado.");
    if (l.valor.isZero())
        return QStringLiteral("Necessário informar o valor do item.");
    if (!l.data.isValid())
        return QStringLiteral("Necessário informar a data.");
    return {};
}

int ManualRevenueEntries::gravar(const Lancamento& l)
{
    if (const QString r = recusa(l); !r.isEmpty())
        throw RecurringRuleError(r);
    const QVariantMap valores{
        {QStringLiteral("REGISTRO"), l.registro},
        {QStringLiteral("CECODEMP"), configuracaoEmpresa().CECODEMP},
        {QStringLiteral("CFCODIGO"), l.cliente},
        {QStringLiteral("PR_REGISTRO"), l.servico},
        {QStringLiteral("FR_REGISTRO"), l.fixo},
        {QStringLiteral("LA_VALOR"), QVariant::fromValue(l.valor)},
        {QStringLiteral("LA_MES"), l.data.month()},
        {QStringLiteral("LA_ANOS"), l.data.year()},
        {QStringLiteral("VE_REGISTRO1"), l.vendedor1},
        {QStringLiteral("VE_REGISTRO2"), l.vendedor2},
        {QStringLiteral("VE_COMISSAO1"), QVariant::fromValue(l.comissao1)},
        {QStringLiteral("VE_COMISSAO2"), QVariant::fromValue(l.comissao2)},
        {QStringLiteral("IT_REGISTRO"), l.item},
        {QStringLiteral("LA_DIA"), l.data.day()},
        {QStringLiteral("LA_COMPLEMENTO"), l.complemento},
        {QStringLiteral("FR_CONTRATO"), l.contrato ? QStringLiteral("S") : QStringLiteral("N")}};
    const QString colunas = QStringLiteral(
        "CECODEMP = :CECODEMP, CFCODIGO = :CFCODIGO, PR_REGISTRO = :PR_REGISTRO, FR_REGISTRO = :FR_REGISTRO, "
        "LA_VALOR = :LA_VALOR, LA_MES = :LA_MES, LA_ANOS = :LA_ANOS, VE_REGISTRO1 = :VE_REGISTRO1, "
        "VE_REGISTRO2 = :VE_REGISTRO2, VE_COMISSAO1 = :VE_COMISSAO1, VE_COMISSAO2 = :VE_COMISSAO2, "
        "IT_REGISTRO = :IT_REGISTRO, LA_DIA = :LA_DIA, LA_COMPLEMENTO = :LA_COMPLEMENTO, "
        "FR_CONTRATO = :FR_CONTRATO");
    const QString sql =
        l.registro > 0
            ? QStringLiteral("update CLITITAVULSO set %1 where LA_REGISTRO = :REGISTRO returning LA_REGISTRO")
                  .arg(colunas)
            : QStringLiteral(
                  "insert into CLITITAVULSO (LA_REGISTRO, CECODEMP, CFCODIGO, PR_REGISTRO, FR_REGISTRO, "
                  "LA_VALOR, "
                  "LA_MES, LA_ANOS, VE_REGISTRO1, VE_REGISTRO2, VE_COMISSAO1, VE_COMISSAO2, IT_REGISTRO, "
                  "LA_DIA, "
                  "LA_COMPLEMENTO, FR_CONTRATO) values (null, :CECODEMP, :CFCODIGO, :PR_REGISTRO, "
                  ":FR_REGISTRO, "
                  ":LA_VALOR, :LA_MES, :LA_ANOS, :VE_REGISTRO1, :VE_REGISTRO2, :VE_COMISSAO1, :VE_COMISSAO2, "
                  ":IT_REGISTRO, :LA_DIA, :LA_COMPLEMENTO, :FR_CONTRATO) returning LA_REGISTRO");
    db::UnitOfWork work;
    QSqlQuery q = db::executeStatement(work.database(), sql,
                                       [&valores](const QString& nome) -> std::optional<QVariant> {
                                           if (!valores.contains(nome))
                                               return std::nullopt;
                                           return valores.value(nome);
                                       });
    int registro = l.registro;
    if (q.next())
        registro = q.value(0).toInt();
    q.finish();
    work.commit();
    return registro;
}

QList<int> ManualRevenueEntries::consultar(const QString& empresa, const QDate& de, const QDate& ate,
                                           bool porCliente, int cliente)
{
    QStringList condicoes;
    if (!empresa.trimmed().isEmpty())
        condicoes << QStringLiteral("a.CECODEMP = :Empresa");
    if (de.isValid() && ate.isValid())
        condicoes << QStringLiteral("a.DATA between :De and :Ate");
    if (porCliente)
        condicoes << QStringLiteral("a.CFCODIGO = :Cliente");
    db::DataSet q(QStringLiteral("select a.LA_REGISTRO from VW_CONSULTAAVULSO a") +
                  (condicoes.isEmpty()
                       ? QString()
                       : QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "))) +
                  QStringLiteral(" order by a.DATA, a.LA_REGISTRO"));
    if (!empresa.trimmed().isEmpty())
        q.setParam(QStringLiteral("Empresa"), empresa.trimmed());
    if (de.isValid() && ate.isValid()) {
        q.setParam(QStringLiteral("De"), de);
        q.setParam(QStringLiteral("Ate"), ate);
    }
    if (porCliente)
        q.setParam(QStringLiteral("Cliente"), cliente);
    q.open();
    QList<int> out;
    for (q.first(); !q.eof(); q.next())
        out << int(q.field(0).asInteger());
    return out;
}

}  // namespace kv::finance::recurring
