#pragma once

namespace kv::invoicing {

// What the import-process portfolio asks of the invoice form it opens: an
// invoice (the flag is taken by the form's first activation, so the later
// activations after each dialog start nothing), new invoices billing the
// process or the existing invoice `numeroNota` of it.
struct PedidoFaturamentoImportacao {
    bool notaSolicitada = false;
    bool novasNotas = false;
    int ipRegistro = 0;
    int numeroNota = 0;
};

}  // namespace kv::invoicing
