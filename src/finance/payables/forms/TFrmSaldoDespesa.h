#pragma once

#include "finance/titles/forms/RemainderChoiceWindow.h"
#include "platform/Decimal.h"

namespace kv::finance::payables {

// "Saldo Despesa": a payable title is paid for less than its value; the
// remainder is the settlement's discount or becomes new open titles, written
// in TFrmTituloSaldoDespesa inside the settlement's unit of work.
class TFrmSaldoDespesa : public titles::RemainderChoiceWindow {
    Q_OBJECT
public:
    explicit TFrmSaldoDespesa(QWidget* parent = nullptr);

    Decimal Saldo;
    int TituloRegistro = 0;

protected:
    bool descontoCadastrado() const override;
    bool lancarTitulos(int quantidade) override;
};

}  // namespace kv::finance::payables
