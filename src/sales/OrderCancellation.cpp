#include "sales/OrderCancellation.h"

#include "db/UnitOfWork.h"
#include "sales/OrderReads.h"

namespace kv::sales {

int OrderCancellation::proximoCodigoMotivo()
{
    const QVariant v = readValue(QStringLiteral("select max(MC_CODIGO) from MOTIVO_CANCELAMENTO"));
    return (v.isNull() ? 0 : v.toInt()) + 1;
}

std::optional<QString> OrderCancellation::descricaoMotivo(const QString& codigo)
{
    bool ok = false;
    const int c = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const QVariant v = readValue(QStringLiteral("select MC_DESCRICAO from MOTIVO_CANCELAMENTO where MC_CODIGO = :C"),
                                 {{QStringLiteral("C"), c}});
    if (!v.isValid())
        return std::nullopt;
    return v.toString().trimmed();
}

std::optional<QString> OrderCancellation::gravarMotivo(int codigo, const QString& descricao)
{
    if (descricao.trimmed().isEmpty())
        return QStringLiteral("Favor informar a descricao.");
    db::UnitOfWork work;
    writeStatement(QStringLiteral("update or insert into MOTIVO_CANCELAMENTO (MC_CODIGO, MC_DESCRICAO) values (:C, :D) "
                                  "matching (MC_CODIGO)"),
                   {{QStringLiteral("C"), codigo}, {QStringLiteral("D"), descricao.trimmed()}});
    work.commit();
    return std::nullopt;
}

void OrderCancellation::excluirMotivo(int codigo)
{
    db::UnitOfWork work;
    writeStatement(QStringLiteral("delete from MOTIVO_CANCELAMENTO where MC_CODIGO = :C"), {{QStringLiteral("C"), codigo}});
    work.commit();
}

QList<std::pair<int, QString>> OrderCancellation::motivos()
{
    QList<std::pair<int, QString>> r;
    for (const OrderRow& row : readRows(QStringLiteral("select MC_CODIGO, MC_DESCRICAO from MOTIVO_CANCELAMENTO order by "
                                                       "MC_CODIGO")))
        r.append({integerOf(row, QStringLiteral("MC_CODIGO")), textOf(row, QStringLiteral("MC_DESCRICAO")).trimmed()});
    return r;
}

std::optional<SalesManager> OrderCancellation::responsavelPorCodigo(const QString& codigo)
{
    bool ok = false;
    const int c = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const OrderRow r = readRow(QStringLiteral("select first 1 VE_REGISTRO, VE_CODIGO, VE_DESCRICAO from VW_GERENTE_VENDAS "
                                              "where VE_CODIGO = :C order by VE_REGISTRO"),
                               {{QStringLiteral("C"), c}});
    if (r.isEmpty())
        return std::nullopt;
    return SalesManager{integerOf(r, QStringLiteral("VE_REGISTRO")), integerOf(r, QStringLiteral("VE_CODIGO")),
                        textOf(r, QStringLiteral("VE_DESCRICAO")).trimmed()};
}

std::optional<QString> OrderCancellation::verificar(const QString& nomeResponsavel, const QString& motivo)
{
    if (nomeResponsavel.trimmed().isEmpty())
        return QStringLiteral("Favor informar quem está cancelando o pedido.");
    if (motivo.trimmed().isEmpty())
        return QStringLiteral("Favor informar o motivo do cancelamento.");
    return std::nullopt;
}

void OrderCancellation::cancelar(int pv, int responsavel, int motivo, const QDate& data)
{
    db::UnitOfWork work;
    writeStatement(QStringLiteral("update PEDIDOVENDAS set VE_GERENCIA = :G, MC_CODIGO = :M, VE_CANCELADO = 'S', "
                                  "VE_DTACANCELAMENTO = :D where PV_REGISTRO = :K"),
                   {{QStringLiteral("G"), responsavel > 0 ? QVariant(responsavel) : QVariant()},
                    {QStringLiteral("M"), motivo},
                    {QStringLiteral("D"), data},
                    {QStringLiteral("K"), pv}});
    work.commit();
}

std::optional<QString> OrderCancellation::retirarAprovacao(int pv)
{
    if (OrderApproval::pedidoFaturado(pv))
        return QStringLiteral("Pedido já Faturado.");
    db::UnitOfWork work;
    writeStatement(QStringLiteral("update PEDIDOVENDAS set VE_GERENCIA = null, VE_APROVADO = '' where PV_REGISTRO = :K"),
                   {{QStringLiteral("K"), pv}});
    work.commit();
    return std::nullopt;
}

}  // namespace kv::sales
