#pragma once

#include "finance/receivables/ReceivablesServices.h"
#include "platform/Decimal.h"
#include "ui/FormEntryTypes.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kv::ui {
class TKvQuery;
}

// Goods received without an invoice: the entry, its items, its checks, its
// save with the payable titles and its delete. The entry moves the stock of
// both models as a stored incoming invoice does (the database the newer
// model as its rows are written, the save the older one), and the
// average-cost recalculation reads it as one of its documents.
namespace kv::incoming {

// The receivables' instalment dialog, handed the entry's payable plan.
inline constexpr ui::FormCall<finance::receivables::InstalmentDialogRequest,
                              finance::receivables::InstalmentDialogResult>
    kGerarTituloAvulsa{"TfrmGerarTitulo", "incoming"};

struct ItemEntradaAvulsa {
    int IT_REGISTRO = 0;
    int PR_REGISTRO = 0;
    QString IT_PRODUTO;
    QString IT_DESCRICAO;
    QString IT_UNIDADE;
    Decimal IT_QUANTIDADE;
    Decimal IT_VLRUNITARIO;
    Decimal IT_VLRTOTAL;
};

struct EntradaAvulsa {
    int EN_REGISTRO = 0;  // 0 until the first save draws the key
    QDateTime EN_DATA;
    QString EN_DOCUMENTO;
    int OC_REGISTRO = 0;
    int OE_REGISTRO = 0;
    int CFCODIGO = 0;
    int TR_REGISTRO = 0;
    int FO_REGISTRO = 0;
    int DE_REGISTRO = 0;
    QString EN_CONSIGNACAO = QStringLiteral("N");
    QString EN_CONDICAO;
    QList<ItemEntradaAvulsa> itens;

    // The sum of the item totals.
    Decimal EN_VALOR() const;
    // The next item number: one past the highest.
    int proximoItem() const;
};

// The header's codes as typed.
struct CodigosEntradaAvulsa {
    QString operacao;        // OE_CODIGO
    QString fornecedor;      // FO_REDUZIDO
    QString transportadora;  // TR_CODIGO
    QString formaPagto;      // FO_CODIGO
    QString centroCusto;     // DE_CODIGO
};

// A refused save or delete: the text, the field to focus ("" none), the
// caption ("" the module's) and whether it is a warning.
struct RecusaEntradaAvulsa {
    QString texto;
    QString foco;
    QString legenda;
    bool aviso = false;
};

// The unit value as stored (to the cent, halves up), and the line total:
// the quantity times that value, not rounded.
Decimal unitarioEntradaAvulsa(const Decimal& unitario);
Decimal totalItemEntradaAvulsa(const Decimal& quantidade, const Decimal& unitario);

// A typed product (upper-cased) of kind "P" in the purchases code column:
// the item with its key, description and unit, its unit value kept or, when
// 0, the sale price, and its total back to 0. None when unknown.
std::optional<ItemEntradaAvulsa> produtoEntradaAvulsa(const QString& codigo, const ItemEntradaAvulsa& item);

// A purchase order of the current company, by its number, copied into the
// entry being typed: the entry takes the order's key, and every order item
// whose product code and item number no entry item carries yet is appended
// under the order's item number, the product looked up as a typed one, then
// the order's quantity, unit value and total. The header codes of the order
// (payment form, cost centre, supplier's reduced code; blank when not
// found) are handed back for the edits. Nothing for a blank or "0" number
// or an order not found.
struct PedidoEntradaAvulsa {
    bool encontrado = false;
    QString formaPagto;   // FO_CODIGO
    QString centroCusto;  // DE_CODIGO
    QString fornecedor;   // FO_REDUZIDO
};
PedidoEntradaAvulsa copiarPedidoEntradaAvulsa(EntradaAvulsa& e, const QString& numero);

// The header's look-ups as the edits are left: the operation's cost centre
// code; the supplier by its reduced code (zero-padded to five when a
// number) in the company whose supplier register the current company uses,
// with the codes of its payment form and carrier; the carrier's name; the
// payment form's description and short text. Nullopt or blank when unknown.
QString centroCustoDaOperacaoAvulsa(const QString& operacao);
struct FornecedorEntradaAvulsa {
    QString razao;
    QString formaPagto;      // FO_CODIGO
    QString transportadora;  // TR_CODIGO
};
std::optional<FornecedorEntradaAvulsa> fornecedorEntradaAvulsa(const QString& reduzido);
QString nomeTransportadoraAvulsa(const QString& codigo);
struct FormaPagtoEntradaAvulsa {
    QString descricao;
    QString reduzida;  // FO_REDUZIDA
};
std::optional<FormaPagtoEntradaAvulsa> formaPagtoEntradaAvulsa(const QString& codigo);

// What the window re-reads each time it is activated: whether "Título" is
// offered (the company configuration's CO_COMPRASFIN is "2", as the
// configurator last stored it) and the description of the typed cost centre
// of the current company (blank when none).
struct AtivacaoEntradaAvulsa {
    bool titulo = false;
    QString centroCusto;  // DE_DESCRICAO
};
AtivacaoEntradaAvulsa ativacaoEntradaAvulsa(const QString& centroCusto);

// Whether the condition field takes a payment date: the typed payment form
// is none (blank or unknown) and the typed operation creates payables.
bool condicaoEntradaAvulsaEhData(const QString& operacao, const QString& formaPagto);

// The checks of a save in order, each resolving its code into the entry's
// key: operation (zero-padded to four, current company), supplier by its
// reduced code in the company whose supplier register the current company
// uses, carrier, payment form (or, without one, a due date in the
// condition), cost centre, and the stock month of the entry's date.
std::optional<RecusaEntradaAvulsa> conferirEntradaAvulsa(const CodigosEntradaAvulsa& codigos,
                                                         EntradaAvulsa& e);

struct InteracaoEntradaAvulsa {
    // The instalment dialog; nullopt or unconfirmed stops the save.
    std::function<std::optional<finance::receivables::InstalmentDialogResult>(
        const finance::receivables::InstalmentDialogRequest&)>
        parcelas;
};

struct ResultadoEntradaAvulsa {
    enum class Estado { Gravada, Recusada, Parada, Falhou };
    Estado estado = Estado::Falhou;
    RecusaEntradaAvulsa recusa;  // Recusada and Falhou
    bool gravada() const { return estado == Estado::Gravada; }
};

// Saves the entry in one unit of work holding its products' stock: a new one
// draws its key (kept on the entry even when the save stops later), asks for
// its titles when its operation integrates with finance (unconfirmed:
// nothing written), then writes header, items, their stock postings, the
// purchase price of each product when the operation changes it, and the
// titles carrying the entry's key. An edited entry rewrites header, items and
// their stock postings only (what the stored items posted taken back first).
// Every row written, changed or deleted goes into the audit log. A failure
// rolls everything back.
ResultadoEntradaAvulsa gravarEntradaAvulsa(EntradaAvulsa& e, const CodigosEntradaAvulsa& codigos, bool nova,
                                           const InteracaoEntradaAvulsa& interacao);

// Deletes a stored entry of the current company in one unit of work with
// its items, open titles and stock postings (taken back), and gives each of
// its products the unit value of its latest stock entry still standing when
// above 0 (a reversal row and this entry's own are none), the rows' deletes
// audited.
// Refused while a title is settled.
ResultadoEntradaAvulsa excluirEntradaAvulsa(int registro);

// The current company's entry (empty when none) with its items.
EntradaAvulsa carregarEntradaAvulsa(int registro);

// What a shown entry's edits and captions hold for its stored keys: the
// codes as typed, the order's number and the descriptions; blank for a key
// that is empty or no longer found.
struct CabecalhoMostradoAvulsa {
    CodigosEntradaAvulsa codigos;
    QString pedido;          // OC_CODIGO
    QString operacao;        // OE_DESCRICAO
    QString fornecedor;      // FO_RAZAO
    QString transportadora;  // TR_NOME
    QString formaPagto;      // FO_DESCRICAO
};
CabecalhoMostradoAvulsa cabecalhoMostradoAvulsa(const EntradaAvulsa& e);

// The description of the current company's incoming operation of a typed
// code (zero-padded to four); blank when not a number or unknown.
QString descricaoOperacaoAvulsa(const QString& operacao);

// The payable titles an entry wrote, by due date: none for no entry.
struct TituloEntradaAvulsa {
    int TI_REGISTRO = 0;
    QString CT_REGISTRO;
    QString parcela;  // "001/003"
    QDate emissao, vencimento, baixa;
    Decimal valor;
};
QList<TituloEntradaAvulsa> titulosEntradaAvulsa(int registro);

// The audited rows of a stored entry's header, and of one of its items, for
// the change-log viewer; each with no row when not stored.
std::unique_ptr<ui::TKvQuery> consultaLogEntradaAvulsa(int registro);
std::unique_ptr<ui::TKvQuery> consultaLogItemEntradaAvulsa(int registro, int item);

}  // namespace kv::incoming
