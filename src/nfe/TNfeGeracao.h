#pragma once

#include "nfe/NfeStatus.h"
#include "nfe/NfseServicos.h"
#include "nfe/NotaNfe.h"
#include "nfe/TdmNfe.h"
#include "ui/ReportDocument.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace kv::registries {
class CertificateStore;
}

namespace kv::nfe {

// What the e-mail of an NF-e hands the shared e-mail form.
struct EmailNfe {
    QString para, cco, assunto;
    QStringList corpo;
    QString anexoPdf, anexoXml;
    bool usarSsl = false;
};

// The NF-e life of one saved invoice, as the generation form drives it:
// opening checks, generation and signing, sending and the consultations with
// their retries, cancellation, DANFE and e-mail. It writes every status
// change into NOTASAIDA (one transaction each) and keeps the form's log; the
// form only shows what this holds. Boxes go through MessageService; what
// needs a window or a pause comes in through the hooks.
class TNfeGeracao {
public:
    struct Opcoes {
        int Registro = 0;
        QString empresa;         // the current company (CECODEMP)
        int usuario = 0;         // the logged-in user's id
        QString pastaPrograma;   // empty: the program's folder
        QString versaoPrograma;  // verProc
        QString caBundle;
        registries::CertificateStore* certificados = nullptr;  // none: the configured store
        std::function<QDateTime()> agora;                        // none: the clock
        // The pause between consultation retries; the form's does not block
        // its window. None: no pause.
        std::function<void(int ms)> esperar;
        // The sent-lot file chosen by the user; empty when cancelled.
        std::function<QString()> escolherArquivoLote;
        // The cancellation's justification; none when the box was cancelled.
        std::function<std::optional<QString>()> pedirJustificativa;
        // The paper invoice's cancellation form; false when it failed.
        std::function<bool(const NotaNfe&)> cancelarNotaFiscal;
        // Shows the e-mail form filled with the message.
        std::function<void(const EmailNfe&)> abrirEmail;
        // The NFS-e cancellation's reason code; none when the box was cancelled.
        std::function<std::optional<QString>()> pedirCodigoCancelamento;
    };

    explicit TNfeGeracao(Opcoes opcoes);
    ~TNfeGeracao();

    // The checks of the opening (invoice, plate, certificate); false with
    // its box shown when the form must not open.
    bool Abrir();
    bool ProntoParaExibir() const { return pronto_; }
    // What the form does when shown: banner, processing list, generation of
    // a never generated invoice.
    void Mostrar();

    void Gerar();
    void Enviar();
    void ConsultarRecibo();
    void ConsultarNFe();
    void Cancelar();
    void Danfe();
    // Writes the DANFE PDF and returns its path; empty when it failed.
    QString DanfePdf();
    // The DANFE pages of the invoice's XML, to be looked at; none when the
    // XML cannot be drawn (the reason in the log).
    std::optional<ui::ReportDocument> DocumentoDanfe();
    void Email();
    // Consults every invoice of the processing list by key.
    void AtualizarProcessamento();
    // Switches to invoice `registro` of the processing list and consults it.
    void ConsultarDaLista(int registro);
    // Refuses a correction letter for a non-authorised invoice.
    bool PodeEmitirCCe();

    // NFS-e mode (a service invoice): the RPS built into `xml`, sent in a lot
    // numbered by the invoice to the municipality (its protocol kept),
    // cancelled with a reason code, and its DANFSe written as PDF (the
    // path; empty without an RPS). Nothing is written to the database.
    void GerarNFSe();
    void EnviarNFSe();
    void CancelarNFSe();
    QString DanfseNFSe();
    std::optional<ui::ReportDocument> DocumentoDanfse() const;
    const std::optional<RpsNfse>& rps() const { return rps_; }
    QString protocoloNfse;
    // The municipal inputs the invoice form hands in; without them the
    // build reads them from the invoice's company and status.
    std::optional<EntradasRps> entradasNfse;

    // What the form shows.
    const NotaNfe& nota() const { return nota_; }
    QChar status() const;
    NfeStatus::Botoes botoes() const;
    NfeStatus::Faixa faixa() const { return NfeStatus::faixa(status()); }
    const QStringList& log() const { return log_; }
    QString idNfe, recibo, protocolo, xml;
    int Tentativas = 3;
    int TipoEmissao = 1;
    int ambiente = 2;
    int tipoCertificado = 0;
    QString nomeCertificado, validadeCertificado, cnpjEmpresa;
    QString rotuloEmissao() const { return NfeStatus::rotuloTipoEmissao(TipoEmissao); }
    // The processing list (NF_REGISTRO, NF_NUMERO, NF_SERIE, NF_DTAEMISSAO, NFE_ID, NFE_RECIBO).
    const std::vector<QVariantMap>& processamento() const { return processamento_; }
    int registro() const { return registro_; }
    TdmNfe* modulo() const { return dm_.get(); }

    // Log lines: "[hh:mm:ss] " of the clock.
    QString HoraLog() const;
    void AdicionarLog(const QString& texto);
    void AnexarLog(const QString& texto);

    static QString Modulo();

private:
    void reabrir();
    void modelosDanfe();
    void lerConfiguracao();
    void criarModulo(const QString& certificado);
    void lerProcessamento();
    void mostrarColunas();
    bool tentarNovamente(TKvNFe& nfe);
    bool recusadoPorStatus();
    void gravarConsulta(TKvNFe& nfe);
    void consultarPorChave(TKvNFe* emCurso);
    void consultarRecibo(TKvNFe* emCurso);
    QDateTime agora() const;
    NfseServicos servicosNfse() const;

    Opcoes o_;
    std::optional<RpsNfse> rps_, enviado_;
    QString loteNfse_;
    int registro_;
    bool pronto_ = false;
    NotaNfe nota_;
    QVariantMap codigos_;
    std::vector<QVariantMap> processamento_;
    QStringList log_;
    std::unique_ptr<TdmNfe> dm_;
};

}  // namespace kv::nfe
