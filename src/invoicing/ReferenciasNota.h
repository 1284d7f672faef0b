#pragma once

#include "invoicing/NotaSaidaFormState.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::invoicing {

class TdmNotaSaida;

// The documents an outgoing invoice refers to: a complementary invoice names
// an earlier invoice of the company by series and number, a return names the
// party's NF-e by its access key, an adjustment names nothing, and an invoice
// that replaces fiscal-printer coupons carries their list. The boxes are shown
// through the message service.

// What the reference edits allow after a box or an exit, and the reference
// page to show (0 none, 1 the reference fields, 2 the coupons; -1 unchanged).
struct EstadoReferencias {
    bool aceito = true;  // false: the box was cleared again
    int pagina = -1;
    bool serieNumeroEditaveis = false;  // DBE_SERIE_REFERENCIA, DBE_NF_NUMERO_REFERENCIA
    bool chaveEditavel = false;         // DBE_ID_NFE_REFERENCIA
    // (state, CNPJ and date are never typed)
};

// The boxes "Complementar", "Devolução", "Ajuste" and "Referenciamento de
// Cupom" as the user leaves them (`ligado`). Complementary and return exclude
// each other; complementary needs an invoice without goods items.
EstadoReferencias dbckComplementarClick(TdmNotaSaida& dm, bool ligado);
EstadoReferencias dbckDevolucaoClick(TdmNotaSaida& dm, bool ligado);
EstadoReferencias dbckAjusteClick(TdmNotaSaida& dm, bool ligado);
EstadoReferencias dbckRefCupomClick(TdmNotaSaida& dm, bool ligado);

// Leaving the referenced number on an open invoice that is not a return: the
// company's invoice of that series and number (both bound) fills the
// reference (its number without leading zeros, key, state code, issue date,
// model "01", its client's CNPJ, or CPF without one); not found, its error
// and the reference cleared. Gives whether the item buttons are enabled
// (the reference carries a key).
bool DBE_NF_NUMERO_REFERENCIAExit(TdmNotaSaida& dm);

// The access key typed for a return: false with "ID NFe Inválido!" when its
// check digit is wrong or its series or number part is not digits; a key of
// another CNPJ than the client's only warns.
bool ValidaIDNFe(TdmNotaSaida& dm, const QString& chave);

// Leaving the key of a return: a valid key fills series, number, issue date
// (the day of `hoje` in the key's month, the month's last day when it has
// fewer), CNPJ and state; a blank or refused key clears them. False when the
// key was refused (the focus goes back to it).
bool DBE_ID_NFE_REFERENCIAExit(TdmNotaSaida& dm, const QString& chave, const QDate& hoje);

// The stored coupon line of one coupon: item (3), coupon (6) and ECF (3)
// zero-padded, the model as typed, then CR LF.
QString LinhaCupom(const CupomReferenciado& c);
// A new grid row: the next item number and model "2D".
CupomReferenciado NovoCupom(const QList<CupomReferenciado>& cupons);
// Deleting row `linha` while the invoice is open renumbers the rest from 1.
void ExcluirCupom(QList<CupomReferenciado>& cupons, int linha);
// Fills the form state's coupon list from the stored list (only while the
// invoice is browsed).
void CarregarCuponsReferenciados(TdmNotaSaida& dm);
// Writes the stored list from the form state's coupons while the invoice is
// open for changes; with no coupon the stored list stays as it was.
void GravarCuponsReferenciados(TdmNotaSaida& dm);

}  // namespace kv::invoicing
