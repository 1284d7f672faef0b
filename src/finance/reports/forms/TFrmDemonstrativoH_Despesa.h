#pragma once

#include "finance/reports/forms/HorizontalFilterWindow.h"

namespace kv::ui {
class TfrmListFilt;
}

namespace kv::finance::reports {

// "Analise Horizontal Despesa": the expenses of the payable titles of the
// companies of "Empresa" by expense group or item in twelve columns. The
// expense frame offers the codes of the chosen companies' expense-code
// companies; "Somente os Grupos" and "Somente os Itens" empty it and change
// its kind.
class TFrmDemonstrativoH_Despesa : public HorizontalFilterWindow {
    Q_OBJECT
public:
    explicit TFrmDemonstrativoH_Despesa(QWidget* parent = nullptr);
    ~TFrmDemonstrativoH_Despesa() override;

    ui::TfrmListFilt* frmEmpresa;
    ui::TfrmListFilt* frmDespesas;
    QGroupBox* RadioGroup_Des_Grupo;
    QRadioButton* niveis[2];  // "Somente os Grupos", "Somente os Itens"

    void RadioGroup_Des_GrupoClick();
    QString titulo() const override;
    QString tituloGrafico() const override;
    // The codes the run captures.
    QList<QPair<int, std::optional<int>>> codigos() const;

protected:
    bool podeImprimir() override;
    void executar(const QList<QPair<QDate, QDate>>& colunas, DataFluxo data, SituacaoFluxo situacao) override;
    QString textoNivel() const override;
    bool grupos() const override;
    void showEvent(QShowEvent* evento) override;

private:
    void filtrarDespesas();
    bool mostrada_ = false;
};

}  // namespace kv::finance::reports
