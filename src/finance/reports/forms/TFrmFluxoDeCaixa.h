#pragma once

#include "finance/reports/CashFlowRun.h"
#include "finance/reports/CashFlowTitles.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace kv::db {
class DataSet;
class DataSetModel;
}  // namespace kv::db
namespace kv::ui {
class ReportDocument;
class TKvDBGrid;
}  // namespace kv::ui

namespace kv::finance::reports {

class CashFlowFilterBox;

// "Fluxo de Caixa": the cash flow of a period day by day, computed by the
// database under the run code, with the receivable or payable titles behind
// the chosen day and column below it; a double-click opens the title in its
// own form.
class TFrmFluxoDeCaixa : public QWidget {
    Q_OBJECT
public:
    explicit TFrmFluxoDeCaixa(QWidget* parent = nullptr);
    ~TFrmFluxoDeCaixa() override;

    // "&Localizar": the run and its day rows. A date that is no date, a
    // failing run or a run without rows ends it with its message and no rows.
    void BtnLocalizarClick();
    // "Imprimir": the last search's run printed through the shared preview.
    void BtnImprimirClick();
    // The titles behind the current day and the day grid's current column.
    void mostrarTitulos();
    void DBGrid2DblClick();
    // "Exportar para Microsoft Excel..." of a grid, to `arquivo` (no dialog
    // when given).
    void exportar(ui::TKvDBGrid* grade, QString arquivo = {});

    // Where the printed pages go instead of the preview (tests).
    std::function<void(const ui::ReportDocument&)> destino;

    CashFlowFilterBox* filtro;
    QPushButton *BtnLocalizar, *BtnImprimir, *BtnSair;
    ui::TKvDBGrid *DBGrid1, *DBGrid2;
    QLabel *LbTotalReceber, *LbTotalPagar, *LbPrevisaoReceber, *LbPrevisaoPagar;
    db::DataSet* dias() const { return dias_.get(); }
    db::DataSet* titulos() const { return titulos_.get(); }
    TitulosDoDia titulosMostrados() const { return mostrados_; }

private:
    void fecharDias();
    void fecharTitulos();
    std::unique_ptr<db::DataSet> dias_;
    std::unique_ptr<db::DataSet> titulos_;
    std::unique_ptr<db::DataSetModel> modeloTitulos_;
    std::optional<CashFlowFilter> ultima_;
    TitulosDoDia mostrados_ = TitulosDoDia::Nenhum;
};

}  // namespace kv::finance::reports
