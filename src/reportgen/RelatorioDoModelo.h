#pragma once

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
ui::BandedReport relatorioDoModelo(const ModeloDeDesenho& m, std::shared_ptr<ui::ReportDataSource> linhas,
                                   const QString& titulo = {});

}  // namespace kv::reportgen
