#pragma once

#include "finance/payables/IncomeStatement.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QImage>
#include <QString>

namespace kv::finance::payables {

// The two layouts of "Demonstrativo de Rendimentos Pagos" (A4 portrait, a
// group per supplier, no totals), drawn from the rows.
class TfrmRelDemoRendimentosPrint {
public:
    struct Cabecalho {
        QString usuario;
        QString periodo;  // "dd/mm/yyyy a dd/mm/yyyy"
        QString tomador;  // the company's name
        QString cnpj;     // the company's CNPJ, unformatted
        QDate emissao = QDate::currentDate();
        QImage logo;  // none drawn when null
    };

    static ui::ReportDocument sintetico(const QList<IncomeStatement::Resumo>& linhas,
                                        const Cabecalho& cabecalho);
    static ui::ReportDocument analitico(const QList<IncomeStatement::Documento>& linhas,
                                        const Cabecalho& cabecalho);
};

}  // namespace kv::finance::payables
