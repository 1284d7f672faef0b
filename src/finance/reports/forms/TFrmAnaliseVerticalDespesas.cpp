/*
 * Adds the expense side's filters to the shared vertical analysis window: companies, expense
 * groups, cost centres and a comment. Changes in the company list flow through filtrarCodigos()
 * into the other two frames, so these offer matching codes. The base class reaches the choices
 * through the overridden methods, and escolhas() gathers them into one value. Separation by
 * company and by cost centre exclude each other, which the two check box handlers keep true.
 */
#include "finance/reports/forms/TFrmAnaliseVerticalDespesas.h"

#include "common/CodigoExecucao.h"
#include "common/ConfiguracaoEmpresa.h"
#include "platform/MessageService.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/TfrmListFilt.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kv::finance::reports {

namespace {

ui::TfrmListFilt* frameVertical(QWidget* pai, const char* nome, ui::TTipPes tipo, const QString& titulo)
{
    auto* f = new ui::TfrmListFilt(pai);
    f->setObjectName(QString::fromLatin1(nome));
    f->setTipPes(tipo);
    f->setTitulo(titulo);
    return f;
}

}  // namespace

TFrmAnaliseVerticalDespesas::TFrmAnaliseVerticalDespesas(QWidget* parent) : VerticalFilterWindow(false, parent)
{
    setObjectName(QStringLiteral("FrmAnaliseVerticalDespesas"));
    setWindowTitle(QStringLiteral("Analise Vertical de Despesas"));
    auto* meio = new QGridLayout;
    frmEmpresa = frameVertical(this, "frmEmpresa", ui::TTipPes::Empresa, QStringLiteral("Empresas"));
    frmGrupo = frameVertical(this, "frmGrupo", ui::TTipPes::GrpDespesa, QStringLiteral("Grupo de Despesas"));
    CheckBox_Detalhe = ui::namedCheckBox(this, "CheckBox_Detalhe", QStringLiteral("Detalhamento de Despesas"));
    CheckBox_Detalhe->setChecked(true);
    frmCentroCusto = frameVertical(this, "frmCentroCusto", ui::TTipPes::CCusto, QStringLiteral(" Centro de Custo "));
    CheckBox_CentroCusto = ui::namedCheckBox(this, "CheckBox_CentroCusto", QStringLiteral("Por Centro de Custo"));
    meio->addWidget(frmEmpresa, 0, 0);
    meio->addWidget(frmGrupo, 0, 1);
    meio->addWidget(CheckBox_Detalhe, 1, 1);
    meio->addWidget(frmCentroCusto, 0, 2);
    meio->addWidget(CheckBox_CentroCusto, 1, 2);
    filtros->addLayout(meio);
    auto* caixa = new QGroupBox(QString::fromUtf8(" Comentário do Relatório "), this);
    auto* lc = new QVBoxLayout(caixa);
    Memo_Comentario = ui::namedWidget<QPlainTextEdit>(caixa, "Memo_Comentario");
    Memo_Comentario->setMaximumHeight(60);
    lc->addWidget(Memo_Comentario);
    filtros->addWidget(caixa);

    // clicked is emitted for the user's clicks and not for setChecked(), so code that changes this
    // box must call the handler itself, as separadoMudou() does.
    connect(CheckBox_CentroCusto, &QCheckBox::clicked, this, &TFrmAnaliseVerticalDespesas::CheckBox_CentroCustoClick);
    // The group and cost-centre frames offer the codes of the selected
    // companies' code companies.
    QAbstractItemModel* m = frmEmpresa->lbItens->model();
    connect(m, &QAbstractItemModel::rowsInserted, this, &TFrmAnaliseVerticalDespesas::filtrarCodigos);
    connect(m, &QAbstractItemModel::rowsRemoved, this, &TFrmAnaliseVerticalDespesas::filtrarCodigos);
    connect(frmEmpresa->lbItens, &QListWidget::itemSelectionChanged, this,
            &TFrmAnaliseVerticalDespesas::filtrarCodigos);
    // Gives both frames their first filter while the company list is still empty; showEvent() adds
    // the first company later.
    filtrarCodigos();
    frmCentroCusto->setEnabled(false);
    resize(820, 600);
}

TFrmAnaliseVerticalDespesas::~TFrmAnaliseVerticalDespesas()
{
    // The child widgets are destroyed by the QWidget destructor, after this class's part is gone.
    // Cutting the connections here keeps a signal sent during that teardown from reaching
    // filtrarCodigos().
    frmEmpresa->lbItens->model()->disconnect(this);
    frmEmpresa->lbItens->disconnect(this);
}

void TFrmAnaliseVerticalDespesas::showEvent(QShowEvent* evento)
{
    VerticalFilterWindow::showEvent(evento);
    // Only the first showing lists the current company; a window hidden and shown again keeps what
    // the user chose.
    if (mostrada_)
        return;
    mostrada_ = true;
    frmCentroCusto->setEnabled(CheckBox_CentroCusto->isChecked());
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    frmEmpresa->lbItens->addItem(c.CECODEMP + QLatin1Char('-') + c.EM_RAZAO);
    // Selecting the entry also emits itemSelectionChanged, which refreshes the group and
    // cost-centre filters.
    frmEmpresa->lbItens->selectAll();
}

void TFrmAnaliseVerticalDespesas::filtrarCodigos()
{
    // The two frames take different company texts, so one cannot stand in for the other.
    frmGrupo->EmpresasFiltro = frmEmpresa->PegarTextoEmpresaRecDesp();
    frmCentroCusto->EmpresasFiltro = frmEmpresa->PegarTextoEmpresaDepartamento();
}

void TFrmAnaliseVerticalDespesas::separadoMudou()
{
    if (CheckBox_Empresa->isChecked()) {
        // Unticking by code emits no click, so the handler is called to disable and empty the
        // cost-centre frame. Without the tick the typed text and the company list are emptied
        // instead.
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
    // Emptying the list keeps centres chosen earlier out of escolhas() once the box is off.
    // Turning it on drops the separation by company.
    if (!centro)
        frmCentroCusto->lbItens->clear();
    else
        CheckBox_Empresa->setChecked(false);
}

bool TFrmAnaliseVerticalDespesas::empresasProntas()
{
    // An empty list first goes through the frame's own button handler, and the count is read
    // again; the message appears only if that brought no company.
    if (frmEmpresa->lbItens->count() == 0)
        frmEmpresa->SpeedButton2Click();
    if (frmEmpresa->lbItens->count() > 0)
        return true;
    MessageService::information(configuracaoEmpresa().caption,
                                QString::fromUtf8("É necessário selecionar pelo menos uma empresa."));
    return false;
}

VerticalChoices TFrmAnaliseVerticalDespesas::escolhas() const
{
    VerticalChoices e;
    e.codigoExecucao = CodigoExecucao();
    e.empresas = frmEmpresa->codigos();
    // Only the first three characters count, so a code such as "001002" gives group 1.
    for (const QString& g : frmGrupo->codigos())
        e.grupos << g.left(3).toInt();
    for (const QString& c : frmCentroCusto->codigos())
        e.centros << c.toInt();
    e.detalhamento = CheckBox_Detalhe->isChecked();
    return e;
}

bool TFrmAnaliseVerticalDespesas::porCentroDeCusto() const
{
    return CheckBox_CentroCusto->isChecked();
}

QString TFrmAnaliseVerticalDespesas::comentario() const
{
    return Memo_Comentario->toPlainText();
}

}  // namespace kv::finance::reports
