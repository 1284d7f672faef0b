#pragma once

namespace kv::accounting {

class IntegracaoContabil;

// On-Line: undoes the integration of each settlement (payable when `pagar`,
// else receivable) cancelled within the run's period, of the run's
// companies, and not settled again since: what is left of the entries
// written for it before the cancellation is reversed in one entry on the
// cancellation's date, logged "Baixa integrada em MM/AAAA estornada.". A
// title settled again is left to its settlement's own posting, which undoes
// the earlier one with it. The text layouts and the worksheet reverse the
// settlements they gave out (EstornarBaixasExportadas).
void EstornarBaixasCanceladas(IntegracaoContabil& run, bool pagar);

}  // namespace kv::accounting
