#pragma once

#include "finance/payables/TitleTotals.h"

#include <QString>

#include <optional>

namespace kv::finance::payables {

// An expense as a payable line uses it.
struct LineExpense {
    int registro = 0;  // DS_REGISTRO
    int grupo = 0, item = 0;
    QString descricao;  // DS_DESC1
    ExpenseRoles papeis;
    // "ggg iii" without the point, as IT_RECEITA keeps it.
    QString codigo() const;
};

// The expense code typed on a payable line (IT_RECEITA, mask "999.999"
// without the point): looked up among the expenses of the company whose
// expense codes the workstation's company uses.
struct ExpenseLineCode {
    QString codigo;                     // the code as it is kept: group and item, three digits each
    std::optional<LineExpense> despesa;  // found and not a group
    QString erro;                       // the refusal, empty when accepted

    // Group from characters 1-3 and item from 4-6 (0 when no number).
    static ExpenseLineCode validar(const QString& digitado, const QString& empresaDespesas);
    // The expense by key (any company), with its roles; nothing when none.
    static std::optional<LineExpense> porRegistro(int registro);
    // The supplier's default expense code (FORNECEDORES.DS_REGISTRO), as a
    // line keeps it; empty when the supplier has none.
    static QString despesaPadraoDoFornecedor(int fornecedor);
};

}  // namespace kv::finance::payables
