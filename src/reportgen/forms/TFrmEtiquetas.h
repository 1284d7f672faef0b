#pragma once

#include "reportgen/FiltroEtiquetas.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kv::ui {
class ReportPrinterBox;
class TfrmListFilt;
}

namespace kv::reportgen {

class TFVisuRelXML;

// "Emissão de Etiqueta": address labels of the current company's clients on
// a stored label model, narrowed by postal code or client, status, kind,
// dates and activities, previewed or printed through the report viewer.
class TFrmEtiquetas : public QWidget {
    Q_OBJECT
public:
    explicit TFrmEtiquetas(QWidget* parent = nullptr);
    ~TFrmEtiquetas() override;

    // The window's choices as the filter takes them.
    EscolhaEtiquetas escolha() const;
    void ImprimirClick();
    void PorChanged();
    // Runs on the viewer once the model is open, before it is shown or
    // printed (tests send a printer definition to a file).
    std::function<void(TFVisuRelXML&)> prepararVisualizador;

    QRadioButton *RbCep = nullptr, *RbCliente = nullptr;
    QLineEdit *EdInicial = nullptr, *EdFinal = nullptr;
    QLabel *LbFinal = nullptr, *LbFantasia = nullptr;
    QToolButton* BtPesquisa = nullptr;
    QButtonGroup *GrSituacao = nullptr, *GrTipo = nullptr, *GrDatas = nullptr;
    QGroupBox* GbFaixaDatas = nullptr;
    QLineEdit *EdDataInicial = nullptr, *EdDataFinal = nullptr;
    ui::TfrmListFilt* FrAtividades = nullptr;
    ui::ReportPrinterBox* Impressora = nullptr;
    QComboBox* CbModelo = nullptr;
    QPushButton *BtImprimir = nullptr, *BtSair = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pesquisarCliente();
    void normalizarCodigo(QLineEdit* campo);
};

}  // namespace kv::reportgen
