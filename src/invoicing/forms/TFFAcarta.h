#pragma once

#include "invoicing/CorrectionLetter.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kv::invoicing {

// "Carta de Correção": the addressee, the invoice, the marked particulars
// and one correction line for each; nothing is stored.
class TFFAcarta : public QWidget {
    Q_OBJECT
public:
    explicit TFFAcarta(QWidget* parent = nullptr);

    // The letter as typed.
    CorrectionLetter carta() const;
    void imprimir();
    // Fills the codes of the correction page from the marks.
    void mostrarRetificacoes();
    // The client or supplier search by the addressee kind (its button and F2).
    void pesquisarDestinatario();

    QLineEdit *edEmissao = nullptr, *edCodigo = nullptr, *edNome = nullptr;
    QLineEdit *edNumero = nullptr, *edSerie = nullptr, *edData = nullptr;
    QRadioButton *rbFornecedor = nullptr, *rbCliente = nullptr;
    QLabel* lbCodigo = nullptr;
    QListWidget* lista = nullptr;
    QList<QLineEdit*> edTextos;  // 32 to 36
    QList<QLineEdit*> edCodigos;
    QList<QLineEdit*> edDescricoes;
    QTabWidget* paginas = nullptr;
    QPushButton *btImprimir = nullptr, *btSair = nullptr;

protected:
    // F3 opens the calculator on the focused field; F12 prints the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void marcado(QListWidgetItem* item);
    void validarCodigo();
    void validarData(QLineEdit* e);

    CorrectionLetter marcas_;
    bool mudando_ = false;
};

}  // namespace kv::invoicing
