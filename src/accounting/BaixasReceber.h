#pragma once

// The double-entry settlement of the settled receivable titles: the titles of
// a settlement notice form a group, consecutive titles of one bank account
// and one day an entry (client or revenue items, interest and fine on the
// credit side, discount and the bank on the debit side).
namespace kv::accounting {

class IntegracaoContabil;

// The item "Baixa - Receitas" in double entry. The text layouts are
// written here; On-Line posting is not available yet and the item says so
// in the log.
void IntegrarBaixaReceitas(IntegracaoContabil& run);

// The receivable titles issued in the period, booked at their issue date in
// double entry to the text layouts and the worksheet (never On-Line), and
// the selection they come from.
void AbrirProvisaoCliente(IntegracaoContabil& run);
void ProvCliente(IntegracaoContabil& run);

}  // namespace kv::accounting
