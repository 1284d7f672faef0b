#include "nfe/forms/TfrmGerarNFeEst.h"

#include "common/ConfiguracaoGlobal.h"
#include "nfe/TNfeGeracao.h"
#include "nfe/forms/FormatoData.h"
#include "nfe/forms/TextFileFormParts.h"
#include "nfe/forms/TfrmLogNFE.h"
#include "platform/MessageService.h"
#include "platform/gui/WaitCursor.h"
#include "users/forms/EnterMovesFocus.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kv::nfe {

namespace {

QLineEdit* editData(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    return e;
}

// A date edit holding no digit at all (its text is only the separators).
bool semData(const QLineEdit* e)
{
    QString t = e->text();
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

}  // namespace

TfrmGerarNFeEst::TfrmGerarNFeEst(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGerarNFeEst"));
    setWindowTitle(QStringLiteral("Gerar REDF NF-e Estadual"));

    auto* titulo = boldHeading(QStringLiteral("Gerar REDF - NF-e Estado de São Paulo"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));

    auto* intervalo = new QGroupBox(QStringLiteral("Selecione o intervalo de NFs"), this);
    intervalo->setObjectName(QStringLiteral("GroupBox1"));
    MaDataI = editData(intervalo, "MaDataI");
    maDataF = editData(intervalo, "maDataF");
    auto* campos = new QFormLayout(intervalo);
    campos->addRow(QStringLiteral("De:"), MaDataI);
    campos->addRow(QStringLiteral("Até:"), maDataF);
    auto* pasta = new TargetFolder(this);
    edtPasta = pasta->edicao();

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(titulo);
    coluna->addWidget(intervalo);
    coluna->addWidget(pasta);
    coluna->addStretch();
    QPushButton* gerar = generateCancelBar(*this, *coluna);
    resize(460, 260);

    connect(gerar, &QPushButton::clicked, this, &TfrmGerarNFeEst::btnGerarRPSClick);
    users::EnterMovesFocus::install(*this);
}

void TfrmGerarNFeEst::applyRequest(const Request& pedido)
{
    NotaAtual = pedido.NotaAtual;
    TipoNota = pedido.TipoNota;
}

void TfrmGerarNFeEst::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous() || !semData(MaDataI))
        return;
    const QString hoje = QDate::currentDate().toString(kFormatoData);
    MaDataI->setText(hoje);
    maDataF->setText(hoje);
}

void TfrmGerarNFeEst::btnGerarRPSClick()
{
    if (semData(MaDataI) || semData(maDataF)) {
        MessageService::information(TNfeGeracao::Modulo(), QStringLiteral("Favor Preencher Intervalo!"));
        return;
    }
    ArquivosRedf::Parametros p;
    p.empresa = configuracaoGlobal().codigo;
    p.pasta = edtPasta->text();
    p.inicio = QDate::fromString(MaDataI->text(), kFormatoData);
    p.fim = QDate::fromString(maDataF->text(), kFormatoData);
    for (const QLineEdit* e : {MaDataI, maDataF})
        if (!QDate::fromString(e->text(), kFormatoData).isValid()) {
            MessageService::error(TNfeGeracao::Modulo(),
                                  QStringLiteral("'%1' não é uma data válida.").arg(e->text()));
            return;
        }
    arquivos_.clear();
    arquivosGerados_.clear();
    log_.clear();
    for (const auto tipo : {ArquivoRedf::Tipo::Emitidas, ArquivoRedf::Tipo::Alteradas, ArquivoRedf::Tipo::Canceladas}) {
        ArquivoRedf arquivo;
        try {
            WaitCursor ampulheta;
            arquivo = ArquivosRedf::gerarArquivo(p, tipo, log_);
        } catch (const std::exception& erro) {
            // The files after a failed one are not written and the form stays open.
            MessageService::error(TNfeGeracao::Modulo(), QString::fromUtf8(erro.what()));
            return;
        }
        arquivos_ << arquivo;
        if (!arquivo.erro) {
            arquivosGerados_ << arquivo.arquivo;
            MessageService::information(TNfeGeracao::Modulo(), arquivo.mensagem());
        } else if (MessageService::question(QStringLiteral("KvMarlo"), arquivo.mensagem()) == MessageButton::Yes) {
            TfrmLogNFE::Mostrar(log_, QString(), this);
        }
    }
    accept();
}

}  // namespace kv::nfe
