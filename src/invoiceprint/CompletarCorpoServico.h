#pragma once

#include <QString>

#include <array>

namespace kv::invoiceprint {

struct EstadoImpressao;

// The end of a service invoice's body on every layout number: the empty
// line before discount texts and stamps, the two discount texts, the empty
// lines that bring the body to its height (none on layout 8; layout 15
// counts them, also when there is no room), and the stamps, two to a row.
void CompletarCorpoServico(EstadoImpressao& e);

// One stamp (modo 1: its five lines on at most three lines) or two side by
// side (modo 2: 40 columns each); lines without text are left out and every
// line stays condensed. Any other modo writes nothing. Layout 15 counts the
// lines into LinhaCorpo.
void LinhaCarimbos(EstadoImpressao& e, int modo, const std::array<QString, 5>& a,
                   const std::array<QString, 5>& b = {});

}  // namespace kv::invoiceprint
