#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kv::finance::payables {

// What the payables' print windows share: their date edits, the F2 search
// of a code edit, Enter as the next field, and the printer buttons.

// A dd/mm/yyyy date edit.
QLineEdit* novoCampoData(QWidget* pai, const QString& nome);
// Blank when nothing but the mask is left.
bool campoDataVazio(const QLineEdit* campo);
// The typed date; invalid when blank or not a date.
QDate dataDoCampo(const QLineEdit* campo);

// F2 in the edit runs the search.
void aoF2(QWidget* campo, std::function<void()> pesquisa);
// Enter in any edit of the window moves on to the next field.
void enterComoTab(QWidget* janela);

// "&Propriedades" opens the printer dialog, "&Configura" the text printer's
// settings; `depois` runs after the printer dialog (to show the printer).
void ligarImpressora(QWidget* janela, QPushButton* propriedades, QPushButton* configura,
                     std::function<void()> depois = {});
// The program's printer and its device, as the print windows show them.
QString impressoraAtual();
QString caminhoDaImpressora();

// A warning box captioned "AVISO".
void Aviso(const QString& texto);

}  // namespace kv::finance::payables
