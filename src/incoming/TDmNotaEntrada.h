#pragma once

#include "db/DataSet.h"
#include "ui/TKvQuery.h"
#include "platform/Decimal.h"

#include <QString>

#include <optional>
#include <vector>

namespace kv::db {
class UnitOfWork;
}

namespace kv::incoming {

// The month's figures of the open invoice's supplier in the current company.
struct AcumuladoPisCofins {
    Decimal base;
    Decimal pis;
    Decimal cofins;
};

// The data module of the incoming invoice: the open invoice and its items,
// read on the second connection and kept as cached changes, the goods and
// services views of the items, the item numbering, the invoice's calculated
// totals and the month's PIS/COFINS accumulation. It writes nothing by itself:
// the save hands its unit of work to AplicarNota.
class TDmNotaEntrada {
public:
    TDmNotaEntrada();
    ~TDmNotaEntrada();
    TDmNotaEntrada(const TDmNotaEntrada&) = delete;
    TDmNotaEntrada& operator=(const TDmNotaEntrada&) = delete;

    // The program's one data module, created by its first user.
    static TDmNotaEntrada& instancia();
    static void liberar();

    // The invoice (NOTAENTRADA, one row) and its items (NOTAENTRADAITENS with
    // the product's kind and code, shown only).
    ui::TKvQuery cdsNotaEntrada;  // audited: its saves go to the change log
    ui::TKvQuery cdsItenNota;     // audited as well, under the invoice's number
    // The open items of approved purchase orders the import offers (its
    // statement is set by the import), with their marks.
    db::DataSet cdsPesquisaItem;

    // Record numbers in cdsItenNota of the goods ('P') and service ('S')
    // items, in item order; rebuilt by InsereProduto / InsereServico.
    std::vector<int> cdsItensProduto;
    std::vector<int> cdsItensServico;

    // The next item number of the open invoice (0: ask the database).
    int ProximoItem = 0;

    // Opens stored invoice `registro` with its items, or, with 0, a new
    // invoice of the current company in Insert.
    void Abrir(int registro);
    void Fechar();
    // Whether the open invoice was never stored (its key is drawn at save).
    bool novaNota() const { return nova_; }
    int registroNota() const;

    // Appends a new item with the defaults of a new item, its number and the
    // invoice's nature and division.
    void NovoItem();
    // The invoice's nature (and division) changed: every item takes them.
    void NaturezaAlterada();
    // The number for the next new item of invoice `registro`.
    int GetRegItem(const QString& registro);

    void InsereProduto();
    void InsereServico();
    // After an item save: the goods (or services) list rebuilt and ordered by
    // unit value, items of one value in item order.
    void InsereOrdenadoPorValor(bool produto);

    // The invoice's calculated amounts.
    Decimal SubTotal() const;
    Decimal TotalServicos() const;
    // Null while the invoice has no items.
    std::optional<Decimal> TotalDesc() const;
    Decimal Total() const;

    // Never throws: zeros when the figures cannot be read.
    AcumuladoPisCofins AcumuladoPisCofinsMes() const;

    // Writes the invoice and its items in the caller's unit of work: a new
    // invoice draws its key first and its items follow it. The caches are
    // taken as stored, and item numbering asks the database again, once the
    // unit commits.
    void AplicarNota(db::UnitOfWork& work);
    // Deletes the open (stored) invoice and its items in the caller's unit of
    // work, each row's deletion in the change log.
    void ExcluirNota(db::UnitOfWork& work);

    // NF_NUMERO as shown: zero-padded to six digits, empty when empty.
    static QString numeroMostrado(const QVariant& numero);

private:
    bool nova_ = false;
    void novaNotaPadroes();
};

}  // namespace kv::incoming
