#pragma once

#include "reportgen/ModelosDeRelatorio.h"
#include "ui/ReportDocument.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTableWidget;

namespace kv::reportgen {

class TfrmDesenhoDoModelo;
class VisorDoModelo;

// "Geração de Etiquetas": the catalogue of report and label templates. A
// template gets a name, a number of columns, a data source and, for labels,
// its duplication; "&Layout" opens the designer on it; the selected template
// is shown in the viewer over its source's rows.
class TFrm_ImprEtiquetaNotaFiscal : public QWidget {
    Q_OBJECT
public:
    enum class Estado { Navegando, Incluindo, Editando };

    explicit TFrm_ImprEtiquetaNotaFiscal(QWidget* parent = nullptr);

    void Novo();
    void Editar();
    // Stores the template as the inputs give it; false (after saying why)
    // when it is refused.
    bool Salvar();
    void Cancelar();
    void Excluir();
    // Opens the designer on the template; stored when it closes with
    // "Gravar". False when the checks refuse it or the designer is left.
    bool Layout();
    // Loads the grid's current template into the inputs and the viewer.
    void SelecionarModelo();

    Estado estado() const { return estado_; }
    const ModeloDeRelatorio& atual() const { return atual_; }
    // The pages the viewer shows.
    const ui::ReportDocument& visualizado() const;

    QTableWidget* grdModelos = nullptr;
    QLineEdit* edNome = nullptr;
    QSpinBox* seColunas = nullptr;
    QComboBox* cbFonte = nullptr;
    QGroupBox* gbEtiqueta = nullptr;
    QComboBox* cbFuncionalidade = nullptr;
    QComboBox* cbOrigem = nullptr;
    QSpinBox* seQtdeDupl = nullptr;
    QComboBox* cbTabela = nullptr;
    QComboBox* cbCampo = nullptr;
    QLineEdit* edZoom = nullptr;
    QPushButton* btnZoomMais = nullptr;
    QPushButton* btnZoomMenos = nullptr;
    QPushButton* btnNovo = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnSair = nullptr;
    QPushButton* btnLayout = nullptr;
    VisorDoModelo* visor = nullptr;

private:
    void carregarLista(int itemId = 0);
    void carregarFontes();
    void carregarTabelas();
    void carregarCampos();
    void ajustarEstado();
    void ajustarOpcoesDeEtiqueta();
    // The template as the inputs give it.
    ModeloDeRelatorio doFormulario() const;
    void visualizar(const ModeloDeRelatorio& m);
    void setZoom(int percent);

    QList<ModeloDeRelatorio> modelos_;
    ModeloDeRelatorio atual_;
    Estado estado_ = Estado::Navegando;
    bool carregando_ = false;
};

}  // namespace kv::reportgen
