#pragma once

#include <QString>

namespace kv::nfe::test {

// The web services of the stand-in authority the tests script, and the
// receipt it gives for a batch.
inline const QString kAutorizacao = QStringLiteral("NFeAutorizacao4");
inline const QString kRetorno = QStringLiteral("NFeRetAutorizacao4");
inline const QString kConsulta = QStringLiteral("NFeConsultaProtocolo4");
inline const QString kEvento = QStringLiteral("NFeRecepcaoEvento4");
inline const QString kRecibo = QStringLiteral("351000012345678");

}  // namespace kv::nfe::test
