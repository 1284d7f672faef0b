#pragma once

#include "nfe/NfeDanfe.h"
#include "nfe/NfeDataSets.h"
#include "nfe/NfeWebServices.h"
#include "nfe/TKvNFe.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace kv::registries {
class CertificateStore;
}

namespace kv::nfe {

// The NF-e data module: configures the working component for one company
// and emission type, fills the data sets from a TKvNFe, and runs the
// operations on the authority's services, writing each result into the
// document's return part. Folders live under the program folder P:
// Nfe/Log/<company>/<YM>/, Nfe/LogErro/<company>/<YM>/ and
// XmlDestinatario/<company>/<YM>/ (YM: the year and the month without a
// leading zero, 20249 for September 2024), fixed at creation.
class TdmNfe {
public:
    struct Opcoes {
        int Ambiente = 2;            // CODIGOS.CO_NFE: 1 production, else homologation
        int TipoCertificado = 0;     // CODIGOS.CO_NFECERTIFICADO: only A1 files are kept here
        int TpEmis = 1;              // CODIGOS.NFE_TIPO_EMISSAO
        QString NomeCertificado;     // empty: the module only lists certificates
        QString CNPJ;
        QString SerieScan;           // the invoice's series
        QString UF = QStringLiteral("SP");  // the company's state
        QString empresa;             // the current company code
        QString pastaPrograma;       // empty: the program's folder
        QDate hoje;                  // empty: today
        QString caBundle;            // empty: the CA bundle setting
        registries::CertificateStore* certificados = nullptr;  // none: the configured store
    };

    explicit TdmNfe(const Opcoes& opcoes);
    ~TdmNfe();

    // Operations on the authority (results in nfe.Retorno).
    bool AssinarNFe(TKvNFe& nfe);
    bool EnviarNFe(TKvNFe& nfe);
    bool ConsultarRecibo(TKvNFe& nfe);
    bool ConsultarNFe(TKvNFe& nfe);
    bool ResgatarProtocolo(TKvNFe& nfe);
    bool CancelarNFe(TKvNFe& nfe, const QString& justificativa);
    bool InutilizarNumeracao(TKvNFe& nfe, const QString& ano, const QString& cnpj, const QString& modelo,
                             const QString& serie, const QString& inicio, const QString& fim,
                             const QString& justificativa);
    bool EnviarCCe(TKvNFe& nfe);
    // Draws the DANFE of nfe.Retorno.XML into NFE/PDF/<key>.PDF (tipo 1) or
    // .JPG, and with `salvarXml` writes the recipient file too. False when
    // there is no XML or the DANFE cannot be made (the reason in Mensagem).
    bool GerarDanfe(TKvNFe& nfe, int tipo, QString& caminhoXml, QString& caminhoDanfe, bool salvarXml);
    // Writes the DANFE of nfe.Retorno.XML as PDF into `arquivo`; false with
    // the reason in Mensagem when it cannot be made.
    bool ExportarDanfe(TKvNFe& nfe, const QString& arquivo);
    // The DANFE settings: the company's two model paths (a blank one is not
    // set) and the additional-information box.
    QString ModeloRetrato, ModeloPaisagem;
    int MaxColunasInfCpl = 140, MaxLinhasInfCpl = 6;
    // Whether the DANFE of that XML prints in landscape.
    bool DanfePaisagem(const QString& xml) const;

    // The working component's log event.
    void spdNFeLog(const QString& tipo, const QString& caminho);

    // File functions.
    bool RestaurarLogEnvio(const QString& nome, QString logXml, QString& pastaLog);
    bool GravarArquivoEnvLote(const QString& nome, const QString& chave);
    bool GravarXmlDestinatario(QString nome, const QString& xml, QString& caminho);
    void SalvarXml(TKvNFe& nfe);
    // The authorised XML of a key from the recipient-XML folder; raises NfeError.
    QString CarregarXmlAutorizado(const QString& chave) const;

    // Pure text routines.
    static QString FormatarDigitos(const QString& texto, int n);
    static QString ValorTag(const QString& tag, const QString& xml);
    static QString UltimoValorTag(const QString& tag, const QString& xml, QStringList& lista);
    static QString ExtrairRecibo(const QString& xml);
    static QString ExtrairProtocolo(const QString& xml);
    // "2024-09-05T14:03:27-03:00" gives "05/09/2024 14:03:27".
    static QString DataHoraRecebimento(const QString& valor);
    // The offset of a moment from UTC with its real sign, "-03:00" or "+01:00".
    static QString FusoHorario(const QDateTime& momento);
    // The folder of the month: 2024-09 gives "20249".
    static QString AnoMes(const QDate& dia);

    // What creation set up.
    const QString& DiretorioLog() const { return diretorioLog_; }
    const QString& DiretorioLogErro() const { return diretorioLogErro_; }
    // Relative to the program folder, as the component holds it.
    const QString& DiretorioXmlDestinatario() const { return diretorioXmlDestinatario_; }
    QString pastaPrograma() const { return pasta_; }
    const QString& fuso() const { return fuso_; }
    const QString& tpEmisAtivo() const { return web_->configuracao().tpEmis; }
    const QString& serieAtiva() const { return web_->configuracao().serie; }
    int ambienteAtivo() const { return web_->configuracao().ambiente; }
    const QString& cnpjAtivo() const { return web_->configuracao().cnpj; }
    NfeDataSets& spdNFeDataSets() { return dataSets_; }
    NfeWebServices& spdNFeAtivo() { return *web_; }

    // The CA bundle setting: $KORVANE_NFE_CA_BUNDLE, else "CadeiaCertificados"
    // of Software\Korvane\NFe, else the system's bundle.
    static QString caBundleConfigurado();

private:
    DanfeOpcoes opcoesDanfe(const QString& xml) const;
    QString pasta_;
    QString diretorioLog_, diretorioLogErro_, diretorioXmlDestinatario_;
    QString fuso_;
    QString nomeUltimoLog_;
    NfeDataSets dataSets_;
    std::unique_ptr<NfeWebServices> web_;
};

// The one data module the NF-e screens share while the generation form is open.
inline TdmNfe* dmNfe = nullptr;

}  // namespace kv::nfe
