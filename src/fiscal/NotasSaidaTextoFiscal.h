#pragma once

#include "fiscal/GeracaoTextoFiscal.h"
#include "fiscal/RegistroPosicional.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace kv::fiscal {

// One line of the fiscal text file, worked out before the file is touched.
struct LinhaTextoFiscal {
    const RegistroPosicional* registro = nullptr;
    QVariantList valores;
};

// The lines of one invoice, named for the messages by its number.
struct NotaTextoFiscal {
    QString numero;
    QList<LinhaTextoFiscal> linhas;
};

// The "Mercantil" family's invoices of the period on the outgoing invoice
// form (the current company's goods and combined invoices not cancelled), in
// number order. Entries issued on the form (a nature code beginning with 1,
// 2 or 3): one record 20 from the invoice's totals, then a record 24 per
// item. The others: per run of items of one nature, one record 21 per ICMS
// rate band (0, 7, 12, 18, 25) that carries amounts, each followed by the
// records 25 of the items of that nature and rate (an item without rate
// after each line of its nature). Only reads.
QList<NotaTextoFiscal> EntradasEmitidasTextoFiscal(const PedidoTextoFiscal& p);
QList<NotaTextoFiscal> NotasSaidaTextoFiscal(const PedidoTextoFiscal& p);

// The "Entradas" family: the current company's incoming invoices entered in
// the period, whatever their status, by key. Per invoice one record 20 per
// ICMS rate band that carries amounts (the invoice's IPI on a band whose
// items carry none), each followed by the records 24 of the items at exactly
// that rate. Only reads.
QList<NotaTextoFiscal> NotasEntradaTextoFiscal(const PedidoTextoFiscal& p);

}  // namespace kv::fiscal
