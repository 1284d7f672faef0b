#pragma once

#include <QDialog>
#include <QString>

class QProgressBar;
class QWidget;

namespace kv::registries {

// The configurator's group "Importação de clientes do Ordalo": its file
// picker proposes the data folder's "Fiscal\CFA.DB" and opens in its
// "Fiscal" folder; its "Importar" runs the import of the file the picker
// names.
namespace ordalo {

QString arquivoProposto();
QString pastaProposta();
// The picker's dialog: the chosen file, empty when cancelled.
QString escolherArquivo(QWidget* parent, const QString& atual);

// Imports the file into the current company's client registry company with
// the hour-glass cursor, the bar running ("Importando clientes/fornecedores...")
// and the progress panel shown; afterwards the panel is hidden and the cursor
// restored, whatever happened. True when the import ran (false after
// "Arquivo inválido." or a file that cannot be read).
bool importar(const QString& arquivo, QProgressBar* barra, QWidget* painel);

}  // namespace ordalo

// The progress panel of the import as a window of its own, opened modally by
// the configurator's "Importar" with the file in its property "Arquivo": once
// shown it imports that file and closes.
class TfrmImportaOrdalo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImportaOrdalo(QWidget* parent = nullptr);

    QProgressBar* PbImportacao = nullptr;
    bool importou() const { return importou_; }

public slots:
    // Imports the file named by the property "Arquivo" and closes.
    void executar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool iniciado_ = false;
    bool importou_ = false;
};

}  // namespace kv::registries
