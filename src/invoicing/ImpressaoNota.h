#pragma once

#include "ui/FormEntryTypes.h"

#include <QString>

#include <array>
#include <functional>

namespace kv::invoicing {

class TdmNotaSaida;

// What the invoice print form of the invoice-printing subsystem is handed:
// the invoice, the range of numbers to print (one invoice: its number twice),
// the output (1 printer, 2 preview) and the kind text.
struct ImpressaoNotaRequest {
    int registro = 0;
    int numeroInicial = 0;
    int numeroFinal = 0;
    int modo = 2;
    QString tipo;  // "SERVICO", "C" or "M"
};
struct ImpressaoNotaResult {
    bool impresso = false;
};

// The invoice print form, opened by its class name.
inline constexpr ui::FormCall<ImpressaoNotaRequest, ImpressaoNotaResult> kPrintNfSaida{"TfrmPrintNfSaida",
                                                                                        "invoicing"};

// The kind text of the open invoice: "SERVICO" for a service series, else
// "C" when the company issues combined invoices, else "M".
QString TipoImpressao(const TdmNotaSaida& dm);

// The output mode: 2 (preview) when the preview box is ticked, 1 (printer).
inline int ModoImpressao(bool visualizar)
{
    return visualizar ? 2 : 1;
}

// Where the print button sent the open invoice.
enum class DestinoImpressao {
    Nenhum,            // no saved invoice
    Cancelada,         // a cancelled invoice is not printed
    Solucionar,        // the body lines are not configured and the user will see to it
    Ultrapassado,      // the items need more body lines than the layout has free
    ProgramaAberto,    // the printing program already runs ("Impressão de Nota já aberto!!!")
    ProgramaIniciado,  // Nf.ini written and the printing program started
    Dialogo,           // the print dialog was shown
    SemConfiguracao,   // no usable layout, or no printing program configured
};

// What the print button needs from its window.
struct InteracaoImpressao {
    // Shows the print dialog for the invoice, number and kind text.
    std::function<void(int registro, int numero, const QString& tipo)> dialogo;
    // The texts of stamp memos 1 and 2 (without it, the invoice's columns).
    std::function<std::array<QString, 2>()> carimbos;
};

// The settings of the sibling printing program of goods layout 24: the
// command is KVMARLO.INI [NotaKorvane] Comando; while it runs it holds an
// exclusive lock on NotaKorvane.lock in the INI folder; it reads Nf.ini there.
QString ComandoProgramaImpressao();
QString ArquivoTravaProgramaImpressao();
QString ArquivoNfIni();
// Whether a running printing program holds its lock.
bool ProgramaImpressaoAberto();

// The print of the open invoice: the cancelled and body-line checks, then
// goods layout 24 (not on a service invoice) through Nf.ini and the sibling
// program, or the print dialog for a goods layout below 32 ('M'), a service
// layout below 20 ('S') or any 'P', 'C' or 'I' invoice, or the configuration
// message.
DestinoImpressao ImprimirNota(TdmNotaSaida& dm, const InteracaoImpressao& ui);

// The request for invoice `registro` number `numero`.
ImpressaoNotaRequest PedidoImpressao(int registro, int numero, bool visualizar, const QString& tipo);

}  // namespace kv::invoicing
