#pragma once

#include "nfe/TdmNfe.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <functional>

namespace kv::registries {
class CertificateStore;
}

namespace kv::nfe {

// What a company's NF-e screens read before they talk to the authority:
// its configuration company (EM_CODIGOCONFURADOR, the company itself when
// blank), CNPJ ("00000000000000" without a row), consultation attempts and
// the configuration record CODIGOS of the configuration company.
struct ConfiguracaoNfe {
    QString empresa;
    QString configurador;
    QString cnpj;
    QString uf;
    int tentativas = 3;
    int ambiente = 2;          // CO_NFE: 1 production, else homologation
    int tipoCertificado = -1;  // CO_NFECERTIFICADO, -1 when not a number
    int tipoEmissao = 1;       // NFE_TIPO_EMISSAO
    QVariantMap codigos;

    static ConfiguracaoNfe ler(const QString& empresa);
};

// The certificate a company may sign with on this machine: the first row of
// CERTIFICADOS_NFE whose name is installed and whose DATA_VALIDADE is set and
// not past. Otherwise whether an installed one was found expired (the last
// such one, with its date) or none matched at all.
struct EscolhaCertificado {
    bool valido = false;
    QString nome;
    QDateTime validade;
    bool expirado = false;
    QString nomeExpirado;
    QString expiradoEm;  // dd/MM/yyyy, empty when the date is blank
};
EscolhaCertificado escolherCertificado(const QString& empresa, registries::CertificateStore* loja,
                                       const QDateTime& agora);

// The "Atenção!" box of a choice without a valid certificate: the expired
// one with its date, or `semCertificado` when none was installed.
void avisarCertificado(const EscolhaCertificado& e, const QString& semCertificado);

// Where a data module of the company is made: the program folder, the
// authority's CA bundle and the certificate store (tests give theirs).
struct AmbienteNfe {
    QString pastaPrograma;  // empty: the program's folder
    QString caBundle;       // empty: the CA bundle setting
    registries::CertificateStore* certificados = nullptr;
    std::function<QDateTime()> agora;  // none: the clock
    QDateTime momento() const { return agora ? agora() : QDateTime::currentDateTime(); }
};

// The data module of a company with the given certificate (empty: one that
// only lists certificates), in series `serie` for the contingency.
std::unique_ptr<TdmNfe> criarModuloNfe(const ConfiguracaoNfe& c, const AmbienteNfe& a, const QString& certificado,
                                       const QString& serie);

// The portfolio's and the recovery's preparation: the data module of the
// company with its valid certificate, or null after the box that says why
// (no installed certificate of the company, or the expired one with its date).
std::unique_ptr<TdmNfe> ConfigurarNFe(const QString& empresa, const QString& serie, const AmbienteNfe& a);

}  // namespace kv::nfe
