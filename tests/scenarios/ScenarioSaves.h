#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace kv::scenario {

// What one save of a station gave: the invoice's key, or why it failed.
struct Salvo {
    int registro = 0;
    QString erro;
    bool ok() const { return registro > 0 && erro.isEmpty(); }
};

// The day at the current hour and minute, as the classic incoming save
// stamps its stock entries: the scenario's invoices are dated so, so that
// their stock postings follow one another in the order they were saved at
// whatever hour the scenario runs (at fixed hours a sale came before an
// entry saved earlier, whenever the classic entry ran later in the day).
QDateTime agoraNoDia(const QDate& dia);

// An incoming invoice of the scenario company typed as its window takes it:
// supplier (reduced code), operation 0010, nature 1102, payment form 00030,
// one goods item of `qtde` at `unitario` without taxes (its total the
// quantity times the price); saved with its instalments confirmed.
Salvo salvarEntrada(int numero, const QString& fornecedor, int produto, const Decimal& qtde,
                    const Decimal& unitario, const QDate& data);

// A sales invoice of the scenario company to `cliente` in SP (nature 5102,
// operation 0020, payment form 51) with one goods item typed by its code and
// quantity at the product's price; saved with its instalments confirmed.
Salvo salvarVenda(int numero, int cliente, const QString& produtoCodigo, double qtde, const QDate& data);

}  // namespace kv::scenario
