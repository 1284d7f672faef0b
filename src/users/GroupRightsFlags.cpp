#include "users/GroupRightsFlags.h"

#include "db/DataSet.h"

namespace kv::users {

const std::array<QString, kRightsCount>& rightsColumns()
{
    static const std::array<QString, kRightsCount> columns{
        QStringLiteral("GI_VISIBLE"),     QStringLiteral("GI_ENABLE"),  QStringLiteral("GI_INCLUIR"),
        QStringLiteral("GI_EDITAR"),      QStringLiteral("GI_EXCLUIR"), QStringLiteral("GI_LOCALIZAR"),
        QStringLiteral("GI_VISUALIZALOG")};
    return columns;
}

RightsFlags RightsFlags::of(const db::DataSet& dataSet)
{
    RightsFlags flags;
    for (int i = 0; i < kRightsCount; ++i)
        flags.values[i] = dataSet.value(rightsColumns()[i]).toString();
    return flags;
}

}  // namespace kv::users
