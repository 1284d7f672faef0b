#pragma once

#include "users/Rights.h"

#include <QColor>
#include <QString>

namespace kv::invoicing {

class TdmNotaSaida;

// The invoice form's looks that follow the header: the status colour, the
// toolbar's enabled buttons, and the total edits that are only computed.

// The status shape's colour: '2' (cancelled) red, '3' yellow, '4' maroon,
// '5' olive, anything else green.
QColor CorSituacao(const QString& status);

// Which buttons and areas are enabled.
struct BotoesNota {
    bool Incluir = false, Editar = false, Excluir = false, Localizar = false;
    bool Gravar = false, Cancelar = false, Sair = false;
    bool Cabecalho = false;     // the header panel, the freight and summary boxes, "Alterar"
    bool IncluirItem = false;   // the items' "Incluir" and "Excluir"
    bool NFe = false;           // "NF-e"
    bool NFeEstados = true;     // "NF-e Estadual" and "NF-e Municipal"
    bool VerLog = false;
    bool TotaisImportacao = false;  // "Tx Siscomex"/"Valor II" instead of "Valor IRRF"/"Valor INSS"
};
// From the header's state, kind, number and status, and the user's rights
// on the form.
BotoesNota EstadoBotoes(const TdmNotaSaida& dm, const users::Rights& direitos);

// While the invoice is edited and has items, the fourteen total edits are
// only computed (read-only, grey), unless it is consigned or complementary.
bool TotaisSomenteLeitura(const TdmNotaSaida& dm);

}  // namespace kv::invoicing
