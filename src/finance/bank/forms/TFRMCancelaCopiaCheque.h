#pragma once

#include "finance/bank/ChequeCopyList.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace kv::finance::bank {

// "Cópia de Cheques": the cheque copies of the user's companies by number and
// date with the titles each paid, the print of the current copy (its
// signatures and marks fixed at the first print) and its deletion while
// none of its titles is settled.
class TFRMCancelaCopiaCheque : public QDialog {
    Q_OBJECT
public:
    explicit TFRMCancelaCopiaCheque(QWidget* parent = nullptr);
    ~TFRMCancelaCopiaCheque() override;

    const QList<ChequeCopyList::Linha>& cheques() const { return cheques_; }
    const QList<ChequeCopyList::Titulo>& titulos() const { return titulos_; }

    QLineEdit* MaInicial;
    QLineEdit* MaFinal;
    QLineEdit* MaDataI;
    QLineEdit* MaDataF;
    QCheckBox* ChBoVisualiza;
    QSpinBox* SpEdVias;
    QTableWidget* DBGrid1;
    QTableWidget* DBGrid2;
    QLabel* LbValor;
    QPushButton* BtnLocalizar;
    QPushButton* Office97Button2;
    QPushButton* Office97Button3;
    QPushButton* Office97Button1;

public slots:
    void BtnLocalizarClick();
    void quChequesAfterScroll();
    // The print of the current copy; false when nothing was printed.
    bool Office97Button2Click();
    void Office97Button3Click();

private:
    int copiaAtual() const;

    QList<ChequeCopyList::Linha> cheques_;
    QList<ChequeCopyList::Titulo> titulos_;
};

}  // namespace kv::finance::bank
