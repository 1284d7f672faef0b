#pragma once

#include "finance/reports/MonthlyComparativeRun.h"
#include "ui/ReportDocument.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::finance::reports {

class CompanyListBox;
class TFrmGraficoComparativoMensal;

// "Comparativo Mensal - DÉFICIT/SUPERÁVIT": what the chosen companies paid
// against what they received, month by month, in the general or the
// per-company layout, or in a chart. An empty company list stands for the
// user's companies; the cost-centre break is offered for one company alone.
class TFrmComparativo : public QWidget {
    Q_OBJECT
public:
    explicit TFrmComparativo(QWidget* parent = nullptr);
    ~TFrmComparativo() override;

    QRadioButton *dataPagar[3], *baixaPagar[3], *dataReceber[3], *baixaReceber[3];
    QGroupBox *RadioGroup_baixa_pagar, *RadioGroup_baixa_receber;
    QCheckBox *CheckBox_Anual, *CheckBox_Empresa, *CheckBox_Resumo;
    QSpinBox *SpinEdit_Dia_Inicial, *SpinEdit_Dia_Final, *SpinEdit_ano_inicial, *SpinEdit_ano_final;
    QComboBox *ComboBox_mes_inicial, *ComboBox_mes_final;
    CompanyListBox* empresas;
    QGroupBox* gbCentroCustos;
    QCheckBox* edtCentroCustos;
    QLineEdit* edtCentroCusto;
    QPushButton* SpDe_Registro;
    QLabel* StDe_Registro;
    ui::ReportPrinterBox* impressora;
    QPushButton *BitBtnImprimir, *BitBtnGrafico, *BitBtnSair;

    // The run's parameters as the window holds them.
    MonthlyComparativeFilter filtro() const;
    // The description line: slash form or blank form.
    QString descricao(bool barras) const;
    // The period line: "01/03/2024 a 31/03/2024" (a day past the month's end
    // is its last day).
    QString periodo() const;

    void HabilitarCentroCusto();
    void CheckBox_EmpresaClick();
    void datasMudaram();
    void BitBtnImprimirClick();
    void BitBtnGraficoClick();
    // The capture and the procedure; false (with the message) when they failed.
    bool ExecutarComparativo();
    // The comparative by cost centre of the one listed company.
    void ImprimirPorCentroCusto();
    // The cost-centre search of the listed company's cost centres (F2 in
    // the edit too); leaving the edit takes a typed key that exists.
    void SpDe_RegistroClick();
    void edtCentroCustoExit();
    int centroCusto() const { return centroCusto_; }

    std::optional<ui::ReportDocument> ultimoRelatorio;
    // The chart window, shown modally; tests replace it.
    std::function<void(TFrmGraficoComparativoMensal&)> mostrarGrafico;
    // The cost-centre search (company, code, key); tests replace it.
    std::function<void(const QString&, QString&, QString&)> pesquisaCentroCusto;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void empresasMudaram();
    void mostrarCentroCusto(int chave);
    int centroCusto_ = 0;
};

}  // namespace kv::finance::reports
