#pragma once

#include <QString>
#include <QStringList>

#include "ui/InvoiceFormRequests.h"

namespace kv::nfe {

// The generation form (TfrmGeraNfe) opened by another window on one saved
// invoice: the invoice form's "&NF-e" button, the save's NF-e offer, the
// portfolio.
struct GerarNfeRequest {
    int Registro = 0;  // NOTASAIDA.NF_REGISTRO
    bool NFSe = false; // a service invoice (its RPS is not built here)
};
struct GerarNfeResult {
    bool exibida = false;  // false when the opening checks refused the invoice
    QString status;        // NFE_STATUS when the form closed
};

// The municipal RPS file and state REDF files forms take the requests the
// invoice form sends them, declared where the invoicing layer sees them too.
using GerarRpsMunicipalRequest = ui::GerarRpsMunicipalRequest;
using GerarRpsMunicipalResult = ui::GerarRpsMunicipalResult;
using GerarRedfRequest = ui::GerarRedfRequest;
using GerarRedfResult = ui::GerarRedfResult;

// The log window of the text-file generations (TfrmLogNFE).
struct LogNfeRequest {
    QStringList log;
    QString titulo;       // Label4; empty keeps its own heading
};
struct LogNfeResult {};

}  // namespace kv::nfe
