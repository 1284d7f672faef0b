#pragma once

#include "platform/Decimal.h"

#include <QString>

namespace kv::invoiceprint {

// The company's print settings, read once when the print form is made, from
// the CODIGOS row of the company whose configuration the current company
// uses, and from the program's copy of that row's shared columns.
struct ConfiguracaoImpressao {
    bool encontrada = false;      // whether the CODIGOS row exists
    QString mascaraUnitario;      // "###,###,###,##0." and one "0" per CO_CASASSAIDA place
    int layoutNota = 0;           // goods and combined layout (CO_CODIGO_LAYOUT_NF)
    int layoutServico = 0;        // service layout (CO_CODIGO_LAYOUT_NF_SERVICO)
    int linhasCorpo = 20;         // body lines of a sheet
    int linhasServicos = 0;       // service lines of a combined form
    int colunasCarimbos = 2;      // stamp columns, 2 or 3
    QString condensadoObs;        // "S": item observations in condensed print

    // How the invoice form counts an invoice's sheets: the body lines of a
    // sheet (CO_NFSAIDAITENS, 20 without a row) and whether they are a hard
    // limit (CO_NFSAIDAITENS_LIMITE "S", and always without a row).
    int linhasItensNota = 20;
    bool limitarItensNota = true;

    // Copies of the shared columns the blocks read.
    bool sugerirDataSaida = false;  // CO_SUGERIR_DT_SAIDA_NF "S": mark printed invoices "4"
    QString consumidor;             // CFCODIGO: the consumer client's code
    QString codigoCompras;          // CO_COMPRASPRODUTO: kind of product code
    Decimal minimoIrrf;             // CO_VLRMINIMOIRRF
    Decimal minimoInss;             // CO_VLRMINIMOINSS
    Decimal baseMinimaCofins;       // CO_BASEMINIMACOFINS of the row
};

// The settings for a print whose kind letter (the first character of the
// invoice's type text) is `letraTipo`: "S" takes the service body lines,
// "C" the combined form's service lines and, with more than three stamps on
// layout 10, three stamp columns. A layout text that is not a whole number
// throws ConversionError naming it.
ConfiguracaoImpressao carregarConfiguracao(const QString& letraTipo);

// The unit-price mask for `casas` decimal places.
QString mascaraUnitario(int casas);

// The companies the run works with: the current one, the one whose product
// registry it uses and the one whose CODIGOS row it uses.
QString empresaImpressao();
QString empresaProdutos();
QString empresaConfiguracao();

}  // namespace kv::invoiceprint
