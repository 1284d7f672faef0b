/*
 * Shows a small dialog with a first and a last number and sends the requisitions in that range to
 * the preview or the printer. Both buttons end in emitir, which checks the range, reads the lines
 * from the database, loads the logo and hands the finished report to the hidden impressora box.
 * Empresa is read only at that moment, so it must be set before a button is pressed. The event
 * filter keeps the two fields zero-padded and handles Enter.
 */
#include "purchasing/forms/TfrmRelRequisicao.h"

#include "common/Formatting.h"
#include "common/MessageBoxes.h"
#include "common/StoredPictures.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/ImpressaoRequisicao.h"
#include "purchasing/forms/CamposCompras.h"
#include "ui/forms/MessageCaption.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::purchasing {

TfrmRelRequisicao::TfrmRelRequisicao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRelRequisicao"));
    setWindowTitle(QString::fromUtf8("Impressão de Requisição"));
    auto* raiz = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QString::fromUtf8(" Nº  Requisição "), this);
    raiz->addWidget(grupo);
    auto* g = new QGridLayout(grupo);
    EdInicial = campoCompras(grupo, "EdInicial", 90);
    EdFinal = campoCompras(grupo, "EdFinal", 90);
    g->addWidget(new QLabel(QStringLiteral("Inicial"), grupo), 0, 0);
    g->addWidget(EdInicial, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Final"), grupo), 0, 2);
    g->addWidget(EdFinal, 0, 3);
    auto* rodape = new QHBoxLayout;
    raiz->addLayout(rodape);
    BtnImprimir = botaoCompras(this, "BtnImprimir", QStringLiteral("&Imprimir"));
    BtnVisualizar = botaoCompras(this, "BtnVisualizar", QStringLiteral("&Visualizar"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addStretch();
    rodape->addWidget(BtnImprimir);
    rodape->addWidget(BtnVisualizar);
    rodape->addWidget(BtnSair);
    // The print routine of the report windows, without its box: the
    // buttons choose the preview or the printer.
    impressora = new ui::ReportPrinterBox(false, this);
    // The form's object name is passed here, so setObjectName has to run earlier in the
    // constructor.
    impressora->lembrarImpressora(objectName());
    impressora->hide();
    connect(BtnImprimir, &QPushButton::clicked, this, &TfrmRelRequisicao::ImprimirClick);
    connect(BtnVisualizar, &QPushButton::clicked, this, &TfrmRelRequisicao::VisualizarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    // Both fields share eventFilter; without this the zero padding and the Enter handling would
    // not run.
    for (QLineEdit* e : {EdInicial, EdFinal})
        e->installEventFilter(this);
}

void TfrmRelRequisicao::setFaixa(int inicial, int final)
{
    EdInicial->setText(StrZero(inicial, 6));
    EdFinal->setText(StrZero(final, 6));
}

void TfrmRelRequisicao::ImprimirRequisicao(QWidget* pai, int numero, const QString& empresa)
{
    // The dialog lives on the stack, which works because the modal run ends before the function
    // returns. The company text becomes a number here and emitir pads it again: " 0003 " becomes 3
    // and then "0003".
    TfrmRelRequisicao dialogo(pai);
    dialogo.Empresa = empresa.trimmed().toInt();
    dialogo.setFaixa(numero, numero);
    ModalRunner::exec(dialogo);
}

void TfrmRelRequisicao::ImprimirClick()
{
    emitir(false);
}

void TfrmRelRequisicao::VisualizarClick()
{
    emitir(true);
}

void TfrmRelRequisicao::emitir(bool previa)
{
    QString aviso;
    const auto faixa = LerFaixaImpressao(EdInicial->text(), EdFinal->text(), aviso);
    // An empty result means the range was refused, and aviso then holds the text to show. Nothing
    // has been read yet, and the dialog stays open for a correction.
    if (!faixa) {
        Aviso(aviso);
        return;
    }
    QList<QVariantMap> linhas;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            linhas = LinhasImpressaoRequisicao(faixa->inicial, faixa->final, StrZero(Empresa, 4));
        } catch (const db::DatabaseError& e) {
            // Override cursors are stacked, so this exit needs its own restore. It comes before
            // the message box, which would otherwise appear under the wait cursor.
            QApplication::restoreOverrideCursor();
            MessageService::error(ui::kMessageCaption, e.message());
            return;
        }
        QApplication::restoreOverrideCursor();
    }
    if (linhas.isEmpty()) {
        Aviso(QString::fromUtf8("Nenhuma requisição encontrada com esta numeração"));
        return;
    }
    QImage logo;
    try {
        CarregarLogoEmpresa(logo);
    } catch (const std::exception&) {
        // The image is reset because a failed load may already have changed it.
        logo = QImage();  // a logo that cannot be read prints the form without it
    }
    // The same box serves both buttons, so the choice is written on each run; otherwise the
    // previous one would stay in force.
    impressora->CBPreview->setChecked(previa);
    impressora->entregar(std::make_shared<ui::ReportStream>(RelatorioRequisicao(linhas, logo)));
}

bool TfrmRelRequisicao::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::FocusOut) {
        const QString t = edit->text().trimmed();
        // One to five characters are padded, so "12" becomes "000012" when the field loses focus.
        // A blank field stays blank, and six or more characters are left as typed.
        if (!t.isEmpty() && t.size() < 6)
            edit->setText(PreencherZerosEsquerda(t, 6));
    } else if (edit && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            // Returning true consumes the key. If it went on, QDialog could take Enter as a click
            // on its default button and start a print.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kv::purchasing
