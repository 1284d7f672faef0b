#pragma once

#include "platform/Decimal.h"

namespace kv::finance::recurring {

// The amounts an invoice of the billing run closes with: its title value
// and the withholdings written on it.
class MonthlyBillingClosing {
public:
    struct Impostos {
        Decimal iss, irrf, inss, pis, cofins;
    };
    // The configuration's thresholds and the run's first PIS and COFINS
    // rates.
    struct Regras {
        Decimal minimoIrrf;           // CO_VLRMINIMOIRRF
        Decimal minimoInss;           // CO_VLRMINIMOINSS
        Decimal baseMinimaPisCofins;  // CO_BASEMINIMACOFINS; 0 turns the accumulated base off
        Decimal aliquotaPis;
        Decimal aliquotaCofins;
    };
    // The client's invoices of the month so far: their gross totals and the
    // PIS and COFINS they withheld.
    struct Acumulado {
        Decimal base, pis, cofins;
    };
    struct Fechamento {
        Decimal valorTitulo;
        Impostos gravados;    // NF_VLRISS .. NF_VLRCOFINS
        Impostos retidos;     // the withheld totals, for the title's lines
        Impostos calculados;  // the _CALC columns
        Decimal base;         // NF_BASEACUMIN381
    };

    // The client's service invoices of the month in the current company,
    // cancelled ones and delivery notes left out. A failed read fails the
    // run (DatabaseError): zeros would withhold PIS and COFINS twice.
    static Acumulado acumulado(int cliente, int mes, int ano);

    // Closes an invoice of gross total `bruto` with the taxes to withhold
    // `aReter` and the calculated and withheld totals of its items. A
    // delivery note (not a contract) withholds nothing.
    static Fechamento fechar(bool contrato, const Decimal& bruto, const Impostos& aReter,
                             const Impostos& calculados, const Impostos& retidos, const Regras& regras,
                             const Acumulado& acumulado);
};

}  // namespace kv::finance::recurring
