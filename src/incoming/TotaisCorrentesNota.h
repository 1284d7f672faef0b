#pragma once

#include "incoming/ItemNotaEntradaClassica.h"
#include "platform/Decimal.h"

#include <vector>

namespace kv::db {
class DataSet;
}

namespace kv::incoming {

// The amounts of one item that the header sums follow.
struct ValoresItemClassico {
    Decimal icms, isentas, outras, ipi, isentasIpi, outrasIpi, subtotal, base;
    static ValoresItemClassico de(const ItemNotaClassica& item);
};

// The header sums of the classic invoice, kept as running sums of its items:
// each item change adds what it changed since its snapshot, a deletion takes
// the item's amounts off, and the total follows every step.
struct TotaisCorrentesNota {
    // NF_VLRBASEICMS, NF_VLRBASEIPI, NF_VLRICMS, NF_VLRISENTASICMS,
    // NF_VLROUTRASICMS, NF_VLRIPI, NF_VLRISENTASIPI, NF_VLROUTRASIPI,
    // NF_VLRSUBTOTAL.
    Decimal baseIcms, baseIpi, icms, isentasIcms, outrasIcms, ipi, isentasIpi, outrasIpi, subtotal;
    // Typed in the header.
    Decimal frete, seguro, outrasDespesas, icmsRetido, desconto;
    Decimal total;  // NF_VLRTOTALNF

    ValoresItemClassico instantaneo;

    // Step 1: a new item row starts from nothing.
    void limparInstantaneo() { instantaneo = {}; }
    // Step 2: the item as it stands before a change.
    void tirarInstantaneo(const ValoresItemClassico& item) { instantaneo = item; }
    // Step 3: what the item changed since its snapshot goes into the sums,
    // and the item becomes the snapshot, so a second post adds nothing.
    void somarDiferenca(const ValoresItemClassico& atual);
    // Step 4: a deleted item's amounts come off the sums.
    void subtrairItem(const ValoresItemClassico& item);
    // Step 5: the discount as a percentage of the goods, to `casas` places
    // halves up; nothing changes while no percentage is typed.
    void calcularDesconto(const Decimal& somaProdutos, const Decimal* percentual, int casas);
    // subtotal + IPI + freight + insurance + other expenses + retained ICMS
    // less the discount.
    void calcularTotal();

    // From and into the header's columns.
    static TotaisCorrentesNota lerCabecalho(const db::DataSet& nota);
    void escreverCabecalho(db::DataSet& nota) const;
};

// Σ quantity × unit value of the items, each read to four places.
Decimal SomarProdutos(const std::vector<ItemNotaClassica>& itens);

}  // namespace kv::incoming
