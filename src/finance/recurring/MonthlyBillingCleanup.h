#pragma once

#include "finance/recurring/MonthlyBilling.h"

#include <QDate>
#include <QSet>
#include <QStringList>

namespace kv::finance::recurring {

// What a billing run finds of an earlier run of the same month: the settled
// automatic titles it lists, and the automatic invoices and titles it takes
// away before billing again. Reads and writes in the caller's unit of work.
class MonthlyBillingCleanup {
public:
    // The printed list of the month's settled automatic titles (range and
    // client as the run), `hoje` in its heading; empty when there are none.
    static QStringList titulosBaixados(const MonthlyBilling::Conferido& c, const QDate& hoje);

    // Deletes what an earlier run of the month (range and client as this
    // one) wrote: the automatic invoices it recorded or its unsettled
    // automatic titles point to, with their items, number reservations,
    // titles, title lines and commissions. A client with a settled
    // automatic title of the month keeps its invoices and titles and is not
    // billed again: the keys of those clients are returned.
    static QSet<int> apagarGerados(const MonthlyBilling::Conferido& c);
};

}  // namespace kv::finance::recurring
