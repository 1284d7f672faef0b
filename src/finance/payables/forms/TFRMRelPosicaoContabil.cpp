#include "finance/payables/forms/TFRMRelPosicaoContabil.h"

#include "ui/forms/CampoPesquisa.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/StoredPictures.h"
#include "finance/payables/PayableTitleLookups.h"
#include "finance/payables/TFRMRltPosicaoContabilPrint.h"
#include "finance/payables/forms/PrintFormFields.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TfrmListFilt.h"
#include "users/LoggedUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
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

namespace kv::finance::payables {

namespace {

QGroupBox* grupoDeDois(QWidget* pai, const QString& titulo, QRadioButton*& a, const QString& ta,
                       const char* na, QRadioButton*& b, const QString& tb, const char* nb)
{
    auto* g = new QGroupBox(titulo, pai);
    auto* l = new QHBoxLayout(g);
    a = new QRadioButton(ta, g);
    a->setObjectName(QString::fromLatin1(na));
    b = new QRadioButton(tb, g);
    b->setObjectName(QString::fromLatin1(nb));
    a->setChecked(true);
    l->addWidget(a);
    l->addWidget(b);
    l->addStretch();
    return g;
}

}  // namespace

TFRMRelPosicaoContabil::TFRMRelPosicaoContabil(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRMRelPosicaoContabil"));
    setWindowTitle(QString::fromUtf8("Relatório Posição Contábil - Contas Pagar"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* grade = new QGridLayout;

    auto* periodo = new QGroupBox(QString::fromUtf8(" Período "), this);
    auto* lp = new QFormLayout(periodo);
    MaskEditDtaIni = novoCampoData(periodo, QStringLiteral("MaskEditDtaIni"));
    MaskEditDtaFin = novoCampoData(periodo, QStringLiteral("MaskEditDtaFin"));
    lp->addRow(QStringLiteral("Data inicial:"), MaskEditDtaIni);
    lp->addRow(QStringLiteral("Data final:"), MaskEditDtaFin);
    grade->addWidget(periodo, 0, 0);
    grade->addWidget(grupoDeDois(this, QStringLiteral("Por Data"), RbEmissao, QString::fromUtf8("Emissão"),
                                 "RbEmissao", RbVencimento, QStringLiteral("Vencimento"), "RbVencimento"),
                     0, 1);
    grade->addWidget(grupoDeDois(this, QString::fromUtf8(" Opções "), RbAberto,
                                 QStringLiteral("Títulos em Aberto"), "RbAberto", RbAtraso,
                                 QString::fromUtf8("Títulos Pagos em Atraso"), "RbAtraso"),
                     1, 0, 1, 2);

    auto* filtro =
        grupoDeDois(this, QStringLiteral(" Filtro "), RbNenhuma, QString::fromUtf8("Nenhuma seleção"),
                    "RbNenhuma", RbFornecedor, QStringLiteral("Fornecedor"), "RbFornecedor");
    auto* lf = static_cast<QHBoxLayout*>(filtro->layout());
    EditFornecedor = new QLineEdit(filtro);
    EditFornecedor->setObjectName(QStringLiteral("EditFornecedor"));
    EditFornecedor->setMaxLength(10);
    EditFornecedor->setFixedWidth(110);
    EditFornecedor->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), EditFornecedor));
    SpFornecedor = new QToolButton(filtro);
    SpFornecedor->setObjectName(QStringLiteral("SpFornecedor"));
    SpFornecedor->setText(QStringLiteral("..."));
    SpFornecedor->setToolTip(QStringLiteral("Localizar fornecedor (F2)"));
    LbFornecedor = new QLabel(filtro);
    LbFornecedor->setObjectName(QStringLiteral("LbFornecedor"));
    LbFornecedor->setMinimumWidth(240);
    LbFornecedor->setFrameShape(QFrame::StyledPanel);
    lf->insertWidget(2, EditFornecedor);
    lf->insertWidget(3, SpFornecedor);
    lf->insertWidget(4, LbFornecedor, 1);
    grade->addWidget(filtro, 2, 0, 1, 2);

    auto* agrupamento = new QGroupBox(QStringLiteral(" Agrupamento por empresa"), this);
    auto* la = new QVBoxLayout(agrupamento);
    frmEmpresa = new ui::TfrmListFilt(agrupamento);
    frmEmpresa->setObjectName(QStringLiteral("frmEmpresa"));
    frmEmpresa->setTipPes(ui::TTipPes::Empresa);
    frmEmpresa->setTitulo(QStringLiteral("Empresa"));
    la->addWidget(frmEmpresa);
    grade->addWidget(agrupamento, 0, 2, 3, 1);
    raiz->addLayout(grade);

    auto* impressora = new QGroupBox(QString::fromUtf8(" Configuração da Impressora "), this);
    auto* li = new QGridLayout(impressora);
    CBprinter = new QComboBox(impressora);
    CBprinter->setObjectName(QStringLiteral("CBprinter"));
    CBprinter->addItems(PrinterQueues::names());
    CBprinter->setCurrentText(PrinterQueues::chosen());
    LbTipo = new QLabel(impressora);
    LbTipo->setObjectName(QStringLiteral("LbTipo"));
    LbOnde = new QLabel(impressora);
    LbOnde->setObjectName(QStringLiteral("LbOnde"));
    BitBtnSetup = novoBotao(impressora, QStringLiteral("Proprie&dades"), "BitBtnSetup");
    BitBtn4 = novoBotao(impressora, QStringLiteral("&Configura"), "BitBtn4");
    SpinEdit1 = new QSpinBox(impressora);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 99);
    SpinEdit1->setMaximumWidth(70);
    CheckBoxPreview = new QCheckBox(QString::fromUtf8("Visuali&zar impressão"), impressora);
    CheckBoxPreview->setObjectName(QStringLiteral("CheckBoxPreview"));
    CheckBoxPreview->setChecked(true);
    li->addWidget(new QLabel(QStringLiteral("Nome:"), impressora), 0, 0);
    li->addWidget(CBprinter, 0, 1, 1, 3);
    li->addWidget(new QLabel(QStringLiteral("Tipo:"), impressora), 1, 0);
    li->addWidget(LbTipo, 1, 1, 1, 3);
    li->addWidget(new QLabel(QStringLiteral("Onde:"), impressora), 2, 0);
    li->addWidget(LbOnde, 2, 1, 1, 3);
    li->addWidget(BitBtnSetup, 3, 0);
    li->addWidget(BitBtn4, 3, 1);
    li->addWidget(new QLabel(QString::fromUtf8("Nº vias "), impressora), 3, 2);
    li->addWidget(SpinEdit1, 3, 3);
    li->addWidget(CheckBoxPreview, 4, 0, 1, 4);
    raiz->addWidget(impressora);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BitBtnImprimir = novoBotao(this, QStringLiteral("&Imprimir"), "BitBtnImprimir");
    BitBtnSair = novoBotao(this, QStringLiteral("&Sair"), "BitBtnSair");
    botoes->addWidget(BitBtnImprimir);
    botoes->addWidget(BitBtnSair);
    raiz->addLayout(botoes);

    connect(BitBtnImprimir, &QPushButton::clicked, this, &TFRMRelPosicaoContabil::BitBtnImprimirClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpFornecedor, &QToolButton::clicked, this, &TFRMRelPosicaoContabil::SpFornecedorClick);
    connect(EditFornecedor, &QLineEdit::editingFinished, this, &TFRMRelPosicaoContabil::EditFornecedorExit);
    // The chosen queue is the program's printer for its runs; the system's
    // default printer is never changed.
    connect(CBprinter, &QComboBox::currentIndexChanged, this, [this] {
        if (!CBprinter->currentText().isEmpty())
            PrinterQueues::choose(CBprinter->currentText());
        MostrarImpressora();
    });
    aoF2(EditFornecedor, [this] { SpFornecedorClick(); });
    ligarImpressora(this, BitBtnSetup, BitBtn4);
    enterComoTab(this);
    MostrarImpressora();
    // Enter moves to the next field.
    ui::enterAvancaCampo(this);
}

void TFRMRelPosicaoContabil::MostrarImpressora()
{
    const QString fila = CBprinter->currentText();
    LbTipo->setText(QLatin1Char(' ') + fila);
    LbOnde->setText(QLatin1Char(' ') + (fila.isEmpty() ? QString() : PrinterQueues::deviceUri(fila)));
}

void TFRMRelPosicaoContabil::SpFornecedorClick()
{
    QString codigo, registro;
    ui::PesquisaFornecedorReduzido(QStringLiteral("TfrmCadFornecedor"), codigo, QString(), registro);
    if (codigo.trimmed().isEmpty()) {
        RbNenhuma->setChecked(true);
        return;
    }
    EditFornecedor->setText(codigo.trimmed());
    RbFornecedor->setChecked(true);
    LbFornecedor->setText(PayablesAccountingPosition::razaoPorReduzido(codigo));
}

void TFRMRelPosicaoContabil::EditFornecedorExit()
{
    const QString codigo = EditFornecedor->text().trimmed();
    if (codigo.isEmpty())
        return;
    LbFornecedor->clear();
    const QString razao = PayablesAccountingPosition::razaoPorReduzido(codigo);
    if (!razao.isEmpty()) {
        LbFornecedor->setText(razao);
        RbFornecedor->setChecked(true);
        return;
    }
    MessageService::information(PegarNomeModulo(), QString::fromUtf8("Fornecedor não encontrado."));
    EditFornecedor->setFocus();
    RbNenhuma->setChecked(true);
}

std::optional<PayablesAccountingPosition::Filtro> TFRMRelPosicaoContabil::MontarConsulta()
{
    PayablesAccountingPosition::Filtro f;
    f.inicial = dataDoCampo(MaskEditDtaIni);
    if (!f.inicial.isValid()) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8("Data inicial inválida."));
        MaskEditDtaIni->setFocus();
        return std::nullopt;
    }
    f.final = dataDoCampo(MaskEditDtaFin);
    if (!f.final.isValid()) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8("Data final inválida."));
        MaskEditDtaFin->setFocus();
        return std::nullopt;
    }
    f.data = RbVencimento->isChecked() ? PayablesAccountingPosition::Data::Vencimento
                                       : PayablesAccountingPosition::Data::Emissao;
    f.opcao = RbAtraso->isChecked() ? PayablesAccountingPosition::Opcao::PagosEmAtraso
                                    : PayablesAccountingPosition::Opcao::EmAberto;
    f.porFornecedor = RbFornecedor->isChecked();
    f.fornecedor = EditFornecedor->text().trimmed();
    f.empresas = frmEmpresa->codigos();
    return f;
}

void TFRMRelPosicaoContabil::BitBtnImprimirClick()
{
    try {
        if (frmEmpresa->codigos().isEmpty())
            frmEmpresa->SpeedButton2Click();
        if (campoDataVazio(MaskEditDtaIni) || campoDataVazio(MaskEditDtaFin)) {
            Aviso(QStringLiteral("Informe uma Data Inicial e uma Data Final!!!"));
            return;
        }
        const std::optional<PayablesAccountingPosition::Filtro> f = MontarConsulta();
        if (!f)
            return;
        TFRMRltPosicaoContabilPrint::Cabecalho c;
        c.empresa = configuracaoEmpresa().EM_RAZAO.isEmpty() ? configuracaoGlobal().nomeDaEmpresa
                                                             : configuracaoEmpresa().EM_RAZAO;
        c.periodoInicial = MaskEditDtaIni->text();
        c.periodoFinal = MaskEditDtaFin->text();
        c.ordem = PayablesAccountingPosition::textoOrdem(*f);
        c.usuario = PayableTitleLookups::nomeUsuario(users::loggedUser().id());
        c.porFornecedor = f->porFornecedor;
        try {
            CarregarLogoEmpresa(c.logo);
        } catch (...) {
            c.logo = {};
        }
        ultimo_ = TFRMRltPosicaoContabilPrint::relatorio(PayablesAccountingPosition::linhas(*f), c);
        if (CheckBoxPreview->isChecked())
            ui::TFrmQckrptPreview::MostrarRelatorio(*ultimo_);
        else
            for (int via = 0; via < SpinEdit1->value(); ++via)
                ui::TFrmQckrptPreview(*ultimo_).imprimir();
    } catch (const std::exception& e) {
        MessageService::error(PegarNomeModulo(),
                              QStringLiteral("Ocorreu o seguinte erro:\r") + QString::fromUtf8(e.what()));
    }
}

}  // namespace kv::finance::payables
