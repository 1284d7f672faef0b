#pragma once

#include "finance/bank/BankAccountByCode.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kv::finance::bank {

// What the two cheque windows share. The account code: what is shown beside
// it and its search. `mostrarConta` shows the account of the typed code and gives it;
// an unknown code empties the field and the caption.
std::optional<ContaBancaria> mostrarConta(QLineEdit* codigo, QLabel* legenda);
// The account search; the code chosen, empty when the search was left.
QString pesquisarContaCorrente();
// "&Propriedades" opens the printer dialog, "&Configura" the text-printer settings.
void ligarImpressora(QWidget* janela, QPushButton* propriedades, QPushButton* configura);

}  // namespace kv::finance::bank
