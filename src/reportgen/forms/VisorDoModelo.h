#pragma once

#include "ui/ReportDocument.h"

#include <QScrollArea>

namespace kv::reportgen {

// The first page of a report at the zoom chosen: the template a catalogue
// or a label print shows.
class VisorDoModelo : public QScrollArea {
public:
    explicit VisorDoModelo(QWidget* pai);
    void mostrar(ui::ReportDocument doc);
    void limpar() { mostrar(ui::ReportDocument()); }
    void setZoom(int percentual);
    int zoom() const { return zoom_; }
    const ui::ReportDocument& documento() const { return doc_; }

private:
    class Pagina;
    void ajustar();

    Pagina* pagina_ = nullptr;
    ui::ReportDocument doc_;
    int zoom_ = 50;
};

}  // namespace kv::reportgen
