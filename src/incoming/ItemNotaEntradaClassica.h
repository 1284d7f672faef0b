#pragma once

#include "platform/Decimal.h"

#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::incoming {

// One goods item of the classic incoming invoice, as its grid edits it; the
// amounts are exact decimals and go into the NUMERIC columns as they stand.
struct ItemNotaClassica {
    int numero = 0;        // IT_NUMERO
    int produto = 0;       // PR_REGISTRO
    QString codigo;        // IT_PRODUTO, as typed
    QString descricao;     // IT_DESCRICAO
    QString unidade;       // IT_UNIDADE
    int itemOrdem = 0;     // IT_NITEMORDEM, the order item brought in
    Decimal quantidade;    // IT_QUANTIDADE
    Decimal valorUnitario; // IT_VLRUNITARIO
    Decimal subtotal;      // IT_VLRSUBTOTAL
    QString rtIpi;         // IT_RTIPI, three characters
    Decimal aliquotaIpi, ipi, isentasIpi, outrasIpi;
    QString rtIcms;        // IT_RTICMS, the ICMS situation's code
    QString tipoIcms;      // IT_RTICMSTIPO, the situation's RTC_TIPO
    int situacaoIcms = 0;  // RTC_REGISTRO
    Decimal aliquotaIcms, icms, isentas, outras;
    Decimal baseIcms;      // IT_VLRBASEICMS
    Decimal reducaoIcms;   // IT_ALQREDICMS, % of the base taken off
};

// What an item takes from its product when the code is validated.
struct ProdutoItemClassico {
    int registro = 0;
    QString descricao, unidade;  // PR_DESCRICAO, PR_UNDVENDA
    QString situacaoIpi;         // RTI_CODIGO
    QString situacaoIcms;        // RTC_CODIGO
    Decimal valorCompra;         // PR_VLRCOMPRA
    Decimal aliquotaIpi, aliquotaIcms, reducaoIcms;
    bool controleSerie = false;  // PR_CONTROLESERIE 'S'
};

// A value to `casas` places, halves up (the unit values of entries).
Decimal arredondarEntrada(const Decimal& valor, int casas);

// The product's defaults fill what the item has not set: the IPI situation,
// a zero unit value (the purchase price to `casas` places), an IPI rate not
// above 0, an ICMS rate not above 0 (the product's when positive, else the
// supplier state's), a blank unit; the description and base reduction always.
void AplicarProdutoItem(ItemNotaClassica& item, const ProdutoItemClassico& produto,
                        const Decimal& aliquotaEstado, int casas);

// subtotal := quantity × unit value to `casas` places (unrounded product);
// then the rates from the product again, when one is given.
void CalcularSubtotalItem(ItemNotaClassica& item, int casas, const ProdutoItemClassico* produto = nullptr);

// The IPI by its situation: "002" all exempt, "003" all other, otherwise a
// positive rate gives the value to 2 places. True when the IPI columns
// should be shown (a taxed item).
bool CalcularIpiItem(ItemNotaClassica& item);

// The ICMS by the situation's type: "2" all exempt, "3" all other, otherwise
// the rate over the subtotal (plus the IPI with ipiNaBase), to 2 places.
void CalcularIcmsItem(ItemNotaClassica& item, bool ipiNaBase);

// Only for a positive subtotal: the IPI value again, and, with a positive
// ICMS rate, the base less its reduction (plus the IPI with ipiNaBase) and
// the ICMS on it; a rate not above 0 zeroes the ICMS and leaves the base.
void CalcularImpostosItem(ItemNotaClassica& item, bool ipiNaBase);

// A typed situation code as stored: a shorter number zero-padded to three,
// a blank IPI code "001" (pass ipi), anything else as typed, trimmed.
QString SituacaoDigitada(const QString& texto, bool ipi);

// Whether an IPI rate may stand (0 up to, not including, 100).
bool AliquotaIpiValida(const Decimal& aliquota);

// The item in the current row of a NOTAENTRADAITENS data set and back.
ItemNotaClassica lerItemClassico(const db::DataSet& itens);
void escreverItemClassico(db::DataSet& itens, const ItemNotaClassica& item);

}  // namespace kv::incoming
