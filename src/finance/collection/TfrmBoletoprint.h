#pragma once

#include <QList>
#include <QString>

#include "finance/collection/BoletoDados.h"
#include "ui/ReportDocument.h"

namespace kv::finance_collection {

// The page of one boleto: an A4 sheet with the payer's receipt, the
// cashier's part and the compensation part with the typing line and the
// Interleaved 2 of 5 bar code, one page per record. The bars are drawn as
// filled boxes, so a PDF keeps their widths exactly.
class TfrmBoletoprint {
public:
    // The pages of the records, in order (an empty list gives one empty page).
    static ui::ReportDocument Documento(const QList<BoletoDados>& boletos);
    // Adds one page to the document.
    static void ImprimirPagina(ui::ReportDocument& documento, const BoletoDados& boleto);

    // Whether a bank code (its first three characters) prints the newer
    // wording ("Pagador", "Beneficiário"): 033 and 353.
    static bool NovaNomenclatura(const QString& banco);
    // The caption of a label for the bank: "Sacado" / "Pagador" and so on.
    static QString Legenda(const QString& legendaProjeto, const QString& banco);
};

// "1.234,56".
QString FormatarMoeda(const Decimal& valor);

}  // namespace kv::finance_collection
