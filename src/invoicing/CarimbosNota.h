#pragma once

#include <QString>

#include <array>

namespace kv::invoicing {

class TdmNotaSaida;

// The invoice's five stamps: fixed five-line texts of the stamp register
// (CARIMBOSNF). Stamps 1 to 4 print in the invoice body and take its lines
// (NF_CARIMBOnLINHA1..5); stamp 5 goes into the additional data
// (NF_DADOSADICIONAIS1..5). The memo texts are passed in and handed back, so
// these rules work with or without the window.

// Looks up stamp `codigo` for slot `slot` (1 to 5): the slot's register lines
// are kept in the form state; a found stamp's key goes into CR_CARIMBO0n
// and, on a new invoice or an edited one whose five text columns of that slot
// are empty, its lines into those columns (an edited invoice's own text
// stays); a blank `memo` gets the five lines (slot 5: the five additional-data
// columns). Slots 3 and 4, and 1 and 2 except on layout "17", recount the
// stamp lines with `memos` (the texts of memos 1 and 2 as they now stand) and
// the body-line budget. Gives whether the stamp was found; an unknown code
// leaves the slot's lines blank and the memo as it was.
bool CarregarCarimbo(TdmNotaSaida& dm, int slot, int codigo, QString& memo,
                     const std::array<QString, 2>& memos = {});

// The body lines the stamps take, by the configured mode: mode 1 counts
// slot 1's register lines two to a body line (1-2, 3-4, 5); modes 2 and 3
// count the memo lines where memo 1 or memo 2 has text (side by side); any
// other mode takes none. A stamp line brings the separator line, except on
// layout "20". Recomputes the budget (LinhasLivres).
void ContarLinhasCarimbos(TdmNotaSaida& dm, const QString& memo1, const QString& memo2);

// Copies memos 1 to 4 into the invoice's stamp columns (a missing line empties
// its column; a line keeps 40 characters) and counts the stamp lines by
// blocks: the line positions where stamp 1, 2 or 3 has text, those where
// stamp 4 or the additional data has text, and one more when both blocks have
// lines. Recomputes the budget. Only while the invoice is open for changes.
void TransferirCarimbos(TdmNotaSaida& dm, const std::array<QString, 4>& memos);

// Writes memo 5's lines into the additional-data columns NF_DADOSADICIONAIS1..5
// (80 characters each) while the invoice is open for changes.
void GravarCarimbo5(TdmNotaSaida& dm, const QString& memo);

// The five lines of a memo's text (missing ones empty).
std::array<QString, 5> LinhasDoMemo(const QString& texto);

// The keyboard limits of memos 1 to 4 (five lines of 40 characters, 200 in
// all). `linha` and `coluna` are the caret's, from 0; `tecla` a Qt::Key.
// A key going down: false when it is to be discarded.
bool TeclaCarimboAceita(const QString& texto, int linha, int coluna, int tecla);
// A character typed: whether it goes in, and whether an Enter refused on the
// last line moves the focus on.
struct CaractereCarimbo {
    bool aceito = true;
    bool proximoCampo = false;
};
CaractereCarimbo CaractereCarimboAceito(const QString& texto, int linha, QChar caractere);

}  // namespace kv::invoicing
