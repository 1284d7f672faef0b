/*
 * Declares a form whose widgets are the whole state of the selection: filtro() reads them afresh
 * at each call, and imprimir() checks and prints what it read.
 */
#pragma once

#include "incoming/RelacaoEntradas.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::ui {
class ReportPrinterBox;
class TfrmListFilt;
}  // namespace kv::ui

namespace kv::incoming {

// "Relação de Entradas": the selection of the incoming invoices listing.
class TFrmRelacaoEntrada : public QWidget {
    Q_OBJECT
public:
    explicit TFrmRelacaoEntrada(QWidget* parent = nullptr);

    QRadioButton* rbResumido = nullptr;
    QRadioButton* rbDetalhado = nullptr;
    QLineEdit* MaDataI = nullptr;
    QLineEdit* MaDataF = nullptr;
    QRadioButton* rbEntrada = nullptr;
    QRadioButton* rbEmissao = nullptr;
    QComboBox* rgOrdem = nullptr;
    ui::TfrmListFilt* frmEmpresa = nullptr;
    ui::TfrmListFilt* frmFornecedor = nullptr;
    ui::TfrmListFilt* frmOperacao = nullptr;
    ui::TfrmListFilt* frmProduto = nullptr;
    QRadioButton* rbProduto = nullptr;
    // While checked, the codes in frmProduto stand for product groups, not products.
    QRadioButton* rbGrupo = nullptr;
    ui::ReportPrinterBox* impressora = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BtnSair = nullptr;

    // Returns the selection unchecked; a caller other than imprimir() has to run
    // RelacaoEntradas::verificar itself.
    FiltroRelacaoEntradas filtro() const;

public slots:
    // False when nothing was printed.
    bool imprimir();
};

}  // namespace kv::incoming
