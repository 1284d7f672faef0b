#pragma once

#include "reportgen/ReportPreview.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QPlainTextEdit;

namespace kv::reportgen {

// "Visualização": the three column-title lines of the definition being
// typed, as they will print, against a column ruler; each line's end marker
// tells the positions used and free.
class TFrmPreview : public QWidget {
    Q_OBJECT
public:
    explicit TFrmPreview(QWidget* parent = nullptr);

    void mostrar(const VisualizacaoDoRelatorio& v);

    int MaximoColunas = 80;
    bool LinhaExcedida1 = false, LinhaExcedida2 = false, LinhaExcedida3 = false;

    QLabel* LbRegua;
    QPlainTextEdit* MeLinhas;
    QWidget* Painel;
    std::array<QFrame*, 3> Marcas{};

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace kv::reportgen
