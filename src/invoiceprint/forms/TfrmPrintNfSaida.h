#pragma once

#include "invoiceprint/ConfiguracaoImpressao.h"
#include "invoiceprint/InvoiceprintServices.h"
#include "invoicing/ImpressaoNota.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kv::invoiceprint {

// "Impressão de Nota Fiscal": prints saved outgoing invoices on the
// company's pre-printed forms. The invoice's print dialog hands it one
// invoice and the output; it prints at once and closes without being seen.
// Opened on its own it prints the range of its two number edits.
class TfrmPrintNfSaida : public QDialog {
    Q_OBJECT
public:
    using Request = invoicing::ImpressaoNotaRequest;
    using Result = invoicing::ImpressaoNotaResult;

    explicit TfrmPrintNfSaida(QWidget* parent = nullptr);

    void applyRequest(const Request& request);
    Result handBack() const { return {impresso_}; }
    // The print of a request is done before the form would show.
    int exec() override;

    // Run state, set by the opener before ImprimirNotas.
    int ModoSaida = 0;     // 1 printer, 2 preview, 0 the check box decides
    int RegistroNota = 0;  // 0: the whole range
    int NotaInicial = 0, NotaFinal = 0;
    QString TipoNota;  // the type text of the form's own button
    int ProximoNumero = 0;

    // The run over the invoices, then the preview in mode 2; an error shows
    // its message and stops. True when the run went to its end.
    bool ImprimirNotas(const QString& tipo);

    const ConfiguracaoImpressao& configuracao() const { return config_; }
    const QString& destino() const { return destino_; }

    QLineEdit* Nu1 = nullptr;
    QLineEdit* Nu2 = nullptr;
    QCheckBox* CheckBoxVisualizar = nullptr;
    QPushButton* BtnPrint = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    void BtnPrintClick();
    void BtnSairClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void habilitar(bool sim);

    ConfiguracaoImpressao config_;
    QString letraConfig_;  // the kind letter config_ was read for
    QString destino_;
    bool impresso_ = false;
    bool atendido_ = false;
    bool legendaPosta_ = false;
};

// Registers the print form, opened by class name with its typed request.
void installInvoiceprintForms();

}  // namespace kv::invoiceprint
