#pragma once

#include <QString>
#include <QStringList>

namespace kv::ui {

// The outgoing invoice form (TfmNotaSaida) opened by another subsystem on
// one saved invoice, positioned on it (its LocalizarRegistro).
struct AbrirNotaSaidaRequest {
    int registro = 0;  // NOTASAIDA.NF_REGISTRO
};
struct AbrirNotaSaidaResult {};

// The outgoing invoice's cancellation form (TFrmCancelamentoNFSaida) opened
// by another window on one saved invoice: the NF-e form, once the invoice's
// NF-e is cancelled. With origin "NF" the form reads the invoice by its key
// (series, number and kind; the request's own values when there is no such
// key), locks series, number and search, and closes after a cancellation.
struct CancelarNotaSaidaRequest {
    QString Origem = QStringLiteral("NF");
    int Registro = 0;  // NOTASAIDA.NF_REGISTRO
    QString Serie;     // NF_SERIE
    int Numero = 0;    // NF_NUMERO
    QString Tipo;      // NF_TIPO
};
struct CancelarNotaSaidaResult {
    bool cancelada = false;
    int registro = 0;      // the cancelled invoice
    int novoRegistro = 0;  // the invoice made from it (way 02), 0 otherwise
};

// The generation form (TfrmGeraNfe) opened by another window on one saved
// invoice: the invoice form's "&NF-e" button, the save's NF-e offer, the
// portfolio.
struct GerarNfeRequest {
    int Registro = 0;  // NOTASAIDA.NF_REGISTRO
    bool NFSe = false; // a service invoice (its RPS is not built here)
    // A service invoice's municipal inputs, handed in with NFSe.
    QString RegimeEspecialTributacao;  // the company's EM_REG_ESPECIAL_TRIBUT
    QString IncentivadorCultural;      // the company's EM_INCENTIVADOR_CULTURAL
    QString NumeroSerieCertificado;    // NUMEROSERIE of the company's first certificate
    QString OptanteSimplesNacional;    // "1", or "2" when the company's CRT is 3
    QString StatusRps;                 // "1", or "2" for a cancelled invoice
};
struct GerarNfeResult {
    bool exibida = false;  // false when the opening checks refused the invoice
    QString status;        // NFE_STATUS when the form closed
};

// The municipal RPS file form (TfrmGerarNFeMuni), opened by the invoice
// form's "&NF-e Municipal" with its current invoice.
struct GerarRpsMunicipalRequest {
    int NotaInicial = 0;  // NF_NUMERO of the opener's invoice
    QString SerieNota;    // its NF_SERIE
    int TipoRPS = 0;      // 1 when the opener shows a service invoice
};
struct GerarRpsMunicipalResult {
    QString arquivo;      // the file the last run kept, empty when none
};

// The state REDF files form (TfrmGerarNFeEst), opened by the invoice form's
// "&NF-e Estadual".
struct GerarRedfRequest {
    int NotaAtual = 0;    // the opener's invoice number (kept, not used)
    QString TipoNota;     // the invoice kind on the opener's screen
};
struct GerarRedfResult {
    QStringList arquivos; // the files the run kept
};

}  // namespace kv::ui
