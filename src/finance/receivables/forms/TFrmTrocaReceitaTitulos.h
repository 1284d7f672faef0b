#pragma once

#include "finance/receivables/ReceivablesServices.h"
#include "finance/titles/forms/CodeSwapWindow.h"

#include <memory>

namespace Ui {
class TFrmTrocaReceitaTitulos;
}

namespace kv::finance::receivables {

// "Trocar código de receita dos títulos": lists the receivable title lines of
// one revenue code and moves them all to the revenue the user picks. The
// revenue registry opens it by class name with a RevenueSwapRequest: the old
// code's heading (Titulo), then the old revenue's key for the titles list
// (Receita) and for the candidate revenues (ReceitaAntiga); each setting
// reopens its list. It gives back whether the lines moved, and where.
class TFrmTrocaReceitaTitulos : public titles::CodeSwapWindow {
    Q_OBJECT
    Q_PROPERTY(QString Titulo READ titulo WRITE setTitulo)
    Q_PROPERTY(int Receita READ receita WRITE setReceita)
    Q_PROPERTY(int ReceitaAntiga READ receitaAntiga WRITE setReceitaAntiga)
public:
    using Request = RevenueSwapRequest;
    using Result = RevenueSwapResult;

    explicit TFrmTrocaReceitaTitulos(QWidget* parent = nullptr);
    ~TFrmTrocaReceitaTitulos() override;

    int receita() const { return receita_; }
    void setReceita(int registro);
    int receitaAntiga() const { return receitaAntiga_; }
    void setReceitaAntiga(int registro);

    void applyRequest(const RevenueSwapRequest& pedido);
    RevenueSwapResult handBack() const { return resultado_; }

    Ui::TFrmTrocaReceitaTitulos* ui() const { return ui_.get(); }
    db::DataSet* QryReceitasNovas = nullptr;
    // The candidate chosen in the combo (its RE_REGISTRO), 0 for none.
    int receitaEscolhida() const { return escolhida(); }
    // Chooses the candidate with that code ("ggg.iii"); false when none has it.
    bool escolherReceita(const QString& codigo) { return escolher(codigo); }

protected:
    int trocar(int nova) override;
    void trocado(int nova, int linhas) override;

private:
    std::unique_ptr<Ui::TFrmTrocaReceitaTitulos> ui_;
    int receita_ = 0;
    int receitaAntiga_ = 0;
    RevenueSwapResult resultado_;
};

}  // namespace kv::finance::receivables
