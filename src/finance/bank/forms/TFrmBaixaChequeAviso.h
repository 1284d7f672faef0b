#pragma once

#include "finance/bank/MovementClearing.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kv::finance::bank {

// "Baixa de Cheque e Aviso": a cheque or deposit notice typed or searched
// (F2 or the button), its open movement shown for correction (the user's
// choice when the number has several) and that one movement cleared on a
// date (MovementClearing::baixarDocumento, one transaction).
class TFrmBaixaChequeAviso : public QDialog {
    Q_OBJECT
public:
    explicit TFrmBaixaChequeAviso(QWidget* parent = nullptr);

    QLineEdit* EdtDocumento;
    QToolButton* BtnDocumento;
    QRadioButton* rbDebito;
    QRadioButton* rbCredito;
    QGroupBox* Grupo;
    QLineEdit* MaData_Compe;
    QLineEdit* edData;
    QLineEdit* rxValor;
    QLineEdit* EdHistorico;
    QLabel* lbDocumento;
    QLabel* lbCodigo;
    QPushButton* BtnGravar;
    QPushButton* BtnCancelar;
    QPushButton* BtnSair;

public slots:
    // Leaving the document: a number no movement carries is refused
    // ("Documento não encontrado."), emptied and keeps the focus; any other
    // goes to BuscarDocumento.
    void EdtDocumentoExit();
    // The open movements of the typed document: none refused, one shown,
    // several offered for the user's choice.
    void BuscarDocumento();
    // The document search over the open movements of the kind; the movement
    // chosen is shown.
    void BtnDocClick();
    void BtnGravarClick();
    void BtnCancelarClick();

private:
    QString tipo() const;
    void mostrar(int registro);
    int registro_ = 0;
};

}  // namespace kv::finance::bank
