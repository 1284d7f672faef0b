#pragma once

#include <functional>

namespace kv::ui {
class ReportDocument;
}

namespace kv::sales {

// Shows a report of the commission and sales report forms in the shared
// preview; replaceable (tests keep the document instead).
void mostrarRelatorioDeVendas(const ui::ReportDocument& doc);
void setPreviewDeVendas(std::function<void(const ui::ReportDocument&)> preview);

}  // namespace kv::sales
