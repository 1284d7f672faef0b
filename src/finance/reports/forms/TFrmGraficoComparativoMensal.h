#pragma once

#include "finance/reports/MonthlyComparativeReport.h"
#include "finance/reports/forms/TFrmGrafico.h"

#include <functional>

class QComboBox;

namespace kv::finance::reports {

// "Comparativo Mensal": the payments and receipts of the comparative's
// months, a bar and a line series of each, labelled with the months' short
// names in month-then-year order; per company, of the company chosen
// (first the first by code).
class TFrmGraficoComparativoMensal : public TFrmGrafico {
    Q_OBJECT
public:
    struct Escolhas {
        QString codigoExecucao;
        bool porEmpresa = false;
        QString inicial, final;  // "JAN/2024"
        QString descricao;       // blank form
    };
    explicit TFrmGraficoComparativoMensal(const Escolhas& e, QWidget* parent = nullptr);

    QWidget* Panel_empresa;
    QComboBox* DBLookupComboBox_Empresas;
    QStringList titulos() const { return titulos_; }

    void CarregarGrafico();
    void CarregarEmpresaGrafico(int indice);
    ui::ReportDocument impressao();
    std::function<void(const ui::ReportDocument&)> entregarImpressao;
    void ImprimirGrafico();

private:
    void pontos(const QList<MesComparativo>& meses);
    void mostrarTitulos();
    Escolhas escolhas_;
    QList<QPair<QString, QString>> empresas_;
    QString razao_;
    QStringList titulos_;
};

}  // namespace kv::finance::reports
