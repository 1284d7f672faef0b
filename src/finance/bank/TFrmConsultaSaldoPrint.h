#pragma once

#include "finance/bank/BalanceQuery.h"
#include "ui/ReportDocument.h"

#include <QImage>
#include <QString>

namespace kv::finance::bank {

// "Demonstrativo de saldo": the accounts of the balance query with their
// cleared balance on a day, and the total, on A4 portrait pages.
class TFrmConsultaSaldoPrint {
public:
    struct Cabecalho {
        QString empresa;  // the name of the company selected in the program
        QString usuario;
        QString data;     // the balance date as typed
        QString emissao;  // the emission date as typed
        QImage logo;
    };
    // The company logo for the heading; one that cannot be read is left out.
    static void QRBand2BeforePrint(Cabecalho& cabecalho);
    // The pages: heading on every page, one line per account, the total once
    // after the last (printed even without accounts).
    static ui::ReportDocument QuickRep(const BalanceQuery::Resultado& saldos, const Cabecalho& cabecalho);
};

}  // namespace kv::finance::bank
