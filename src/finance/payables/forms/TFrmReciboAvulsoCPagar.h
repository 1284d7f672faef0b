#pragma once

#include "finance/payables/StandAloneReceipt.h"
#include "ui/ReportDocument.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace kv::finance::payables {

// "Recibo Avulso": a receipt or promissory note for a payee, registered or not.
class TFrmReciboAvulsoCPagar : public QDialog {
    Q_OBJECT
public:
    explicit TFrmReciboAvulsoCPagar(QWidget* parent = nullptr);

    QLineEdit* editValor;
    QLineEdit* EditFornecedor;
    QToolButton* SpeedButtonCliente;
    QLineEdit* EditNomeFornecedor;
    QLineEdit* EditCondicao;
    QLineEdit* EditReferencia;
    QSpinBox* SpEdVias;
    QLineEdit* EdNumero;
    QLineEdit* MaEdEmissao;
    QLineEdit* MaEdPagamento;
    QRadioButton* RbRecibo;
    QRadioButton* RbPromissoria;
    QCheckBox* CheckBoxVisualizar;
    QPushButton* BtnImprimir;
    QPushButton* BtnSair;

    const std::optional<ui::ReportDocument>& ultimoRelatorio() const { return ultimo_; }

public slots:
    void SpeedButtonClienteClick();
    // Loads a supplier into the form; false when there is none.
    bool CarregarFornecedor(int cfcodigo);
    void BtnImprimirClick();

private:
    QString endereco_, cidade_;
    std::optional<ui::ReportDocument> ultimo_;
};

}  // namespace kv::finance::payables
