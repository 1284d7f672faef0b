#pragma once

#include "finance/receivables/InstalmentPlan.h"
#include "finance/receivables/ReceivablesServices.h"
#include "platform/Decimal.h"
#include "ui/FormEntryTypes.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace kv::invoicing {

class TdmNotaSaida;

// The receivables' instalment dialog, handed the invoice's plan.
inline constexpr ui::FormCall<finance::receivables::InstalmentDialogRequest,
                              finance::receivables::InstalmentDialogResult>
    kGerarTituloNota{"TfrmGerarTitulo", "invoicing"};

// What the save needs from the window it runs for: the instalment dialog,
// the print and the NF-e generation. The boxes go through MessageService.
struct InteracaoGravacao {
    std::function<std::optional<finance::receivables::InstalmentDialogResult>(
        const finance::receivables::InstalmentDialogRequest&)>
        parcelas;
    std::function<void()> imprimir;
    std::function<void()> gerarNFe;
    // The texts of the stamp memos 1 to 5 as the window holds them; without
    // it the invoice's own stamp columns stand for them.
    std::function<std::array<QString, 5>()> carimbos;
};

// How a save ended.
struct ResultadoGravacao {
    bool gravada = false;
    int registro = 0;
    int PaginasNota = 0;  // printed pages the goods items take
    int pagina = -1;      // the form page to show on a stop (0: the first)
    QString foco;         // objectName of the edit to focus on a stop
};

// The titles an invoice is to get, worked out before anything is written.
struct TitulosNota {
    // Pedido: the sales order titled the sale at its approval; the invoice
    // links to those titles and writes none.
    enum class Situacao { Nenhum, Plano, Cancelado, Baixados, Pedido };
    Situacao situacao = Situacao::Nenhum;
    bool fornecedor = false;
    finance::receivables::InstalmentDialogResult escolha;
};

// The amount a client invoice's titles split: the total less the order's
// down payment and the withheld taxes (INSS and IRRF only from their
// configured minimums).
Decimal ValorATitular(TdmNotaSaida& dm);

// The instalment plan of the invoice's titles, before the dialog: the
// stored titles when neither payment form nor total changed since they
// were made, new instalments otherwise.
finance::receivables::InstalmentPlan PlanoTitulosNota(TdmNotaSaida& dm, const Decimal& valor,
                                                      bool fornecedor);

// Whether every goods item may still move stock at the invoice's issue
// date: false when an inventory count of one of its products was taken
// after it.
bool VerificaLancamento(TdmNotaSaida& dm);

// Whether the header's number is already used in its company and series
// (reserved or carried by a live invoice). Only reads.
bool NumeroOcupado(const TdmNotaSaida& dm);

// The whole save of the open invoice, new or edited: the checks in their
// order (each stop leaves the form as typed and writes nothing), the
// recompute, the number question, the titles plan, then one transaction on
// the main connection with the number's reservation, the titles, the serial
// numbers, the order's level, the header, the tax summary, the items and the
// stock. A failure rolls all of it back and is shown with the server's
// text. After the commit: the series in KVMARLO.INI, the print or NF-e
// offer of a new invoice saved from the button, and the invoice reopened.
ResultadoGravacao GravarNotaSaida(TdmNotaSaida& dm, const InteracaoGravacao& interacao);

}  // namespace kv::invoicing
