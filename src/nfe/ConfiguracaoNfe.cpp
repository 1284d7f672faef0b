/*
 * Reads a company's NF-e settings, chooses a certificate that is both registered for it and
 * installed on the machine, and builds the NF-e data module from the two. ConfigurarNFe runs the
 * whole chain: ler, escolherCertificado, then criarModuloNfe, or a notice to the user and a null
 * pointer when no certificate is valid.
 */
#include "nfe/ConfiguracaoNfe.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "nfe/NfeStatus.h"
#include "platform/MessageService.h"
#include "registries/CertificateStore.h"

#include <QSqlRecord>

namespace kv::nfe {

namespace {

// Gives the first row keyed by upper-case column name, or an empty map, from which the caller
// reads invalid values and falls back on its defaults. The lookup answers any parameter with the
// company, so the SQL may have no other.
QVariantMap primeiraLinha(const QString& sql, const QString& empresa)
{
    QSqlQuery q = db::executeStatement(db::connection(), sql,
                                       [&](const QString&) { return std::optional<QVariant>(empresa); });
    QVariantMap m;
    if (db::nextRow(q)) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i)
            m.insert(r.fieldName(i).toUpper(), r.value(i));
    }
    return m;
}

}  // namespace

ConfiguracaoNfe ConfiguracaoNfe::ler(const QString& empresa)
{
    ConfiguracaoNfe c;
    c.empresa = empresa;
    const QVariantMap e = primeiraLinha(
        QStringLiteral("select NFE_QTDE_TENTATIVAS, EM_CODIGOCONFURADOR, EM_CNPJ, EM_ESTADO from EMPRESAS "
                       "where CECODEMP = :E"),
        empresa);
    c.tentativas = NfeStatus::tentativas(e.value(QStringLiteral("NFE_QTDE_TENTATIVAS")));
    // Names the company whose CODIGOS row applies, which may be another one; blank means its own.
    // EMPRESAS must therefore be read before CODIGOS.
    c.configurador = e.value(QStringLiteral("EM_CODIGOCONFURADOR")).toString().trimmed();
    if (c.configurador.isEmpty())
        c.configurador = empresa;
    c.cnpj = e.value(QStringLiteral("EM_CNPJ")).toString();
    if (c.cnpj.trimmed().isEmpty())
        c.cnpj = QStringLiteral("00000000000000");
    c.uf = e.value(QStringLiteral("EM_ESTADO")).toString().trimmed();
    c.codigos = primeiraLinha(QStringLiteral("select * from CODIGOS where CECODEMP = :E"), c.configurador);
    c.tipoEmissao = NfeStatus::tipoEmissao(c.codigos.value(QStringLiteral("NFE_TIPO_EMISSAO")));
    // Just "1" selects 1; a missing row, a null or any other text gives 2.
    c.ambiente = c.codigos.value(QStringLiteral("CO_NFE")).toString().trimmed() == QLatin1String("1") ? 1 : 2;
    bool ok = false;
    c.tipoCertificado = c.codigos.value(QStringLiteral("CO_NFECERTIFICADO")).toString().trimmed().toInt(&ok);
    // A failed conversion yields 0, which would look like a stored 0, so -1 marks the unreadable
    // value.
    if (!ok)
        c.tipoCertificado = -1;
    return c;
}

EscolhaCertificado escolherCertificado(const QString& empresa, registries::CertificateStore* loja,
                                       const QDateTime& agora)
{
    // Declared outside the block because loja points into it: the store has to live until its list
    // has been read.
    std::unique_ptr<registries::CertificateStore> propria;
    if (!loja) {
        propria = registries::criarRepositorioCertificados();
        loja = propria.get();
    }
    QStringList instalados;
    for (const auto& c : loja->listar())
        instalados << c.nome;

    EscolhaCertificado r;
    QSqlQuery q = db::executeStatement(
        db::connection(),
        QStringLiteral("select CERTIFICADO, DATA_VALIDADE from CERTIFICADOS_NFE where CECODEMP = :E order by ID"),
        [&](const QString&) { return std::optional<QVariant>(empresa); });
    // The first installed certificate still in date wins, in ID order. Expired ones passed on the
    // way are remembered, the last replacing those before it, so expirado may be true beside
    // valido: test valido first. A registered certificate that is not installed is skipped and not
    // reported as expired.
    while (db::nextRow(q)) {
        const QString nome = q.value(0).toString();
        if (!instalados.contains(nome))
            continue;
        const QVariant validade = q.value(1);
        const QDateTime ate = validade.toDateTime();
        // An expiry equal to agora still counts as valid. A null or unreadable date counts as
        // expired and leaves expiradoEm empty.
        if (!validade.isNull() && ate.isValid() && ate >= agora) {
            r.valido = true;
            r.nome = nome;
            r.validade = ate;
            return r;
        }
        r.expirado = true;
        r.nomeExpirado = nome;
        r.expiradoEm = validade.isNull() || !ate.isValid() ? QString() : ate.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return r;
}

// Meant for a choice without a valid certificate. An expired one takes precedence over the
// caller's text, because it names what has to be renewed.
void avisarCertificado(const EscolhaCertificado& e, const QString& semCertificado)
{
    if (e.expirado)
        MessageService::information(QStringLiteral("Atenção!"), QStringLiteral("Certificado: ") + e.nomeExpirado +
                                                                    QStringLiteral("\r\rExpirou a validade em: ") +
                                                                    e.expiradoEm);
    else
        MessageService::information(QStringLiteral("Atenção!"), semCertificado);
}

std::unique_ptr<TdmNfe> criarModuloNfe(const ConfiguracaoNfe& c, const AmbienteNfe& a, const QString& certificado,
                                       const QString& serie)
{
    TdmNfe::Opcoes m;
    m.Ambiente = c.ambiente;
    m.TipoCertificado = c.tipoCertificado;
    m.TpEmis = c.tipoEmissao;
    m.NomeCertificado = certificado;
    m.CNPJ = c.cnpj;
    m.SerieScan = serie.trimmed();
    // Without a state in EMPRESAS the default UF of the options stays in force.
    if (!c.uf.isEmpty())
        m.UF = c.uf;
    m.empresa = c.empresa;
    m.pastaPrograma = a.pastaPrograma;
    m.hoje = a.momento().date();
    m.caBundle = a.caBundle;
    m.certificados = a.certificados;
    return std::make_unique<TdmNfe>(m);
}

std::unique_ptr<TdmNfe> ConfigurarNFe(const QString& empresa, const QString& serie, const AmbienteNfe& a)
{
    const ConfiguracaoNfe c = ConfiguracaoNfe::ler(empresa);
    const EscolhaCertificado e = escolherCertificado(empresa, a.certificados, a.momento());
    if (e.valido)
        return criarModuloNfe(c, a, e.nome, serie);
    avisarCertificado(e, QStringLiteral("O(s) certificado(s) cadastrado(s) na empresa não está(ão) válido(s)\r"
                                         " para emissão de nota eletrônica nesta máquina."));
    // The user has been told by now, so the caller only has to test for null and stop.
    return nullptr;
}

}  // namespace kv::nfe
