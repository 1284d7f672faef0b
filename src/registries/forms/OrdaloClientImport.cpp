/*
 * Imports a client and supplier file with a wait cursor and a progress bar, either inside a
 * caller's panel or from a small dialog that starts the work itself once shown. importar delegates
 * the reading to ParticipantFileImport and keeps the window painting through its progress
 * callback. The dialog takes the path from its dynamic property "Arquivo", which must be set
 * before the dialog is shown, and turns the outcome into accept or reject.
 */
#include "registries/forms/OrdaloClientImport.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalFiscalTables.h"
#include "platform/ShutdownSignals.h"
#include "registries/ParticipantFileImport.h"
#include "ui/SearchPresets.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace kv::registries {

namespace ordalo {

QString pastaProposta()
{
    return LocalFiscalTables::folder();
}

QString arquivoProposto()
{
    return QDir(pastaProposta()).filePath(QStringLiteral("CFA.DB"));
}

QString escolherArquivo(QWidget* parent, const QString& atual)
{
    // Only the text of the current path is used, so its folder is proposed even when the file
    // itself no longer exists.
    const QString pasta = atual.trimmed().isEmpty() ? pastaProposta() : QFileInfo(atual).absolutePath();
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Selecionar arquivo de clientes do Ordalo"),
                                        pasta,
                                        QStringLiteral("Arquivos de Cliente/Fornecedor (CFA*.DB CFA*.db)"));
}

bool importar(const QString& arquivo, QProgressBar* barra, QWidget* painel)
{
    // The destructor undoes the cursor on every way out, exceptions included. Qt stacks override
    // cursors, so each set needs exactly one restore.
    struct Espera {
        QWidget* painel;
        explicit Espera(QWidget* p) : painel(p) { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~Espera()
        {
            QApplication::restoreOverrideCursor();
            if (painel)
                painel->hide();
        }
    } espera(painel);
    if (barra)
        barra->setFormat(QStringLiteral("Importando clientes/fornecedores... %p%"));
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    return ParticipantFileImport::importar(arquivo, ui::empresaDoCadastro(c.EM_CLIENTECOD), c.CECODEMP,
                                           [barra, painel](int feito, int total) {
                                               // The panel appears with the first progress report,
                                               // so a file refused before any report never flashes
                                               // it.
                                               if (painel)
                                                   painel->show();
                                               if (barra) {
                                                   barra->setRange(0, total);
                                                   barra->setValue(feito);
                                               }
                                               // Repaints the bar while the import holds the
                                               // thread. User input stays queued, so a click cannot
                                               // start a second import inside this one.
                                               QApplication::processEvents(
                                                   QEventLoop::ExcludeUserInputEvents);
                                           },
                                           // Ending the program (SIGTERM, SIGINT) stops the import
                                           // at the next row instead of waiting for its end.
                                           [] { return ShutdownSignals::requested(); })
        .has_value();
}

}  // namespace ordalo

TfrmImportaOrdalo::TfrmImportaOrdalo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImportaOrdalo"));
    setWindowTitle(QString::fromUtf8("Importação de clientes do Ordalo"));
    auto* layout = new QVBoxLayout(this);
    auto* painel = new QGroupBox(QString::fromUtf8("Progresso da importação de clientes"), this);
    painel->setObjectName(QStringLiteral("GbProgresso"));
    auto* l = new QVBoxLayout(painel);
    PbImportacao = new QProgressBar(painel);
    PbImportacao->setObjectName(QStringLiteral("PbImportacao"));
    // A range of 0 to 0 would make Qt draw a busy indicator instead of an empty bar.
    PbImportacao->setRange(0, 1);
    PbImportacao->setValue(0);
    l->addWidget(PbImportacao);
    layout->addWidget(painel);
    resize(420, 90);
}

void TfrmImportaOrdalo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can receive more than one show event; the flag limits the automatic start to the
    // first.
    if (!iniciado_) {
        iniciado_ = true;
        // Deferred to the event loop so that showing finishes first; run directly, the import
        // would block inside the show event and close a dialog still opening.
        QTimer::singleShot(0, this, &TfrmImportaOrdalo::executar);
    }
}

void TfrmImportaOrdalo::executar()
{
    // Set here too, so that a direct call made before the first show does not lead to a second
    // import.
    iniciado_ = true;
    importou_ = ordalo::importar(property("Arquivo").toString(), PbImportacao, nullptr);
    if (importou_)
        accept();
    else
        reject();
}

}  // namespace kv::registries
