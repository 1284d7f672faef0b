#pragma once

#include "reportgen/CopiasDaEtiqueta.h"
#include "reportgen/ModeloDeDesenho.h"
#include "ui/BandedReport.h"

#include <memory>

namespace kv::ui {
class ReportDataSource;
}

namespace kv::reportgen {

// The banded report a template draws over these rows: page and margins,
// bands by kind, group headers and footers grouped by their field, items at
// their places (millimetres turned into the document's units).
// Rows by column name, as the template's fields read them.
std::shared_ptr<ui::ReportDataSource> fonteDasLinhas(const LinhasDoModelo& linhas);

// The detail is laid out in the template's columns across the page.
ui::BandedReport relatorioDoModelo(const ModeloDeDesenho& m, std::shared_ptr<ui::ReportDataSource> linhas,
                                   const QString& titulo = {});

}  // namespace kv::reportgen
