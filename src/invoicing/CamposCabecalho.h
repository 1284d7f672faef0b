#pragma once

#include <QString>

namespace kv::invoicing {

class TdmNotaSaida;

// The header's small field events: the buyer, the stamp memos and their
// exits, the main tab change, the exit-date box and the payment-form exit,
// and the body-line settings of the configuration.

// The buyer typed in the buyer edit ("007" is buyer 7): its name and, on an
// open invoice, its key into VE_REGISTRO. False when there is none.
bool CarregarComprador(TdmNotaSaida& dm);

// The text without its blank lines (blank after trimming).
QString SemLinhasEmBranco(const QString& texto);
// Leaving the stamp-5 memo: blank lines are removed from `texto`; more than
// five lines left give the limit message and false (the focus stays).
bool SairCarimbo5(QString& texto);

// Leaving stamp edit 1 to 4: whether the main tabs switch to "Itens" (slots
// 1 to 3 only when the next slot's edit is disabled; slot 5 never).
// `ignorarValidacao`: the focus moved backwards or to a cancelling button.
bool TrocarParaItens(int carimbo, bool ignorarValidacao, bool proximoHabilitado, bool abaItensVisivel);

// A main tab change on an open invoice: false (with its message) sends the
// user back to the first tab while the operation or the client is blank.
bool TrocaDeAbaPermitida(TdmNotaSaida& dm);

// The exit-date box: clearing it on an open invoice empties the exit date
// and hour. Gives whether the date and hour edits are enabled.
bool MarcarDataSaida(TdmNotaSaida& dm, bool marcado);

// Leaving the payment-form edit: a typed form that is not found gives its
// error and false (the focus goes back).
bool SairFormaPagto(TdmNotaSaida& dm, bool ignorarValidacao);

// The body-line budget of the configuration: CO_NFSAIDAITENS and its switch
// (20 and on without a configuration row).
void CarregarLinhasCorpo(TdmNotaSaida& dm);

// The payment form now in the invoice (FO_REGISTRO), remembered for the
// titles check of the save.
void LembrarFormaPagto(TdmNotaSaida& dm);

// Leaving the issue date: a small-business company (CO_EPPME) takes the
// Simples ICMS rate of the typed date; other companies keep theirs.
void SairDataEmissao(TdmNotaSaida& dm);

// Esc in the vehicle's state edit: an open invoice loses NF_VEICULOUF.
// False when the invoice is only being browsed.
bool LimparUfVeiculo(TdmNotaSaida& dm);

// Entering the commission edit of seller 1 or 2 while that seller is blank:
// the edit is skipped (true).
bool PularComissao(const TdmNotaSaida& dm, int vendedor);

// The exit date as typed: a blank date (nothing but the mask's slashes)
// empties NF_DTASAIDA on an open invoice (true); any other text is left to
// the date edit.
bool DigitarDataSaida(TdmNotaSaida& dm, const QString& texto);

// The text of stamp memo `carimbo` (1 to 4): the five line columns of that
// stamp (NF_CARIMBOnLINHA1..5), one a line, always five lines.
QString LinhasCarimbo(const TdmNotaSaida& dm, int carimbo);
// Writes memo `carimbo`'s first five lines into its line columns (a missing
// line empties its column) on an open invoice; false when only browsing.
bool GravarLinhasCarimbo(TdmNotaSaida& dm, int carimbo, const QString& texto);

}  // namespace kv::invoicing
