#pragma once

#include "ui/forms/TKvRegistryForm.h"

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
class TfrmCadDespesas : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadDespesas(QWidget* parent = nullptr);
    ~TfrmCadDespesas() override;

    // Shows the expense with that key (0: none) and its withheld taxes.
    void LocalizarRegistro(const QVariant& chave) override;

    db::DataSet* QuDespesas = nullptr;
    db::DataSet* QryRetencoes = nullptr;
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
    void DBEdCod1Exit();
    void ContaExit(QLineEdit* edit);
    void ContaPesquisa(QLineEdit* edit);
    void EditarClick();
    void ExcluirClick();
    void IncluirRetencaoClick();
    void ExcluirRetencaoClick();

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
    bool mostrarConta(const Conta& c, const QString& codigo);
    void papel(int qual, bool marcado);
    void mostrarPapeis();
    void liberacao();
    void estadoCodigos();
    void abrirRetencoes();
    int registroAtual() const;

    QVariant chaveEditada_;
    bool mostrando_ = false;
};

}  // namespace kv::finance::payables
