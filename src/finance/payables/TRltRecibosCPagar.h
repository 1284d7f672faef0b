#pragma once

#include "finance/payables/PayablesReceipts.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QImage>
#include <QString>

#include <optional>

namespace kv::finance::payables {

// The receipt of payable titles on Letter paper: one page per supplier
// with the header company, the titles, the total, the text with the amount
// in words, the place and date and the supplier's signature.
class TRltRecibosCPagar {
public:
    struct Entradas {
        std::optional<PayablesReceipts::Cabecalho> empresa;  // none: the header stays empty
        QString observacao;                                  // the three text lines joined by single blanks
        QDate dataImpressao;
        QString localidade;
        QImage logo;
    };
    static ui::ReportDocument recibos(const QList<PayablesReceipts::Linha>& linhas, const Entradas& entradas);
};

}  // namespace kv::finance::payables
