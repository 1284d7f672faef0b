#pragma once

#include <QString>

namespace kv::invoicing {

class TdmNotaSaida;

// The body lines of the pre-printed invoice: what the goods items need and
// what the form has left for them once stamps and discounts take theirs.
// The counts live in the data module's form state and are worked out again
// for each invoice (a separator line of an earlier invoice does not stay).

// The lines the open invoice's goods items need: per item one line for each
// of the description and complementary-description flags set, one when its
// product sets none of the three print flags, the product's extra
// description lines when it prints them, one per discounted item on layout
// "29"; then one for an invoice discount unless the layout is "27". An item
// whose product is not found takes one line. The item cursor is not moved.
int ContarLinhasItens(TdmNotaSaida& dm);

// The same count for the saved invoice `registro`, from its stored goods
// items and discount, for the print layout `layout`: the invoice print
// counts each invoice it prints, not the one open in the form.
int ContarLinhasItensNota(int registro, const QString& layout);

// The discount lines (item discounts, free-zone ICMS discount) of the open
// invoice, 0 to 2, and the separator line when there is one.
void ContarLinhasDesconto(TdmNotaSaida& dm);

// LinhasLivres := body lines - stamp lines - discount lines - separator.
// The separator is the one of this invoice's discounts, or of its stamps
// when the stamp count set one.
void CalcularLinhasLivres(TdmNotaSaida& dm);

}  // namespace kv::invoicing
