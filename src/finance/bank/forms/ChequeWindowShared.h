#pragma once

#include "finance/bank/BankAccountByCode.h"
#include "finance/bank/forms/DocumentSearches.h"

#include <QDate>
#include <QString>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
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

// A date field typed dd/mm/yyyy, empty or with `valor`, and the date it holds
// (invalid when it does not convert).
QLineEdit* campoDeData(QWidget* pai, const QDate& valor = {});
QDate dataDoCampo(const QLineEdit* campo);
// A code field that takes digits only, up to `tamanho`.
QLineEdit* campoDigitos(QWidget* pai, int tamanho);
// The place the cheques are issued in, kept between runs (the company's city
// until one is typed), and keeping it.
QString localidadeDoCheque();
void gravarLocalidadeDoCheque(const QString& localidade);
// Disconnects the window's line edits from it, so that a field losing the
// focus while the window is destroyed runs nothing of it.
void soltarCampos(QWidget* janela);
// "Configuração da Impressora" of the cheque windows: the printer's name and
// path, "&Propriedades" (the printer dialog, then the labels again),
// "&Configura" (the text-printer settings) and "Visualizar Impressão",
// checked. The group is the caller's to place.
struct GrupoImpressora {
    QGroupBox* grupo = nullptr;
    QLabel* impressora = nullptr;
    QLabel* caminho = nullptr;
    QPushButton* propriedades = nullptr;
    QPushButton* configura = nullptr;
    QCheckBox* visualiza = nullptr;
};
GrupoImpressora grupoImpressora(QWidget* janela);
// An account as the cheque windows show it: bank - agency - account - nickname.
QString legendaDaConta(const ContaBancaria& conta);
// "Nome:" and "Caminho:" of the printer the run prints on.
void mostrarImpressora(QLabel* nome, QLabel* caminho);

}  // namespace kv::finance::bank
