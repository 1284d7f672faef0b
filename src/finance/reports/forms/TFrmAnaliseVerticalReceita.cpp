/*
 * Adds the revenue side's filters to the shared vertical analysis window: a list of revenue groups
 * and a list of companies. A code is typed or searched into the edit, "+" looks it up and lists
 * what is found, and "++" lists every group the lookup gives for the companies. Each list entry
 * carries its group number, which grupos() reads back for escolhas(). The companies decide which
 * codes are searched and listed, so they are read again at each lookup.
 */
#include "finance/reports/forms/TFrmAnaliseVerticalReceita.h"

#include "common/CodigoExecucao.h"
#include "common/ConfiguracaoEmpresa.h"
#include "finance/reports/forms/CompanyListBox.h"
#include "finance/reports/forms/RevenueCodeEdit.h"
#include "platform/MessageService.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::finance::reports {

namespace {
// The group number is stored beside the visible text, so grupos() never has to parse a caption.
constexpr int kGrupoListado = Qt::UserRole + 1;
}

TFrmAnaliseVerticalReceita::TFrmAnaliseVerticalReceita(QWidget* parent) : VerticalFilterWindow(true, parent)
{
    setObjectName(QStringLiteral("FrmAnaliseVerticalReceita"));
    setWindowTitle(QStringLiteral("Analise Vertical de Receitas"));
    auto* linha = new QHBoxLayout;
    auto* caixa = new QGroupBox(QStringLiteral("Grupos"), this);
    auto* lg = new QGridLayout(caixa);
    MaGrupo = editCodigoReceita(caixa);
    // Sends the edit's events through eventFilter(), which handles F2 and the rewriting on
    // leaving.
    MaGrupo->installEventFilter(this);
    SpGrupo = ui::namedButton(caixa, "SpGrupo", QStringLiteral("Pesquisar"));
    BitCusto1 = ui::namedButton(caixa, "BitCusto1", QStringLiteral("+"));
    BitCusto2 = ui::namedButton(caixa, "BitCusto2", QStringLiteral("-"));
    BitBtn4 = ui::namedButton(caixa, "BitBtn4", QStringLiteral("++"));
    ListBox_Grupo = ui::namedWidget<QListWidget>(caixa, "ListBox_Grupo");
    ListBox_Grupo->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CheckBox_Detalhe = ui::namedCheckBox(caixa, "CheckBox_Detalhe", QStringLiteral("Detalhamento de Despesas"));
    CheckBox_Detalhe->setChecked(true);
    lg->addWidget(MaGrupo, 0, 0);
    lg->addWidget(SpGrupo, 0, 1);
    lg->addWidget(BitCusto1, 0, 2);
    lg->addWidget(BitCusto2, 0, 3);
    lg->addWidget(BitBtn4, 0, 4);
    lg->addWidget(ListBox_Grupo, 1, 0, 1, 5);
    lg->addWidget(CheckBox_Detalhe, 2, 0, 1, 5);
    linha->addWidget(caixa, 1);
    empresas = new CompanyListBox(this);
    linha->addWidget(empresas, 1);
    filtros->addLayout(linha);

    connect(SpGrupo, &QPushButton::clicked, this, &TFrmAnaliseVerticalReceita::SpGrupoClick);
    connect(BitCusto1, &QPushButton::clicked, this, &TFrmAnaliseVerticalReceita::BitCusto1Click);
    connect(BitCusto2, &QPushButton::clicked, this, &TFrmAnaliseVerticalReceita::BitCusto2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFrmAnaliseVerticalReceita::CarregarGrupos);
    // The default search passes an empty first text, drops the description it gets and returns the
    // trimmed code. The parameter hides the member of the same name; the lambda captures nothing,
    // so it cannot reach the window.
    pesquisaGrupo = [](const QString& empresas) {
        QString codigo, registro;
        ui::PesquisaGrupoReceita(QString(), codigo, empresas, registro);
        return codigo.trimmed();
    };
    resize(760, 560);
}

void TFrmAnaliseVerticalReceita::showEvent(QShowEvent* evento)
{
    VerticalFilterWindow::showEvent(evento);
    // The current company is listed and selected on the first showing only, so later showings keep
    // the user's list.
    if (mostrada_)
        return;
    mostrada_ = true;
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    empresas->adicionar(c.CECODEMP, c.EM_RAZAO);
    empresas->ListBox_Empresa->selectAll();
}

bool TFrmAnaliseVerticalReceita::eventFilter(QObject* objeto, QEvent* evento)
{
    // Leaving the edit pads the code, and the event still goes on to the edit, which needs it for
    // its own focus handling. F2 is consumed by returning true.
    if (objeto == MaGrupo && evento->type() == QEvent::FocusOut)
        normalizarCodigoReceita(MaGrupo);
    else if (objeto == MaGrupo && evento->type() == QEvent::KeyPress &&
             static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        SpGrupoClick();
        return true;
    }
    return VerticalFilterWindow::eventFilter(objeto, evento);
}

void TFrmAnaliseVerticalReceita::SpGrupoClick()
{
    // The codes go out quoted and separated by commas: 01 and 02 become "01","02". With no codes
    // the text is empty rather than a pair of quotes.
    const QStringList codigos = empresas->empresasDosCodigos();
    // A search that returns no digits leaves the edit as it was.
    mostrarCodigoReceita(MaGrupo, pesquisaGrupo(codigos.isEmpty() ? QString()
                                                                  : QLatin1Char('"') +
                                                                        codigos.join(QStringLiteral("\",\"")) +
                                                                        QLatin1Char('"')));
}

void TFrmAnaliseVerticalReceita::adicionarGrupo(const CodigoHorizontal& c)
{
    // Constructing the item with the list as parent already appends it; the list then owns it.
    auto* item = new QListWidgetItem(c.texto(), ListBox_Grupo);
    item->setData(kGrupoListado, c.cod1);
}

void TFrmAnaliseVerticalReceita::BitCusto1Click()
{
    if (codigoReceitaEmBranco(MaGrupo))
        return;
    // Both parts are joined into one number for the lookup: 001.002 is 1 * 1000 + 2 = 1002. A code
    // with a missing part gives no pair and adds nothing. The edit is cleared either way, ready
    // for the next code.
    if (const auto p = partesCodigoReceita(MaGrupo))
        for (const CodigoHorizontal& c :
             HorizontalStatement::receitas(true, empresas->empresasDosCodigos(), p->first * 1000 + p->second))
            adicionarGrupo(c);
    MaGrupo->clear();
}

void TFrmAnaliseVerticalReceita::BitCusto2Click()
{
    // Deleting an item takes it out of the list. selectedItems() returns a separate list of
    // pointers, so the loop is not disturbed by the removals.
    qDeleteAll(ListBox_Grupo->selectedItems());
    MaGrupo->clear();
}

void TFrmAnaliseVerticalReceita::CarregarGrupos()
{
    // The list is replaced, not extended, so entries added with "+" are dropped unless the lookup
    // returns them too.
    ListBox_Grupo->clear();
    for (const CodigoHorizontal& c : HorizontalStatement::receitas(true, empresas->empresasDosCodigos()))
        adicionarGrupo(c);
}

QList<int> TFrmAnaliseVerticalReceita::grupos() const
{
    QList<int> r;
    // Reads every listed entry, selected or not; the selection matters only to "-".
    for (int i = 0; i < ListBox_Grupo->count(); ++i)
        r << ListBox_Grupo->item(i)->data(kGrupoListado).toInt();
    return r;
}

void TFrmAnaliseVerticalReceita::separadoMudou()
{
    // Dropping the separation empties the company list; empresasProntas() fills it again when it
    // is next asked.
    if (!CheckBox_Empresa->isChecked())
        empresas->limpar();
}

bool TFrmAnaliseVerticalReceita::empresasProntas()
{
    // An empty list is loaded with CarregarEmpresas() before giving up, so the message appears
    // only when there is still no company.
    if (empresas->ListBox_Empresa->count() == 0)
        empresas->CarregarEmpresas();
    if (empresas->ListBox_Empresa->count() > 0)
        return true;
    MessageService::information(configuracaoEmpresa().caption,
                                QString::fromUtf8("É necessário selecionar pelo menos uma empresa."));
    return false;
}

VerticalChoices TFrmAnaliseVerticalReceita::escolhas() const
{
    VerticalChoices e;
    // Marks the choices as revenue, matching the true given to the base constructor. The cost
    // centres are left unset, as this window has no such filter.
    e.receitas = true;
    e.codigoExecucao = CodigoExecucao();
    e.empresas = empresas->codigos();
    e.grupos = grupos();
    e.detalhamento = CheckBox_Detalhe->isChecked();
    return e;
}

}  // namespace kv::finance::reports
