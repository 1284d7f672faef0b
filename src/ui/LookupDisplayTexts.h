#pragma once

#include <QString>

namespace kv::ui {

// Display texts that the lookup data module calculates for its rows.

// A CPF as 999.999.999-99 (characters 1-3, 4-6, 7-9, 10-11 of the stored text).
QString cpfTexto(const QString& cpf);
// A CNPJ trimmed: 14 digits as 99.999.999/9999-99, 15 as 999.999.999/9999-99,
// any other length as stored.
QString cnpjTexto(const QString& cnpj);
// A 12-character state registration as 999.999999.999; empty otherwise.
QString inscricaoVirtualTexto(const QString& inscricao);
// Instalment and total, each zero-padded to three digits: "002/005".
QString parcelaTexto(int parcela, int total);
// How a title type pays: 1 "Compensação normal", 2 "DOC", 3 "TED".
QString pagamentoTexto(int pagamento);

}  // namespace kv::ui
