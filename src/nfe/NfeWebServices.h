#pragma once

#include "registries/CertificateStore.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>

namespace kv::nfe {

// The working component: builds, signs and sends the messages of the
// authority's services for one company, environment and emission type, and
// keeps the lot and receipt logs and the authorised XML in their folders.
// Each call gives the authority's answer (the ret* element) or raises
// NfeError.
class NfeWebServices {
public:
    struct Configuracao {
        int ambiente = 2;            // 1 production, 2 homologation
        QString uf = QStringLiteral("SP");
        QString tpEmis = QStringLiteral("1");  // 6 and 7 go to the virtual contingency authorities
        QString serie;
        QString cnpj;                // 14 digits
        QString servidoresHomologacao;  // server-list files (INI: [authority] service=URL)
        QString servidoresProducao;
        QString caBundle;            // the authority's certificate chain
        registries::ChaveCertificado chave;
        QString diretorioLog;        // absolute, ending in '/'
        QString diretorioXmlDestinatario;  // absolute, ending in '/'
        int timeoutSegundos = 30;
    };
    using Log = std::function<void(const QString& tipo, const QString& caminho)>;

    explicit NfeWebServices(Configuracao configuracao);
    Configuracao& configuracao() { return cfg_; }
    void setLog(Log log) { log_ = std::move(log); }

    // The signed NF-e of one unsigned <NFe>.
    QString assinarNFe(const QString& xml) const;
    QString enviarLote(const QString& lote, const QString& xmlAssinado);
    QString consultarRecibo(const QString& recibo);
    QString consultarNFe(const QString& chave);
    QString cancelar(const QString& chave, const QString& protocolo, const QString& justificativa,
                     const QDateTime& quando, int sequencia, const QString& fuso, const QString& lote);
    QString inutilizar(const QString& ano, const QString& cnpj, const QString& modelo, const QString& serie,
                       const QString& inicio, const QString& fim, const QString& justificativa);
    QString enviarCCe(const QString& chave, const QString& correcao, const QDateTime& quando,
                      const QString& cOrgao, const QString& lote, int sequencia, const QString& fuso);
    // The content of a log file; NfeError "Arquivo de log %s não encontrado." when missing.
    QString lerLog(const QString& caminho) const;

    // The recipient's authorised NF-e (nfeProc) of key `chave` from the text
    // of a sent lot and of an answer holding its protNFe (a receipt or
    // situation consultation, or a send return); empty when either lacks it
    // or the protocol is not an authorisation (100).
    static QString montarNfeProc(const QString& chave, const QString& lote, const QString& resposta);

    // The authority that serves this emission type: the state, SVC-AN or SVC-RS.
    QString autorizador() const;
    QString url(const QString& servico) const;

private:
    QString chamar(const QString& servico, const QString& operacao, const QString& mensagem) const;
    QString evento(const QString& chave, const QString& tpEvento, int sequencia, const QDateTime& quando,
                   const QString& fuso, const QString& cOrgao, const QString& detalhe, const QString& lote);
    void gravarAutorizada(const QString& resposta);
    QString nfeDaChave(const QString& chave) const;
    void escrever(const QString& caminho, const QString& texto) const;

    Configuracao cfg_;
    Log log_;
    QHash<QString, QString> lotes_;  // access key -> sent lot file name
};

}  // namespace kv::nfe
