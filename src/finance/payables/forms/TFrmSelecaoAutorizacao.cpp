#include "finance/payables/forms/TFrmSelecaoAutorizacao.h"

#include "ui/forms/CampoPesquisa.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DatabaseError.h"
#include "finance/payables/forms/PrintFormFields.h"
#include "platform/MessageService.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfgaShowP.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include "ui/forms/FormTeardown.h"

namespace kv::finance::payables {

TFrmSelecaoAutorizacao::TFrmSelecaoAutorizacao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSelecaoAutorizacao"));
    setWindowTitle(QString::fromUtf8("Módulo de Impressão"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* faixa = faixaDeTitulo(this, QString::fromUtf8(" Autorização Para Pagamento"));
    raiz->addWidget(faixa);

    auto* campos = new QFormLayout;
    auto* tipo = new QHBoxLayout;
    EdTp_Codigo = new QLineEdit(this);
    EdTp_Codigo->setObjectName(QStringLiteral("EdTp_Codigo"));
    EdTp_Codigo->setMaxLength(4);
    EdTp_Codigo->setMaximumWidth(60);
    EdTp_Codigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), this));
    SpBtTipo = new QToolButton(this);
    SpBtTipo->setObjectName(QStringLiteral("SpBtTipo"));
    SpBtTipo->setText(QStringLiteral("..."));
    SpBtTipo->setToolTip(QStringLiteral("Pesquisar (F2)"));
    LbTipo = new QLabel(this);
    LbTipo->setObjectName(QStringLiteral("LbTipo"));
    LbTipo->setMinimumWidth(220);
    LbTipo->setFrameShape(QFrame::StyledPanel);
    tipo->addWidget(EdTp_Codigo);
    tipo->addWidget(SpBtTipo);
    tipo->addWidget(LbTipo, 1);
    campos->addRow(QStringLiteral("Tipo"), tipo);
    MaDataInicial = novoCampoData(this, QStringLiteral("MaDataInicial"));
    MaDataFinal = novoCampoData(this, QStringLiteral("MaDataFinal"));
    campos->addRow(QStringLiteral("Data Inicial"), MaDataInicial);
    campos->addRow(QStringLiteral("Data Final"), MaDataFinal);
    auto* selecao = new QGroupBox(QString::fromUtf8("Seleção por data: "), this);
    auto* ls = new QHBoxLayout(selecao);
    RbEmissao = new QRadioButton(QString::fromUtf8("Emissão"), selecao);
    RbEmissao->setObjectName(QStringLiteral("RbEmissao"));
    RbVencimento = new QRadioButton(QStringLiteral("Vencimento"), selecao);
    RbVencimento->setObjectName(QStringLiteral("RbVencimento"));
    RbEmissao->setChecked(true);
    ls->addWidget(RbEmissao);
    ls->addWidget(RbVencimento);
    ls->addStretch();
    raiz->addLayout(campos);
    raiz->addWidget(selecao);

    auto* impressora = new QGroupBox(QStringLiteral("Impressora"), this);
    auto* li = new QFormLayout(impressora);
    LbImpressora = new QLabel(impressora);
    LbImpressora->setObjectName(QStringLiteral("LbImpressora"));
    LbCaminho = new QLabel(impressora);
    LbCaminho->setObjectName(QStringLiteral("LbCaminho"));
    li->addRow(QStringLiteral("Impressora:"), LbImpressora);
    li->addRow(QStringLiteral("Caminho:"), LbCaminho);
    auto* opcoes = new QHBoxLayout;
    ChBoVisualiza = new QCheckBox(QString::fromUtf8("Visualizar Impressão"), impressora);
    ChBoVisualiza->setObjectName(QStringLiteral("ChBoVisualiza"));
    ChBoVisualiza->setChecked(true);
    auto* rotuloVias = new QLabel(QStringLiteral("Vias:"), impressora);
    SpEdVias = new QSpinBox(impressora);
    SpEdVias->setObjectName(QStringLiteral("SpEdVias"));
    SpEdVias->setRange(1, 99);
    SpEdVias->setValue(1);
    // Kept hidden: the run prints one copy unless a caller sets more.
    rotuloVias->hide();
    SpEdVias->hide();
    opcoes->addWidget(ChBoVisualiza);
    opcoes->addWidget(rotuloVias);
    opcoes->addWidget(SpEdVias);
    opcoes->addStretch();
    li->addRow(opcoes);
    raiz->addWidget(impressora);

    auto* botoes = new QHBoxLayout;
    BtnImprimir = novoBotao(this, QStringLiteral("&Imprimir"), "BtnImprimir");
    BtnConfigura = novoBotao(this, QStringLiteral("&Propriedades"), "BtnConfigura");
    Office97Button1 = novoBotao(this, QStringLiteral("&Configura"), "Office97Button1");
    BtnSair = novoBotao(this, QStringLiteral("&Sair"), "BtnSair");
    botoes->addWidget(BtnConfigura);
    botoes->addWidget(Office97Button1);
    botoes->addStretch();
    for (QPushButton* b : {BtnImprimir, BtnSair})
        botoes->addWidget(b);
    raiz->addLayout(botoes);

    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmSelecaoAutorizacao::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpBtTipo, &QToolButton::clicked, this, &TFrmSelecaoAutorizacao::SpBtTipoClick);
    connect(EdTp_Codigo, &QLineEdit::editingFinished, this, &TFrmSelecaoAutorizacao::EdTp_CodigoExit);
    aoF2(EdTp_Codigo, [this] { SpBtTipoClick(); });
    ligarImpressora(this, BtnConfigura, Office97Button1, [this] { MostrarImpressora(); });
    enterComoTab(this);
    MostrarImpressora();
    // Enter moves to the next field.
    ui::enterAvancaCampo(this);
}

void TFrmSelecaoAutorizacao::MostrarImpressora()
{
    LbImpressora->setText(impressoraAtual());
    LbCaminho->setText(caminhoDaImpressora());
}

void TFrmSelecaoAutorizacao::MostrarDescricaoTipo()
{
    EdTp_Codigo->setText(PaymentAuthorisation::codigoTipo(EdTp_Codigo->text()));
    try {
        LbTipo->setText(
            PaymentAuthorisation::descricaoTipo(EdTp_Codigo->text(), configuracaoEmpresa().CECODEMP));
    } catch (const db::DatabaseError&) {
        LbTipo->clear();
    }
}

void TFrmSelecaoAutorizacao::EdTp_CodigoExit()
{
    MostrarDescricaoTipo();
}

void TFrmSelecaoAutorizacao::SpBtTipoClick()
{
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, configuracaoEmpresa().CECODEMP, QStringLiteral("N"),
                     registro);
    if (codigo.trimmed().isEmpty())
        return;
    EdTp_Codigo->setText(codigo.trimmed());
    MostrarDescricaoTipo();
}

void TFrmSelecaoAutorizacao::BtnImprimirClick()
{
    ultima_ = {};
    if (campoDataVazio(MaDataInicial) || campoDataVazio(MaDataFinal)) {
        Aviso(PaymentAuthorisation::textoSemDatas());
        return;
    }
    PaymentAuthorisation::Filtro f;
    f.inicial = dataDoCampo(MaDataInicial);
    f.final = dataDoCampo(MaDataFinal);
    if (!f.inicial.isValid() || !f.final.isValid()) {
        // A date that is no date: said as such, with the focus on it.
        QLineEdit* errado = f.inicial.isValid() ? MaDataFinal : MaDataInicial;
        MessageService::error(PegarNomeModulo(),
                              QString::fromUtf8("'%1' não é uma data válida.").arg(errado->text().trimmed()));
        errado->setFocus();
        return;
    }
    f.data = RbVencimento->isChecked() ? PaymentAuthorisation::Data::Vencimento
                                       : PaymentAuthorisation::Data::Emissao;
    MostrarDescricaoTipo();
    f.tipo = EdTp_Codigo->text();
    f.empresa = configuracaoEmpresa().CECODEMP;
    try {
        ultima_ = PaymentAuthorisation::imprimir(f, ChBoVisualiza->isChecked(), SpEdVias->value());
    } catch (const std::exception& e) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8(e.what()));
        return;
    }
    switch (ultima_.resultado) {
    case PaymentAuthorisation::Resultado::SemMovimento:
        MessageService::warning(PegarNomeModulo(), PaymentAuthorisation::textoSemMovimento());
        break;
    case PaymentAuthorisation::Resultado::SemSaida:
        MessageService::error(PegarNomeModulo(), ultima_.motivo);
        break;
    case PaymentAuthorisation::Resultado::Impresso:
        if (ultima_.visualizar)
            ui::VisualizarImpressao(ultima_.destino, ultima_.linhas);
        break;
    default:
        break;
    }
}

TFrmSelecaoAutorizacao::~TFrmSelecaoAutorizacao()
{
    kv::ui::detachChildSignals(this);
}

}  // namespace kv::finance::payables
