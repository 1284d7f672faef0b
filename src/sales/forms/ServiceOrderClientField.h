#pragma once

class QLabel;
class QLineEdit;

namespace kv::sales {

// Leaving a client's reduced-code field of the service order forms: blank
// clears the name; an unknown code says "Código não encontrado!" and clears
// code and name; a known one shows CL_FANTASIA and writes the reduced code
// back. Answers the client's key (0 for none).
int validarClienteDigitado(QLineEdit* codigo, QLabel* nome);

}  // namespace kv::sales
