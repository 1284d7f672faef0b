#include "users/MenuRightsDefaults.h"

namespace kv::users {

bool isSettlementItem(const QString& meDescricao)
{
    const QString upper = meDescricao.toUpper();
    return upper == QLatin1String("BAIXA DE TITULOS A PAGAR") ||
           upper == QLatin1String("BAIXA DE TITULOS A RECEBER");
}

MenuRightsFlags defaultMenuRights(const QString& meDisponivel, int meTipo, const QString& meDescricao)
{
    const QString flag = meDisponivel == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    MenuRightsFlags flags;
    flags.enable = flag;
    flags.visible = flag;
    if (meTipo == 1) {
        flags.incluir = flag;
        flags.editar = flag;
        flags.excluir = flag;
        flags.localizar = flag;
    } else if (meTipo == 2 && isSettlementItem(meDescricao)) {
        flags.excluir = flag;
    }
    return flags;
}

}  // namespace kv::users
