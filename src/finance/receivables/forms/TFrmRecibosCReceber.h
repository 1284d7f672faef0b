#pragma once

#include "finance/receivables/ReceivablesServices.h"
#include "platform/Decimal.h"
#include "ui/ReportDocument.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace kv::finance::receivables {

// "Módulo de Impressão": receipts of the listed titles, one per client,
// settling first every listed open title (all in one transaction: a failure
// settles none and prints nothing).
class TFrmRecibosCReceber : public QDialog {
    Q_OBJECT
public:
    using Request = ReceiptPrintRequest;
    using Result = ReceiptPrintResult;

    explicit TFrmRecibosCReceber(QWidget* parent = nullptr);

    void applyRequest(const Request& pedido);
    Result handBack() const { return {}; }

    bool MostrarEmpresaCabecalho();
    QList<int> titulos() const;
    Decimal TotalLancamentos;
    // The receipt's pages go here; by default to the shared preview.
    std::function<void(const ui::ReportDocument&, int vias)> mostrar;

    QLineEdit *maEmpCab = nullptr, *EdNumLancamento = nullptr, *MaDataImpressao = nullptr,
              *MaEdDataBaixa = nullptr, *EdTipo = nullptr, *EdConta = nullptr, *EdAviso = nullptr,
              *edtObs1 = nullptr, *edtObs2 = nullptr, *edtObs3 = nullptr;
    QLabel *stEmpCab = nullptr, *lblTotal = nullptr, *lblStatus = nullptr;
    QListWidget* LiBoLancamentos = nullptr;
    QCheckBox *ChBoBaixaAutomatica = nullptr, *CheckBoxVisualizar = nullptr;
    QSpinBox* SpEdVias = nullptr;
    QPushButton *BtnAdiciona = nullptr, *Button1 = nullptr, *BtnImprimir = nullptr, *BtnSair = nullptr,
                *BtnAvulso = nullptr;
    QToolButton *spEmpCab = nullptr, *SpBtTipo = nullptr, *SpBtConta = nullptr;

public slots:
    void BtnAdicionaClick();
    void Button1Click();
    void BtnImprimirClick();
    // "A&vulso": the one-off receipt, dated as this print.
    void BtnAvulsoClick();
    // The searches of the header company, the type and the account (their
    // buttons, or F2 in the field).
    void spEmpCabClick();
    void SpBtTipoClick();
    void SpBtContaClick();
    // With one listed title the print date proposed is its settlement date.
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrarTotal();
    QString legenda() const;
    bool mostrado_ = false;
};

}  // namespace kv::finance::receivables
