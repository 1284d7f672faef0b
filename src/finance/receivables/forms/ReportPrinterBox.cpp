/*
 * Lets the user choose printer, copies and preview, and sends a report accordingly. The settings
 * are read from the widgets at the moment of delivery. Finished documents and pages still being
 * laid out have separate entries; the second joins the first once the layout is complete, unless
 * the preview can take the pages directly.
 */
#include "finance/receivables/forms/ReportPrinterBox.h"

#include "platform/PrinterQueues.h"
#include "ui/ReportDocument.h"
#include "ui/forms/TFgaPrint.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace kv::finance::receivables {

ReportPrinterBox::ReportPrinterBox(bool vias, QWidget* parent)
    : QGroupBox(QString::fromUtf8(" Configuração da Impressora "), parent)
{
    auto* f = new QFormLayout(this);
    CBprinter = new QComboBox(this);
    CBprinter->setObjectName(QStringLiteral("CBprinter"));
    CBprinter->addItems(PrinterQueues::names());
    // When the chosen queue is not in the list, the combo keeps its first entry, which the call at
    // the end of the constructor then makes the chosen one.
    CBprinter->setCurrentText(PrinterQueues::chosen());
    f->addRow(CBprinter);
    STtipo = new QLabel(this);
    STtipo->setObjectName(QStringLiteral("STtipo"));
    f->addRow(QStringLiteral("Tipo:"), STtipo);
    STonde = new QLabel(this);
    STonde->setObjectName(QStringLiteral("STonde"));
    f->addRow(QStringLiteral("Onde:"), STonde);
    BitBtn4 = new QPushButton(QStringLiteral("&Configura"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    if (vias) {
        SpEdVias = new QSpinBox(this);
        SpEdVias->setObjectName(QStringLiteral("SpEdVias"));
        SpEdVias->setRange(1, 99);
        f->addRow(QString::fromUtf8("Nº vias "), SpEdVias);
    }
    CBPreview = new QCheckBox(QStringLiteral("Visuali&zar impressão"), this);
    CBPreview->setObjectName(QStringLiteral("CBPreview"));
    CBPreview->setChecked(true);
    f->addRow(BitBtn4, CBPreview);
    // Connected only after the combo is filled, so filling it does not choose a printer; the
    // direct call below does that once and sets both labels.
    connect(CBprinter, &QComboBox::currentIndexChanged, this, &ReportPrinterBox::CBprinterChange);
    connect(BitBtn4, &QPushButton::clicked, this, [] { ui::TFgaPrint::Executar(); });
    CBprinterChange();
}

// With no queues the text is empty: nothing is chosen and both labels are blank.
void ReportPrinterBox::CBprinterChange()
{
    const QString fila = CBprinter->currentText();
    if (!fila.isEmpty())
        PrinterQueues::choose(fila);  // the program's printer, never the system's default
    STtipo->setText(fila);
    STonde->setText(fila.isEmpty() ? QString() : PrinterQueues::deviceUri(fila));
}

void ReportPrinterBox::entregar(const std::shared_ptr<ui::ReportStream>& paginas)
{
    // With destino set, even a preview waits for the finished report, since destino takes a
    // document.
    if (CBPreview->isChecked() && !destino) {
        ui::TFrmQckrptPreview::MostrarRelatorio(paginas);
        return;
    }
    const ui::ReportDocument* documento = nullptr;
    try {
        documento = &paginas->finish();
    } catch (const std::exception& e) {
        // A layout that fails in finish is reported, and nothing is delivered.
        ui::TFrmQckrptPreview::MostrarErroLayout(e);
        return;
    }
    entregar(*documento);
}

void ReportPrinterBox::entregar(const ui::ReportDocument& documento)
{
    // Without the copies box the count is 1.
    const int copias = SpEdVias ? SpEdVias->value() : 1;
    // Comes before preview and printer, and is told of both choices.
    if (destino) {
        destino(documento, CBPreview->isChecked(), copias);
        return;
    }
    if (CBPreview->isChecked()) {
        ui::TFrmQckrptPreview::MostrarRelatorio(documento);
        return;
    }
    // The whole report is sent once per copy: 3 copies give three complete runs. The preview above
    // ignores the count.
    for (int i = 0; i < copias; ++i)
        ui::TFrmQckrptPreview(documento).imprimir();
}

}  // namespace kv::finance::receivables
