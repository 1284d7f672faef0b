#pragma once

#include "platform/Decimal.h"

#include <QString>

// The double-entry settlement of the settled payable titles: the titles of a
// cheque form a group, consecutive titles of one bank account and one day a
// run, and each run one balanced entry (supplier or expense items, interest
// and fine on the debit side, discount and the bank on the credit side).
namespace kv::accounting {

class IntegracaoContabil;

// The item "Baixa - Despesas" in double entry. The text layouts are
// written here; On-Line posting is not available yet and the item says so
// in the log.
void IntegrarBaixaDespesas(IntegracaoContabil& run);

// The payable titles issued in the period, booked at their issue date in
// double entry to the text layouts and the worksheet (never On-Line), and
// the selection they come from.
void AbrirProvisaoFornecedor(IntegracaoContabil& run);
void ProvFornecedor(IntegracaoContabil& run);

// The log's text of a batch whose sides do not agree.
QString MensagemLancamentoNaoConfere(const Decimal& debito, const Decimal& credito);

}  // namespace kv::accounting
