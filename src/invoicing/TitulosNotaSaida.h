#pragma once

#include "platform/Decimal.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace kv::invoicing {

class TdmNotaSaida;

// The reading side of the invoice form around its titles and users: the
// titles of an invoice, whether one is settled, removing the open ones in the
// caller's transaction, the users' names the form shows, stamping the
// deleting user, and locating an invoice with its missing CFOP summary.

// The titles of invoice `registro`: payable titles for party kind 1
// (supplier), receivable titles otherwise, each with its TP_CODIGO.
QList<QVariantMap> MostrarTitulos(int tipo, int registro);

// "parcel/of" of a title row ("2/3").
QString ParcelaTitulo(const QVariantMap& titulo);

// Whether one of the open invoice's titles (of its party kind) is settled.
bool ExistemTitulosBaixados(const TdmNotaSaida& dm);

// Deletes the open invoice's titles that are not settled, with their lines,
// in the caller's unit of work; settled titles stay. Throws on a failure.
void ApagarTitulosAbertos(const TdmNotaSaida& dm);

// The receivables a sales order got at its approval when its operation
// titles the whole order there (OD_INTEGRA 'S', OD_INTEGRANANOTA 'N'): its
// invoices stand on those titles and write none of their own.
struct TitulosPedido {
    int pedido = 0;       // PV_REGISTRO; 0 when the order titled nothing
    int numeroPedido = 0;  // PV_NUMERO
    int quantidade = 0;
    Decimal valor;
    bool existem() const { return pedido > 0 && quantidade > 0; }
};
// Those of the open client invoice's order (none for a supplier invoice).
TitulosPedido TitulosDoPedido(const TdmNotaSaida& dm);
// The line the invoice's summary shows for them; empty when there are none.
QString AvisoTitulosPedido(const TitulosPedido& t);
// The order's titles not yet linked to an invoice become the open
// invoice's, in the caller's unit of work. Throws on a failure.
void LigarTitulosPedido(const TdmNotaSaida& dm, const TitulosPedido& t);

// Writes the logged-in user into the invoice about to be deleted, in the
// caller's unit of work. Throws on a failure.
void RegistrarUsuarioExclusao(const TdmNotaSaida& dm);

// US_NOME of user `usuario`; empty when there is no such user, or on a
// database error.
QString NomeUsuario(int usuario);

// The invoice's computed fields.
struct CamposCalculadosNota {
    QString NOMEUSUARIOXML;     // the user who sent the XML
    QString NOMEUSUARIOALTERA;  // the user who last changed the NF-e
    QString UF_REFERENCIA;      // the client's state (or a return key's)
    Decimal Desc_ValorTotal;    // NF_VLRTOTALNF
    QString autorizador;        // StUS_REGISTRO_AUTORIZAO: US_REGISTRO_AUTORIZAO's name
    QString lancamento;         // StUS_REGISTRO: US_REGISTRO's name
};
CamposCalculadosNota QuNfSaidaCalcFields(const TdmNotaSaida& dm);

// " &Localizar ": opens the chosen invoice (0: the empty one), remembers its
// total for the titles check, and when its CFOP summary is missing but the
// items give one with a base, asks once whether to store it now ("No" leaves
// it missing). Gives whether the summary was stored.
bool LocalizarNotaEscolhida(TdmNotaSaida& dm, int registro);

}  // namespace kv::invoicing
