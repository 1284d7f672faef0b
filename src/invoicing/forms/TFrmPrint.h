#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kv::invoicing {

// "Impressão de Nota Fiscal": shows the program's printer and its port, lets
// the user pick another one for the program (the system's default printer
// never changes) or change the text-printer settings, and hands the invoice
// to the invoice print form, to the preview or straight to the printer. It
// stays open after printing.
class TFrmPrint : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPrint(QWidget* parent = nullptr);

    // Set by the print route before the dialog is shown.
    int Registro = 0;
    int Numero = 0;
    QString Tipo;

    // Picks one of the program's printers (the choice list by default);
    // nothing when cancelled.
    std::function<std::optional<QString>(const QStringList& impressoras, const QString& atual)> escolherImpressora;

    QLabel* lblImpressora = nullptr;
    QLabel* lblCaminho = nullptr;
    QCheckBox* ChBoVisualiza = nullptr;
    QPushButton *BtnConfigura = nullptr, *Office97Button1 = nullptr, *BtnImprimir = nullptr, *BtnSair = nullptr;

public slots:
    void BtnConfiguraClick();
    void Office97Button1Click();
    void BtnImprimirClick();
    void BtnSairClick();

private:
    void mostrarImpressora();
};

}  // namespace kv::invoicing
