#include "finance/bank/DocumentLookup.h"

#include "db/DataSet.h"

namespace kv::finance::bank {

std::unique_ptr<db::DataSet> consultaDeDocumentos()
{
    return std::make_unique<db::DataSet>(QStringLiteral(
        "select MB_DOCUMENTO, MB_REGISTRO, MB_DATALACTO, MB_DATAEFETIVA, MB_VALOR, MB_HISTORICO, "
        "MB_TIPO, MB_EFETIVADO, CT_REGISTRO from BANCOMOV"));
}

namespace {

const char* const kColunasDocumento = "select MB_DOCUMENTO, MB_REGISTRO, MB_DATALACTO, MB_VALOR, MB_HISTORICO, "
                                      "MB_TIPO, MB_EFETIVADO, CT_REGISTRO from BANCOMOV ";

}  // namespace

QString sqlAbertosDoTipo()
{
    return QString::fromLatin1(kColunasDocumento) +
           QStringLiteral("where MB_TIPO = :TIPO and coalesce(MB_EFETIVADO, 'N') <> 'S' order by MB_DOCUMENTO, "
                          "MB_DATALACTO, MB_REGISTRO");
}

QString sqlAbertosDoDocumento()
{
    return QString::fromLatin1(kColunasDocumento) +
           QStringLiteral("where MB_DOCUMENTO = :DOCUMENTO and MB_TIPO = :TIPO and coalesce(MB_EFETIVADO, 'N') <> "
                          "'S' order by MB_DATALACTO, MB_REGISTRO");
}

}  // namespace kv::finance::bank
