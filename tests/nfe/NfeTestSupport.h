#pragma once

#include "nfe/TKvNFe.h"
#include "registries/CertificateStore.h"

#include <QString>
#include <QStringList>

namespace kv::nfe::test {

// A complete document of a goods sale in São Paulo, homologation, normal
// emission, one taxed item, two instalments; each test changes what it needs.
std::unique_ptr<TKvNFe> documentoValido();

// What xmllint says of a text against one of the official schemas the
// program ships; empty when it validates.
QString xmllintErros(const QString& xml, const QString& xsd);

// The libxml2 errors of a text against one of the official schemas; empty when valid.
QString errosDeEsquema(const QString& xml, const QString& xsd);
// xmlsec1 --verify with the test CA; true when the signature holds.
bool assinaturaConfere(const QString& xml, const QString& elemento, QString* saida = nullptr);
// The key of the test A1, opened from its -legacy PKCS#12.
registries::ChaveCertificado chaveDeTeste();

}  // namespace kv::nfe::test
