#pragma once

#include "finance/titles/forms/CodeSwapWindow.h"

class QComboBox;
class QLabel;
class QTableView;

namespace kv::finance::payables {

// "Trocar código de despesa dos títulos": lists the payable title lines of
// one expense code and moves them all to another expense of the same
// expense table. The expense registry fills it before showing it: the old
// code's heading (Titulo), then the old expense's key (Despesa), which
// opens both lists.
class TFrmTrocaDespesaTitulos : public titles::CodeSwapWindow {
    Q_OBJECT
    Q_PROPERTY(QString Titulo READ titulo WRITE setTitulo)
    Q_PROPERTY(int Despesa READ despesa WRITE setDespesa)
public:
    explicit TFrmTrocaDespesaTitulos(QWidget* parent = nullptr);
    ~TFrmTrocaDespesaTitulos() override;

    int despesa() const { return despesa_; }
    void setDespesa(int registro);

    db::DataSet* QryDespesasNovas = nullptr;
    QLabel* StaticText1 = nullptr;
    QTableView* DBGrid1 = nullptr;
    QComboBox* DBLookupComboBox1 = nullptr;

    // The candidate chosen (its DS_REGISTRO), 0 for none.
    int despesaEscolhida() const { return escolhida(); }
    // Chooses the candidate with that code ("ggg.iii"); false when none has it.
    bool escolherDespesa(const QString& codigo) { return escolher(codigo); }

protected:
    int trocar(int nova) override;

private:
    int despesa_ = 0;
};

}  // namespace kv::finance::payables
