#pragma once

#include "reportgen/EtiquetaTexto.h"
#include "reportgen/ModelosDeRelatorio.h"
#include "ui/ReportDocument.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::reportgen {

class VisorDoModelo;

// The drawing of a text label model: its first label and its fields.
class DesenhoDoModeloTexto : public QWidget {
public:
    explicit DesenhoDoModeloTexto(QWidget* pai);
    void mostrar(const std::optional<ModeloEtiquetaTexto>& m);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<ModeloEtiquetaTexto> modelo_;
};

// "Impressão de Etiquetas": address labels of a company's clients, as a
// text page on a text label model ("Texto") or through a template without
// a source over the clients of a range of invoices ("Gráfico").
class TImprimeEtiqueta : public QWidget {
    Q_OBJECT
public:
    explicit TImprimeEtiqueta(QWidget* parent = nullptr);
    ~TImprimeEtiqueta() override;

    // Prints the active tab; false (after saying why) when nothing is printed.
    bool Imprimir();
    // The company typed, checked and padded; false after "Empresa inválida.".
    bool conferirEmpresa();
    void mostrarOpcoes(bool sim);

    // What the last text print wrote (the page's lines), and its file.
    const QStringList& ultimaPagina() const { return ultimaPagina_; }
    QString arquivoDaPagina() const;
    // The template shown on the "Gráfico" tab, and the last graphic print's
    // pages.
    const ui::ReportDocument& visualizado() const;
    const ui::ReportDocument& ultimoGrafico() const { return ultimoGrafico_; }

    QWidget* pnlOpcoes = nullptr;
    QPushButton* btnOpcoes = nullptr;
    QLineEdit* edEmpresa = nullptr;
    QPushButton* btnEmpresa = nullptr;
    QLineEdit* edClienteInicial = nullptr;
    QLineEdit* edClienteFinal = nullptr;
    QPushButton* btnClienteInicial = nullptr;
    QPushButton* btnClienteFinal = nullptr;
    QLineEdit* edNotaInicial = nullptr;
    QLineEdit* edNotaFinal = nullptr;
    QCheckBox* ckComNota = nullptr;
    QList<QLineEdit*> edVariaveis;
    QTabWidget* tabs = nullptr;
    QComboBox* cbModeloTexto = nullptr;
    QSpinBox* sePularTexto = nullptr;
    DesenhoDoModeloTexto* desenho = nullptr;
    ui::ReportPrinterBox* Impressora = nullptr;
    QComboBox* cbModeloGrafico = nullptr;
    QSpinBox* sePularGrafico = nullptr;
    VisorDoModelo* visor = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnSair = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool imprimirTexto();
    bool imprimirGrafico();
    void abaMudou();
    void modeloGraficoEscolhido();
    void pesquisarCliente(QLineEdit* edit);
    std::optional<ModeloDeRelatorio> modeloGrafico();
    int numeroDaNota(QLineEdit* e, const QString& nome, bool& ok);

    QStringList ultimaPagina_;
    ui::ReportDocument ultimoGrafico_;
};

}  // namespace kv::reportgen
