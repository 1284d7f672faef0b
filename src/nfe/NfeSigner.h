#pragma once

#include "registries/CertificateStore.h"

#include <QString>

namespace kv::nfe {

// The enveloped XML signature of the NF-e documents: the element that
// carries the `Id` (infNFe, infEvento, infInut) is referenced by that Id,
// with the enveloped-signature and C14N 1.0 transforms, SHA-1 digest,
// RSA-SHA1 signature and the signer's X509Certificate, and the Signature
// (default namespace, no line breaks) goes after it in its parent, as the
// authority's schema fixes it. Through libxmlsec1 with OpenSSL.
class NfeSigner {
public:
    // Signs every `elemento` of the document (an enveloping lot may hold
    // several); raises NfeError when the XML, the key or the signing fails.
    static QString assinar(const QString& xml, const QString& elemento,
                           const registries::ChaveCertificado& chave);
};

}  // namespace kv::nfe
