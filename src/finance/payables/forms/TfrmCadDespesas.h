#pragma once

#include "finance/titles/forms/PlanCodeWindow.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

namespace kv::finance::payables {

// "Despesas Financeiras": the expense codes of the current company's
// expense table: group and item, descriptions, debit and credit accounts of
// the accounting chart (grade 5 or 6), the flags that steer accounting and
// settlement, and the withheld taxes the expense triggers. A code used by
// payable titles is not deleted: the user is offered to move the titles to
// another code first.
class TfrmCadDespesas : public titles::PlanCodeWindow {
    Q_OBJECT
public:
    explicit TfrmCadDespesas(QWidget* parent = nullptr);
    ~TfrmCadDespesas() override;

    // Shows the expense with that key (0: none) and its withheld taxes.
    void LocalizarRegistro(const QVariant& chave) override;

    db::DataSet* QuDespesas = nullptr;
    db::DataSet* QryRetencoes = nullptr;
    QCheckBox* DBChFixa = nullptr;
    QCheckBox* DBChBaixaAutomatica = nullptr;
    QCheckBox* DBChLiberaContabilidade = nullptr;
    QCheckBox* DBChLibPeloVlrLiquido = nullptr;
    QCheckBox* DBChUsaRateioCC = nullptr;
    QCheckBox* DBChRegimeCaixa = nullptr;
    QTableView* DBGrRetencoes = nullptr;
    QToolButton* SbIncluirRetencao = nullptr;
    QToolButton* SbExcluirRetencao = nullptr;

    // The searches (the search dialogs by default): an account's reduced
    // code, an expense's key, a withheld tax's key; "" when cancelled.
    std::function<QString()> pesquisaPlano;
    std::function<QString()> pesquisaDespesa;
    std::function<QString()> pesquisaImposto;

public slots:
    void ContaExit(QLineEdit* edit) override;
    void ContaPesquisa(QLineEdit* edit) override;
    void EditarClick();
    void ExcluirClick();
    void IncluirRetencaoClick();
    void ExcluirRetencaoClick();

protected:
    void novoRegistro() override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;

private:
    bool mostrarConta(const Conta& c, const QString& codigo);
    void papel(int qual, bool marcado);
    void mostrarPapeis();
    void liberacao();
    void estadoCodigos();
    void abrirRetencoes();
    bool mostrando_ = false;
};

}  // namespace kv::finance::payables
