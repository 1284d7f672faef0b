/*
 * Builds the printer panel of the report filter windows and sends a report to the preview, to the
 * printer or to the destino hook. A change in the printer list goes through CBprinterChange, which
 * sets the program's printer, refreshes the labels and, once lembrarImpressora has named a print,
 * writes the choice to the INI. The stream overload of entregar opens the preview itself, or
 * finishes the report and passes it to the document overload, which holds the print loop.
 */
#include "ui/forms/ReportPrinterBox.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/IniRoutines.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "platform/gui/ModalRunner.h"
#include "ui/ReportDocument.h"
#include "ui/forms/PrinterStart.h"
#include "ui/forms/TFgaPrint.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/LoggedUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>

namespace kv::ui {

namespace {

const QString kIniImpressoras = QStringLiteral("KVMARLO.INI");

// While a print runs: a key pressed in its window asks to stop it.
class TeclaInterrompe : public QObject {
public:
    // The filter sits on the application because a key event goes to the child that has the focus,
    // not to the window itself.
    explicit TeclaInterrompe(QWidget* janela) : janela_(janela) { qApp->installEventFilter(this); }
    ~TeclaInterrompe() override { qApp->removeEventFilter(this); }
    bool pedida() const { return pedida_; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        // Qt also offers the key to the native window object, which is no QWidget; that event
        // passes through and is caught when it reaches the widget.
        auto* w = qobject_cast<QWidget*>(alvo);
        if (!w || (w != janela_ && !janela_->isAncestorOf(w)))
            return false;
        pedida_ = true;
        // Swallowing the key keeps it from also acting on the control that has the focus.
        return true;
    }

private:
    QWidget* janela_;
    bool pedida_ = false;
};

}  // namespace

void ReportPrinterBox::propriedadesImpressora(QWidget* pai, const QString& impressora)
{
    QPrinter printer;
    if (!impressora.isEmpty())
        printer.setPrinterName(impressora);
    QPrintDialog dialogo(&printer, pai);
    ModalRunner::exec(dialogo);
}

ReportPrinterBox::ReportPrinterBox(bool vias, QWidget* parent, const QString& propriedades)
    : QGroupBox(QString::fromUtf8(" Configuração da Impressora "), parent)
{
    auto* f = new QFormLayout(this);
    CBprinter = new QComboBox(this);
    CBprinter->setObjectName(QStringLiteral("CBprinter"));
    CBprinter->addItems(PrinterQueues::names());
    // A name missing from the list leaves the first entry selected, and the CBprinterChange call
    // at the end of the constructor then makes that one the program's printer.
    CBprinter->setCurrentText(PrinterQueues::chosen());
    f->addRow(CBprinter);
    STtipo = new QLabel(this);
    STtipo->setObjectName(QStringLiteral("STtipo"));
    f->addRow(QStringLiteral("Tipo:"), STtipo);
    STonde = new QLabel(this);
    STonde->setObjectName(QStringLiteral("STonde"));
    f->addRow(QStringLiteral("Onde:"), STonde);
    if (!propriedades.isEmpty()) {
        BitBtnSetup = new QPushButton(propriedades, this);
        BitBtnSetup->setObjectName(QStringLiteral("BitBtnSetup"));
        f->addRow(BitBtnSetup);
        connect(BitBtnSetup, &QPushButton::clicked, this,
                [this] { propriedadesImpressora(this, CBprinter->currentText()); });
    }
    BitBtn4 = new QPushButton(QStringLiteral("&Configura"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    // Without vias the spin box stays null, which entregar reads as one copy.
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
    connect(CBprinter, &QComboBox::currentIndexChanged, this, &ReportPrinterBox::CBprinterChange);
    connect(BitBtn4, &QPushButton::clicked, this, [] { ui::TFgaPrint::Executar(); });
    // The signal was connected after the list was filled, so the labels need this first call.
    CBprinterChange();
}

void ReportPrinterBox::CBprinterChange()
{
    const QString fila = CBprinter->currentText();
    if (!fila.isEmpty())
        PrinterQueues::choose(fila);  // the program's printer, never the system's default
    STtipo->setText(fila);
    STonde->setText(fila.isEmpty() ? QString() : PrinterQueues::deviceUri(fila));
    if (!impressao_.isEmpty() && !fila.isEmpty()) {
        try {
            GravarIni(impressao_, chaveImpressora(), fila, kIniImpressoras);
        } catch (const std::exception&) {
            // an INI that cannot be written keeps the choice for the run
        }
    }
}

QString ReportPrinterBox::chaveImpressora()
{
    return QStringLiteral("Impressora_") + QString::number(users::loggedUser().id());
}

void ReportPrinterBox::lembrarImpressora(const QString& impressao)
{
    impressao_.clear();  // reading back is no new choice
    QString guardada;
    try {
        guardada = LerIni(impressao, chaveImpressora(), QString(), kIniImpressoras).trimmed();
    } catch (const std::exception&) {
        guardada.clear();  // an unreadable INI keeps the printer shown
    }
    // findText gives -1 for a printer no longer in the list, and the current selection then stays.
    const int indice = guardada.isEmpty() ? -1 : CBprinter->findText(guardada);
    if (indice >= 0)
        CBprinter->setCurrentIndex(indice);
    // Set only after the selection, so CBprinterChange writes the user's later choices but not the
    // one just read.
    impressao_ = impressao;
}

bool ReportPrinterBox::entregar(const std::shared_ptr<ReportStream>& paginas)
{
    // destino needs the finished report, so with a hook set the pages are completed first even
    // when the preview is checked.
    if (CBPreview->isChecked() && !destino) {
        ui::TFrmQckrptPreview::MostrarRelatorio(paginas);
        return true;
    }
    const ReportDocument* documento = nullptr;
    try {
        // finish() can throw on a layout error; it is shown here and nothing is printed.
        documento = &paginas->finish();
    } catch (const std::exception& e) {
        ui::TFrmQckrptPreview::MostrarErroLayout(e);
        return false;
    }
    return entregar(*documento);
}

bool ReportPrinterBox::entregar(const ReportDocument& documento)
{
    const int copias = SpEdVias ? SpEdVias->value() : 1;
    if (destino) {
        destino(documento, CBPreview->isChecked(), copias);
        return true;
    }
    if (CBPreview->isChecked()) {
        ui::TFrmQckrptPreview::MostrarRelatorio(documento);
        return true;
    }
    QPrinter printer(QPrinter::HighResolution);
    ui::TFrmQckrptPreview::prepararImpressora(printer, documento);
    // A kept printer is this print's own, whatever another window chose since.
    if (!impressao_.isEmpty() && !CBprinter->currentText().isEmpty())
        printer.setPrinterName(CBprinter->currentText());
    // Runs last, so the hook can override the printer name and settings made above.
    if (prepararImpressora)
        prepararImpressora(printer);
    QPainter painter;
    if (!comecarImpressao(painter, printer))
        return false;
    TeclaInterrompe tecla(window());
    // The painter's origin is already the corner of the printable area, so the rectangle is moved
    // to (0,0): one of 4500 x 6600 at (200,200) becomes 4500 x 6600 at (0,0).
    const QRectF area =
        QRectF(printer.pageLayout().paintRectPixels(printer.resolution()))
            .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    bool primeira = true;
    for (int c = 0; c < copias; ++c) {
        for (int i = 0; i < documento.pageCount(); ++i) {
            // The keys typed so far are seen between pages.
            QCoreApplication::processEvents();
            if (tecla.pedida()) {
                printer.abort();
                painter.end();
                MessageService::information(PegarNomeModulo(), QString::fromUtf8("Impressão Cancelada"));
                return false;
            }
            // Starting the painter opens the first page, so newPage is called only between pages:
            // 2 copies of 3 pages make 6 renders and 5 calls.
            if (!primeira)
                printer.newPage();
            primeira = false;
            documento.render(i, painter, area);
        }
    }
    painter.end();
    return true;
}

}  // namespace kv::ui
