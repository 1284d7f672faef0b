#pragma once

#include "finance/reports/CashFlowRun.h"
#include "finance/reports/HorizontalStatement.h"
#include "ui/ReportDocument.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::finance::reports {

// The filter window the horizontal analyses share: which date of a title
// places it ("Ordem"), which titles count, twelve period columns (the months
// of one year or twelve typed ranges), "Separado por Empresa", the printer
// and "&Imprimir", "&Gráfico", "&Sair". Each analysis adds its own choice of
// companies and codes and runs its own capture and procedure; the layouts
// and the chart read the choices the window hands them (escolhas()).
class HorizontalFilterWindow : public QWidget {
    Q_OBJECT
public:
    HorizontalFilterWindow(HorizontalKind tipo, QWidget* parent = nullptr);
    ~HorizontalFilterWindow() override;

    QComboBox* CoData;
    QGroupBox* RadioGroup_Tipo_Detalhamento;
    QRadioButton* detalhamento[2];  // "Mensal", "Especifico"
    QGroupBox* RadioGroup_Tipo;
    QRadioButton* tipos[3];  // open, settled, all
    QStackedWidget* paginas;
    QWidget *TabSheet_Mensal, *TabSheet_Espec;
    QSpinBox* SpinEdit_Ano;
    QLineEdit* MaData[24];
    QCheckBox* CheckBox_Empresa;
    ui::ReportPrinterBox* impressora;
    QPushButton *BitBtnImprimir, *BitBtnGrafico, *BitBtnSair;

    void CoDataChange();
    void RadioGroup_Tipo_DetalhamentoClick();
    void BitBtnImprimirClick();
    void BitBtnGraficoClick();

    // The run: the periods (with "Mensal" the year's months written into
    // the date edits), the capture and the procedure. False when it stopped
    // with its message.
    bool ExecutarAnalise();
    // The choices of the last run for its outputs.
    HorizontalChoices escolhas() const;
    // The texts the outputs print.
    virtual QString descricao() const;
    virtual QString titulo() const = 0;
    virtual QString tituloGrafico() const = 0;

    // The chart window of the run, shown modally; tests replace it.
    std::function<void(const HorizontalChoices&)> mostrarGrafico;

    // A date edit's text, empty when it shows only its mask.
    static QString textoData(const QLineEdit* e);

protected:
    // Where each analysis places its companies and codes.
    QVBoxLayout* filtros;
    // Before "&Imprimir" runs: false stops it (the analysis said why).
    virtual bool podeImprimir() = 0;
    // The capture and the procedure (db::DatabaseError).
    virtual void executar(const QList<QPair<QDate, QDate>>& colunas, DataFluxo data, SituacaoFluxo situacao) = 0;
    // The caption of the chosen level ("Somente os Grupos"), empty without one.
    virtual QString textoNivel() const { return {}; }
    virtual bool grupos() const { return false; }
    // The user's companies, as codes.
    static QStringList empresasDoUsuario();
    QString textoSituacao() const;

    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool dataConfere(QLineEdit* e);
    HorizontalKind tipo_;
    QString codigoExecucao_;
};

}  // namespace kv::finance::reports
