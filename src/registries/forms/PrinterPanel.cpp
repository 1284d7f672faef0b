/*
 * Connects a printer drop-down with its labels and the printing dialogs. The class holds no state:
 * the current text of the drop-down is the queue name each call starts from.
 */
#include "registries/forms/PrinterPanel.h"

#include "platform/PrinterQueues.h"
#include "ui/forms/TFgaPrint.h"

#include <QComboBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

namespace kv::registries {

QString PrinterPanel::tipo(const QString& dispositivo, const QString& driver, const QString& porta)
{
    // Queue "Laser", driver "PCL" and port "usb" give "Laser, PCL, usb"; a blank driver gives just
    // "Laser", and the port is dropped too.
    if (driver.trimmed().isEmpty())
        return dispositivo;
    return QStringList{dispositivo, driver.trimmed(), porta}.join(QStringLiteral(", "));
}

void PrinterPanel::mostrar(const QComboBox* impressoras, QLabel* tipoRotulo, QLabel* onde)
{
    const QString fila = impressoras->currentText();
    // With no queue chosen nothing is asked of the printing system and both labels are emptied.
    const QString porta = fila.isEmpty() ? QString() : PrinterQueues::deviceUri(fila);
    const QString driver = fila.isEmpty() ? QString() : QPrinterInfo::printerInfo(fila).makeAndModel();
    tipoRotulo->setText(fila.isEmpty() ? QString() : tipo(fila, driver, porta));
    onde->setText(porta);
}

void PrinterPanel::propriedades(QWidget* pai, QComboBox* impressoras)
{
    QPrinter printer;
    if (!impressoras->currentText().isEmpty())
        printer.setPrinterName(impressoras->currentText());
    QPrintDialog dialogo(&printer, pai);
    // A cancelled dialog leaves the choice alone. On a drop-down that can't be edited,
    // setCurrentText selects only a name already listed.
    if (dialogo.exec() == QDialog::Accepted && !printer.printerName().isEmpty())
        impressoras->setCurrentText(printer.printerName());
}

void PrinterPanel::configura()
{
    ui::TFgaPrint::Executar();
}

}  // namespace kv::registries
