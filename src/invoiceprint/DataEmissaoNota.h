#pragma once

#include "invoiceprint/RegistroImpressao.h"
#include "platform/ConversionError.h"

#include <QDate>

namespace kv::invoiceprint {

// The invoice's issue date read back from its printed text; an empty or
// malformed one stops the print with a message that names the invoice.
inline QDate dataEmissaoDaNota(const RegistroImpressao& r)
{
    const QDate d = QDate::fromString(r.DataEmissao, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw ConversionError(QStringLiteral("Nota Fiscal %1: a data de emissão \"%2\" não é uma data válida.")
                                  .arg(r.NumeroNota, r.DataEmissao));
    return d;
}

}  // namespace kv::invoiceprint
