#pragma once

// The bank movements of the period as single entries: each transfer between
// two bank accounts debits the account that received and credits the one
// that gave; each single movement with a revenue or expense code moves
// between the bank account and the code's account.
namespace kv::accounting {

class IntegracaoContabil;

// The item "Movimentação Bancária": On-Line each movement is one single
// entry of its month, posted once; the text layouts and the worksheet get
// one record or line per movement.
void IntegrarMovimentacaoBancaria(IntegracaoContabil& run);

}  // namespace kv::accounting
