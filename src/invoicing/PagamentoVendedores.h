#pragma once

#include <QDateTime>
#include <QString>

namespace kv::invoicing {

class TdmNotaSaida;

// How the invoice is paid and who sold it: the payment form with its
// instalment data, the payment condition typed as a due date, the four
// sellers with their commissions and the commission mask, and the exit date
// and hour.

// The payment form typed in the payment-form edit; false when there is none
// (the invoice's FO_REGISTRO is then cleared).
bool CarregarFormaPagto(TdmNotaSaida& dm);

// Entering the condition edit: without a payment form the operation's
// integration flag is read again; an integrating operation makes the
// condition a due date (its edit mask in the screen state).
void EntrarCondicao(TdmNotaSaida& dm);
// Leaving it: the due date must be a date ("Data Inválida." otherwise, and
// false keeps the focus); its distance from the issue date becomes the
// interval of days.
bool SairCondicao(TdmNotaSaida& dm);

// Loads the seller typed in the current seller edit (vendedorAtual, 1 to 4);
// false when the company has no such seller.
bool CarregarVendedor(TdmNotaSaida& dm);
// Shows or masks seller `n`'s commission (1 to 4) for seller key `vendedor`:
// masked unless the logged-in user (`usuario` of the form state) is linked
// to that seller.
void MostrarComissao(TdmNotaSaida& dm, int n, int vendedor);
// Leaving seller edit `n`: a blank edit on an open invoice empties the seller
// and its commission (and sellers 2 to 4 send the focus to the payment form,
// given back as "EdFo_registro"); otherwise the seller is loaded.
QString SairVendedor(TdmNotaSaida& dm, int n);

// Entering the exit date or hour with both empty: now, and the hour as hhmm.
void EntrarDataSaida(TdmNotaSaida& dm, const QDateTime& agora);
// The exit date as typed: a blank date ("/  /") empties it.
void TextoDataSaida(TdmNotaSaida& dm, const QString& texto);

}  // namespace kv::invoicing
