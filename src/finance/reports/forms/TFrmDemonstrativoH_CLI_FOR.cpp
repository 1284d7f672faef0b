/*
 * Builds the filter window of the horizontal statement by client or supplier and turns its choices
 * into a PartyStatementRun. The kind in tipo_, fixed at construction, decides which side the
 * second frame offers and goes to the run as it stands. Changes in the company list pass through
 * filtrarCliFor into that frame's filter, while executar reads both lists only when a run starts.
 */
#include "finance/reports/forms/TFrmDemonstrativoH_CLI_FOR.h"

#include "common/CodigoExecucao.h"
#include "finance/reports/PartyStatementRun.h"
#include "ui/forms/TfrmListFilt.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::finance::reports {

// The initialiser list sets tipo_ before the body runs, because FormActivate at the end of the
// body already reads it.
TFrmDemonstrativoH_CLI_FOR::TFrmDemonstrativoH_CLI_FOR(const QString& tipo, QWidget* parent)
    : HorizontalFilterWindow(HorizontalKind::CliFor, parent), tipo_(tipo)
{
    setObjectName(QStringLiteral("FrmDemonstrativoH_CLI_FOR"));
    setWindowTitle(QStringLiteral("Demonstrativo Horizontal Cliente Fornecedor"));
    auto* linha = new QHBoxLayout;
    frmEmpresa = new ui::TfrmListFilt(this);
    frmEmpresa->setObjectName(QStringLiteral("frmEmpresa"));
    frmEmpresa->setTipPes(ui::TTipPes::Empresa);
    frmEmpresa->setTitulo(QStringLiteral("Empresa"));
    linha->addWidget(frmEmpresa);
    frmCliFor = new ui::TfrmListFilt(this);
    frmCliFor->setObjectName(QStringLiteral("frmCliFor"));
    linha->addWidget(frmCliFor);
    filtros->addLayout(linha);
    // The client or supplier frame offers those of the selected companies.
    QAbstractItemModel* m = frmEmpresa->lbItens->model();
    connect(m, &QAbstractItemModel::rowsInserted, this, &TFrmDemonstrativoH_CLI_FOR::filtrarCliFor);
    connect(m, &QAbstractItemModel::rowsRemoved, this, &TFrmDemonstrativoH_CLI_FOR::filtrarCliFor);
    connect(frmEmpresa->lbItens, &QListWidget::itemSelectionChanged, this,
            &TFrmDemonstrativoH_CLI_FOR::filtrarCliFor);
    FormActivate();
    resize(780, 520);
}

TFrmDemonstrativoH_CLI_FOR::~TFrmDemonstrativoH_CLI_FOR()
{
    // Child widgets are destroyed in the QWidget destructor, after this class's own part has gone,
    // and a list being torn down can still signal. Cutting both senders here keeps filtrarCliFor
    // from running on a half-destroyed window.
    frmEmpresa->lbItens->model()->disconnect(this);
    frmEmpresa->lbItens->disconnect(this);
}

TFrmDemonstrativoH_CLI::TFrmDemonstrativoH_CLI(QWidget* parent)
    : TFrmDemonstrativoH_CLI_FOR(QStringLiteral("C"), parent)
{
    // The base constructor has already chosen the client side; this name and caption replace its
    // general ones. The caption lasts until the first show, when FormActivate sets "Analise
    // Horizontal de Cliente".
    setObjectName(QStringLiteral("FrmDemonstrativoH_CLI"));
    setWindowTitle(QStringLiteral("Demonstrativo Horizontal Cliente"));
}

TFrmDemonstrativoH_FOR::TFrmDemonstrativoH_FOR(QWidget* parent)
    : TFrmDemonstrativoH_CLI_FOR(QStringLiteral("F"), parent)
{
    setObjectName(QStringLiteral("FrmDemonstrativoH_FOR"));
    setWindowTitle(QStringLiteral("Demonstrativo Horizontal Fornecedor"));
}

void TFrmDemonstrativoH_CLI_FOR::showEvent(QShowEvent* evento)
{
    HorizontalFilterWindow::showEvent(evento);
    // Qt marks a widget visible before it delivers the show event, so the caption branch of
    // FormActivate, skipped during construction, runs here.
    FormActivate();
}

void TFrmDemonstrativoH_CLI_FOR::FormActivate()
{
    // Any kind but "C" takes the supplier side, the empty kind included.
    const bool cliente = tipo_ == QLatin1String("C");
    if (isVisible())
        setWindowTitle(cliente ? QStringLiteral("Analise Horizontal de Cliente")
                               : QStringLiteral("Analise Horizontal de Fornecedor"));
    frmCliFor->setTitulo(cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    // This runs at construction and again at each show, so the kind is set only when it differs.
    if (frmCliFor->TipPes() != (cliente ? ui::TTipPes::Cliente : ui::TTipPes::Fornecedor))
        frmCliFor->setTipPes(cliente ? ui::TTipPes::Cliente : ui::TTipPes::Fornecedor);
}

void TFrmDemonstrativoH_CLI_FOR::filtrarCliFor()
{
    frmCliFor->EmpresasFiltro = frmEmpresa->PegarTextoSelecionados();
}

QString TFrmDemonstrativoH_CLI_FOR::descricao() const
{
    return QStringLiteral("Detalhamento ") + (detalhamento[0]->isChecked() ? detalhamento[0] : detalhamento[1])->text() +
           QLatin1Char('/') + textoSituacao() +
           (CheckBox_Empresa->isChecked() ? QStringLiteral(" por Empresa") : QString());
}

QString TFrmDemonstrativoH_CLI_FOR::titulo() const
{
    return windowTitle();
}

QString TFrmDemonstrativoH_CLI_FOR::tituloGrafico() const
{
    return windowTitle();
}

void TFrmDemonstrativoH_CLI_FOR::executar(const QList<QPair<QDate, QDate>>& colunas, DataFluxo data,
                                          SituacaoFluxo situacao)
{
    // This must come before codigos() is read below, so that what the click lists enters the run.
    if (frmEmpresa->lbItens->count() == 0)
        frmEmpresa->SpeedButton2Click();
    PartyStatementFilter f;
    f.colunas = colunas;
    f.data = data;
    f.situacao = situacao;
    f.tipo = tipo_;
    f.empresas = frmEmpresa->codigos();
    for (const QString& c : frmCliFor->codigos())
        f.codigos << c.toInt();
    PartyStatementRun::executar(f, CodigoExecucao());
}

}  // namespace kv::finance::reports
