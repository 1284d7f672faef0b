#pragma once

#include "finance/titles/forms/PlanCodeWindow.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kv::registries {

// Revenue codes (RECEITAS) of the revenue/expense registry company: group
// and item, description, accounting history, debit and credit accounts of
// the accounting chart (grade 5 or 6), a linked revenue and the role flags.
// A code used by receivable titles is not deleted: the user is offered to
// move the titles to another code first.
class TfrmCadReceitas : public finance::titles::PlanCodeWindow {
    Q_OBJECT
public:
    explicit TfrmCadReceitas(QWidget* parent = nullptr);
    ~TfrmCadReceitas() override;

    db::DataSet* QuReceitas = nullptr;
    QCheckBox* DBChLiberaContabilidade = nullptr;
    QCheckBox* DBChLibPeloVlrLiquido = nullptr;
    QLineEdit* EdRecVinculada = nullptr;
    QToolButton* SbRecVinculada = nullptr;
    QLabel* LbRecVinculada = nullptr;
    QLineEdit* DBEdPercVinculada = nullptr;
    QCheckBox* DBChRedVinculada = nullptr;

    // The chart search the account buttons run (the chart's own dialog by
    // default).
    std::function<QString()> pesquisaPlano;

public slots:
    void ContaExit(QLineEdit* edit) override;
    void ContaPesquisa(QLineEdit* edit) override;
    void EdRecVinculadaExit();
    void SbRecVinculadaClick();
    void ExcluirClick();

protected:
    void novoRegistro() override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;

private:
    // Shows the account of the edit's code (the chart's grade checked).
    void mostrarConta(const Conta& c, const QString& codigo);
    void estadoCodigos();

    bool papeisNormalizados_ = false;
};

}  // namespace kv::registries
