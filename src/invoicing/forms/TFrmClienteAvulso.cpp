#include "invoicing/forms/TFrmClienteAvulso.h"

#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/ClienteAvulso.h"
#include "platform/MessageService.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/TfgpPesqQ.h"
#include "ui_TFrmClienteAvulso.h"

#include "db/DataSet.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

namespace kv::invoicing {

namespace {

QString digitos(const QString& texto)
{
    QString d = texto;
    d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return d;
}

}  // namespace

TFrmClienteAvulso::TFrmClienteAvulso(const DadosClienteAvulso& d, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrmClienteAvulso>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("FrmClienteAvulso"));
    setWindowTitle(QStringLiteral("Dados do Cliente"));
    Ui::TFrmClienteAvulso& u = *ui_;
    u.EdRazao->setText(d.EdRazao);
    u.MaEdCNPJ->setText(d.MaEdCNPJ);
    u.EdEndereco->setText(d.EdEndereco);
    u.EdNumero->setText(d.EdNumero);
    u.EdBairro->setText(d.EdBairro);
    u.MaEdCEP->setInputMask(QStringLiteral("99999-999;_"));
    u.MaEdCEP->setText(d.MaEdCEP);
    u.EdCodigoMunicipio->setText(d.EdCodigoMunicipio);
    u.EdMunicipio->setText(d.EdMunicipio);
    u.EdUF->setText(d.EdUF);
    u.EdInscEst->setText(d.EdInscEst);
    u.EdFone->setText(d.EdFone);
    // A masked edit that is not full emits no editingFinished: its exit is
    // the focus leaving it.
    u.MaEdCNPJ->installEventFilter(this);
    connect(u.EdUF, &QLineEdit::editingFinished, this, &TFrmClienteAvulso::EdUFExit);
    connect(u.EdCodigoMunicipio, &QLineEdit::editingFinished, this, &TFrmClienteAvulso::EdCodigoMunicipioExit);
    connect(u.BitBtn1, &QPushButton::clicked, this, &TFrmClienteAvulso::BitBtn1Click);
    connect(u.MaEdCNPJ, &QLineEdit::textChanged, this, &TFrmClienteAvulso::MaEdCNPJChange);
    // The municipality search: the button beside the code, or F2 in it.
    u.EdCodigoMunicipio->setMaximumWidth(u.EdCodigoMunicipio->maximumWidth() + 26);
    u.EdCodigoMunicipio->setMinimumWidth(u.EdCodigoMunicipio->minimumWidth() + 26);
    QAction* pesquisa = u.EdCodigoMunicipio->addAction(
        style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    pesquisa->setObjectName(QStringLiteral("SpBtMU_CODIGOMUNICIPIO"));
    pesquisa->setToolTip(QStringLiteral("Pesquisar (F2)"));
    connect(pesquisa, &QAction::triggered, this, &TFrmClienteAvulso::SpBtMU_CODIGOMUNICIPIOClick);
    u.EdCodigoMunicipio->installEventFilter(this);
    // The document is shown with its punctuation from the start.
    if (!d.MaEdCNPJ.trimmed().isEmpty()) {
        u.MaEdCNPJ->setInputMask(VerificarDocumentoAvulso(digitos(d.MaEdCNPJ)).mascara.replace(
            QStringLiteral(";0;_"), QStringLiteral(";_")));
        u.MaEdCNPJ->setText(digitos(d.MaEdCNPJ));
    }
}

TFrmClienteAvulso::~TFrmClienteAvulso()
{
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->disconnect(this);
    ui_->MaEdCNPJ->removeEventFilter(this);
    ui_->EdCodigoMunicipio->removeEventFilter(this);
    ui_->MaEdCNPJ->disconnect(this);
}

DadosClienteAvulso TFrmClienteAvulso::dados() const
{
    const Ui::TFrmClienteAvulso& u = *ui_;
    DadosClienteAvulso d;
    d.EdRazao = u.EdRazao->text();
    d.MaEdCNPJ = digitos(u.MaEdCNPJ->text());
    d.EdEndereco = u.EdEndereco->text();
    d.EdNumero = u.EdNumero->text();
    d.EdBairro = u.EdBairro->text();
    d.MaEdCEP = digitos(u.MaEdCEP->text());
    d.EdCodigoMunicipio = u.EdCodigoMunicipio->text();
    d.EdMunicipio = u.EdMunicipio->text();
    d.EdUF = u.EdUF->text();
    d.EdInscEst = u.EdInscEst->text();
    d.EdFone = u.EdFone->text();
    return d;
}

void TFrmClienteAvulso::MaEdCNPJEnter()
{
    const QString d = digitos(ui_->MaEdCNPJ->text());
    ui_->MaEdCNPJ->setInputMask(QString());
    ui_->MaEdCNPJ->setText(d);
}

void TFrmClienteAvulso::MaEdCNPJExit()
{
    QLineEdit* edit = ui_->MaEdCNPJ;
    const QString d = digitos(edit->text());
    if (d.isEmpty())
        return;
    const DocumentoAvulso doc = VerificarDocumentoAvulso(d);
    {
        const QSignalBlocker bloqueio(edit);
        edit->setInputMask(QString(doc.mascara).replace(QStringLiteral(";0;_"), QStringLiteral(";_")));
        edit->setText(d);
    }
    if (!doc.valido && MessageService::question(legendaModulo(), doc.pergunta) != MessageButton::Yes)
        edit->setFocus();
}

void TFrmClienteAvulso::EdUFExit()
{
    QLineEdit* edit = ui_->EdUF;
    edit->setText(edit->text().trimmed().toUpper());
    if (edit->text().isEmpty() || UfCadastrada(edit->text()))
        return;
    MessageService::error(legendaModulo(), QStringLiteral("UF inválida."));
    edit->setFocus();
}

void TFrmClienteAvulso::EdCodigoMunicipioExit()
{
    QLineEdit* edit = ui_->EdCodigoMunicipio;
    if (edit->text().trimmed().isEmpty())
        return;
    const MunicipioAvulso m = LocalizarMunicipio(codigoDigitado(edit->text()));
    if (!m.achado) {
        MessageService::error(legendaModulo(), QStringLiteral("Código inválido"));
        edit->setFocus();
        return;
    }
    ui_->EdMunicipio->setText(m.nome);
    ui_->EdUF->setText(m.uf);
}

void TFrmClienteAvulso::MaEdCNPJChange(const QString& texto)
{
    // The first character typed starts a document of unknown kind: no mask.
    // (The mask's punctuation is not part of the document.)
    const QString d = digitos(texto);
    if (d.size() == 1 && !ui_->MaEdCNPJ->inputMask().isEmpty()) {
        ui_->MaEdCNPJ->setInputMask(QString());
        ui_->MaEdCNPJ->setText(d);
    }
}

void TFrmClienteAvulso::SpBtMU_CODIGOMUNICIPIOClick()
{
    db::DataSet lista;
    QString chave, empresa;
    ui::TfgpPesqQ::PesquisarSQL(&lista, QString(), QStringLiteral("CODMUN"),
                                QStringLiteral("MU_CODIGOMUNICIPIO"), QStringLiteral("Código Municipio"),
                                SqlPesquisaMunicipio(), QStringLiteral("TFrmCadCodMun"), chave, empresa, 30,
                                QString(), ParametrosPesquisaMunicipio(ui_->EdMunicipio->text()));
    const int codigo = codigoDigitado(chave);
    if (codigo == 0)
        return;
    const MunicipioAvulso m = LocalizarMunicipio(codigo);
    if (!m.achado)
        return;
    ui_->EdCodigoMunicipio->setText(QString::number(codigo));
    ui_->EdMunicipio->setText(m.nome);
    ui_->EdUF->setText(m.uf);
}

void TFrmClienteAvulso::BitBtn1Click()
{
    accept();
}

bool TFrmClienteAvulso::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->MaEdCNPJ && event->type() == QEvent::FocusIn)
        MaEdCNPJEnter();
    if (watched == ui_->MaEdCNPJ && event->type() == QEvent::FocusOut)
        MaEdCNPJExit();
    // EdCodigoMunicipioKeyDown: F2 searches.
    if (watched == ui_->EdCodigoMunicipio && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        SpBtMU_CODIGOMUNICIPIOClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmClienteAvulso::keyPressEvent(QKeyEvent* event)
{
    // Enter moves to the next input, as in the rest of the invoice.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        kv::ui::avancarCampo(this);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kv::invoicing
