#pragma once

#include "finance/receivables/OneOffReceipt.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace kv::finance::receivables {

// "Recibo Avulso": a receipt or a promissory note for any client and
// amount, not tied to a title. The pages are the root's (OneOffReceipt).
class TFrmReciboAvulso : public QDialog {
    Q_OBJECT
public:
    explicit TFrmReciboAvulso(QWidget* parent = nullptr);

    QDate DataImpressao = QDate::currentDate();
    QString CodigoCliente, EnderecoCliente, CidadeCliente;

    // The pages go here (with the preview switch); by default to the
    // shared preview or the program's printer.
    std::function<void(const ui::ReportDocument&, bool previa)> mostrar;

    QLineEdit *EditCliente, *EditNomeCliente, *editValor, *EditCondicao, *EditReferencia, *EdNumero,
        *MaEdEmissao, *MaEdPagamento;
    QToolButton* SpeedButtonCliente;
    QSpinBox* SpEdVias;
    QRadioButton *Recibo, *NotaPromissoria;
    QCheckBox* CheckBoxVisualizar;

public slots:
    void EditClienteExit();
    void SpeedButtonClienteClick();
    void RadioGroup1Click();
    void BtnImprimirClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void preencherCliente(const OneOffReceipt::ClienteAvulso& c);
};

}  // namespace kv::finance::receivables
