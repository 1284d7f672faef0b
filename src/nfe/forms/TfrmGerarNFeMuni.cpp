#include "nfe/forms/TfrmGerarNFeMuni.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "nfe/TNfeGeracao.h"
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kv::nfe {

namespace {

QLineEdit* numeroNota(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), e));
    e->setMaxLength(6);
    return e;
}

}  // namespace

TfrmGerarNFeMuni::TfrmGerarNFeMuni(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGerarNFeMuni"));
    setWindowTitle(QStringLiteral("Gerar RPS NF-e Municipal"));

    lblMunicipio = boldHeading(QString(), this);
    lblMunicipio->setObjectName(QStringLiteral("lblMunicipio"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* tabGerar = new QWidget;
    tabGerar->setObjectName(QStringLiteral("TabGerar"));
    auto* intervalo = new QGroupBox(QStringLiteral("Selecione o intervalo de NFs"), tabGerar);
    intervalo->setObjectName(QStringLiteral("GroupBox1"));
    mskNFI = numeroNota(intervalo, "mskNFI");
    mskNFF = numeroNota(intervalo, "mskNFF");
    edtSerie = new QLineEdit(intervalo);
    edtSerie->setObjectName(QStringLiteral("edtSerie"));
    edtSerie->setMaxLength(3);
    auto* campos = new QFormLayout(intervalo);
    campos->addRow(QStringLiteral("NF Inicial:"), mskNFI);
    campos->addRow(QStringLiteral("NF final:"), mskNFF);
    campos->addRow(QStringLiteral("Série:"), edtSerie);
    auto* pasta = new TargetFolder(tabGerar);
    edtPasta = pasta->edicao();
    auto* colunaGerar = new QVBoxLayout(tabGerar);
    colunaGerar->addWidget(intervalo);
    colunaGerar->addWidget(pasta);
    colunaGerar->addStretch();
    PageControl1->addTab(tabGerar, QStringLiteral("Gerar Arquivo"));

    TabLog = new QWidget;
    TabLog->setObjectName(QStringLiteral("TabLog"));
    mmLog = new QPlainTextEdit(TabLog);
    mmLog->setObjectName(QStringLiteral("mmLog"));
    mmLog->setReadOnly(true);
    (new QVBoxLayout(TabLog))->addWidget(mmLog);
    PageControl1->addTab(TabLog, QStringLiteral("Log da Geração"));

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(lblMunicipio);
    coluna->addWidget(PageControl1, 1);
    btnGerarRPS = generateCancelBar(*this, *coluna);
    resize(460, 340);

    connect(btnGerarRPS, &QPushButton::clicked, this, &TfrmGerarNFeMuni::btnGerarRPSClick);
    users::EnterMovesFocus::install(*this);
}

void TfrmGerarNFeMuni::applyRequest(const Request& pedido)
{
    NotaInicial = pedido.NotaInicial;
    SerieNota = pedido.SerieNota;
    TipoRPS = pedido.TipoRPS;
}

void TfrmGerarNFeMuni::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    edtSerie->setText(SerieNota);
    if (mskNFI->text().trimmed().isEmpty()) {
        mskNFI->setText(QString::number(NotaInicial));
        mskNFF->setText(mskNFI->text());
    }
    municipio_ = {};
    try {
        municipio_ = ArquivoRps::municipio(parametros().empresa);
    } catch (const std::exception& erro) {
        MessageService::error(TNfeGeracao::Modulo(), QString::fromUtf8(erro.what()));
    }
    lblMunicipio->setText(QStringLiteral("RPS Nfe - Prefeitura de ") + municipio_.cidade);
    PageControl1->setTabVisible(PageControl1->indexOf(TabLog), false);
}

ParametrosRps TfrmGerarNFeMuni::parametros() const
{
    ParametrosRps p;
    p.empresa = configuracaoGlobal().codigo;
    p.nomeCurto = configuracaoGlobal().nome;
    p.razaoSocial = configuracaoEmpresa().EM_RAZAO;
    p.modoRetencao = configuracaoEmpresa().codigos.value(QStringLiteral("CO_RETENCAOIMPFONTE")).toString().trimmed();
    p.pasta = edtPasta->text();
    p.notaInicial = mskNFI->text().trimmed().toInt();
    p.notaFinal = mskNFF->text().trimmed().toInt();
    p.serie = edtSerie->text().trimmed();
    p.tipoRps = TipoRPS;
    return p;
}

void TfrmGerarNFeMuni::btnGerarRPSClick()
{
    if (mskNFI->text().trimmed().isEmpty() || mskNFF->text().trimmed().isEmpty()) {
        MessageService::information(TNfeGeracao::Modulo(), QStringLiteral("Favor Preencher Intervalo!"));
        return;
    }
    mmLog->clear();
    resultado_ = {};
    try {
        WaitCursor ampulheta;
        resultado_ = ArquivoRps::gerar(parametros());
    } catch (const std::exception& erro) {
        MessageService::error(TNfeGeracao::Modulo(), QString::fromUtf8(erro.what()));
        return;
    }
    if (resultado_.layout == ResultadoRps::Layout::Nenhum) {
        MessageService::information(TNfeGeracao::Modulo(), QStringLiteral("Município Inválido!"));
        return;
    }
    municipio_.cidade = resultado_.cidade;
    if (!resultado_.avisos.isEmpty()) {
        mmLog->setPlainText(resultado_.avisos.join(QLatin1Char('\n')));
        PageControl1->setTabVisible(PageControl1->indexOf(TabLog), true);
    }
    if (!resultado_.erro) {
        arquivoGerado_ = resultado_.arquivo;
        MessageService::information(TNfeGeracao::Modulo(), QStringLiteral("Arquivo Gerado com Êxito."));
        return;
    }
    if (MessageService::question(QStringLiteral("KvMarlo"),
                                 QStringLiteral("Erro na geração do Arquivo. Deseja visualizar o log?")) ==
        MessageButton::Yes)
        TfrmLogNFE::Mostrar(resultado_.log, QStringLiteral("Log de Criação - NF-e Prefeitura de ") + resultado_.cidade,
                            this);
}

}  // namespace kv::nfe
