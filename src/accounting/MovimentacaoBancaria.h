#pragma once

// The bank movements of the period as single entries: each transfer between
// two bank accounts debits the account that received and credits the one
// that gave; each single movement with a revenue or expense code moves
// between the bank account and the code's account.
namespace kv::accounting {

class IntegracaoContabil;

// The item "Movimentação Bancária". The text layouts and the worksheet are
// written here; On-Line posting is not available yet and the item says so
// in the log.
void IntegrarMovimentacaoBancaria(IntegracaoContabil& run);

}  // namespace kv::accounting
