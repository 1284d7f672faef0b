#pragma once

#include "finance/receivables/ReceivablesServices.h"

#include <QDate>
#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::finance::receivables {

// "Baixa de Títulos": a title was settled for less than its value; the user
// chooses whether the difference becomes a new title (with its due date) or
// a discount. The payable titles form opens it by class name.
class TfrmReceberTitBx : public QDialog {
    Q_OBJECT
public:
    using Request = SettlementChoiceRequest;
    using Result = SettlementChoiceResult;

    explicit TfrmReceberTitBx(QWidget* parent = nullptr);

    void applyRequest(const Request&) {}
    Result handBack() const;

    bool Confirmado = false;
    QDate DataPendente;

    QRadioButton* RaPendente;
    QRadioButton* RaDesconto;
    QLineEdit* MaPendente;
    QPushButton* BtnGravar;
    QPushButton* BtnCancelar;

public slots:
    void RaClick();
    void BtnGravarClick();
    void BtnCancelarClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kv::finance::receivables
