#pragma once

#include "invoicing/CorrectionLetter.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace kv::invoicing {

// F12 of the letter's forms: asks "Deseja Realmente Imprimir a Tela
// Atual..." and on Yes prints the window's picture on the program's printer.
void imprimirTelaAtual(QWidget* janela);

// "Módulo de Impressão" of the correction letter: the printer (the
// program's own choice; the system's default is never changed), the copies
// and whether to preview.
class TFFIcarta : public QDialog {
    Q_OBJECT
public:
    explicit TFFIcarta(QWidget* parent = nullptr);

    CorrectionLetter carta;

    void ImprimirCarta();
    // Where a previewed letter goes (tests keep the document instead).
    static void setPreview(std::function<void(const ui::ReportDocument&)> preview);

    QComboBox* cbImpressora = nullptr;
    QLabel* lbOnde = nullptr;
    QLabel* lbTipo = nullptr;
    QSpinBox* seVias = nullptr;
    QCheckBox* cbVisualizar = nullptr;
    QPushButton *btImprimir = nullptr, *btSair = nullptr, *btPropriedades = nullptr, *btAjuda = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void CarregarImpressoras();
    void MostrarImpressora();
};

}  // namespace kv::invoicing
