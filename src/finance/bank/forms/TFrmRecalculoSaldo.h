#pragma once

#include "finance/bank/BankAccountByCode.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QKeyEvent;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace kv::finance::bank {

// "Recalculo de Saldos": repairs one account's daily balances over a
// period. The run (purge of orphaned settlement movements and rebuild) is
// one transaction: it either lands whole and says "Processo concluido.", or
// changes nothing and shows why.
class TFrmRecalculoSaldo : public QDialog {
    Q_OBJECT
public:
    explicit TFrmRecalculoSaldo(QWidget* parent = nullptr);
    ~TFrmRecalculoSaldo() override;

    QLineEdit* MaContaCorrente;
    QToolButton* SpConta;
    QLabel* LbBanco;
    QLabel* LbAgencia;
    QLabel* LbConta;
    QLabel* LbApelido;
    QLabel* LbNomeBanco;
    QComboBox* CoData;
    QDateEdit* MaDataI;
    QDateEdit* MaDataF;
    QProgressBar* ProgressBar1;
    QPushButton* BtnRecalcular;
    QPushButton* BtnFechar;

public slots:
    void MaContaCorrenteExit();
    void SpContaClick();
    void BtnRecalcularClick();
    // F2 runs the account search.
    bool MaContaCorrenteKeyDown(QKeyEvent& tecla);
    // The rebuild alone of the account shown for the dates typed; false
    // (after the box) when no account is chosen or the run failed.
    bool RecalculoSaldosAlternativo();

private:
    class BankAccountPanel* painel_ = nullptr;
    std::optional<ContaBancaria> conta_;
};

}  // namespace kv::finance::bank
