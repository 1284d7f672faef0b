#include "finance/recurring/ManualRevenueEntries.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "finance/recurring/RecurringRuleError.h"
#include "ui/AuditedRowWrites.h"
#include "users/LoggedUser.h"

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
    QVariantMap linha{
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
    db::UnitOfWork work;
    int registro = l.registro;
    // The number is drawn from the table's generator inside this save, so it
    // is this entry's, whatever another station writes meanwhile.
    if (registro <= 0) {
        db::DataSet numero(QStringLiteral("select gen_id(GEN_CLITITAVULSO, 1) from RDB$DATABASE"));
        numero.open();
        registro = int(numero.field(0).asInteger());
    }
    linha.insert(QStringLiteral("LA_REGISTRO"), registro);
    ui::AuditContext audit;
    audit.usuario = users::loggedUser().id();
    audit.empresa = configuracaoEmpresa().CECODEMP;
    audit.maxLog = configuracaoEmpresa().maxLog;
    audit.codigo = QString::number(registro);
    ui::gravarLinhasAuditadas(work, QStringLiteral("CLITITAVULSO"), {QStringLiteral("LA_REGISTRO")},
                              QStringLiteral("LA_REGISTRO = :K"), {{QStringLiteral("K"), registro}}, {linha},
                              audit);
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
