#pragma once

#include "finance/payables/PayablesReportFilter.h"
#include "platform/MessageService.h"
#include "ui/ReportDocument.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace kv::finance::payables {

// One run of the payables report launcher's "&Imprimir", without a window:
// the main report chosen by the filter and kind, then the summaries that are
// checked, each prepared in turn. A report without rows says so and the run
// goes on; when some report had rows, every report prepared is output, in
// order, the empty ones too.
class PayablesReportRun {
public:
    struct Saida {
        QString nome;  // the layout's class name
        ui::ReportDocument documento;
        int linhas = 0;
    };
    struct Resultado {
        QStringList avisos;  // "... sem movimento." in the order they arose
        QString erro;        // a database error that ended the run
        // A summary that could not open its query: its own messages, shown
        // before `erro` (empty when the summary ends the run silently).
        QList<MessageRequest> errosResumo;
        QList<Saida> saidas;
    };

    static Resultado executar(const PayablesReportFilter& f, const PayablesReportHeader& cabecalho,
                              const QDateTime& agora, const QString& empresaAtual);

    static inline const QString kSemMovimento = QStringLiteral("Títulos a pagar sem movimento.");
};

}  // namespace kv::finance::payables
