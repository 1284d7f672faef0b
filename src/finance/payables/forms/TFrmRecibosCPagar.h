#pragma once

#include "finance/payables/PayablesReceipts.h"
#include "ui/ReportDocument.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace kv::finance::payables {

// " Emissão de Recibos": payable titles gathered by register, settled when
// asked, and printed as one receipt per supplier.
class TFrmRecibosCPagar : public QDialog {
    Q_OBJECT
public:
    explicit TFrmRecibosCPagar(QWidget* parent = nullptr);

    QLineEdit* EdNumLancamento;
    QPushButton* BtnAdiciona;
    QPushButton* Button1;
    QListWidget* LiBoLancamentos;
    QLabel* lblTotal;
    QLineEdit* MaEdDataBaixa;
    QLineEdit* EdTipo;
    QToolButton* SpBtTipo;
    QLineEdit* EdAviso;
    QLineEdit* EdConta;
    QToolButton* SpBtConta;
    QCheckBox* ChBoBaixaAutomatica;
    QLineEdit* maEmpCab;
    QToolButton* spEmpCab;
    QLabel* stEmpCab;
    QLineEdit* MaDataImpressao;
    QLineEdit* edtObs1;
    QLineEdit* edtObs2;
    QLineEdit* edtObs3;
    QSpinBox* SpEdVias;
    QCheckBox* CheckBoxVisualizar;
    QPushButton* BtnImprimir;
    QPushButton* BtnAvulso;
    QPushButton* BtnSair;
    QLabel* lblStatus;

    // The key bound to "Tipo" (0: none), as a search or the portfolio sets it.
    int tipoRegistro = 0;
    // The registers listed, in the list's order.
    QList<int> registros() const;
    const Decimal& total() const { return total_; }
    const std::optional<ui::ReportDocument>& ultimoRelatorio() const { return ultimo_; }

public slots:
    void FormShow();
    void BtnAdicionaClick();
    void Button1Click();
    void SpBtTipoClick();
    void EdTipoExit();
    void SpBtContaClick();
    void spEmpCabClick();
    void maEmpCabExit();
    void BtnImprimirClick();
    // The stand-alone receipt, modally.
    void BtnAvulsoClick();
    // Shows the header company's name; whether it exists.
    bool MostrarEmpresaCabecalho();
    // The type is kept only while the listed titles are of one company.
    void VerificarEmpresaTitulos();

private:
    void aviso(const QString& texto, QWidget* foco, bool selecionar = false);
    Decimal total_;
    std::optional<ui::ReportDocument> ultimo_;
};

}  // namespace kv::finance::payables
