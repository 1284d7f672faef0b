#pragma once

#include "ui/forms/TKvRegistryForm.h"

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
class TfrmCadReceitas : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadReceitas(QWidget* parent = nullptr);
    ~TfrmCadReceitas() override;

    db::DataSet* QuReceitas = nullptr;
    QLineEdit* DBEdCod1 = nullptr;
    QLineEdit* DBEdCod2 = nullptr;
    QLabel* LbCodigo = nullptr;
    QLineEdit* DBEdDesc1 = nullptr;
    QLineEdit* DBEdDesc2 = nullptr;
    QLineEdit* DBEdCtDeb = nullptr;
    QLineEdit* DBEdCtCre = nullptr;
    QToolButton* SbCtDeb = nullptr;
    QToolButton* SbCtCre = nullptr;
    QLabel* LbCtDeb = nullptr;
    QLabel* LbCtCre = nullptr;
    QLabel* LbGrauDeb = nullptr;
    QLabel* LbGrauCre = nullptr;
    QLabel* LbGrupoDeb = nullptr;
    QLabel* LbGrupoCre = nullptr;
    QLineEdit* DBEdContaCompleta = nullptr;
    QLineEdit* DBEdContaCompletaCred = nullptr;
    QCheckBox* DBChRedutor = nullptr;
    QCheckBox* DBChJuros = nullptr;
    QCheckBox* DBChMulta = nullptr;
    QCheckBox* DBChDesconto = nullptr;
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
    void DBEdCod1Exit();
    void ContaExit(QLineEdit* edit);
    void ContaPesquisa(QLineEdit* edit);
    void EdRecVinculadaExit();
    void SbRecVinculadaClick();
    void ExcluirClick();

protected:
    void novoRegistro() override;
    bool chaveLivre() override;
    void antesDoPost(db::Transaction& transaction) override;
    QVariant chaveAposGravar(bool novo) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;

private:
    struct Conta {
        QLineEdit* edit;
        QLabel* nome;
        QLabel* grau;
        QLabel* grupo;
        const char* campo;
    };
    Conta conta(QLineEdit* edit) const;
    // Shows the account of the edit's code (the chart's grade checked).
    void mostrarConta(const Conta& c, const QString& codigo);
    void estadoCodigos();

    QVariant chaveEditada_;
    bool papeisNormalizados_ = false;
};

}  // namespace kv::registries
