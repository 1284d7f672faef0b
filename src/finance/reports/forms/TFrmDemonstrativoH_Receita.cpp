/*
 * Builds the filter window of the horizontal revenue analysis and turns its choices into a
 * HorizontalAnalysisFilter. The radio pair sets the level, groups or items, and grupos() hands
 * that level to the code search, the list loading and the pairs kept on the rows. Codes enter the
 * list through adicionarCodigo, which packs number pairs onto the row, and codigos() unpacks them
 * when executar starts the run. podeImprimir checks that there is a company in the list, loading
 * the companies itself if the list is empty.
 */
#include "finance/reports/forms/TFrmDemonstrativoH_Receita.h"

#include "finance/reports/forms/CompanyListBox.h"
#include "finance/reports/forms/RevenueCodeEdit.h"

#include "common/CodigoExecucao.h"
#include "common/ConfiguracaoEmpresa.h"
#include "finance/reports/HorizontalAnalysisRun.h"
#include "platform/MessageService.h"
#include "ui/FilterListKinds.h"
#include "ui/forms/ListaEmpresasReceitasDespesas.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::finance::reports {

namespace {

// The pairs an entry stands for, kept on the entry as group * 1000 + item.
constexpr int kParesReceita = Qt::UserRole + 1;

// Extended selection is what lets BitCusto2Click take out several rows at once.
QListWidget* listaMultipla(QWidget* pai, const char* nome)
{
    auto* l = ui::namedWidget<QListWidget>(pai, nome);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
}


}  // namespace

TFrmDemonstrativoH_Receita::TFrmDemonstrativoH_Receita(QWidget* parent)
    : HorizontalFilterWindow(HorizontalKind::Receita, parent)
{
    setObjectName(QStringLiteral("FrmDemonstrativoH_Receita"));
    setWindowTitle(QStringLiteral("Analise Horizontal Receita"));
    auto* linha = new QHBoxLayout;

    empresas = new CompanyListBox(this);
    // A second name for the list inside the company box, so changes made through either pointer
    // show in both.
    ListBox_Empresa = empresas->ListBox_Empresa;
    linha->addWidget(empresas);

    auto* grupos = new QGroupBox(QStringLiteral("Grupos"), this);
    auto* lg = new QGridLayout(grupos);
    MaGrupo = editCodigoReceita(grupos);
    // Sends the field's focus loss and its F2 key through eventFilter.
    MaGrupo->installEventFilter(this);
    SpGrupo = ui::namedButton(grupos, "SpGrupo", QStringLiteral("Pesquisar"));
    BitCusto1 = ui::namedButton(grupos, "BitCusto1", QStringLiteral("+"));
    BitCusto2 = ui::namedButton(grupos, "BitCusto2", QStringLiteral("-"));
    BitBtn4 = ui::namedButton(grupos, "BitBtn4", QStringLiteral("++"));
    ListBox_Rec_Grupo = listaMultipla(grupos, "ListBox_Rec_Grupo");
    RadioGroup_Rec_Grupo = ui::namedWidget<QGroupBox>(grupos, "RadioGroup_Rec_Grupo");
    auto* ln = new QHBoxLayout(RadioGroup_Rec_Grupo);
    niveis[0] = new QRadioButton(QStringLiteral("Somente os Grupos"), RadioGroup_Rec_Grupo);
    niveis[1] = new QRadioButton(QStringLiteral("Somente os Itens"), RadioGroup_Rec_Grupo);
    // Radio buttons under one parent exclude each other in Qt, so with one checked here grupos()
    // can decide by niveis[0] alone.
    niveis[0]->setChecked(true);
    ln->addWidget(niveis[0]);
    ln->addWidget(niveis[1]);
    lg->addWidget(MaGrupo, 0, 0);
    lg->addWidget(SpGrupo, 0, 1);
    lg->addWidget(BitCusto1, 0, 2);
    lg->addWidget(BitCusto2, 0, 3);
    lg->addWidget(BitBtn4, 0, 4);
    lg->addWidget(ListBox_Rec_Grupo, 1, 0, 1, 5);
    lg->addWidget(RadioGroup_Rec_Grupo, 2, 0, 1, 5);
    linha->addWidget(grupos, 1);
    filtros->addLayout(linha);

    connect(SpGrupo, &QPushButton::clicked, this, &TFrmDemonstrativoH_Receita::SpGrupoClick);
    connect(BitCusto1, &QPushButton::clicked, this, &TFrmDemonstrativoH_Receita::BitCusto1Click);
    connect(BitCusto2, &QPushButton::clicked, this, &TFrmDemonstrativoH_Receita::BitCusto2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFrmDemonstrativoH_Receita::CarregarCodigos);
    for (QRadioButton* r : niveis)
        connect(r, &QRadioButton::clicked, this, &TFrmDemonstrativoH_Receita::RadioGroup_Rec_GrupoClick);

    // The search forms hand the choice back through codigo; if they leave it untouched, the result
    // is an empty text.
    pesquisaCodigo = [](bool grupos, const QString& empresas) {
        QString codigo, registro;
        if (grupos)
            ui::PesquisaGrupoReceita(QString(), codigo, empresas, registro);
        else
            ui::PesquisaReceita(QString(), codigo, empresas, registro);
        return codigo.trimmed();
    };
    resize(786, 495);
}

void TFrmDemonstrativoH_Receita::showEvent(QShowEvent* evento)
{
    HorizontalFilterWindow::showEvent(evento);
    // Qt sends a show event again when a hidden window reappears. Without this flag the configured
    // company would be added a second time and the user's selection overwritten.
    if (mostrada_)
        return;
    mostrada_ = true;
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    empresas->adicionar(c.CECODEMP, c.EM_RAZAO);
    ListBox_Empresa->selectAll();
}

bool TFrmDemonstrativoH_Receita::eventFilter(QObject* objeto, QEvent* evento)
{
    // MaGrupoExit's result is dropped and the event goes on to the base class, so a half-filled
    // code does not hold the focus in the field.
    if (objeto == MaGrupo && evento->type() == QEvent::FocusOut) {
        MaGrupoExit();
    } else if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        if (objeto == MaGrupo) {
            SpGrupoClick();
            // F2 is used up here, so the edit itself does not receive it.
            return true;
        }
    }
    return HorizontalFilterWindow::eventFilter(objeto, evento);
}

bool TFrmDemonstrativoH_Receita::MaGrupoExit()
{
    return normalizarCodigoReceita(MaGrupo);
}






void TFrmDemonstrativoH_Receita::SpGrupoClick()
{
    // The company codes go to the search as one quoted list: 01 and 02 become "01","02". With no
    // codes the text stays empty, without quotes.
    const QStringList codigos = empresas->empresasDosCodigos();
    const QString codigo =
        pesquisaCodigo(grupos(), codigos.isEmpty() ? QString() : QLatin1Char('"') + codigos.join(QStringLiteral("\",\"")) + QLatin1Char('"'));
    mostrarCodigoReceita(MaGrupo, codigo);
}

// Packs what the row stands for into whole numbers. Item 12 of group 5 is kept as 5012; group 5
// with items 1 and 2 is kept as 5001 and 5002. The packing needs item numbers from 0 to 999.
void TFrmDemonstrativoH_Receita::adicionarCodigo(const CodigoHorizontal& c)
{
    auto* item = new QListWidgetItem(c.texto(), ListBox_Rec_Grupo);
    QVariantList pares;
    if (grupos()) {
        for (const auto& p : HorizontalStatement::itensDoGrupo(HorizontalKind::Receita, c.cod1))
            pares << p.first * 1000 + p.second.value_or(0);
    } else {
        pares << c.cod1 * 1000 + c.cod2;
    }
    item->setData(kParesReceita, pares);
}

void TFrmDemonstrativoH_Receita::BitCusto1Click()
{
    if (codigoReceitaEmBranco(MaGrupo))
        return;
    // A code that cannot be split adds nothing, but the field is still cleared. Group 5 with item
    // 12 is looked up as 5012.
    if (const auto p = partesCodigoReceita(MaGrupo))
        for (const CodigoHorizontal& c :
             HorizontalStatement::receitas(grupos(), empresas->empresasDosCodigos(), p->first * 1000 + p->second))
            adicionarCodigo(c);
    MaGrupo->clear();
}

void TFrmDemonstrativoH_Receita::BitCusto2Click()
{
    // Deleting a QListWidgetItem also takes it out of its list; selectedItems() returns its own
    // list, so the loop is not disturbed.
    qDeleteAll(ListBox_Rec_Grupo->selectedItems());
    MaGrupo->clear();
}

void TFrmDemonstrativoH_Receita::CarregarCodigos()
{
    ListBox_Rec_Grupo->clear();
    for (const CodigoHorizontal& c : HorizontalStatement::receitas(grupos(), empresas->empresasDosCodigos()))
        adicionarCodigo(c);
}

// Rows hold pairs built for the level that was active when they were added, so they must go when
// the level changes.
void TFrmDemonstrativoH_Receita::RadioGroup_Rec_GrupoClick()
{
    empresas->limpar();
    ListBox_Rec_Grupo->clear();
}

QList<QPair<int, std::optional<int>>> TFrmDemonstrativoH_Receita::codigos() const
{
    QList<QPair<int, std::optional<int>>> r;
    // Undoes the packing of adicionarCodigo: 5012 gives group 5012 / 1000 = 5 and item 5012 % 1000
    // = 12.
    for (int i = 0; i < ListBox_Rec_Grupo->count(); ++i)
        for (const QVariant& v : ListBox_Rec_Grupo->item(i)->data(kParesReceita).toList())
            r << qMakePair(v.toInt() / 1000, std::optional<int>(v.toInt() % 1000));
    // An empty list means no restriction. Rows are counted, not pairs, so a listed group without
    // items does not widen the run to everything.
    if (ListBox_Rec_Grupo->count() == 0)
        r = HorizontalStatement::todosOsItens(HorizontalKind::Receita, grupos());
    return r;
}

QString TFrmDemonstrativoH_Receita::titulo() const
{
    return QString::fromUtf8("Análise Horizontal de Receita");
}

QString TFrmDemonstrativoH_Receita::tituloGrafico() const
{
    return QStringLiteral("Demonstrativo Receita");
}

QString TFrmDemonstrativoH_Receita::textoNivel() const
{
    return niveis[0]->isChecked() ? niveis[0]->text() : niveis[1]->text();
}

bool TFrmDemonstrativoH_Receita::grupos() const
{
    return niveis[0]->isChecked();
}

bool TFrmDemonstrativoH_Receita::podeImprimir()
{
    if (ListBox_Empresa->count() == 0)
        empresas->CarregarEmpresas();
    if (ListBox_Empresa->count() > 0)
        return true;
    MessageService::information(configuracaoEmpresa().caption,
                                QString::fromUtf8("É necessário selecionar pelo menos uma empresa."));
    return false;
}

void TFrmDemonstrativoH_Receita::executar(const QList<QPair<QDate, QDate>>& colunas, DataFluxo data,
                                          SituacaoFluxo situacao)
{
    HorizontalAnalysisFilter f;
    f.receitas = true;
    f.colunas = colunas;
    f.data = data;
    f.situacao = situacao;
    f.empresas = empresas->codigos();
    // With no company codes from the box, the run falls back to the user's companies.
    if (f.empresas.isEmpty())
        f.empresas = empresasDoUsuario();
    f.codigos = codigos();
    HorizontalAnalysisRun::executar(f, CodigoExecucao());
}

}  // namespace kv::finance::reports
