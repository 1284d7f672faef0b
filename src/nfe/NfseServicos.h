#pragma once

#include "nfe/RpsNfse.h"
#include "registries/CertificateStore.h"
#include "ui/ReportDocument.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kv::nfe {

// The ABRASF lot of RPS a municipality receives, and the cancellation of an
// NFS-e with its reason code.
QString xmlLoteRps(const QString& numeroLote, const QString& cnpj, const QString& inscricaoMunicipal,
                   const std::vector<RpsNfse>& rps);
QString xmlCancelamentoNfse(const QString& numeroNfse, const QString& cnpj, const QString& inscricaoMunicipal,
                            const QString& codigoMunicipio, const QString& codigoCancelamento);

// What a municipality answered: its protocol (lot) or the cancellation's
// moment, and the messages of a refusal ("E4 - text").
struct RespostaNfse {
    bool aceita = false;
    QString protocolo;
    QString dataHora;
    QStringList mensagens;
    QString xml;
};

// The municipality's NFS-e web services, over the same SOAP transport and
// A1 client certificate as the NF-e. Their addresses come from the settings
// file nfseServidores.ini of the program folder, one section per
// municipality code: RecepcionarLoteRps= and CancelarNfse=.
class NfseServicos {
public:
    NfseServicos(QString servidores, QString codigoMunicipio, registries::ChaveCertificado chave,
                 QString caBundle);
    // The URL of a service; NfeError when the municipality has none.
    QString url(const QString& servico) const;
    RespostaNfse enviarLote(const QString& lote);
    RespostaNfse cancelar(const QString& pedido);

private:
    RespostaNfse chamar(const QString& servico, const QString& operacao, const QString& mensagem);
    QString servidores_, municipio_;
    registries::ChaveCertificado chave_;
    QString caBundle_;
};

// The DANFSe of an RPS (its NFS-e number when the municipality gave one):
// provider, taker, the services and the amounts, on one A4 page.
ui::ReportDocument desenharDanfse(const RpsNfse& rps, const QString& razaoPrestador, const QString& numeroNfse);

}  // namespace kv::nfe
