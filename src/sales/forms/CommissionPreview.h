#pragma once

#include <functional>
#include <utility>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace kv::ui {
class ReportDocument;
}

namespace kv::sales {

// Shows a report of the commission and sales report forms in the shared
// preview; replaceable (tests keep the document instead).
void mostrarRelatorioDeVendas(const ui::ReportDocument& doc);
void setPreviewDeVendas(std::function<void(const ui::ReportDocument&)> preview);

// The "&Imprimir" and "&Sair" buttons at the bottom right of a report form;
// "&Sair" closes the form.
std::pair<QPushButton*, QPushButton*> botoesImprimirSair(QWidget* form, QBoxLayout* layout);

}  // namespace kv::sales
