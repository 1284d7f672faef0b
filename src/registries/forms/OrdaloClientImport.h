#pragma once

#include <QString>

class QLineEdit;
class QProgressBar;
class QWidget;

namespace kv::registries {

// The configurator's group "Importação de clientes do Ordalo": its file
// picker proposes the data folder's "Fiscal\CFA.DB" and opens in its
// "Fiscal" folder; "Importar" (BitBtn3Click) imports the file the picker
// names.
namespace ordalo {

QString arquivoProposto();
QString pastaProposta();
// The picker's dialog: the chosen file, empty when cancelled.
QString escolherArquivo(QWidget* parent, const QString& atual);

// Runs the import of the file in `arquivo` into the current company's client
// registry company with the hour-glass cursor, the progress bar running
// ("Importando clientes/fornecedores...") and the progress panel shown;
// afterwards the panel is hidden and the cursor restored, whatever happened.
// A missing file puts the focus back in `arquivo`. True when the import ran.
bool importar(QLineEdit* arquivo, QProgressBar* barra, QWidget* painel);

}  // namespace ordalo

}  // namespace kv::registries
