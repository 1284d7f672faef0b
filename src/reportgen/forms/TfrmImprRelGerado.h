#pragma once

#include "reportgen/ModelosDeRelatorio.h"

#include <QList>
#include <QWidget>

class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace kv::reportgen {

class FrameDeFiltro;
class TfrmFiltroPulosEtiqueta;
struct LinhasDoModelo;

// "Impressão de relatórios gerados": runs a template that has a data
// source, one input for each of the source's filters.
class TfrmImprRelGerado : public QWidget {
    Q_OBJECT
public:
    explicit TfrmImprRelGerado(QWidget* parent = nullptr);

    void Confirmar();
    // Runs the confirmed template and shows it in the preview; false (after
    // saying why) when nothing is printed.
    bool Imprimir();
    // The rows the last Imprimir printed.
    const QList<QVariantMap>& ultimasLinhas() const { return ultimas_; }

    QTableWidget* grdRelatorios = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnSair = nullptr;
    QList<FrameDeFiltro*> frames;
    TfrmFiltroPulosEtiqueta* framePulos = nullptr;

private:
    void carregarLista();
    QList<ModeloDeRelatorio> modelos_;
    ModeloDeRelatorio confirmado_;
    QVBoxLayout* caixaDosFiltros_ = nullptr;
    QList<QVariantMap> ultimas_;
};

}  // namespace kv::reportgen
