#pragma once

#include "incoming/TDmNotaEntrada.h"
#include "platform/Decimal.h"

#include <QString>

#include <vector>

namespace kv::incoming {

// The four withholdings an invoice may take from its supplier, each on only
// when both the supplier and one of the items' products are marked for it.
struct RetencoesNotaEntrada {
    bool pisCofins = false;
    bool irrf = false;
    bool inss = false;
    bool iss = false;
};

// One item as the totals read it.
struct ItemTotaisEntrada {
    Decimal subtotal;   // IT_VLRSUBTOTAL
    Decimal baseIcms;   // IT_VLRBASEICMS
    Decimal icms;       // IT_VLRICMS
    Decimal ipi;        // IT_VLRIPI
    Decimal baseSubs;   // IT_VLRBASESUBS
    Decimal icmsSubs;   // IT_VLRICMSSUBS
    Decimal iss;        // IT_VALORISS
    Decimal irrf;       // IT_VLRIRRF
    Decimal inss;       // IT_VLRINSS
    Decimal pis;        // IT_VLRPIS
    Decimal cofins;     // IT_VLRCOFINS
    Decimal aliquotaPis;
    Decimal aliquotaCofins;
    bool usoConsumo = false;  // IT_USO_CONSUMO 'S'
    QString tipoIcms;         // RTC_TIPO: "1" taxed, "2" exempt, "3" other
    QString situacaoIpi;      // RTI_CODIGO
    QString tipoIpi;          // IT_RTIPITIPO
    RetencoesNotaEntrada produto;  // the product's withholding marks
};

// Everything the totals of one invoice are worked out from.
struct EntradaTotaisNota {
    std::vector<ItemTotaisEntrada> itens;
    RetencoesNotaEntrada fornecedor;
    Decimal baseMinimaPisCofins;  // CO_BASEMINIMACOFINS; 0 or less: none
    AcumuladoPisCofins acumulado;  // the month's other invoices
    Decimal subTotal;       // the data module's SubTotal
    Decimal total;          // its Total
    Decimal totalServicos;  // its TotalServicos
    bool totalDigitado = false;  // "Editar Valor Total NF"
    Decimal totalAtual;          // NF_VLRTOTALNF as it stands
};

// The invoice's tax totals, its total and what is withheld from it.
struct TotaisNotaEntrada {
    Decimal baseIcms, icms, isentasIcms, outrasIcms;
    Decimal baseIpi, ipi, isentasIpi, outrasIpi;
    Decimal baseSubs, icmsSubs, substituicaoOperacao;
    Decimal iss, irrf, inss, pis, cofins;
    Decimal totalNota;
    RetencoesNotaEntrada retencoes;
    // What the titles do not split: the withheld PIS and COFINS, IRRF, INSS
    // and ISS.
    Decimal totalRetido;
};

// The totals from their inputs; reads nothing.
TotaisNotaEntrada calcularTotaisEntrada(const EntradaTotaisNota& e);

// Reads the open invoice's items, its supplier's and products' marks and the
// company's minimum base, works the totals out and writes them into the
// invoice (put into edit). Returns them, for the withheld total the titles
// need.
TotaisNotaEntrada CalcularTotais(TDmNotaEntrada& dm, bool totalDigitado);

// NF_ICMSRETIDO becomes the sum of the items' retained values.
void SomarIcmsRetido(TDmNotaEntrada& dm);

// The three values of the rate-difference panel.
struct PainelDiferencial {
    Decimal base;
    Decimal operacao;
    Decimal interno;
};

// Entering the panel fills what is missing: the invoice's ICMS base, the
// current goods item's ICMS rate (18 when it has none) and the internal rate
// of the supplier's state.
void preencherPainelDiferencial(PainelDiferencial& p, const Decimal& baseIcmsNota, const Decimal& aliquotaItem,
                                const QString& ufFornecedor);

// NFDIFALIQ on leaving the panel: (internal − operation rate) × base / 100,
// to the even cent, when the summary page is showing and the internal rate
// is above the operation's; 0 otherwise.
Decimal diferencialAliquota(const PainelDiferencial& p, bool paginaResumo);

// The internal ICMS rate from the company's state to the supplier's; 0 when
// the rate table has no row or column for them.
Decimal SugerirAliquotaInterna(const QString& ufFornecedor);

}  // namespace kv::incoming
