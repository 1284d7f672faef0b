#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace kv::invoicing {

// How an outgoing invoice is cancelled: marked cancelled with its titles
// removed, or marked cancelled and copied into a new invoice under the next
// number, which takes its titles.
enum class FormaCancelamento { Cancelar = 0, GerarNova = 1 };

struct PedidoCancelamento {
    QString empresa;  // CECODEMP of the invoice
    QString serie;    // as typed
    QString numero;   // as typed (zero-padded or not)
    QString tipo;     // NF_TIPO kept from the search; blank when typed by hand
    FormaCancelamento forma = FormaCancelamento::Cancelar;
    QString numeroGerado;  // the proposed new number, as the form shows it
    QString motivo;        // the reason, into NF_CARIMBO4LINHA5
    int usuario = 0;       // TABLOG.COD_USUARIO
};

struct ResultadoCancelamento {
    bool cancelada = false;
    int registro = 0;      // the cancelled invoice
    int novoRegistro = 0;  // the invoice made from it (way "generate")
    int novoNumero = 0;
    bool focoNaForma = false;  // a check sent the focus back to the way
};

// Cancels the invoice the request names after the checks and the user's
// confirmation, every box shown through MessageService. Status, reason,
// release of the sales order or import process, the titles (removed, or moved
// to the new invoice and renumbered), the new invoice and the audit rows are
// written in one transaction: a failure leaves every table as it was and
// shows "Cancelamento não efetuado." with the server's text.
ResultadoCancelamento CancelarNotaSaida(const PedidoCancelamento& pedido);

// The eight series configured for the company's goods and service invoices
// (blank ones left out), read afresh.
QStringList SeriesConfiguradas(const QString& empresa);

// The highest number of the company's invoices of kind `tipo` in `serie`,
// plus 1 (1 when there is none).
int ProximaNotaCancelamento(const QString& empresa, const QString& tipo, const QString& serie);

// The kinds (NF_TIPO) of the company's invoices of `serie` and `numero`
// (status 4 left out), so that a number typed by hand finds its invoice.
QStringList TiposDaNota(const QString& empresa, const QString& serie, const QString& numero);

// The number as the form shows it: 6 digits, blank for blank or not a number.
QString NumeroSeisDigitos(const QString& numero);

// The series, number and kind of the invoice of key `registro`, as stored;
// empty when there is no such invoice.
struct NotaParaCancelar {
    QString serie;
    QString numero;
    QString tipo;
};
std::optional<NotaParaCancelar> NotaPorRegistro(int registro);

}  // namespace kv::invoicing
