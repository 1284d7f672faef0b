#pragma once

#include "finance/bank/BankAccountByCode.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kv::finance::bank {

// The account code with its search button and the account's bank, agency,
// account, agency nickname and bank name beside it, as the bank windows
// show them.
class BankAccountPanel : public QWidget {
    Q_OBJECT
public:
    explicit BankAccountPanel(QWidget* parent = nullptr);

    // The exit of the code: the typed code looked up (any company). A code
    // that is not a number is cleared; the labels show what was found.
    std::optional<ContaBancaria> procurar();
    // The account search; the chosen code is then looked up. None when the
    // search was left without a choice.
    std::optional<ContaBancaria> pesquisar();

    QLineEdit* MaContaCorrente;
    QToolButton* SpConta;
    QLabel* LbBanco;
    QLabel* LbAgencia;
    QLabel* LbConta;
    QLabel* LbApelido;
    QLabel* LbNomeBanco;
};

}  // namespace kv::finance::bank
