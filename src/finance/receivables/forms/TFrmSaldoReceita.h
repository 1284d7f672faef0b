#pragma once

#include "finance/titles/forms/RemainderChoiceWindow.h"
#include "platform/Decimal.h"

namespace kv::finance::receivables {

// "Saldo Receita": a receivable title is settled for less than its value;
// the difference is booked as the settlement's discount or split into new
// open titles, written in TFrmTituloSaldoReceita inside the settlement's
// unit of work.
class TFrmSaldoReceita : public titles::RemainderChoiceWindow {
    Q_OBJECT
public:
    explicit TFrmSaldoReceita(QWidget* parent = nullptr);

    Decimal Diferenca;
    int TituloOrigem = 0;

protected:
    bool descontoCadastrado() const override;
    bool lancarTitulos(int quantidade) override;
};

}  // namespace kv::finance::receivables
