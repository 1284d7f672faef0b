#pragma once

#include <functional>

namespace kv::db {
class DataSet;
}

namespace kv::invoicing {

class TdmNotaSaida;

// The invoice's item pages (0 goods, 1 services, 2 others) and what adding,
// changing and deleting an item does around the item form: the item-line
// limit, the previous values handed to the data module, the renumbering and
// the recomputations that follow every change.

// The item set of a page.
db::DataSet& ItensDaPagina(TdmNotaSaida& dm, int pagina);
// The first number of a page's items: 1, 10001, 20001.
int PrimeiroNumeroDaPagina(int pagina);

// The rows of the page's set numbered from the page's first number, each
// posted; after an add or a change (modo 0, 1) the current row stays.
void RenumerarItens(TdmNotaSaida& dm, int pagina, int modo);

// The configuration's item lines (CO_NFSAIDAITENS, 0 when empty or missing)
// and limit switch (CO_NFSAIDAITENS_LIMITE 'S') of the current company, and
// the item count of an import process.
int LinhasItensConfiguradas();
bool LimitarItensConfigurado();
int QuantidadeItensProcessoImportacao(int processo);

// The item-line budget the invoice form keeps.
struct OrcamentoLinhas {
    int configuradas = 20;  // the configured item lines
    int restantes = 20;     // what the stamps and observations leave
    bool limitar = false;   // the limit switch
};

// What the invoice form does with the item form.
struct ItemFormPreset {
    int tipo = 0;                    // the kind combo's index
    bool divisaoHabilitada = true;   // the division edit and its button
    bool limparDivisao = false;      // the division edit emptied
};

// Before "Inc&luir" shows the item form: zeroed header totals for the first
// item, the previous values cleared, and the line limit. False when the
// item form is not to be shown (the limit question was asked; Yes runs
// `gravarNota`).
bool PrepararInclusao(TdmNotaSaida& dm, const OrcamentoLinhas& orcamento, const std::function<void()>& gravarNota,
                      ItemFormPreset& preset);
// Before "Al&terar": false when the current page is empty.
bool PrepararAlteracao(TdmNotaSaida& dm, ItemFormPreset& preset);
// After the item form closed (normal: not through an exception).
void ConcluirInclusao(TdmNotaSaida& dm, bool normal);
void ConcluirAlteracao(TdmNotaSaida& dm, bool normal);
// "Excl&uir": asks, deletes on Yes, then renumbers and recomputes whatever
// the answer. Nothing on an empty page.
void ExcluirItem(TdmNotaSaida& dm);

}  // namespace kv::invoicing
