#pragma once

#include <QString>

class QListWidget;

namespace kv::ui {

// The revenue and expense companies of the companies selected in lista (each
// entry reads "code-name"), joined by the three characters "," between double
// quotes so the caller can wrap the result in double quotes as a list; with
// nothing selected, the configured company's own revenue and expense company.
QString ListaEmpresasReceitasDespesas(const QListWidget& lista);
// The same with the companies whose cost centres they use.
QString ListaEmpresasDepartamentos(const QListWidget& lista);

}  // namespace kv::ui
