/*
 * Builds the filter window of the horizontal expense analysis and turns its choices into a
 * HorizontalAnalysisRun. The company list drives the expense frame: each change passes through
 * filtrarDespesas into that frame's company filter. The two radio buttons set the level, group or
 * item, which decides the kind of the expense frame, the level text and the codes used when none
 * are chosen. podeImprimir asks for at least one listed company, and executar gathers the lists at
 * the moment of the run.
 */
#include "finance/reports/forms/TFrmDemonstrativoH_Despesa.h"

#include "common/CodigoExecucao.h"
#include "common/ConfiguracaoEmpresa.h"
#include "finance/reports/HorizontalAnalysisRun.h"
#include "platform/MessageService.h"
#include "ui/forms/TfrmListFilt.h"

#include <QAbstractItemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::finance::reports {

TFrmDemonstrativoH_Despesa::TFrmDemonstrativoH_Despesa(QWidget* parent)
    : HorizontalFilterWindow(HorizontalKind::Despesa, parent)
{
    setObjectName(QStringLiteral("FrmDemonstrativoH_Despesa"));
    setWindowTitle(QStringLiteral("Analise Horizontal Despesa"));
    auto* linha = new QHBoxLayout;
    frmEmpresa = new ui::TfrmListFilt(this);
    frmEmpresa->setObjectName(QStringLiteral("frmEmpresa"));
    frmEmpresa->setTipPes(ui::TTipPes::Empresa);
    frmEmpresa->setTitulo(QStringLiteral("Empresa"));
    linha->addWidget(frmEmpresa);
    auto* coluna = new QVBoxLayout;
    RadioGroup_Des_Grupo = new QGroupBox(this);
    RadioGroup_Des_Grupo->setObjectName(QStringLiteral("RadioGroup_Des_Grupo"));
    auto* ln = new QHBoxLayout(RadioGroup_Des_Grupo);
    niveis[0] = new QRadioButton(QStringLiteral("Somente os Grupos"), RadioGroup_Des_Grupo);
    niveis[1] = new QRadioButton(QStringLiteral("Somente os Itens"), RadioGroup_Des_Grupo);
    // One level is checked from the start, so the tests of niveis[0] alone can read "not the
    // first" as "Somente os Itens".
    niveis[0]->setChecked(true);
    ln->addWidget(niveis[0]);
    ln->addWidget(niveis[1]);
    coluna->addWidget(RadioGroup_Des_Grupo);
    frmDespesas = new ui::TfrmListFilt(this);
    frmDespesas->setObjectName(QStringLiteral("frmDespesas"));
    frmDespesas->setTipPes(ui::TTipPes::GrpDespesa);
    frmDespesas->setTitulo(QStringLiteral("Despesas"));
    coluna->addWidget(frmDespesas);
    linha->addLayout(coluna, 1);
    filtros->addLayout(linha);
    // The clicked signal comes once per click, whereas toggled would come from both buttons at
    // each change. Clicking the level already checked also runs the handler and empties the
    // expense list.
    for (QRadioButton* r : niveis)
        connect(r, &QRadioButton::clicked, this, &TFrmDemonstrativoH_Despesa::RadioGroup_Des_GrupoClick);
    // The expense frame always offers the codes of the chosen companies'
    // expense-code companies.
    QAbstractItemModel* m = frmEmpresa->lbItens->model();
    connect(m, &QAbstractItemModel::rowsInserted, this, &TFrmDemonstrativoH_Despesa::filtrarDespesas);
    connect(m, &QAbstractItemModel::rowsRemoved, this, &TFrmDemonstrativoH_Despesa::filtrarDespesas);
    // QListWidget::clear() resets the model instead of reporting removed rows, so rowsRemoved
    // alone would miss an emptied company list.
    connect(m, &QAbstractItemModel::modelReset, this, &TFrmDemonstrativoH_Despesa::filtrarDespesas);
    connect(frmEmpresa->lbItens, &QListWidget::itemSelectionChanged, this,
            &TFrmDemonstrativoH_Despesa::filtrarDespesas);
    // No signal has come yet, so this call gives the expense frame its filter for the still empty
    // company list.
    filtrarDespesas();
    resize(780, 493);
}

TFrmDemonstrativoH_Despesa::~TFrmDemonstrativoH_Despesa()
{
    // The company list empties as it goes; the expense frame has gone first.
    frmEmpresa->lbItens->model()->disconnect(this);
    // The selection signal comes from the list widget and not from its model, so it needs its own
    // disconnect.
    frmEmpresa->lbItens->disconnect(this);
}

void TFrmDemonstrativoH_Despesa::showEvent(QShowEvent* evento)
{
    HorizontalFilterWindow::showEvent(evento);
    // Only the first show adds the configured company; later shows keep the list as the user left
    // it.
    if (mostrada_)
        return;
    mostrada_ = true;
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    // The item text is code, hyphen, name, so code 001 gives an item that starts with "001-".
    // Adding the row already refreshes the expense filter; the selection that follows refreshes it
    // again with the company selected.
    frmEmpresa->lbItens->addItem(c.CECODEMP + QLatin1Char('-') + c.EM_RAZAO);
    frmEmpresa->lbItens->selectAll();
}

void TFrmDemonstrativoH_Despesa::filtrarDespesas()
{
    frmDespesas->EmpresasFiltro = frmEmpresa->PegarTextoEmpresaRecDesp();
}

void TFrmDemonstrativoH_Despesa::RadioGroup_Des_GrupoClick()
{
    // The listed entries belong to the level being left, so they go before the frame changes its
    // kind.
    frmDespesas->lbItens->clear();
    frmDespesas->setTipPes(niveis[0]->isChecked() ? ui::TTipPes::GrpDespesa : ui::TTipPes::Despesa);
}

QString TFrmDemonstrativoH_Despesa::titulo() const
{
    return QStringLiteral("Analise Horizontal de Despesa");
}

QString TFrmDemonstrativoH_Despesa::tituloGrafico() const
{
    return QStringLiteral("Analise Horizontal");
}

QString TFrmDemonstrativoH_Despesa::textoNivel() const
{
    return niveis[0]->isChecked() ? niveis[0]->text() : niveis[1]->text();
}

bool TFrmDemonstrativoH_Despesa::grupos() const
{
    return niveis[0]->isChecked();
}

bool TFrmDemonstrativoH_Despesa::podeImprimir()
{
    // The test counts listed companies, selected or not.
    if (frmEmpresa->lbItens->count() > 0)
        return true;
    MessageService::information(configuracaoEmpresa().caption,
                                QString::fromUtf8("É necessário selecionar pelo menos uma empresa."));
    return false;
}

QList<QPair<int, std::optional<int>>> TFrmDemonstrativoH_Despesa::codigos() const
{
    QList<QPair<int, std::optional<int>>> r;
    // The code text is read by position: characters 0 to 2 are the first number, character 3 is
    // skipped, and characters 4 to 6 are the second. "012.345" gives the pair 12 and 345.
    for (const QString& c : frmDespesas->codigos())
        r << qMakePair(c.mid(0, 3).toInt(), std::optional<int>(c.mid(4, 3).toInt()));
    // With no expense chosen, the run takes the full set for the checked level instead of an empty
    // list.
    if (r.isEmpty())
        r = HorizontalStatement::todosOsItens(HorizontalKind::Despesa, grupos());
    return r;
}

void TFrmDemonstrativoH_Despesa::executar(const QList<QPair<QDate, QDate>>& colunas, DataFluxo data,
                                          SituacaoFluxo situacao)
{
    HorizontalAnalysisFilter f;
    f.colunas = colunas;
    f.data = data;
    f.situacao = situacao;
    f.empresas = frmEmpresa->codigos();
    // The run falls back to the user's companies when the frame yields no codes, whatever
    // podeImprimir answered before.
    if (f.empresas.isEmpty())
        f.empresas = empresasDoUsuario();
    f.codigos = codigos();
    HorizontalAnalysisRun::executar(f, CodigoExecucao());
}

}  // namespace kv::finance::reports
