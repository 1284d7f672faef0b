#pragma once

#include <QString>
#include <QVariantMap>

namespace kv::invoicing {

class TdmNotaSaida;

// Who the invoice is for: the party kind, the client or supplier with the
// defaults a client proposes on a new invoice, the walk-in consumer, and the
// carrier. The typed codes are the screen state's; the party values the
// nature check, the item form and the save read go into the form state.

// Changing the party kind combo (0 "Clientes", 1 "Fornecedores", 2 "Cons.
// Final"); `peloIncluir` when the include of a new invoice runs it.
// Gives the objectName of the edit that takes the focus (empty: unchanged).
QString MudarTipoParceiro(TdmNotaSaida& dm, int tipo, bool peloIncluir);

// The walk-in consumer's name and address as the dialog "Dados do Cliente"
// shows and returns them.
struct DadosClienteAvulso {
    QString EdRazao, EdBairro, EdEndereco, EdMunicipio, EdFone, EdUF, EdInscEst, MaEdCNPJ, MaEdCEP, EdNumero,
        EdCodigoMunicipio;
};
// The dialog's values from the invoice ("CONSUMIDOR FINAL" for a blank name).
DadosClienteAvulso ClienteAvulsoDaNota(TdmNotaSaida& dm);
// The dialog's values written back into the invoice and the party labels.
void GravarClienteAvulso(TdmNotaSaida& dm, const DadosClienteAvulso& dados);

// Loads the invoice's CFCODIGO as a client or as a supplier; false when it
// does not exist.
bool CarregarCliente(TdmNotaSaida& dm);
bool CarregarFornecedor(TdmNotaSaida& dm);

// Leaving the party code edit: the code padded to five digits, the party
// found by its reduced code and loaded. False, with its error box shown,
// when the focus must go back to the code edit.
bool SairCodigoParceiro(TdmNotaSaida& dm, bool ignorarValidacao);

// The invoice's client row (CLIENTES by the invoice's CFCODIGO), empty
// without one: what the header shows of the client besides its name.
QVariantMap ClienteDaNota(const TdmNotaSaida& dm);

// The carrier typed in the carrier edit; false when there is none.
bool CarregarTransportadora(TdmNotaSaida& dm);

}  // namespace kv::invoicing
