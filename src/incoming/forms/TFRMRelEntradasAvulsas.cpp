/*
 * Builds the goods entries report window, turns its fields into a FiltroEntradasAvulsas and sends
 * the resulting report to the printer box. Leaving a field normalises its text in place, so
 * filtro() mostly reads the widgets as they stand. Products are picked into a list whose items
 * carry their record number, and it is those numbers that reach the filter. Printing checks the
 * filter first and builds the report only if nothing is refused.
 */
#include "incoming/forms/TFRMRelEntradasAvulsas.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/BusinessLookups.h"
#include "common/ConfiguracaoGlobal.h"
#include "platform/MessageService.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::incoming {

namespace {

// Starts at today's date. The mask keeps the slashes in the text, so a date wiped out by the user
// reads as "//" and not as an empty string.
QLineEdit* dataDoRelatorioEntradas(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    e->setFixedWidth(90);
    return e;
}

}  // namespace

TFRMRelEntradasAvulsas::TFRMRelEntradasAvulsas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TFRMRelEntradasAvulsas"));
    setWindowTitle(QStringLiteral("Relatório Entradas Avulsas"));
    // Read once here and used for the product look-ups and the report alike, so all of them work
    // with the same code type while the window lives.
    tipo_ = configuracaoEmpresa().tipoCodigoCompras;
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    MaEmpresa = new QLineEdit(configuracaoGlobal().codigo, this);
    MaEmpresa->setObjectName(QStringLiteral("MaEmpresa"));
    MaEmpresa->setMaxLength(4);
    MaEmpresa->setFixedWidth(80);
    // A search that brings back a blank code leaves the typed company alone; the product search
    // below does the same.
    ui::adicionarPesquisa(MaEmpresa, QStringLiteral("spEmpresa"), [this] {
        QString c, r;
        ui::PesquisaEmpresa(QString(), c, r);
        if (!c.trimmed().isEmpty())
            MaEmpresa->setText(c.trimmed());
    });
    topo->addWidget(new QLabel(QStringLiteral("Empresa"), this), 0, 0);
    topo->addWidget(MaEmpresa, 0, 1);
    auto* datas = new QGroupBox(QStringLiteral(" Intervalo de Datas "), this);
    auto* dl = new QGridLayout(datas);
    MaDataI = dataDoRelatorioEntradas(datas, "MaDataI");
    MaDataF = dataDoRelatorioEntradas(datas, "MaDataF");
    dl->addWidget(new QLabel(QStringLiteral("Inicial......."), datas), 0, 0);
    dl->addWidget(MaDataI, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("Final........."), datas), 1, 0);
    dl->addWidget(MaDataF, 1, 1);
    topo->addWidget(datas, 1, 0, 1, 2);
    auto* selecao = new QGroupBox(QStringLiteral(" Seleção "), this);
    auto* sl = new QGridLayout(selecao);
    MaInicial = new QLineEdit(selecao);
    MaInicial->setObjectName(QStringLiteral("MaInicial"));
    MaFinal = new QLineEdit(selecao);
    MaFinal->setObjectName(QStringLiteral("MaFinal"));
    for (QLineEdit* e : {MaInicial, MaFinal}) {
        e->setMaxLength(12);
        // Both edits share one handler, and e is captured by value because the loop variable is
        // gone by the time the signal fires.
        connect(e, &QLineEdit::editingFinished, this, [this, e] { selecaoExit(e); });
    }
    CoOrdem = new QComboBox(selecao);
    CoOrdem->setObjectName(QStringLiteral("CoOrdem"));
    // The positions matter: selecaoExit tests for index 1 (Documento), and filtro() casts the
    // index to Ordem. Inserting or reordering entries means changing both.
    CoOrdem->addItems({QStringLiteral("Data"), QStringLiteral("Documento"), QStringLiteral("Ordem Compra")});
    sl->addWidget(new QLabel(QStringLiteral("Inicial......."), selecao), 0, 0);
    sl->addWidget(MaInicial, 0, 1);
    sl->addWidget(new QLabel(QStringLiteral("Final.........."), selecao), 1, 0);
    sl->addWidget(MaFinal, 1, 1);
    sl->addWidget(CoOrdem, 2, 1);
    topo->addWidget(selecao, 1, 2);
    ChBoDetalha = new QCheckBox(QStringLiteral("Detalhar Itens"), this);
    ChBoDetalha->setObjectName(QStringLiteral("ChBoDetalha"));
    topo->addWidget(ChBoDetalha, 2, 0, 1, 2);
    raiz->addLayout(topo);

    auto* produtos = new QGroupBox(QStringLiteral("Produtos"), this);
    auto* pl = new QGridLayout(produtos);
    MaProduto = new QLineEdit(produtos);
    MaProduto->setObjectName(QStringLiteral("MaProduto"));
    ui::adicionarPesquisa(MaProduto, QStringLiteral("spProduto"), [this] {
        QString c, r;
        ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"), configuracaoGlobal().codigo,
                            QString(), r);
        if (!c.trimmed().isEmpty())
            MaProduto->setText(c.trimmed());
    });
    auto* mais = new QPushButton(QStringLiteral("+"), produtos);
    auto* menos = new QPushButton(QStringLiteral("-"), produtos);
    auto* todos = new QPushButton(QStringLiteral("++"), produtos);
    ListBox_Produtos = new QListWidget(produtos);
    ListBox_Produtos->setObjectName(QStringLiteral("ListBox_Produtos"));
    // Several products can be marked at once, which removerSelecionados relies on to drop them
    // together.
    ListBox_Produtos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pl->addWidget(MaProduto, 0, 0);
    pl->addWidget(mais, 0, 1);
    pl->addWidget(menos, 0, 2);
    pl->addWidget(todos, 0, 3);
    pl->addWidget(ListBox_Produtos, 1, 0, 1, 4);
    raiz->addWidget(produtos);
    impressora = new ui::ReportPrinterBox(true, this, QStringLiteral("Propriedades"));
    raiz->addWidget(impressora);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BitBtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BitBtnSair->setObjectName(QStringLiteral("BitBtnSair"));
    // Inside a QDialog, Enter typed in an edit would press an auto-default button; with this off
    // it cannot print or close the window.
    for (QPushButton* b : {mais, menos, todos, BtnImprimir, BitBtnSair})
        b->setAutoDefault(false);
    botoes->addWidget(BtnImprimir);
    botoes->addWidget(BitBtnSair);
    raiz->addLayout(botoes);

    connect(mais, &QPushButton::clicked, this, &TFRMRelEntradasAvulsas::incluirProduto);
    connect(menos, &QPushButton::clicked, this, &TFRMRelEntradasAvulsas::removerSelecionados);
    connect(todos, &QPushButton::clicked, this, &TFRMRelEntradasAvulsas::incluirTodos);
    connect(MaEmpresa, &QLineEdit::editingFinished, this, &TFRMRelEntradasAvulsas::MaEmpresaExit);
    connect(MaProduto, &QLineEdit::editingFinished, this, &TFRMRelEntradasAvulsas::MaProdutoExit);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFRMRelEntradasAvulsas::imprimir);
    connect(BitBtnSair, &QPushButton::clicked, this, &QWidget::close);
    ui::enterAvancaCampo(this);
}

// Going through the number also drops extra zeros and blanks: "7" becomes "0007". Text that is not
// a whole number, such as "12a", empties the field.
void TFRMRelEntradasAvulsas::MaEmpresaExit()
{
    bool numero = false;
    const int n = MaEmpresa->text().trimmed().toInt(&numero);
    MaEmpresa->setText(numero ? QString::number(n).rightJustified(4, QLatin1Char('0')) : QString());
}

// Here the number test only decides on the padding: "123" becomes "000123", while "AB1" is kept,
// merely trimmed. An empty field does not count as a number and stays empty.
void TFRMRelEntradasAvulsas::MaProdutoExit()
{
    const QString t = MaProduto->text().trimmed();
    bool numero = false;
    t.toLongLong(&numero);
    MaProduto->setText(numero ? t.rightJustified(6, QLatin1Char('0')) : t);
}

// Runs when either end of the selection is left. The text is put in upper case first, and only
// then shaped as a document when the order is Documento.
void TFRMRelEntradasAvulsas::selecaoExit(QLineEdit* campo)
{
    campo->setText(campo->text().toUpper());
    if (CoOrdem->currentIndex() == 1)
        campo->setText(documentoDaSelecao(campo->text()));
    // Leaving a filled start overwrites the end, so one document needs typing only once and a
    // range needs its end typed afterwards. setText does not emit editingFinished, so the copy,
    // already shaped, is not processed again.
    if (campo == MaInicial && !MaInicial->text().trimmed().isEmpty())
        MaFinal->setText(MaInicial->text());
}

void TFRMRelEntradasAvulsas::incluirProduto()
{
    // When no product is found the typed text stays for correction and the list is unchanged. A
    // found one becomes an item owned by the list, with PR_REGISTRO kept under Qt::UserRole for
    // filtro() to read.
    if (const auto p = produtoFiltroEntradas(tipo_, MaProduto->text())) {
        (new QListWidgetItem(p->linha, ListBox_Produtos))->setData(Qt::UserRole, p->PR_REGISTRO);
        MaProduto->clear();
    }
}

void TFRMRelEntradasAvulsas::incluirTodos()
{
    // Fetched before the list is cleared: if nothing comes back, the products already picked stay.
    // Otherwise the full set replaces them, so none picked earlier appears twice.
    const QList<ProdutoFiltroEntradas> l = todosFiltroEntradas(tipo_);
    if (l.isEmpty())
        return;
    ListBox_Produtos->clear();
    for (const ProdutoFiltroEntradas& p : l)
        (new QListWidgetItem(p.linha, ListBox_Produtos))->setData(Qt::UserRole, p.PR_REGISTRO);
}

void TFRMRelEntradasAvulsas::removerSelecionados()
{
    // Deleting a QListWidgetItem also takes it out of its list. selectedItems() returns a separate
    // list, so the deletions do not disturb the one being walked.
    qDeleteAll(ListBox_Produtos->selectedItems());
}

FiltroEntradasAvulsas TFRMRelEntradasAvulsas::filtro() const
{
    FiltroEntradasAvulsas f;
    f.empresa = MaEmpresa->text().trimmed();
    f.dataInicial = MaDataI->text();
    f.dataFinal = MaDataF->text();
    f.detalhar = ChBoDetalha->isChecked();
    // Gives record numbers in list order, not the codes shown; with nothing picked, produtos stays
    // empty.
    for (int i = 0; i < ListBox_Produtos->count(); ++i)
        f.produtos << ListBox_Produtos->item(i)->data(Qt::UserRole).toInt();
    f.inicial = MaInicial->text();
    f.final_ = MaFinal->text();
    // A combo with no current entry reports -1, which is raised to 0, the first order.
    f.ordem = FiltroEntradasAvulsas::Ordem(std::max(0, CoOrdem->currentIndex()));
    return f;
}

bool TFRMRelEntradasAvulsas::imprimir()
{
    const FiltroEntradasAvulsas f = filtro();
    // A value here means a refusal: its text is shown, the focus goes to the start date if foco
    // names it and to the end date otherwise, and no report is built.
    if (const auto erro = RelatorioEntradasAvulsas::verificar(f)) {
        MessageService::warning(QStringLiteral("KvMarlo"), erro->texto);
        (erro->foco == QLatin1String("MaDataI") ? MaDataI : MaDataF)->setFocus();
        return false;
    }
    const QString usuario = users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario);
    // A company whose name is not found prints with an empty name instead of stopping the report.
    const QString empresa = RazaoDaEmpresa(configuracaoGlobal().codigo).value_or(QString());
    // The outcome is the printer box's own, so passing the check does not by itself make this
    // true.
    return impressora->entregar(
        std::make_shared<ui::ReportStream>(RelatorioEntradasAvulsas::relatorio(f, tipo_, empresa, usuario)));
}

}  // namespace kv::incoming
