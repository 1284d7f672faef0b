#pragma once

#include <functional>

#include "finance/bankfiles/BankfilesServices.h"

#include <QSet>

namespace kv::db {
class DataSet;
}

namespace kv::finance::payables {

// The payables remittance prepared from the portfolio's list: every listed
// title that is not selected and not settled, with its supplier's bank data,
// its typed line and the checks of its payment kind.
class PortfolioRemittance {
public:
    // `selecionadas`: row numbers (0-based) of the grid's selection;
    // `contaAtual`: CT_REGISTRO of the grid's current row, whose bank decides
    // how utility bills are paid. `andamento` is told how many titles there
    // are before they are gone through (`atual` -1), then the place of each
    // (0-based) as it is taken. Throws db::DatabaseError.
    static bankfiles::RemessaPagarRequest montar(const db::DataSet& lista, const QSet<int>& selecionadas,
                                                 int contaAtual, const QString& dataInicial,
                                                 const QString& dataFinal,
                                                 const std::function<void(int atual, int total)>& andamento = {});
};

}  // namespace kv::finance::payables
