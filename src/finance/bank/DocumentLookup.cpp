#include "finance/bank/DocumentLookup.h"

#include "db/DataSet.h"

namespace kv::finance::bank {

std::unique_ptr<db::DataSet> consultaDeDocumentos()
{
    return std::make_unique<db::DataSet>(QStringLiteral(
        "select MB_DOCUMENTO, MB_REGISTRO, MB_DATALACTO, MB_DATAEFETIVA, MB_VALOR, MB_HISTORICO, "
        "MB_TIPO, MB_EFETIVADO, CT_REGISTRO from BANCOMOV"));
}

}  // namespace kv::finance::bank
