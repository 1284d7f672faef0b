#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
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

// The bold title strip at the top of a print window.
QLabel* faixaDeTitulo(QWidget* pai, const QString& texto);

// A supplier's reduced code (digits, up to 5), its search button and the
// name beside them, in one row.
struct CampoFornecedor {
    QLineEdit* codigo = nullptr;
    QToolButton* pesquisa = nullptr;
    QLabel* nome = nullptr;
    QHBoxLayout* linha = nullptr;
};
CampoFornecedor novoCampoFornecedor(QWidget* pai, const char* codigo, const char* pesquisa, const char* nome);
// Leaving the code: blank clears the name; otherwise the code is padded to
// five digits and looked up in the supplier registry of the company; the
// supplier's CFCODIGO, or 0 after "Fornecedor não cadastrado." with the
// focus back. Nothing is checked when the focus went to `sair`.
int sairDoFornecedor(const CampoFornecedor& campo, QWidget* sair);

// A text edit named as the component, taking up to `tamanho` characters.
QLineEdit* novoCampoTexto(QWidget* pai, const char* nome, int tamanho);

// A push button named as the component, never the dialog's default.
QPushButton* novoBotao(QWidget* pai, const QString& texto, const char* nome);

// The caption of the receipts' message boxes.
inline const QString kCaixaDosRecibos = QStringLiteral("KvMarlo");

// A warning box captioned "AVISO".
void Aviso(const QString& texto);

}  // namespace kv::finance::payables
