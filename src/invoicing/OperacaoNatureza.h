#pragma once

#include <QString>

namespace kv::invoicing {

class TdmNotaSaida;

// The invoice's operation and its fiscal nature. The typed codes are the
// screen state's (codigoOperacao, codigoNatureza, and NF_EMPRESADES of the
// header); the values the item form, the payment rules and the save read go
// into the form state.

// Loads the typed outgoing operation of the selected company; false when it
// does not exist.
bool CarregarOperacaoSaida(TdmNotaSaida& dm);
// Loads the typed incoming operation; false when it does not exist.
bool CarregarOperacaoEntrada(TdmNotaSaida& dm);

// What leaving the operation edit did.
struct SaidaOperacao {
    bool carregada = false;  // the operation was found and loaded
    QString foco;            // objectName of the edit that takes the focus next; empty: unchanged
};
// Leaving the operation edit: the code padded to 4 digits, the operation of
// the party kind loaded ("Operação não cadastrada !" when missing), the
// place of shipment shown for exports, and on a new invoice with goods items
// the invoice's division written into every one of them.
SaidaOperacao SairOperacao(TdmNotaSaida& dm);

// Shows and checks the typed nature against the party kind and the party's
// state; asks about a doubtful CFOP. False when it does not exist or is
// refused.
bool ValidarNatureza(TdmNotaSaida& dm);

// Leaving the nature edit: nothing for a blank edit or when the focus moved
// backwards; otherwise the nature is checked, and a refused one gives
// "CFOP Inválido!!!" and false (the focus goes back).
bool SairNatureza(TdmNotaSaida& dm, bool ignorarValidacao);

// The destination company typed in NF_EMPRESADES: its name, or false when
// there is no such company.
bool MostrarEmpresaDestino(TdmNotaSaida& dm);

// Whether the typed nature is an entry from abroad (its code begins with
// '3'): the freight and other expenses are then not typed. Also written into
// the screen state.
bool NaturezaImportacao(TdmNotaSaida& dm);

}  // namespace kv::invoicing
