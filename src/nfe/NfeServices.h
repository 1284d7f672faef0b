#pragma once

#include <QString>
#include <QStringList>

#include "ui/InvoiceFormRequests.h"

namespace kv::nfe {

// The generation form (TfrmGeraNfe) takes the request the invoicing
// windows send it, declared where they see it too.
using GerarNfeRequest = ui::GerarNfeRequest;
using GerarNfeResult = ui::GerarNfeResult;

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
