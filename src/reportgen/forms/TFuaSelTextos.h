#pragma once

#include "reportgen/CartaPersonalizada.h"

#include <QByteArray>
#include <QDialog>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTextEdit;
class QToolButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::reportgen {

// "Visualizar Impressão" in rich-text mode: a rich-text file shown read-only
// with word wrap and a vertical scroll bar.
class VisualizacaoRtf : public QDialog {
    Q_OBJECT
public:
    // Loads the file; a file that cannot be read or is not rich text
    // throws std::runtime_error naming it.
    explicit VisualizacaoRtf(const QString& arquivo, QWidget* parent = nullptr);
    QTextEdit* texto = nullptr;
};

// "Textos Personalizados": a letter template of the letters folder filled
// for every client or supplier of a range, previewed or printed.
class TFuaSelTextos : public QWidget {
    Q_OBJECT
public:
    explicit TFuaSelTextos(QWidget* parent = nullptr);
    ~TFuaSelTextos() override;

    // Selects the template, adding it to the list when it is not there.
    void escolherModelo(const QString& arquivo);
    // Fills the merged letters and previews or prints them; false when
    // nothing was shown or printed.
    bool Ok();
    // The merged letters of the last "&Ok".
    const QByteArray& ultimasCartas() const { return cartas_; }

    QLineEdit* EdEmpresa = nullptr;
    QToolButton* BtEmpresa = nullptr;
    QLabel* LbEmpresa = nullptr;
    QRadioButton* RbClientes = nullptr;
    QRadioButton* RbFornecedores = nullptr;
    QLabel* LbInicial = nullptr;
    QLabel* LbFinal = nullptr;
    QLineEdit* EdInicial = nullptr;
    QLineEdit* EdFinal = nullptr;
    QToolButton* BtInicial = nullptr;
    QToolButton* BtFinal = nullptr;
    QLabel* LbNomeInicial = nullptr;
    QLabel* LbNomeFinal = nullptr;
    QLineEdit* EdData = nullptr;
    QComboBox* CbModelo = nullptr;
    QToolButton* BtProcurar = nullptr;
    ui::ReportPrinterBox* Impressora = nullptr;
    QPushButton* BtOk = nullptr;
    QPushButton* BtSair = nullptr;

    // Sets up the printer of each copy before it prints (tests write PDF).
    std::function<void(QPrinter&)> prepararImpressora;
    // Takes the preview instead of showing it (tests).
    std::function<void(VisualizacaoRtf&)> aoVisualizar;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    DestinatarioDaCarta destinatario() const;
    void tipoMudou();
    bool conferirEmpresa();
    void conferirParte(QLineEdit* codigo, QLabel* nome);
    void conferirData();
    void pesquisarParte(QLineEdit* codigo, QLabel* nome);
    void procurarModelo();
    void carregarModelos();

    QByteArray cartas_;
    QPoint arrasto_;
};

}  // namespace kv::reportgen
