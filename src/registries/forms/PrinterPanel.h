#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QWidget;

namespace kv::registries {

// The printer panel of the list reports: "Tipo" and "Onde" of the printer
// chosen in the drop-down, "Propriedades" and "Configura".
class PrinterPanel {
public:
    // "Tipo": the device, its driver and its port joined by commas; the
    // device alone when the driver is unknown.
    static QString tipo(const QString& dispositivo, const QString& driver, const QString& porta);

    // Fills "Tipo" and "Onde" for the queue named by the drop-down.
    static void mostrar(const QComboBox* impressoras, QLabel* tipo, QLabel* onde);
    // "Propriedades": the system's printer setup for the chosen queue; the
    // queue chosen there goes back into the drop-down.
    static void propriedades(QWidget* pai, QComboBox* impressoras);
    // "Configura": the text printer's settings dialog.
    static void configura();
};

}  // namespace kv::registries
