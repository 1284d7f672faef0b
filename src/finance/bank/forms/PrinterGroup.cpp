#include "finance/bank/forms/PrinterGroup.h"

#include "common/ConfiguracaoGlobal.h"
#include "platform/PrinterQueues.h"
#include "platform/gui/ModalRunner.h"
#include "ui/ReportDocument.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace kv::finance::bank {

namespace {

QString& pastaArquivo()
{
    static QString pasta;
    return pasta;
}

}  // namespace

PrinterGroup::PrinterGroup(QWidget* parent)
    : QGroupBox(QStringLiteral(" Configuração da Impressora "), parent)
{
    auto* lf = new QFormLayout(this);
    CBprinter = new QComboBox(this);
    CBprinter->setObjectName(QStringLiteral("CBprinter"));
    CBprinter->addItems(PrinterQueues::names());
    CBprinter->setCurrentText(PrinterQueues::chosen());
    lf->addRow(QStringLiteral("Nome .:"), CBprinter);
    LbStatus = new QLabel(this);
    lf->addRow(QStringLiteral("Status .:"), LbStatus);
    LbTipo = new QLabel(this);
    lf->addRow(QStringLiteral("Tipo .:"), LbTipo);
    LbOnde = new QLabel(this);
    lf->addRow(QStringLiteral("Onde .:"), LbOnde);
    EdVias = new QSpinBox(this);
    EdVias->setObjectName(QStringLiteral("EdVias"));
    EdVias->setRange(1, 99);
    lf->addRow(QStringLiteral("No. de Vias .: "), EdVias);
    CBImpArq = new QCheckBox(QStringLiteral("Imprimir para Arquivo"), this);
    CBImpArq->setObjectName(QStringLiteral("CBImpArq"));
    CBPreview = new QCheckBox(QStringLiteral("Visualizar Impressão"), this);
    CBPreview->setObjectName(QStringLiteral("CBPreview"));
    CBPreview->setChecked(true);
    lf->addRow(CBImpArq);
    lf->addRow(CBPreview);

    connect(CBPreview, &QCheckBox::toggled, this, &PrinterGroup::CBPreviewClick);
    connect(CBImpArq, &QCheckBox::toggled, this, &PrinterGroup::CBImpArqClick);
    connect(CBprinter, &QComboBox::currentIndexChanged, this, &PrinterGroup::CBprinterChange);
    CBPreviewClick();
    CBprinterChange();
}

void PrinterGroup::setPastaArquivo(const QString& pasta)
{
    pastaArquivo() = pasta;
}

void PrinterGroup::CBPreviewClick()
{
    EdVias->setEnabled(!CBPreview->isChecked() && !CBImpArq->isChecked());
}

void PrinterGroup::CBImpArqClick()
{
    CBPreviewClick();
}

void PrinterGroup::CBprinterChange()
{
    const QString fila = CBprinter->currentText();
    if (!fila.isEmpty())
        PrinterQueues::choose(fila);
    LbTipo->setText(fila);
    LbOnde->setText(PrinterQueues::deviceUri(fila));
}

QString PrinterGroup::entregar(const ui::ReportDocument& documento, QWidget* janela)
{
    if (CBPreview->isChecked())
        ui::TFrmQckrptPreview::MostrarRelatorio(documento);
    else if (!CBImpArq->isChecked())
        for (int via = 0; via < EdVias->value(); ++via)
            ui::TFrmQckrptPreview(documento).imprimir();  // on the program's printer
    if (!CBImpArq->isChecked())
        return {};

    // The pages as the printer gets them, kept in a printer file.
    const QString pasta = pastaArquivo().isEmpty() ? QCoreApplication::applicationDirPath() : pastaArquivo();
    QFileDialog dialogo(janela, QStringLiteral("Imprimir para Arquivo"), pasta,
                        QStringLiteral("Arquivos de Impressora (*.PRN)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("PRN"));
    if (ModalRunner::exec(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    const QString arquivo = dialogo.selectedFiles().first();
    try {
        documento.savePdf(arquivo);
    } catch (const std::exception& e) {
        ExibirMensagem(1, QString::fromUtf8(e.what()), PegarNomeModulo(), nullptr);
        return {};
    }
    return arquivo;
}

}  // namespace kv::finance::bank
