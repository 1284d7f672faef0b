#pragma once

#include "finance/payables/PayablesAccountingPosition.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QImage>
#include <QString>

namespace kv::finance::payables {

// The layout of the payables' accounting position ("CONTAS A PAGAR" /
// "Posição Contábil"), on Letter paper, drawn from the rows.
class TFRMRltPosicaoContabilPrint {
public:
    struct Cabecalho {
        QString empresa;  // the company line
        QString periodoInicial;
        QString periodoFinal;
        QString ordem;
        QString usuario;
        QDate emissao = QDate::currentDate();
        QImage logo;                 // none drawn when null
        bool porFornecedor = false;  // the supplier group with its totals
    };

    // Printed also without rows (headers and a zero grand total).
    static ui::ReportDocument relatorio(const QList<PayablesAccountingPosition::Linha>& linhas,
                                        const Cabecalho& cabecalho);
};

}  // namespace kv::finance::payables
