#pragma once

#include <QString>
#include <QVariantMap>

namespace kv::nfe {

// Writes NF-e columns of one NOTASAIDA row (NFE_ID, NFE_STATUS,
// NFE_XMLASSINADO, NFE_TIPO_EMISSAO, NFE_RECIBO, NFE_LOTE, NFE_NOMEARQENVIO,
// NFE_XMLLOG, NFE_PROTOCOLO, NFE_USUARIOENVIOXML, NFE_DATAENVIOXML) in one
// transaction of the second connection. A failure is rolled back, logged
// (category kv.nfe) and rethrown: nothing of the write stays. Any other
// column name is refused with std::invalid_argument before anything runs.
void gravarColunasNfe(int registro, const QVariantMap& colunas);

}  // namespace kv::nfe
