#pragma once

#include "platform/Decimal.h"

#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::invoicing {

// The values an invoice item had before it is changed, deleted or
// recomputed: the summary and header rules take them out before they add the
// item's new values.
struct ValoresAnterioresItem {
    Decimal aliquotaIcms;
    QString rtIcms;  // the ICMS tax situation code
    Decimal baseIcms, icms;
    Decimal baseSubs, icmsSubs, retida;
    Decimal ipi, isentasIpi, outrasIpi;
    Decimal subtotal, total;
    Decimal desconto, descRateio;
    Decimal totTrib;
    Decimal pis, cofins;
    Decimal iss, inss, irrf;
    Decimal frete, seguro, outrasDesp;
    double pesoLiquido = 0;
    double pesoBruto = 0;

    // Every value of the current row of an item data set (what the invoice
    // form copies before it opens the item form or deletes an item).
    static ValoresAnterioresItem doItem(const db::DataSet& item);
    // The values the recompute refreshes before it rewrites an item: all but
    // the rate and the tax situation, which stay as they were.
    void copiarValores(const db::DataSet& item);
};

}  // namespace kv::invoicing
