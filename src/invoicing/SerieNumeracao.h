#pragma once

#include <QString>

namespace kv::invoicing {

class TdmNotaSaida;

// The invoice's kind, series and number: which kind the company and the
// series make the invoice, whether the series may be used, and the number
// proposed for it. The kind flags and the proposal go into the data module's
// form state; the caption into its screen state.

// The highest NF_REGISTRO of the selected company, of series `serie` unless
// `porEmpresa`; "0" when there is none.
QString UltimoRegistro(const QString& serie, bool porEmpresa);

// Sets the kind flags from the NF_TIPO of invoice `registro` and gives its
// series (empty when there is no such invoice).
QString DadosDaNota(TdmNotaSaida& dm, int registro);

// co_codigo_layout_nf of the company's configuration; 0 without one.
int LayoutConfigurado();

// Sets the kind flags from the company and tells whether `serie` is one of
// its configured series. Always true in the SCAN contingency, while the
// invoice is browsing, and for a company without a row.
bool ValidarSerie(TdmNotaSaida& dm, const QString& serie);

// Classifies the invoice, puts its kind into the caption and gives the next
// number of its series in its company: the highest number there + 1, 1 for
// a new series, or 0 (with the warning) while the form is browsing.
int ProximoNumero(TdmNotaSaida& dm);

// Leaving the series edit: checks the series, the contingency series 900 to
// 999 and the right to change numbers, and proposes the number of a new
// invoice. False, with its error box shown, when the focus must go back.
// `ignorarValidacao`: the focus moved backwards or to a cancelling button.
bool SairSerie(TdmNotaSaida& dm, bool ignorarValidacao, bool usuarioEditaNumero);

// Leaving the number edit: the series is checked again; false (with
// "Série Inválida!!!") sends the focus to the series edit.
bool SairNumero(TdmNotaSaida& dm, bool ignorarValidacao);

}  // namespace kv::invoicing
