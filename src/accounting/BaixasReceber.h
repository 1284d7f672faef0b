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

}  // namespace kv::accounting
