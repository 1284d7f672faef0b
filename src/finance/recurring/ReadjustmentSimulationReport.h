#pragma once

#include "finance/recurring/ContractReadjustment.h"
#include "ui/BandedReport.h"

#include <QImage>
#include <QString>

namespace kv::finance::recurring {

// "Relatório de Simulação de Reajuste": what the readjustment of a base
// month would give, item by item, with the totals of each client of two or
// more items and in general, counting only what could be computed. Letter,
// portrait. Writes nothing.
class ReadjustmentSimulationReport {
public:
    struct Cabecalho {
        QString empresa;  // the current company's name
        QString usuario;  // the logged-in user's name
        QImage logo;      // none: no logo
    };

    // The header of the current company and user; a logo that cannot be
    // read is left out.
    static Cabecalho cabecalhoAtual();

    // The report over the items of the request (inactive ones listed too).
    static ui::BandedReport montar(const ContractReadjustment::Pedido& pedido, const Cabecalho& cabecalho);
};

}  // namespace kv::finance::recurring
