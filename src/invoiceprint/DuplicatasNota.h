#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::invoiceprint {

struct EstadoImpressao;

// One of the invoice's receivable titles, as the headers print it.
struct Duplicata {
    QString numero;     // TI_DUPLICATA
    QDate vencimento;   // TI_DTAVENCIMENTO
    Decimal valor;      // TI_VLRTITULO
};

// The invoice's titles in due-date order (bound read).
QList<Duplicata> duplicatasDaNota(int registro);
// The titles of the invoice being printed: those read with its record, else
// read now.
QList<Duplicata> duplicatasDaNota(const EstadoImpressao& e);

// A due date as the program writes short dates: dd/mm/yyyy, or empty.
QString dataCurta(const QDate& d);

// The n-th duplicata's cell of the goods headers (1-based): number:9,
// blank(2), due date:12, blank(1), value:>19 (layout 6: date:10, value:>18),
// and three blanks after it up to the sixth. A missing one is 40 blanks,
// or empty when the invoice has none.
QString LinhaDuplicata(const QList<Duplicata>& duplicatas, int n, int layoutNota);

// The earliest duplicata: number:22 blank(2) due date; empty without one.
QString PrimeiraDuplicata(const QList<Duplicata>& duplicatas);

}  // namespace kv::invoiceprint
