/*
 * Runs the dialog that names a buyer before an import process is cancelled. The buyer comes from
 * the search, opened by F2 or the "..." button, or from a typed code looked up when the field
 * loses focus. Both ways end in MostrarComprador(), which sets the name label and compradorCodigo_
 * together. BtnCancelarClick() needs a name on that label, then passes the process, the buyer and
 * the date from DataHoraServidor() to CancelarProcessoImportacao, and the dialog is accepted only
 * if that succeeds.
 */
#include "incoming/forms/TFrmCancelaImportacao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/GenericSqlLookups.h"
#include "incoming/CarteiraImportacao.h"
#include "invoicing/CabecalhoLeitura.h"
#include "platform/MessageService.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kv::incoming {

TFrmCancelaImportacao::TFrmCancelaImportacao(int processo, const QString& numeroDI, const QString& fornecedor,
                                             QWidget* parent)
    : QDialog(parent), processo_(processo)
{
    setObjectName(QStringLiteral("FrmCancelaImportacao"));
    setWindowTitle(QString::fromUtf8("Cancelamento de Importação"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QString::fromUtf8("Número de D.I."), this), 0, 0);
    auto* di = new QLabel(numeroDI, this);
    di->setObjectName(QStringLiteral("lbNumeroDI"));
    g->addWidget(di, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), this), 1, 0);
    auto* forn = new QLabel(fornecedor, this);
    forn->setObjectName(QStringLiteral("lbFornecedor"));
    g->addWidget(forn, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Cancelado Por"), this), 2, 0);
    edComprador = new QLineEdit(this);
    edComprador->setObjectName(QStringLiteral("edComprador"));
    edComprador->setMaxLength(4);
    edComprador->setMaximumWidth(60);
    edComprador->installEventFilter(this);
    g->addWidget(edComprador, 2, 1);
    auto* pesq = new QToolButton(this);
    pesq->setObjectName(QStringLiteral("btnPesqComprador"));
    pesq->setText(QStringLiteral("..."));
    g->addWidget(pesq, 2, 2);
    lbComprador = new QLabel(this);
    lbComprador->setObjectName(QStringLiteral("lbComprador"));
    lbComprador->setMinimumWidth(220);
    g->addWidget(lbComprador, 2, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnSair = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnSair);
    g->addLayout(botoes, 3, 0, 1, 4);

    connect(pesq, &QToolButton::clicked, this, &TFrmCancelaImportacao::pesquisarComprador);
    connect(btnCancelar, &QPushButton::clicked, this, &TFrmCancelaImportacao::BtnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
}

// Takes the date once: shown again, the dialog keeps the first value, and BtnCancelarClick() asks
// for it again only if it is still invalid.
void TFrmCancelaImportacao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!data_.isValid())
        data_ = DataHoraServidor();
}

bool TFrmCancelaImportacao::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edComprador) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            pesquisarComprador();
            return true;
        }
        // Leaving an empty field looks nothing up, and IgnorarValidacao can waive the lookup. The
        // event is not consumed, so the line edit still does its own focus handling.
        if (event->type() == QEvent::FocusOut && !edComprador->text().trimmed().isEmpty() &&
            !ui::IgnorarValidacao(edComprador))
            MostrarComprador();
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmCancelaImportacao::pesquisarComprador()
{
    QString codigo, registro;
    ui::PesquisaComprador(QStringLiteral("TfrmCadCompradores"), codigo, configuracaoEmpresa().CECODEMP, registro);
    // An empty code from the search leaves the buyer already shown as it was.
    if (codigo.trimmed().isEmpty())
        return;
    edComprador->setText(codigo.trimmed());
    MostrarComprador();
}

void TFrmCancelaImportacao::MostrarComprador()
{
    const std::optional<Comprador> c = CompradorPorCodigo(edComprador->text());
    // A code that isn't found blanks the name and sets the number to 0, so the name of an earlier
    // buyer can't stay beside a failed lookup.
    lbComprador->setText(c ? c->nome : QString());
    compradorCodigo_ = c ? c->codigo : 0;
    if (c && btnCancelar->isEnabled())
        btnCancelar->setFocus();
}

void TFrmCancelaImportacao::BtnCancelarClick()
{
    // The name, not the typed text, is what counts here: a code that was typed but not found
    // leaves the label blank and stops the cancellation.
    if (lbComprador->text().trimmed().isEmpty()) {
        MessageService::warning(QStringLiteral("KvMarlo"),
                                QString::fromUtf8("Favor informar quem está cancelando a Importação."));
        return;
    }
    if (processo_ <= 0)
        return;
    if (!data_.isValid())
        data_ = DataHoraServidor();
    const ResultadoImportacao r = CancelarProcessoImportacao(processo_, compradorCodigo_, data_);
    // After a failure the dialog stays open with the buyer still filled in, so the user can try
    // again or leave.
    if (!r.ok) {
        MessageService::error(invoicing::legendaModulo(), r.mensagem);
        return;
    }
    compradorCodigo_ = 0;
    // Set before accept(), so cancelado() already answers true when the caller gets control back.
    cancelado_ = true;
    accept();
}

}  // namespace kv::incoming
