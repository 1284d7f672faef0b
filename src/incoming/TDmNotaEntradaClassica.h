#pragma once

#include "incoming/ItemNotaEntradaClassica.h"
#include "ui/TKvQuery.h"

#include <vector>

namespace kv::incoming {

// The classic incoming invoice on the main connection: its header and its
// goods items as cached, audited changes that only the save writes, the last
// item number and the mark its pending serial numbers carry.
class TDmNotaEntradaClassica {
public:
    TDmNotaEntradaClassica();

    ui::TKvQuery QuNfEntrada;  // NOTAENTRADA of the current company, one row
    ui::TKvQuery QuNfItens;    // its NOTAENTRADAITENS, in item order

    int UltimoItem = 0;  // the highest IT_NUMERO so far

    // The invoice with that key in the current company (0: none).
    void CarregarNota(int registro);
    // A new invoice: the nature of the invoice shown before it, consignment
    // "N", a supplier's invoice; a fresh serial mark.
    void Incluir(const QVariant& naturezaAnterior);
    // The stored invoice into edit; a fresh serial mark for the serials its
    // new items bring.
    void Editar();
    // A new item row numbered after the last; its number.
    int NovoItem();

    bool nova() const { return QuNfEntrada.state() == db::DataSet::State::Insert; }
    bool emEdicao() const { return QuNfEntrada.isEditing(); }
    int registroNota() const;
    // The mark of the serial numbers typed since Incluir or Editar (0: none).
    int marcaSeries() const { return marca_; }

    // The items as the computations read them, in row order.
    std::vector<ItemNotaClassica> itens();

private:
    int marca_ = 0;
};

// Whether a nature code asks for the origin company (its second and third
// characters "22", as 1223).
bool NaturezaComEmpresaOrigem(const QString& codigo);

// Draws the mark of one invoice's pending serial numbers.
int NovaMarcaSeries();

}  // namespace kv::incoming
