#pragma once

#include "finance/receivables/InstalmentPlan.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kv::finance::receivables {

// "Alteração": the value, due date and settle-at-once mark of one
// instalment. A changed value while the advance balance is in use asks
// whether the plan is to be re-processed (every instalment then loses its
// advance use).
class TfrmAlterarTitulo : public QDialog {
    Q_OBJECT
public:
    TfrmAlterarTitulo(QWidget* parent, const QString& tipo);

    // The instalment edited, and whether the advance balance is in use.
    void editar(const Parcela& parcela, bool utilizandoSaldo);

    Parcela parcela;  // as confirmed
    Decimal ValorAnterior;
    bool Reprocessar = false;
    QString TipoOrigem;

    QLineEdit* E_TI_VLRTITULO;
    QLineEdit* E_TI_DTAVENCIMENTO;
    QCheckBox* CK_TI_BAIXADO;
    QPushButton* BT_Gravar;
    QPushButton* BT_Cancelar;

public slots:
    void BT_GravarClick();

protected:
    // Enter moves on through value, date, mark and "Confirmar"; Esc moves
    // back (from the value to "&Cancelar"), it never closes the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool utilizandoSaldo_ = false;
};

}  // namespace kv::finance::receivables
