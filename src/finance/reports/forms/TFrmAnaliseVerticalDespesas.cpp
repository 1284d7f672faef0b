#include "finance/reports/forms/TFrmAnaliseVerticalDespesas.h"

#include "common/CodigoExecucao.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "finance/reports/HorizontalStatementReport.h"
#include "finance/reports/VerticalAnalysisReport.h"
#include "finance/reports/VerticalAnalysisRun.h"
#include "platform/MessageService.h"
#include "platform/gui/WaitCursor.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TfrmListFilt.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::finance::reports {

namespace {

QDate dataVertical(const QLineEdit* e)
{
    return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

ui::TfrmListFilt* frameVertical(QWidget* pai, const char* nome, ui::TTipPes tipo, const QString& titulo)
{
    auto* f = new ui::TfrmListFilt(pai);
    f->setObjectName(QString::fromLatin1(nome));
    f->setTipPes(tipo);
    f->setTitulo(titulo);
    return f;
}

}  // namespace

TFrmAnaliseVerticalDespesas::TFrmAnaliseVerticalDespesas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmAnaliseVerticalDespesas"));
    setWindowTitle(QStringLiteral("Analise Vertical de Despesas"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* periodo = new QGroupBox(QString::fromUtf8(" Período "), this);
    auto* lp = new QGridLayout(periodo);
    CoData = ui::namedWidget<QComboBox>(periodo, "CoData");
    CoData->addItems({QString::fromUtf8("Emissão"), QStringLiteral("Vencimento"), QStringLiteral("Pagamento")});
    CoData->setCurrentIndex(1);
    MaDataI = ui::namedWidget<QLineEdit>(periodo, "MaDataI");
    MaDataF = ui::namedWidget<QLineEdit>(periodo, "MaDataF");
    for (QLineEdit* e : {MaDataI, MaDataF}) {
        e->setInputMask(QStringLiteral("99/99/9999"));
        e->setMaximumWidth(100);
    }
    const QDate hoje = QDate::currentDate();
    MaDataI->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
    MaDataF->setText(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString(QStringLiteral("dd/MM/yyyy")));
    edtFatur = ui::namedWidget<QLineEdit>(periodo, "edtFatur");
    edtFatur->setAlignment(Qt::AlignRight);
    edtFatur->setText(QStringLiteral("0,00"));
    lp->addWidget(new QLabel(QStringLiteral("Ordem"), periodo), 0, 0);
    lp->addWidget(CoData, 0, 1);
    lp->addWidget(new QLabel(QStringLiteral("Inicial"), periodo), 1, 0);
    lp->addWidget(MaDataI, 1, 1);
    lp->addWidget(new QLabel(QStringLiteral("Final"), periodo), 2, 0);
    lp->addWidget(MaDataF, 2, 1);
    lp->addWidget(new QLabel(QStringLiteral("Fatur"), periodo), 3, 0);
    lp->addWidget(edtFatur, 3, 1);
    topo->addWidget(periodo);
    RadioGroup_Tipo = ui::namedWidget<QGroupBox>(this, "RadioGroup_Tipo");
    auto* lt = new QVBoxLayout(RadioGroup_Tipo);
    const QString situacoes[3] = {QString::fromUtf8("Somente Títulos em Aberto"),
                                  QString::fromUtf8("Somente Títulos Quitados"),
                                  QString::fromUtf8("Considerar Todos os Títulos")};
    for (int i = 0; i < 3; ++i) {
        tipos[i] = new QRadioButton(situacoes[i], RadioGroup_Tipo);
        lt->addWidget(tipos[i]);
    }
    tipos[1]->setChecked(true);
    topo->addWidget(RadioGroup_Tipo);
    raiz->addLayout(topo);

    auto* meio = new QGridLayout;
    frmEmpresa = frameVertical(this, "frmEmpresa", ui::TTipPes::Empresa, QStringLiteral("Empresas"));
    CheckBox_Empresa = ui::namedCheckBox(this, "CheckBox_Empresa", QStringLiteral("Separado por Empresa"));
    frmGrupo = frameVertical(this, "frmGrupo", ui::TTipPes::GrpDespesa, QStringLiteral("Grupo de Despesas"));
    CheckBox_Detalhe = ui::namedCheckBox(this, "CheckBox_Detalhe", QStringLiteral("Detalhamento de Despesas"));
    CheckBox_Detalhe->setChecked(true);
    frmCentroCusto = frameVertical(this, "frmCentroCusto", ui::TTipPes::CCusto, QStringLiteral(" Centro de Custo "));
    CheckBox_CentroCusto = ui::namedCheckBox(this, "CheckBox_CentroCusto", QStringLiteral("Por Centro de Custo"));
    meio->addWidget(frmEmpresa, 0, 0);
    meio->addWidget(CheckBox_Empresa, 1, 0);
    meio->addWidget(frmGrupo, 0, 1);
    meio->addWidget(CheckBox_Detalhe, 1, 1);
    meio->addWidget(frmCentroCusto, 0, 2);
    meio->addWidget(CheckBox_CentroCusto, 1, 2);
    raiz->addLayout(meio);
    auto* comentario = new QGroupBox(QString::fromUtf8(" Comentário do Relatório "), this);
    auto* lc = new QVBoxLayout(comentario);
    Memo_Comentario = ui::namedWidget<QPlainTextEdit>(comentario, "Memo_Comentario");
    Memo_Comentario->setMaximumHeight(60);
    lc->addWidget(Memo_Comentario);
    raiz->addWidget(comentario);
    impressora = new ui::ReportPrinterBox(false, this, QStringLiteral("Propriedades"));
    impressora->CBPreview->setChecked(true);
    impressora->CBPreview->hide();
    raiz->addWidget(impressora);
    auto* barra = new QHBoxLayout;
    BitBtnImprimir = ui::namedButton(this, "BitBtnImprimir", QStringLiteral("&Imprimir"));
    BitBtnSair = ui::namedButton(this, "BitBtnSair", QStringLiteral("&Sair"));
    barra->addStretch();
    barra->addWidget(BitBtnImprimir);
    barra->addWidget(BitBtnSair);
    raiz->addLayout(barra);

    connect(CoData, &QComboBox::currentIndexChanged, this, &TFrmAnaliseVerticalDespesas::CoDataChange);
    connect(CheckBox_Empresa, &QCheckBox::clicked, this, &TFrmAnaliseVerticalDespesas::CheckBox_EmpresaClick);
    connect(CheckBox_CentroCusto, &QCheckBox::clicked, this, &TFrmAnaliseVerticalDespesas::CheckBox_CentroCustoClick);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &TFrmAnaliseVerticalDespesas::BitBtnImprimirClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QWidget::close);
    // The group and cost-centre frames offer the codes of the selected
    // companies' code companies.
    QAbstractItemModel* m = frmEmpresa->lbItens->model();
    connect(m, &QAbstractItemModel::rowsInserted, this, &TFrmAnaliseVerticalDespesas::filtrarCodigos);
    connect(m, &QAbstractItemModel::rowsRemoved, this, &TFrmAnaliseVerticalDespesas::filtrarCodigos);
    connect(frmEmpresa->lbItens, &QListWidget::itemSelectionChanged, this,
            &TFrmAnaliseVerticalDespesas::filtrarCodigos);
    filtrarCodigos();
    frmCentroCusto->setEnabled(false);
    resize(820, 600);
}

TFrmAnaliseVerticalDespesas::~TFrmAnaliseVerticalDespesas()
{
    frmEmpresa->lbItens->model()->disconnect(this);
    frmEmpresa->lbItens->disconnect(this);
}

void TFrmAnaliseVerticalDespesas::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (mostrada_)
        return;
    mostrada_ = true;
    frmCentroCusto->setEnabled(CheckBox_CentroCusto->isChecked());
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    frmEmpresa->lbItens->addItem(c.CECODEMP + QLatin1Char('-') + c.EM_RAZAO);
    frmEmpresa->lbItens->selectAll();
}

void TFrmAnaliseVerticalDespesas::keyPressEvent(QKeyEvent* evento)
{
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && focusWidget() != Memo_Comentario) {
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void TFrmAnaliseVerticalDespesas::filtrarCodigos()
{
    frmGrupo->EmpresasFiltro = frmEmpresa->PegarTextoEmpresaRecDesp();
    frmCentroCusto->EmpresasFiltro = frmEmpresa->PegarTextoEmpresaDepartamento();
}

void TFrmAnaliseVerticalDespesas::CoDataChange()
{
    const bool pagamento = CoData->currentIndex() == 2;
    tipos[pagamento ? 1 : 0]->setChecked(true);
    RadioGroup_Tipo->setEnabled(!pagamento);
}

void TFrmAnaliseVerticalDespesas::CheckBox_EmpresaClick()
{
    if (CheckBox_Empresa->isChecked()) {
        CheckBox_CentroCusto->setChecked(false);
        CheckBox_CentroCustoClick();
    } else {
        frmEmpresa->meText->clear();
        frmEmpresa->lbItens->clear();
    }
}

void TFrmAnaliseVerticalDespesas::CheckBox_CentroCustoClick()
{
    const bool centro = CheckBox_CentroCusto->isChecked();
    frmCentroCusto->setEnabled(centro);
    if (!centro)
        frmCentroCusto->lbItens->clear();
    else
        CheckBox_Empresa->setChecked(false);
}

void TFrmAnaliseVerticalDespesas::BitBtnImprimirClick()
{
    const QString legenda = configuracaoEmpresa().caption;
    ultimoRelatorio.reset();
    try {
        if (frmEmpresa->lbItens->count() == 0)
            frmEmpresa->SpeedButton2Click();
    } catch (const db::DatabaseError& e) {
        MessageService::information(legenda, e.message());
        return;
    }
    if (frmEmpresa->lbItens->count() == 0) {
        MessageService::information(legenda, QString::fromUtf8("É necessário selecionar pelo menos uma empresa."));
        return;
    }
    VerticalAnalysisFilter f;
    f.data = CoData->currentIndex() == 0   ? DataFluxo::Emissao
             : CoData->currentIndex() == 2 ? DataFluxo::Pagamento
                                           : DataFluxo::Vencimento;
    f.situacao = tipos[0]->isChecked() ? SituacaoFluxo::Abertos
                 : tipos[1]->isChecked() ? SituacaoFluxo::Quitados
                                         : SituacaoFluxo::Todos;
    f.inicial = dataVertical(MaDataI);
    f.final = dataVertical(MaDataF);
    for (QLineEdit* e : {MaDataI, MaDataF})
        if (!dataVertical(e).isValid()) {
            MessageService::information(legenda, QString::fromUtf8("Data Inválida."));
            e->setFocus();
            return;
        }
    Decimal faturamento;
    try {
        faturamento = TextoParaValor(edtFatur->text().trimmed().isEmpty() ? QStringLiteral("0") : edtFatur->text());
    } catch (const std::exception&) {
        MessageService::information(legenda, QString::fromUtf8("Faturamento inválido."));
        edtFatur->setFocus();
        return;
    }
    WaitCursor espera;
    try {
        VerticalAnalysisRun::executar(f, CodigoExecucao());
    } catch (const db::DatabaseError& e) {
        MessageService::information(legenda, e.message());
        return;
    }
    if (CheckBox_CentroCusto->isChecked()) {
        MessageService::information(legenda, ui::RegisterForms::notBuiltMessage(
                                                  QStringLiteral("TfrmAnaliseVerticalDespesasReport")));
        return;
    }
    VerticalChoices e;
    e.codigoExecucao = CodigoExecucao();
    e.empresas = frmEmpresa->codigos();
    for (const QString& g : frmGrupo->codigos())
        e.grupos << g.left(3).toInt();
    e.detalhamento = CheckBox_Detalhe->isChecked();
    VerticalPrintHeader c;
    const HorizontalPrintHeader h = cabecalhoHorizontalAtual();
    c.usuario = h.usuario;
    c.logo = h.logo;
    c.empresa = h.empresa;
    c.inicial = MaDataI->text();
    c.final = MaDataF->text();
    c.ordem = CoData->currentText() + QStringLiteral(" - ") +
              (tipos[0]->isChecked() ? tipos[0] : tipos[1]->isChecked() ? tipos[1] : tipos[2])->text();
    c.faturamento = faturamento;
    c.comentario = Memo_Comentario->toPlainText();
    try {
        ultimoRelatorio = relatorioVertical(lerAnaliseVertical(e), c, false, CheckBox_Empresa->isChecked()).render();
    } catch (const std::exception& erro) {
        MessageService::information(legenda, QString::fromUtf8(erro.what()));
        return;
    }
    impressora->entregar(*ultimoRelatorio);
}

}  // namespace kv::finance::reports
