#pragma once

#include "finance/recurring/MonthlyBilling.h"
#include "finance/recurring/MonthlyBillingNumbers.h"

#include <QDate>
#include <QStringList>

#include <functional>

namespace kv::finance::recurring {

class FleetReader;

// The monthly billing run as one user action: the checks and questions,
// the selection, then one unit of work from the clean-up of an earlier run
// of the month to the commissions. Every message goes through the message
// service; the invoice number prompt through `perguntarNumero`.
class MonthlyBillingRun {
public:
    struct Resultado {
        bool gerado = false;          // committed
        QStringList titulosBaixados;  // the list to print after the commit
        int notas = 0;                // invoices written
    };

    // `usuario` is the logged-in user's id written on the invoices; `frota`
    // the fleet source in fleet mode (null without one); `hoje` the date in
    // the settled titles' list heading.
    // `progresso` receives the share of the clients billed, 0..100.
    using Progresso = std::function<void(int)>;
    static Resultado executar(const MonthlyBillingRequest& pedido, int usuario,
                              MonthlyBillingNumbers::Perguntar perguntarNumero,
                              const FleetReader* frota = nullptr, const QDate& hoje = QDate::currentDate(),
                              const Progresso& progresso = {});
};

}  // namespace kv::finance::recurring
