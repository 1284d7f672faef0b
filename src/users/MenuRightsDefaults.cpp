/*
 * Works out the rights flags a menu item starts with, from its availability, kind and description.
 */
#include "users/MenuRightsDefaults.h"

namespace kv::users {

bool isSettlementItem(const QString& meDescricao)
{
    const QString upper = meDescricao.toUpper();
    return upper == QLatin1String("BAIXA DE TITULOS A PAGAR") ||
           upper == QLatin1String("BAIXA DE TITULOS A RECEBER");
}

StoredRights defaultMenuRights(const QString& meDisponivel, int meTipo, const QString& meDescricao)
{
    // Anything but an exact "S", such as "s" or an empty text, counts as "N".
    const QString flag = meDisponivel == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    StoredRights flags;
    flags.Enable = flag;
    flags.Visible = flag;
    if (meTipo == 1) {
        flags.Incluir = flag;
        flags.Editar = flag;
        flags.Excluir = flag;
        flags.Localizar = flag;
    } else if (meTipo == 2 && isSettlementItem(meDescricao)) {
        // An unavailable settlement item gets "N" here, while other routines leave Excluir empty.
        flags.Excluir = flag;
    }
    return flags;
}

}  // namespace kv::users
