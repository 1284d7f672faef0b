#pragma once

#include "finance/reports/HorizontalStatement.h"
#include "finance/reports/forms/TFrmGrafico.h"

#include <functional>

class QComboBox;

namespace kv::finance::reports {

// The chart of one line of a horizontal analysis at a time (expenses,
// revenues, clients or suppliers): the bar chart first, then the line chart,
// a point for each column above 0 labelled with the column's bounds. With
// "Separado por Empresa" a company is chosen first ("Empresa", by name) and
// "Itens" offers its lines; otherwise every company's lines summed.
class TFrmGraficoDemonstrativoHorizontal : public TFrmGrafico {
    Q_OBJECT
public:
    // Reads the run's rows (db::DatabaseError).
    TFrmGraficoDemonstrativoHorizontal(const HorizontalChoices& e, const QString& caption,
                                       QWidget* parent = nullptr);

    QWidget* Panel_empresa;
    QComboBox* DBLookupComboBox_Empresas;
    QComboBox* DBLookupComboBox_Item;

    // The lines "Itens" offers (of the company chosen, when separated).
    const QList<HorizontalLine>& itens() const { return itens_; }
    const QList<HorizontalCompany>& empresas() const { return empresas_; }
    // The title lines of both charts.
    QStringList titulos() const { return titulos_; }

    // A company chosen: its lines are offered; nothing is drawn yet.
    void EmpresaChange();
    // CarregarGrafico: the chart of line `indice` of itens().
    void CarregarGrafico(int indice);

    // The print page of the chart shown, without its title lines.
    ui::ReportDocument impressao();
    // "Imprimir": the page in the preview; tests replace where it goes.
    std::function<void(const ui::ReportDocument&)> entregarImpressao;
    void ImprimirGrafico();

private:
    HorizontalChoices escolhas_;
    QList<HorizontalCompany> empresas_;
    QList<HorizontalLine> itens_;
    QStringList titulos_;
};

}  // namespace kv::finance::reports
