#pragma once

#include "sales/AuditedRows.h"
#include "sales/SalesOrder.h"

#include <QString>

#include <optional>

namespace kv::db {
class UnitOfWork;
}

namespace kv::sales {

// Reads one document with its items, schedules and observation lines; an
// unknown key gives an empty document.
SalesOrder carregarPedido(int pvRegistro);

// The key of a new header (SP_GENERATOR_PEDIDOVENDAS), taken when the row is
// begun; a document begun and cancelled leaves its key unused.
int novaChavePedido();

// The first approval level of a kind ('M' orders and edited documents, 'I'
// quotes): the level with the lowest NV_NIVEL, 0 when there is none.
int primeiroNivel(const QString& nvTipo);

// What the save needs besides the document.
struct OrderSaveContext {
    QString empresa;       // the current company (CECODEMP of a new document)
    bool inclusao = true;  // a new document, or a change of a stored one
    bool alugaEquipamento = false;
    // A new rental document whose contract number is still the one proposed
    // when it was begun gets its number drawn at the save.
    QString contratoProposto;
    // The audit log's user and row limit (CO_MAXLOG); its company is `empresa`.
    int usuario = 0;
    int maxLog = 0;
};

struct OrderSaveResult {
    int registro = 0;
    int numero = 0;
    QString contrato;
};

// Writes the document inside the caller's unit of work: a new one gets its
// number (drawn, never shared with a concurrent save) and company; the
// totals before the apportionment go into PV_VLRSUBTOTAL and PV_VLRTOTALNF;
// the order discounts are apportioned over the product items (on a change
// always, so no discount leaves every share at 0; on a new document when
// there is one); then the header, the items (those removed since the read
// are deleted), the observation lines (replaced) and the delivery schedules
// as they stand (rows no longer in the document are deleted); the header's
// and the items' inserts, changes and deletes go into the audit log with the
// document's number and type. `order` is
// updated with what was written. Throws db::DatabaseError when the server
// refuses; the caller's unit then rolls everything back.
OrderSaveResult gravarPedido(db::UnitOfWork& work, SalesOrder& order, const OrderSaveContext& context);

// Deletes the document inside the caller's unit; its items, schedules and
// observation lines go with it. The header's delete is in the audit log.
void excluirPedido(db::UnitOfWork& work, int pvRegistro, const AuditContext& audit = {});

// A refusal of the order form: its text and its caption.
struct OrderRefusal {
    QString texto;
    QString legenda;
};

// Why a stored document may not be changed: approved, cancelled, invoiced
// (an invoice that is not cancelled carries it) or one of its titles of the
// company is settled; nothing when it may.
std::optional<OrderRefusal> recusaEdicao(int pvRegistro, const QString& empresa);
// Why it may not be deleted: approved or invoiced (a cancelled one may go).
std::optional<OrderRefusal> recusaExclusao(int pvRegistro);

// The text shown for a save the server refused: the billing-address and
// key constraints have their own sentences; an aborted operation says only
// that the order is not saved; anything else is the server's own text.
QString mensagemFalhaGravacao(const QString& erro);

}  // namespace kv::sales
