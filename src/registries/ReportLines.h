#pragma once

#include "ui/ReportDocument.h"

#include <functional>

namespace kv::registries {

// Writes a report line after line in a fixed-pitch font onto the pages of a
// document, starting a new page (and drawing its header again) when the
// page is full.
class ReportLines {
public:
    using Cabecalho = std::function<void(ReportLines&)>;
    ReportLines(ui::ReportDocument& documento, Cabecalho cabecalho, double pontos = 8);

    void linha(const QString& texto, bool negrito = false);
    // The page number being written (1 for the first).
    int pagina() const { return pagina_; }
    // Fixed-width text: `texto` cut or padded to `largura` characters.
    static QString coluna(const QString& texto, int largura);

private:
    void novaPagina();
    ui::ReportDocument& doc_;
    Cabecalho cabecalho_;
    double pontos_;
    double y_ = 0;
    int pagina_ = 0;
    bool noCabecalho_ = false;
};

}  // namespace kv::registries
