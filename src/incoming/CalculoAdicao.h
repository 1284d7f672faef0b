#pragma once

#include "platform/Decimal.h"

namespace kv::invoicing {
class DadosImportacao;
}

namespace kv::incoming {

// An addition's rates as fractions, each rounded to four places (ties to the
// even neighbour), and the PIS/COFINS gross-up factor to six:
// k the effective ICMS ((100 - reduction) x rate), i the import duty, j the
// IPI, p the PIS, c the COFINS,
// L = (1 + k (i + j (1 + i))) / ((1 - p - c) (1 - k)).
struct FatoresAdicao {
    Decimal k, i, j, p, c, L;
    // False when 1 - p - c or 1 - k is zero: L has no value (the addition
    // check refuses such rates before the addition is saved).
    bool fatorValido = false;
};

struct AliquotasAdicao {
    Decimal ii, ipi, icms, reducaoIcms, pis, cofins;  // percentages
};

FatoresAdicao fatoresAdicao(const AliquotasAdicao& aliquotas);

// Recalculates the current addition of `dados` from the items list that is
// open: every item of this process and addition gets the addition's rates
// and its share of duty, IPI and ICMS (unrounded, four places as stored);
// then, when the items total above 0, the addition its customs value, duty,
// IPI, PIS, COFINS and ICMS with their bases (values whose "adjust" flag is
// on keep what was typed; a typed ICMS base still gets its value computed),
// and the process its freight and insurance as the sums over the additions.
// Everything stays in the data sets' caches for the process save.
void CalcularAdicao(invoicing::DadosImportacao& dados);

}  // namespace kv::incoming
