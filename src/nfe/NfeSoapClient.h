#pragma once

#include "registries/CertificateStore.h"

#include <QByteArray>
#include <QString>

namespace kv::nfe {

// One SOAP 1.2 call of the authority's 4.00 services: the message goes in
// the body's nfeDadosMsg (no nfeCabecMsg header), over HTTPS (TLS 1.2 or
// later) with the A1 as client certificate and the authority's chain checked
// against the CA bundle setting. Gives the content of the answer's
// nfeResultMsg; raises NfeError on a transport failure, an HTTP error, a
// SOAP fault or an answer without a result.
class NfeSoapClient {
public:
    struct Chamada {
        QString url;
        QString servico;   // "NFeAutorizacao4", ...
        QString operacao;  // "nfeAutorizacaoLote", ...
        QString mensagem;  // the XML of the message, without declaration
    };
    NfeSoapClient(registries::ChaveCertificado chave, QString caBundle, int timeoutSegundos = 30);
    QString chamar(const Chamada& chamada) const;

    // The content of the first element of that local name (raw text).
    static QString conteudoElemento(const QString& xml, const QString& nome);

private:
    registries::ChaveCertificado chave_;
    QString caBundle_;
    int timeout_;
};

}  // namespace kv::nfe
