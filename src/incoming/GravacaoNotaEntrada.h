#pragma once

#include "finance/receivables/ReceivablesServices.h"
#include "incoming/CabecalhoNotaEntrada.h"
#include "incoming/TDmNotaEntrada.h"
#include "incoming/TotaisNotaEntrada.h"
#include "ui/FormEntryTypes.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace kv::incoming {

// The receivables' instalment dialog, handed the invoice's payable plan.
inline constexpr ui::FormCall<finance::receivables::InstalmentDialogRequest,
                              finance::receivables::InstalmentDialogResult>
    kGerarTituloEntrada{"TfrmGerarTitulo", "incoming"};

// An approved requisition item that an imported order item settles.
struct ItemAprovadoImportado {
    int RQ_Registro = 0;
    int IA_Registro = 0;
    int IT_Item = 0;
};

// What the invoice form holds beside the invoice and its items.
struct EstadoNotaEntrada {
    CabecalhoNotaEntrada cabecalho;
    // The item kind last used: "P" goods, "S" services, empty before any.
    QString tipoItem;
    bool editarTotalizadores = false;  // "Editar Totalizadores da NF"
    bool editarValorTotal = false;     // "Editar Valor Total NF"
    int especie = 0;                   // 0 "1 - Nota Fiscal", 1 "2 - Romaneio"
    int usuario = 0;                   // the logged-in user's id
    std::vector<ItemAprovadoImportado> itensAprovados;
    TotaisNotaEntrada totais;          // the last calculation
};

// What the save asks of its window.
struct InteracaoGravacaoEntrada {
    // The later-inventory question; true for "Yes" (stop and solve it).
    std::function<bool()> solucionarInventario;
    // The instalment dialog; nullopt or unconfirmed keeps the old titles.
    std::function<std::optional<finance::receivables::InstalmentDialogResult>(
        const finance::receivables::InstalmentDialogRequest&)>
        parcelas;
};

struct ResultadoGravacaoEntrada {
    bool gravada = false;
    // The dialog was left unconfirmed: the invoice is stored and goes back
    // into edit with its old titles.
    bool voltaEdicao = false;
    QString erro;  // a refused check's text, or the failure's
    QString foco;  // the field of a refused check
    int registro = 0;
};

// Whether every item may still move stock on the entry date (no inventory
// count of its product after it).
bool VerificaLancamento(TDmNotaEntrada& dm);

// Whether the invoice has a settled payable title.
bool TitulosBaixados(int nota);

// The save of the open invoice: the later-inventory question, the header
// checks 1 to 8 and 10, the totals and, when the operation integrates, the
// titles' plan and dialog; then one unit of work: the key, the invoice and
// its items, the supplier-product links, the approved items at status 6,
// the stock postings (an edit first takes back what it had posted) and,
// when the dialog was confirmed, the open titles replaced by the plan's. A
// failure rolls it all back and comes back in `erro` with the server's text.
ResultadoGravacaoEntrada GravarNotaEntrada(TDmNotaEntrada& dm, EstadoNotaEntrada& estado,
                                           const InteracaoGravacaoEntrada& interacao);

struct ResultadoExclusaoEntrada {
    bool excluida = false;
    QString erro;
};

// The delete of the open (stored) invoice in one unit of work: its open
// titles, its approved items back to status 5, its stock postings taken
// back, the invoice and its items. Refused while a title is settled. Asks
// nothing: the form has asked before.
ResultadoExclusaoEntrada ExcluirNotaEntrada(TDmNotaEntrada& dm, EstadoNotaEntrada& estado);

// The texts of the blocks by settled titles.
QString MensagemEdicaoBloqueada();
QString MensagemExclusaoBloqueada();

}  // namespace kv::incoming
