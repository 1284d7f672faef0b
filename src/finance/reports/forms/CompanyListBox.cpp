/*
 * Lets the user build a list of company codes from a typed code, a search or the whole set
 * permitted to them. Both ways into the list from the buttons, "+" and "++", pass through
 * empresasPermitidas() and CashFlowLists before adicionar() makes the entry, while adicionar()
 * itself checks nothing. The code is stored in the entry's data, and codigos() reads it from
 * there.
 */
#include "finance/reports/forms/CompanyListBox.h"

#include "common/ConfiguracaoEmpresa.h"
#include "finance/reports/CashFlowLists.h"
#include "ui/FilterListKinds.h"
#include "ui/forms/ListaEmpresasReceitasDespesas.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kv::finance::reports {

namespace {

// The code has its own data role, so it need not be cut out of the visible text, where the name
// may contain a "-" too.
constexpr int kCodigoDaEmpresaListada = Qt::UserRole + 2;

QStringList empresasPermitidas()
{
    users::TDadosUsuario& dados = users::loggedUser().dados();
    dados.PegarEmpresas();
    return dados.Empresas;
}

}  // namespace

CompanyListBox::CompanyListBox(QWidget* parent) : QGroupBox(parent)
{
    auto* l = new QGridLayout(this);
    MaEmpresa = ui::namedWidget<QLineEdit>(this, "MaEmpresa");
    MaEmpresa->setMaxLength(4);
    MaEmpresa->setMaximumWidth(60);
    MaEmpresa->installEventFilter(this);
    SpEmpresa = ui::namedButton(this, "SpEmpresa", QStringLiteral("Pesquisar"));
    BitBtn1 = ui::namedButton(this, "BitBtn1", QStringLiteral("+"));
    BitBtn2 = ui::namedButton(this, "BitBtn2", QStringLiteral("-"));
    BitBtn5 = ui::namedButton(this, "BitBtn5", QStringLiteral("++"));
    ListBox_Empresa = ui::namedWidget<QListWidget>(this, "ListBox_Empresa");
    ListBox_Empresa->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->addWidget(MaEmpresa, 0, 0);
    l->addWidget(SpEmpresa, 0, 1);
    l->addWidget(BitBtn1, 0, 2);
    l->addWidget(BitBtn2, 0, 3);
    l->addWidget(BitBtn5, 0, 4);
    l->addWidget(ListBox_Empresa, 1, 0, 1, 5);
    connect(SpEmpresa, &QPushButton::clicked, this, &CompanyListBox::SpEmpresaClick);
    connect(BitBtn1, &QPushButton::clicked, this, &CompanyListBox::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &CompanyListBox::BitBtn2Click);
    connect(BitBtn5, &QPushButton::clicked, this, &CompanyListBox::CarregarEmpresas);
    // The default search hands back the trimmed code and drops the record key. SpEmpresaClick()
    // calls whatever function is set at that moment.
    pesquisaEmpresa = [] {
        QString codigo, registro;
        ui::PesquisaEmpresa(QString(), codigo, registro);
        return codigo.trimmed();
    };
}

bool CompanyListBox::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == MaEmpresa && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        SpEmpresaClick();
        // The key counts as handled here and does not reach the field.
        return true;
    }
    return QGroupBox::eventFilter(objeto, evento);
}

void CompanyListBox::SpEmpresaClick()
{
    const QString codigo = pesquisaEmpresa();
    // An empty code leaves the typed text alone. A found one just fills the field; "+" still has
    // to be pressed.
    if (!codigo.isEmpty())
        MaEmpresa->setText(codigo);
}

void CompanyListBox::adicionar(const QString& codigo, const QString& razao)
{
    // Giving the list to the constructor appends the item. Duplicates are not looked for, so a
    // code added twice is listed twice and returned twice by codigos().
    auto* item = new QListWidgetItem(codigo + QLatin1Char('-') + razao, ListBox_Empresa);
    item->setData(kCodigoDaEmpresaListada, codigo);
}

void CompanyListBox::BitBtn1Click()
{
    QString codigo = MaEmpresa->text().trimmed();
    bool numero = false;
    // toInt() returns 0 on failure too, hence the flag. "7" becomes "0007", while "AB" stays as
    // typed and is compared in that form.
    if (codigo.toInt(&numero) >= 0 && numero)
        codigo = codigo.rightJustified(4, QLatin1Char('0'));
    // A company the user may not use is as unknown as one that is none.
    if (codigo.isEmpty() || !empresasPermitidas().contains(codigo))
        return;
    if (const auto e = CashFlowLists::empresa(codigo)) {
        adicionar(e->codigo, e->razao);
        // The field is emptied on success only; a refused code stays there to be corrected.
        MaEmpresa->clear();
    }
}

void CompanyListBox::BitBtn2Click()
{
    // Deleting an item takes it out of the list widget. selectedItems() is a separate list, so
    // this does not upset the walk.
    qDeleteAll(ListBox_Empresa->selectedItems());
    MaEmpresa->clear();
}

void CompanyListBox::CarregarEmpresas()
{
    // The list is replaced, not extended, so entries added before do not appear twice.
    ListBox_Empresa->clear();
    for (const EmpresaFluxo& e : CashFlowLists::empresas(empresasPermitidas()))
        adicionar(e.codigo, e.razao);
    MaEmpresa->clear();
}

void CompanyListBox::limpar()
{
    ListBox_Empresa->clear();
    MaEmpresa->clear();
}

QStringList CompanyListBox::codigos() const
{
    QStringList r;
    for (int i = 0; i < ListBox_Empresa->count(); ++i)
        r << ListBox_Empresa->item(i)->data(kCodigoDaEmpresaListada).toString();
    return r;
}

QStringList CompanyListBox::empresasDosCodigos() const
{
    QStringList r = ui::FilterListKinds::companies(ui::ListaEmpresasReceitasDespesas(*ListBox_Empresa));
    // With no company from the selection, the configured code of the current company stands in. If
    // that is blank as well the result is empty, and callers must expect it.
    if (r.isEmpty() && !configuracaoEmpresa().EM_RECDESPCOD.trimmed().isEmpty())
        r << configuracaoEmpresa().EM_RECDESPCOD.trimmed();
    return r;
}

}  // namespace kv::finance::reports
