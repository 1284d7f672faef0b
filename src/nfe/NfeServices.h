#pragma once

#include <QString>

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

}  // namespace kv::nfe
