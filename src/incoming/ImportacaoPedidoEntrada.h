#pragma once

#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/TDmNotaEntrada.h"

#include <QString>

#include <vector>

namespace kv::incoming {

// The search panel of the order import, as typed.
struct FiltroImportacaoPedido {
    QString pedidoInicial, pedidoFinal;  // order numbers
    QString dataInicial, dataFinal;      // dd/mm/yyyy
    QString produto;                     // part of the description
};

struct ResultadoFiltroPedido {
    QString erro;
    QString foco;  // objectName of the refused edit
    bool ok() const { return erro.isEmpty(); }
};

// Leaving an order-number edit: a shorter text is zero-padded to six digits.
QString NumeroPedidoDigitado(const QString& texto);

// Lists into dm.cdsPesquisaItem the supplier's open items of approved orders
// bought after 1 December 2006 and not fully received, narrowed by the
// filters whose two bounds (or whose text) are filled. An order number that
// is not a whole number, or a date that is not one, refuses the search
// naming its field.
ResultadoFiltroPedido PesquisarItensPedido(TDmNotaEntrada& dm, int fornecedor, const FiltroImportacaoPedido& f);

// Lists the open items of one order; false when it has none.
bool CarregarPedido(TDmNotaEntrada& dm, int registroPedido);

// The three lines shown when an order has no open approved item.
QString MensagemPedidoSemItens();

// Toggles the mark of row `linha` (1-based): a blank or empty mark becomes
// 'X', any other becomes empty.
void AlternarSelecao(db::DataSet& pesquisa, int linha);
// "Todos os itens": checked toggles every unmarked row, unchecked every
// marked one; the current row stays.
void TodosOsItens(db::DataSet& pesquisa, bool marcado);

// Appends one invoice item per marked row, in the list's order, each
// numbered after the items already there, and records the approved item it
// settles. Returns how many were imported.
int ImportarItensMarcados(TDmNotaEntrada& dm, std::vector<ItemAprovadoImportado>& aprovados);

}  // namespace kv::incoming
