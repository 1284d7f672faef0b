#pragma once

#include <QString>

namespace kv::invoiceprint {

struct EstadoImpressao;

// The top of every sheet of a combined invoice (goods and services on one
// form), layouts 8, 10, 14, 15, 19, 20, 23 and 25: the exit or entry mark,
// the number, the nature, the recipient and, by layout, the duplicatas.
// Every call first looks the invoice's operation up again (CfopOperacao,
// DescricaoOperacao; kept when it is gone) and resets IndiceClasse; a
// layout outside the family prints nothing more. Layout 23 presets the
// first five fiscal-class slots ("B", "C" and three empty).
void CabecalhoConsolidada(EstadoImpressao& e);

// Appends the duplicatas from the current one to the last to the header's
// duplicata texts, in columns: layout 23 rows 1-6 on three lines (1 and 4,
// 2 and 5, 3 and 6; later ones read and dropped), the others rows 1-3 on
// LinhaDuplicata1 and the rest on LinhaDuplicata2. Prints nothing.
void DuplicatasEmColunas(EstadoImpressao& e);

// `texto` without every character equal to `caractere`; a `caractere` that
// is not one character removes nothing.
QString RetirarCaractere(const QString& texto, const QString& caractere);

}  // namespace kv::invoiceprint
