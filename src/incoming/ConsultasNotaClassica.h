#pragma once

#include "incoming/CadastrosProcessoImportacao.h"
#include "platform/Decimal.h"

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvQuery;
}

namespace kv::incoming {

// The payable titles the classic invoice lists, every column of FORTITULOS
// and PARCELA ("1/3"), in instalment order: the invoice's own; while the
// invoice has no key yet, those of its purchase order; none for an order key
// below 2.
void AbrirTitulosNotaClassica(db::DataSet& q, int nota, int ordem);
// Σ TI_VLRTITULO of the titles `q` holds.
Decimal SomaTitulosNotaClassica(const db::DataSet& q);

// The invoice's header row, or one of its items, audited by its key, for the
// change log.
void AbrirLogNotaClassica(ui::TKvQuery& q, int nota);
void AbrirLogItemClassico(ui::TKvQuery& q, int nota, int item);

// The search of the tax situations the item grid offers on F2: "Tributação
// ICMS" (layout 28) or "Tributação IPI" (layout 29), each keyed by its code.
PesquisaTributacaoAdicao PesquisaTributacaoClassica(bool icms);

}  // namespace kv::incoming
