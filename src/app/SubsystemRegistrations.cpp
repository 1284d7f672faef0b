/*
 * Calls the registerExtensions function of each subsystem in a fixed order, from the shared ui
 * components up to accounting. The functions share one name, so the namespace alone decides which
 * one runs. A new subsystem needs its own call here, placed after those it builds on.
 */
#include "app/SubsystemRegistrations.h"

#include "accounting/AccountingRegistrations.h"
#include "finance/bank/BankRegistrations.h"
#include "finance/payables/PayablesRegistrations.h"
#include "finance/receivables/ReceivablesRegistrations.h"
#include "finance/recurring/RecurringRegistrations.h"
#include "incoming/IncomingRegistrations.h"
#include "purchasing/PurchasingRegistrations.h"
#include "registries/RegistriesRegistrations.h"
#include "stock/StockRegistrations.h"
#include "ui/UiRegistrations.h"

namespace kv::app {

void registerSubsystems()
{
    ui::registerExtensions();
    registries::registerExtensions();
    finance::payables::registerExtensions();
    finance::bank::registerExtensions();
    finance::receivables::registerExtensions();
    finance::recurring::registerExtensions();
    purchasing::registerExtensions();
    incoming::registerExtensions();
    stock::registerExtensions();
    accounting::registerExtensions();
}

}  // namespace kv::app
