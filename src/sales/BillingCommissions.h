#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>

namespace kv::sales {

// One billed item of a client's monthly billing, with the sellers it names.
struct BilledCommissionItem {
    enum class Origem {
        Contrato,  // a fixed revenue (contract) item
        Avulso,    // a manual revenue entry
    };
    Origem origem = Origem::Contrato;
    int registro = 0;  // the contract item's or the manual entry's key
    int produto = 0;
    int vendedor1 = 0;
    Decimal comissao1;
    int vendedor2 = 0;
    Decimal comissao2;
    Decimal valorTotal;  // the item's total
};

// What the monthly billing of a client hands over once its invoice and
// title are written.
struct BilledCommissionRun {
    QString empresa;  // the billing company
    int cliente = 0;
    QDate vencimento;  // the due date of the titles the run generated
    int titulo = 0;    // the invoice's own title; 0 looks it up by the due date
    int nota = 0;      // the invoice written by the run; 0 when none
    Decimal valorTitulo;
    QDateTime emissao;  // the billing's issue date
    QList<BilledCommissionItem> itens;
};

// The commission rows (COMISSAO) of a monthly billing, which the contract
// commissions list.
class BillingCommissions {
public:
    // The first title `empresa` generated automatically for the client with
    // that due date; 0 when none.
    static int tituloGerado(const QString& empresa, int cliente, const QDate& vencimento);

    // One row through SP_COMISSAO_INSERT for each item with a seller of a
    // rate above 0, inside the caller's unit of work (one is opened when
    // none is). A seller or rate not above 0 goes as null; so do a missing
    // title and invoice. Returns how many rows were written.
    static int gravarComissoesCliente(const BilledCommissionRun& run);
};

}  // namespace kv::sales
