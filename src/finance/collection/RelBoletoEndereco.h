#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "finance/collection/EmissaoBoletos.h"
#include "ui/ReportDocument.h"

namespace kv::finance_collection {

// The list of boletos whose payer address exceeded the bank's 40 characters:
// landscape, a header on every page (date, user, page of pages, the title
// and the column heading), two lines and a rule per entry.
class RelBoletoEndereco {
public:
    static ui::ReportDocument Documento(const QList<EnderecoLongo>& entradas, const QString& usuario,
                                        const QDate& data = QDate::currentDate());
};

}  // namespace kv::finance_collection
