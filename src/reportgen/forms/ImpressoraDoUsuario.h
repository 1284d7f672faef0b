#pragma once

#include <QString>

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::reportgen {

// The printer a user last chose in a window's printer panel, kept in
// KVMARLO.INI under the window's section: chosen again when the window
// opens, written whenever the user picks another. The system's default
// printer is never touched.
void lembrarImpressoraDoUsuario(ui::ReportPrinterBox* painel, const QString& secao);

}  // namespace kv::reportgen
