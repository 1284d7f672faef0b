/*
 * Proposes codes and draws keys for requisition reasons, and tells whether a reason is still in
 * use.
 */
#include "purchasing/MotivoRequisicao.h"

#include "db/Transaction.h"
#include "purchasing/LeituraCompras.h"

namespace kv::purchasing {

int ProximoCodigoMotivo()
{
    // max over an empty table is null, which inteiro turns into 0, so the first code is 1.
    return inteiro(
               lerValor(conexaoLeitura(), QStringLiteral("select max(MR_CODIGO) from MOTIVO_REQUISICAO"))) +
           1;
}

int NovaChaveMotivo(db::Transaction& transaction)
{
    // Generators are not rolled back, so a failed save leaves a gap in the keys.
    return inteiro(lerValor(transaction.database(),
                            QStringLiteral("select gen_id(GEN_MOTIVO_REQUISICAO, 1) from RDB$DATABASE")));
}

QString MotivoEmUso(int mrRegistro)
{
    const int requisicoes = inteiro(
        lerValor(conexaoLeitura(), QStringLiteral("select count(*) from REQUISICAO where MR_REGISTRO = :M"),
                 {{"M", mrRegistro}}));
    if (requisicoes == 0)
        return {};
    return QString::fromUtf8("Este motivo está em uso em %1 requisição(ões) e não pode ser excluído.")
        .arg(requisicoes);
}

}  // namespace kv::purchasing
