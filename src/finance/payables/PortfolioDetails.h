#pragma once

#include "finance/payables/PayablesPortfolio.h"
#include "platform/Decimal.h"

#include <QString>

#include <optional>

namespace kv::finance::payables {

// What the payables portfolio shows under its list for the current title:
// its expense lines with the expense's accounting release, the cost-centre
// split of the current line, and the total of a cheque that pays several
// titles.
class PortfolioDetails {
public:
    // The lines of the title (FORTITITENS with DESPESAS.DS_LIBERACONTABILIDADE).
    static PortfolioStatement itens(int titulo);
    // The split of one line of the title over cost centres.
    static PortfolioStatement rateio(const QString& empresa, int titulo, int item);

    struct Cheque {
        QString numero;
        Decimal valor;
    };
    // The cheque's number and total when it pays more than one title of the
    // account; none otherwise, for a cheque number that is not a number or
    // without an account.
    static std::optional<Cheque> chequeTotal(int conta, const QString& cheque);
};

}  // namespace kv::finance::payables
