#pragma once

#include "registries/ClientListReport.h"

#include <QDialog>
#include <QImage>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace kv::ui {
class TfrmListFilt;
}

namespace kv::registries {

// The client list report's filter and printer panel: clients grouped by
// seller or by activity, shown in the report preview or printed at once.
class TFrmConsultaCliente : public QDialog {
    Q_OBJECT
public:
    explicit TFrmConsultaCliente(QWidget* parent = nullptr);

    QLineEdit* MaEmpresa = nullptr;
    QToolButton* SpEmpresa = nullptr;
    QLineEdit* edtClienteInicial = nullptr;
    QToolButton* spClienteInicial = nullptr;
    QLabel* lbClienteInicial = nullptr;
    QRadioButton* rbSomenteAtivos = nullptr;
    QRadioButton* rbTodos = nullptr;
    QRadioButton* rbTipoTodos = nullptr;
    QRadioButton* rbJuridica = nullptr;
    QRadioButton* rbFisica = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabVendedor = nullptr;
    QWidget* TabAtividade = nullptr;
    ui::TfrmListFilt* frmListFiltVendedor = nullptr;
    ui::TfrmListFilt* frmListFiltAtividade = nullptr;
    QCheckBox* CheckBoxEndereco = nullptr;
    QComboBox* cbImpressora = nullptr;
    QSpinBox* edVias = nullptr;
    QCheckBox* ckVisualizar = nullptr;
    QLabel* LbTipo = nullptr;
    QLabel* LbOnde = nullptr;

    int clienteEscolhido() const { return cliente_; }
    // The filter as the panel stands.
    ClientListFilter filtro() const;
    // Shows a client by key; false (with its message) when there is none.
    bool LocalizarClientePorCodigo(const QString& id);

    // The last report built by Imprimir (for the preview and tests).
    const ui::ReportDocument& relatorio() const { return relatorio_; }
    // How many copies the last direct print sent (0 when it was previewed).
    int viasImpressas() const { return viasImpressas_; }

public slots:
    void MaEmpresaExit();
    bool edtClienteInicialExit();
    void BitBtnImprimirClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int cliente_ = 0;
    QImage logo_;  // the company's, loaded when the form opens
    ui::ReportDocument relatorio_;
    int viasImpressas_ = 0;
};

}  // namespace kv::registries
