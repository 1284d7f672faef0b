#pragma once

#include "platform/Decimal.h"

#include <QString>

// The single-entry settlements: every released line of a settled title is one
// entry naming both accounts, the line's whole value on both sides.
namespace kv::accounting {

class IntegracaoContabil;

// The accounts and value of one line's entry. `debito` and `credito` are the
// code's two account columns as stored (a column of blanks is present but
// not given); banco, fornecedor and cliente the title's own accounts.
struct ContasPartidaSimples {
    QString debito, credito;
    Decimal valor;
    bool operator==(const ContasPartidaSimples&) const = default;
};
ContasPartidaSimples RegraPagarSimples(const Decimal& valor, const QString& debito, const QString& credito,
                                       bool desconto, const QString& banco, const QString& fornecedor);
ContasPartidaSimples RegraReceberSimples(const Decimal& valor, const QString& debito, const QString& credito,
                                         bool desconto, const QString& banco, const QString& cliente);

// The items "Baixa - Despesas" and "Baixa - Receitas" in single entry: the
// text layouts and the worksheet are written here; On-Line posting is not
// available yet and the item says so in the log.
void IntegrarBaixaDespesasSimples(IntegracaoContabil& run);
void IntegrarBaixaReceitasSimples(IntegracaoContabil& run);

// The titles issued in the period booked at their issue date in single
// entry, to the text layouts and the worksheet (never On-Line): one entry
// per released item, the settlements' account rule of each side.
void ProvFornecedorSimples(IntegracaoContabil& run);
void ProvClienteSimples(IntegracaoContabil& run);

}  // namespace kv::accounting
