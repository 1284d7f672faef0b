#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kv::finance::titles {

// A title is settled for less than its value: the clerk books the difference
// as the settlement's discount or turns it into new open titles. One window
// for payables and receivables; a twin gives its object name, caption and
// refusal as data, says whether its discount code is set up and opens its own
// remainder titles window.
class RemainderChoiceWindow : public QDialog {
    Q_OBJECT
public:
    struct Texto {
        QString nomeObjeto;
        QString titulo;
        QString semDesconto;  // shown when the discount code is not set up
    };

    bool Confirmado = false;
    bool GerarTitulos = false;

    QRadioButton* rbDesconto;
    QRadioButton* rbTitulo;
    QSpinBox* edtQuantidade;
    QPushButton* BtnGravar;
    QPushButton* BtnSair;

public slots:
    void rbClick();
    void BtnGravarClick();

protected:
    RemainderChoiceWindow(const Texto& texto, QWidget* parent);

    // True when the company's discount code for this side is set up.
    virtual bool descontoCadastrado() const = 0;
    // Opens the twin's remainder titles window for `quantidade` titles, inside
    // the settlement's unit of work; true when the clerk confirmed them.
    virtual bool lancarTitulos(int quantidade) = 0;

private:
    Texto texto_;
};

}  // namespace kv::finance::titles
