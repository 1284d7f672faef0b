#include "finance/bank/BankAccountByCode.h"

#include "registries/BoundStatement.h"
#include "db/Statement.h"

namespace kv::finance::bank {

std::optional<ContaBancaria> contaPorCodigo(const QString& texto)
{
    bool numero = false;
    const int codigo = texto.trimmed().toInt(&numero);
    if (!numero)
        return std::nullopt;
    QSqlQuery q = registries::executarComValores(
        QStringLiteral(
            "select C.CT_REGISTRO, C.CT_CODIGO, C.CECODEMP, C.BC_CODIGO, B.BC_DESCRICAO, C.CT_AGENCIA, "
            "C.CT_CONTA, C.CT_APELIDO_AGENCIA from CONTAS C left join BANCOS B on B.BC_CODIGO = C.BC_CODIGO "
            "where C.CT_CODIGO = :Codigo"),
        {{QStringLiteral("Codigo"), codigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    return ContaBancaria{q.value(0).toInt(),
                         q.value(1).toInt(),
                         q.value(2).toString().trimmed(),
                         q.value(3).isNull() ? QString() : q.value(3).toString().trimmed(),
                         q.value(4).toString().trimmed(),
                         q.value(5).toString().trimmed(),
                         q.value(6).toString().trimmed(),
                         q.value(7).toString().trimmed()};
}

}  // namespace kv::finance::bank
