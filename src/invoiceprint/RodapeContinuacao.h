#pragma once

namespace kv::invoiceprint {

struct EstadoImpressao;

// A sheet of the invoice's form: its length in lines and whether its last
// line is a form feed (as the layout's final sheet is printed).
struct FolhaFormulario {
    int linhas = 0;
    bool saltoDePagina = false;
};

// The footer of a sheet the invoice goes on from. A goods or combined
// invoice gets its layout's continuation footer (layouts 10, 27, 29 and
// 31): the layout's footer with every total as 14 asterisks, the carrier
// and volume boxes blank, and "Folha n/m - Continua " when the invoice has
// more than one sheet, printed from a masked copy so the record keeps its
// texts. A service invoice, and a layout with no footer of its own, gets
// the sheet line alone. Then the sheet is filled with empty lines to the
// form's length (`folha`, its last line a form feed where the form's is),
// so that the next sheet starts on the form's first line, and the sheet
// number grows.
void RodapeContinuacao(EstadoImpressao& e, const FolhaFormulario& folha);

}  // namespace kv::invoiceprint
