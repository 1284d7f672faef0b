/*
 * Shows a product's stock movements over a period and, below them, the documents behind the
 * current movement. btnConsultarClick() checks the fields, fills a FiltroHistorico and opens
 * cdsMovimento; moving through that dataset or clicking its grid calls carregarDetalhe(), which
 * reopens cdsVW_Movimento_Estoque for the current row. The fields, restored by restaurar() at the
 * end of construction and stored by gravar() on closing, feed the queries and the export heading
 * alike. campoProduto_, the column that product codes are looked up in, must be set before the
 * first lookup.
 */
#include "stock/forms/TfrmConsInventario.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "platform/MessageService.h"
#include "platform/gui/WaitCursor.h"
#include "registries/TCampo.h"
#include "stock/CodigosEstoque.h"
#include "stock/ConsultaSaldo.h"
#include "stock/StockGrids.h"
#include "stock/forms/FormatosEstoque.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/FormTeardown.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/UpperCaseEdit.h"
#include "users/LoggedUser.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace kv::stock {

namespace {

// Serves both as the dialog's object name and as the section the last search is stored under. With
// another value, the searches already stored would no longer be found.
const QString kSecaoHistorico = QStringLiteral("TfrmConsInventario");
constexpr int kExibirTodos = 7;

// Field, caption and number mask for the columns of the upper grid; nullptr means no mask. EM_ID
// is not listed here, yet carregarDetalhe() reads it from the dataset, so the query has to supply
// it.
const FormatoColuna kMovimentos[] = {
    {"DATA_MOV", "Data", nullptr},
    {"EMT_TIPO", "Tipo", nullptr},
    {"EMT_DESCRICAO", "Descrição", nullptr},
    {"QTDE", "Quantidade", "#,##0.000"},
    {"CUSTO", "Custo", "#,###,##0.0000"},
    {"CUSTOTOTAL", "Custo Total", "#,###,##0.0000"},
    {"SALDO", "Saldo", "#,###,##0.000"},
    {"CUSTOMEDIO", "Custo Médio", "#,###,##0.0000"},
    {"CUSTOMEDIOTOTAL", "Custo Médio Total", "#,###,##0.0000"},
};

constexpr const char* kMascaraValor = "###,###,##0.0000";
// Columns of the lower grid. "Razão Social" appears twice: EM_RAZAO goes with the company code
// before it, RAZAO with the customer or supplier that TP_CLI_FOR tells apart.
const FormatoColuna kDetalhe[] = {
    {"TIPO_MOV", "Tipo", nullptr},
    {"DOCUMENTO", "Documento", nullptr},
    {"NF_DTAEMISSAO", "Dt.Emissão", nullptr},
    {"CECODEMP", "Empresa", nullptr},
    {"EM_RAZAO", "Razão Social", nullptr},
    {"TP_CLI_FOR", "C/F", nullptr},
    {"REDUZIDO", "Reduzido", nullptr},
    {"RAZAO", "Razão Social", nullptr},
    {"NO_CODIGO", "CFOP", nullptr},
    {"NO_DESCRICAO", "Natureza de Operação", nullptr},
    {"IT_NUMERO", "Item", nullptr},
    {"PR_CHAVE1", "Produto", nullptr},
    {"PR_DESCRICAO", "Descrição do Produto", nullptr},
    {"EM_QTDE", "Qtde.", kMascaraValor},
    {"EM_UNITARIO", "Vl.Unitário", kMascaraValor},
    {"EM_VALORICMS", "Vl.ICMS", kMascaraValor},
    {"EM_VALORIPI", "Vl.IPI", kMascaraValor},
    {"EM_VLRFRETE", "Vl.Frete", kMascaraValor},
    {"EM_VLRSEGURO", "Vl.Seguro", kMascaraValor},
    {"EM_VLROUTROS", "Vl.Outras", kMascaraValor},
    {"EM_VLRICMSRET", "Vl.ICMS.Retido", kMascaraValor},
    {"EM_VLRCOFINS", "Vl.Cofins", kMascaraValor},
    {"EM_VLRPIS", "Vl.Pis", kMascaraValor},
    {"NF_DEVOLUCAO", "Nota Devolução", nullptr},
    {"FO_DESCRICAO", "Forma de Pagamento", nullptr},
    {"VE_DESCRICAO", "Comprador/Vendedor", nullptr},
    {"OP_DESCRICAO", "Operação", nullptr},
};

// The kinds of "Exibir" with the colour of their caption in the legend.
const std::pair<const char*, const char*> kExibir[] = {
    {"Entrada", "green"},   {"Saída", "blue"},    {"Ajuste", "maroon"},         {"Inventário", "red"},
    {"Devolução", "olive"}, {"Retorno", nullptr}, {"Transferência", "fuchsia"}, {"Todos", nullptr},
};

// Builds a read-only grid with whole-row selection, owned by pai. The grid number together with
// the logged-in user's id tells the grid whose layout it is dealing with, so each grid needs its
// own number.
ui::TKvDBGrid* novaGrade(QWidget* pai, const QString& nome, db::DataSet* dados,
                         std::span<const FormatoColuna> colunas, int numero)
{
    auto* g = new ui::TKvDBGrid(pai);
    g->setObjectName(nome);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    mostrarColunas(*g, dados, colunas);
    g->setCodGrid(numero);
    g->setCodUsu(users::loggedUser().id());
    return g;
}

}  // namespace

TfrmConsInventario::TfrmConsInventario(QWidget* parent) : QDialog(parent)
{
    setObjectName(kSecaoHistorico);
    setWindowTitle(QStringLiteral("Histórico de Produto"));
    resize(1000, 640);
    campoProduto_ = registries::TCampo().NomeCampo();
    // Without a configured column, product codes are looked up by PR_CODIGO.
    if (campoProduto_.isEmpty())
        campoProduto_ = QStringLiteral("PR_CODIGO");

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* g = new QGridLayout;
    // Each search callback writes the chosen code and then calls the exit method itself, because
    // setText() does not emit editingFinished and the name beside the field would stay old. The
    // edit pointers the callbacks use are assigned after the three fields are created, before any
    // search can run.
    empresa_ = novoCampoCodigo(this, g, 0, QStringLiteral("Empresa"), QStringLiteral("edtCodEmp"), 4, [this] {
        QString c, r;
        ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), c, r);
        edtCodEmp->setText(c.trimmed());
        edtCodEmpExit();
    });
    divisao_ =
        novoCampoCodigo(this, g, 1, QStringLiteral("Divisão"), QStringLiteral("edtCodDivisao"), 10, [this] {
            QString c, r;
            ui::PesquisaDivisao(QString(), c, r);
            edtCodDivisao->setText(c.trimmed());
            edtCodDivisaoExit();
        });
    produto_ =
        novoCampoCodigo(this, g, 2, QStringLiteral("Produto"), QStringLiteral("edtCodProduto"), 10, [this] {
            QString c, r;
            ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"),
                                configuracaoGlobal().codigo, QString(), r);
            edtCodProduto->setText(c.trimmed());
            edtCodProdutoExit();
        });
    edtCodEmp = empresa_.edit;
    edtCodDivisao = divisao_.edit;
    edtCodProduto = produto_.edit;
    ui::setUpperCase(edtCodProduto);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(QStringLiteral("Inicial"), this));
    MaDataI = novoCampoData(this, QStringLiteral("MaDataI"));
    periodo->addWidget(MaDataI);
    periodo->addWidget(new QLabel(QStringLiteral("Final"), this));
    MaDataF = novoCampoData(this, QStringLiteral("MaDataF"));
    periodo->addWidget(MaDataF);
    periodo->addStretch();
    g->addWidget(new QLabel(QStringLiteral("Período"), this), 3, 0);
    g->addLayout(periodo, 3, 1, 1, 2);
    g->setColumnStretch(2, 1);
    topo->addLayout(g, 1);

    auto* exibir = new QGroupBox(QStringLiteral("Exibir"), this);
    auto* le = new QGridLayout(exibir);
    rgExibir = new QButtonGroup(this);
    rgExibir->setObjectName(QStringLiteral("rgExibir"));
    auto* legenda = new QVBoxLayout;
    for (int i = 0; i < int(std::size(kExibir)); ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(kExibir[i].first), exibir);
        // The id is the position in kExibir. The same number goes to LetraExibir() and into the
        // stored settings, so reordering the table changes what a stored choice means.
        rgExibir->addButton(r, i);
        // Fills two columns of four, top to bottom: "Ajuste" (2) lands in row 2 of the first
        // column, "Retorno" (5) in row 1 of the second.
        le->addWidget(r, i % 4, i / 4);
        if (i == kExibirTodos)
            continue;
        auto* cor = new QLabel(QString::fromUtf8(kExibir[i].first), this);
        // A kind without a colour of its own, such as "Retorno", takes the palette's link colour.
        cor->setStyleSheet(kExibir[i].second
                               ? QStringLiteral("color: %1").arg(QLatin1String(kExibir[i].second))
                               : QStringLiteral("color: palette(link)"));
        legenda->addWidget(cor);
    }
    rgExibir->button(kExibirTodos)->setChecked(true);
    topo->addWidget(exibir);
    auto* botoes = new QVBoxLayout;
    btnConsultar = new QPushButton(QStringLiteral("&Consultar"), this);
    btnConsultar->setObjectName(QStringLiteral("btnConsultar"));
    btnLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    for (QPushButton* b : {btnConsultar, btnLimpar, BtnSair}) {
        // Push buttons in a QDialog are auto-default, so Enter in a field could press one of them.
        // Here Enter is meant to move to the next field.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    topo->addLayout(botoes);
    topo->addLayout(legenda);
    raiz->addLayout(topo);

    // Both datasets belong to the dialog and use the second connection.
    cdsMovimento = new db::DataSet(this);
    cdsMovimento->setObjectName(QStringLiteral("cdsMovimento"));
    cdsMovimento->setConnectionName(QString::fromLatin1(db::kSecondConnection));
    cdsVW_Movimento_Estoque = new db::DataSet(this);
    cdsVW_Movimento_Estoque->setObjectName(QStringLiteral("cdsVW_Movimento_Estoque"));
    cdsVW_Movimento_Estoque->setConnectionName(QString::fromLatin1(db::kSecondConnection));
    auto* divisor = new QSplitter(Qt::Vertical, this);
    dbGridMovimento = novaGrade(divisor, QStringLiteral("dbGridMovimento"), cdsMovimento, kMovimentos,
                                grids::kHistorico.number);
    dbgDetalhe = novaGrade(divisor, QStringLiteral("dbgDetalhe"), cdsVW_Movimento_Estoque, kDetalhe,
                           grids::kHistoricoDetalhe.number);
    // Each grid's menu acts on its own columns; both export the movements.
    for (ui::TKvDBGrid* grade : {dbGridMovimento, dbgDetalhe}) {
        auto* menu = new QMenu(grade);
        QAction* exportar = menu->addAction(QStringLiteral("Exportar para Microsoft Excel..."));
        exportar->setObjectName(QStringLiteral("N1"));
        // The lambda drops the bool that triggered() carries, since N1Click() takes a file name;
        // from the menu it is called without one.
        connect(exportar, &QAction::triggered, this, [this] { N1Click(); });
        grade->setPopupMenu(menu);
        grade->setAddMenu(true);
        // The lambda captures the grid by value because the loop variable is gone by the time a
        // title is clicked.
        connect(grade, &ui::TKvDBGrid::titleClicked, this,
                [grade](int indice) { ordenarPeloTitulo(*grade, indice); });
    }
    divisor->addWidget(dbGridMovimento);
    divisor->addWidget(dbgDetalhe);
    raiz->addWidget(divisor, 1);

    connect(edtCodEmp, &QLineEdit::editingFinished, this, &TfrmConsInventario::edtCodEmpExit);
    connect(edtCodDivisao, &QLineEdit::editingFinished, this, &TfrmConsInventario::edtCodDivisaoExit);
    connect(edtCodProduto, &QLineEdit::editingFinished, this, &TfrmConsInventario::edtCodProdutoExit);
    ui::aoEntrar(MaDataI, [this] { MaDataIEnter(); });
    ui::aoEntrar(MaDataF, [this] { MaDataFEnter(); });
    ui::enterAvancaCampo(this, {dbGridMovimento, dbgDetalhe});
    connect(btnConsultar, &QPushButton::clicked, this, &TfrmConsInventario::btnConsultarClick);
    connect(btnLimpar, &QPushButton::clicked, this, &TfrmConsInventario::btnLimparClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(dbGridMovimento, &QAbstractItemView::clicked, this, &TfrmConsInventario::carregarDetalhe);
    connect(dbGridMovimento, &QAbstractItemView::doubleClicked, this, &TfrmConsInventario::carregarDetalhe);
    // Covers moves that are not clicks, such as the arrow keys. One action may therefore load the
    // same detail more than once, which only repeats the query.
    connect(cdsMovimento, &db::DataSet::scrolled, this, &TfrmConsInventario::carregarDetalhe);

    // Comes last because it writes to the fields and the option buttons, and looks up the product
    // through campoProduto_.
    restaurar();
}

TfrmConsInventario::~TfrmConsInventario()
{
    // The child widgets and datasets are destroyed by the base class, after this class's own
    // members are gone. A signal sent by one of them at that point would run a slot on destroyed
    // members, so the signals are cut here first.
    ui::detachChildSignals(this);
}

void TfrmConsInventario::restaurar()
{
    // A missing or unreadable date gives an invalid QDate, which mostrarData() receives as it is;
    // the Enter handlers later propose a date for a field without a valid one.
    mostrarData(MaDataI, QDate::fromString(lerIniEmpresa(kSecaoHistorico, QStringLiteral("MaDataI")),
                                           QStringLiteral("dd/MM/yyyy")));
    mostrarData(MaDataF, QDate::fromString(lerIniEmpresa(kSecaoHistorico, QStringLiteral("MaDataF")),
                                           QStringLiteral("dd/MM/yyyy")));
    const QString empresa = lerIniEmpresa(kSecaoHistorico, QStringLiteral("edtCodEmp")).trimmed();
    // Nothing stored means the current company, and division 1 below.
    edtCodEmp->setText(empresa.isEmpty() ? configuracaoGlobal().codigo : empresa);
    const QString divisao = lerIniEmpresa(kSecaoHistorico, QStringLiteral("edtCodDivisao")).trimmed();
    edtCodDivisao->setText(divisao.isEmpty() ? QStringLiteral("1") : divisao);
    edtCodProduto->setText(lerIniEmpresa(kSecaoHistorico, QStringLiteral("edtCodProduto")));
    int item = kExibirTodos;
    if (temIniEmpresa(kSecaoHistorico, QStringLiteral("rgExibir")))
        item = lerIniEmpresa(kSecaoHistorico, QStringLiteral("rgExibir")).trimmed().toInt();
    if (QAbstractButton* b = rgExibir->button(item))
        b->setChecked(true);
    // Setting the texts above does not emit editingFinished, so the names beside the codes are
    // looked up here.
    protegido([this] {
        sairEmpresa(empresa_);
        sairDivisao(divisao_);
        sairProduto(produto_, campoProduto_);
    });
}

void TfrmConsInventario::gravar()
{
    // Writes at most once per dialog, so a second close event does not store the fields again.
    if (gravado_)
        return;
    gravado_ = true;
    // Only a valid date is stored, in the form restaurar() reads back; a half-typed one is stored
    // as empty.
    gravarIniEmpresa(kSecaoHistorico, QStringLiteral("MaDataI"),
                     dataDigitada(MaDataI).isValid() ? MaDataI->text() : QString());
    gravarIniEmpresa(kSecaoHistorico, QStringLiteral("MaDataF"),
                     dataDigitada(MaDataF).isValid() ? MaDataF->text() : QString());
    gravarIniEmpresa(kSecaoHistorico, QStringLiteral("edtCodEmp"), edtCodEmp->text().trimmed());
    gravarIniEmpresa(kSecaoHistorico, QStringLiteral("edtCodDivisao"), edtCodDivisao->text().trimmed());
    gravarIniEmpresa(kSecaoHistorico, QStringLiteral("edtCodProduto"), edtCodProduto->text().trimmed());
    gravarIniEmpresa(kSecaoHistorico, QStringLiteral("rgExibir"), QString::number(rgExibir->checkedId()));
}

void TfrmConsInventario::closeEvent(QCloseEvent* event)
{
    gravar();
    QDialog::closeEvent(event);
}

// This and the next two methods run when their field is left and after a search. Each looks up its
// code again and refreshes the name beside it.
void TfrmConsInventario::edtCodEmpExit()
{
    protegido([this] { sairEmpresa(empresa_); });
}

void TfrmConsInventario::edtCodDivisaoExit()
{
    protegido([this] { sairDivisao(divisao_); });
}

void TfrmConsInventario::edtCodProdutoExit()
{
    protegido([this] { sairProduto(produto_, campoProduto_); });
}

// Proposes the first day of the current month, and MaDataFEnter() proposes today: on the 17th,
// entering both empty fields gives the 1st to the 17th. A valid date already there is kept.
void TfrmConsInventario::MaDataIEnter()
{
    if (!dataDigitada(MaDataI).isValid()) {
        const QDate hoje = QDate::currentDate();
        mostrarData(MaDataI, QDate(hoje.year(), hoje.month(), 1));
    }
}

void TfrmConsInventario::MaDataFEnter()
{
    if (!dataDigitada(MaDataF).isValid())
        mostrarData(MaDataF, QDate::currentDate());
}

// Returns true when the query ran, even if it found nothing; a failed read returns false. The
// checks stop at the first missing field, so the user gets one message at a time.
bool TfrmConsInventario::btnConsultarClick()
{
    if (!exigir(edtCodEmp, QStringLiteral("Favor selecionar empresa!")) ||
        !exigir(edtCodDivisao, QStringLiteral("Favor selecionar divisão!")) ||
        !exigir(edtCodProduto, QStringLiteral("Favor selecionar produto!")))
        return false;
    // Validity is tested, not just presence, so a date such as 31/02 stops here too.
    if (!dataDigitada(MaDataI).isValid())
        return exigir(MaDataI, QStringLiteral("Data Inicial em branco!"), true);
    if (!dataDigitada(MaDataF).isValid())
        return exigir(MaDataF, QStringLiteral("Data Final em branco!"), true);
    // Disabled only after the checks, so none of the early returns above can leave it disabled. It
    // is enabled again before the result is examined, which covers a failed read as well.
    btnConsultar->setEnabled(false);
    FiltroHistorico f;
    f.empresa = edtCodEmp->text().trimmed();
    f.divisao = edtCodDivisao->text().trimmed().toInt();
    f.inicio = dataDigitada(MaDataI);
    f.fim = dataDigitada(MaDataF);
    f.tipo = LetraExibir(rgExibir->checkedId());
    const bool lido = protegido([&] {
        // Lives only as long as the block, so the wait cursor is gone before a message is shown.
        WaitCursor espera;
        // Turns the typed code into the product's record for the chosen company. It is done inside
        // the guarded block because the lookup can fail like the query itself.
        f.produto = RegistroProduto(f.empresa, campoProduto_, edtCodProduto->text());
        // The detail belongs to a row of the previous search and must not stay on screen beside
        // the new movements, or beside none.
        cdsVW_Movimento_Estoque->close();
        AbrirHistorico(*cdsMovimento, f);
        // Reads the remaining rows inside the same block, so an error halfway through the result
        // also counts as a failed search.
        cdsMovimento->fetchAll();
    });
    btnConsultar->setEnabled(true);
    if (!lido)
        return false;
    if (cdsMovimento->isEmpty()) {
        cdsMovimento->close();
        MessageService::information(
            PegarNomeModulo(),
            QStringLiteral("Não foram encontrados movimentos referentes a esta pesquisa."));
        return true;
    }
    cdsMovimento->first();
    // Called directly so that the first movement's documents appear even if first() did not move
    // the cursor and no scroll was signalled.
    carregarDetalhe();
    return true;
}

// Loads the documents of the current movement. The type, EM_ID and day come from the row, the
// company, division and product from the fields above the grid.
void TfrmConsInventario::carregarDetalhe()
{
    // The scroll signal can arrive while the dataset is closed, empty or without a current row,
    // when there are no field values to read.
    if (!cdsMovimento->isOpen() || cdsMovimento->isEmpty() || cdsMovimento->recNo() == 0)
        return;
    MovimentoDetalhado m;
    m.empresa = edtCodEmp->text().trimmed();
    m.divisao = edtCodDivisao->text().trimmed().toInt();
    m.tipo = cdsMovimento->field(QStringLiteral("EMT_TIPO")).asString();
    m.emId = cdsMovimento->field(QStringLiteral("EM_ID")).asInteger();
    m.dia = cdsMovimento->field(QStringLiteral("DATA_MOV")).asDate();
    protegido([&] {
        // The record is resolved again on each call, since only the typed code is kept between
        // calls.
        m.produto = RegistroProduto(m.empresa, campoProduto_, edtCodProduto->text());
        AbrirDetalheMovimento(*cdsVW_Movimento_Estoque, m);
    });
}

// Empties the fields and both lists but leaves the "Exibir" choice. The company and division
// defaults do not come back here; the dates are proposed again when their fields are entered.
void TfrmConsInventario::btnLimparClick()
{
    for (const CampoCodigo* c : {&empresa_, &divisao_, &produto_}) {
        c->edit->clear();
        c->nome->clear();
    }
    MaDataI->clear();
    MaDataF->clear();
    // The detail is closed before the movements it depends on. If closing those signals a scroll,
    // carregarDetalhe() finds the dataset closed and does nothing.
    cdsVW_Movimento_Estoque->close();
    cdsMovimento->close();
}

// Heading lines for the exported list, taken from the fields and names as they now stand. The
// empty last string leaves a blank line between the heading and the list.
QStringList TfrmConsInventario::cabecalhoExportacao() const
{
    return {linhaFiltro(QStringLiteral("Empresa: "), edtCodEmp->text(), QStringLiteral("-"),
                        empresa_.nome->text()),
            linhaFiltro(QStringLiteral("Divisão: "), edtCodDivisao->text(), QStringLiteral(" - "),
                        divisao_.nome->text()),
            linhaFiltro(QStringLiteral("Produto: "), edtCodProduto->text(), QStringLiteral(" - "),
                        produto_.nome->text()),
            QStringLiteral("Periodo: ") + MaDataI->text() + QStringLiteral(" a ") + MaDataF->text(),
            QString()};
}

bool TfrmConsInventario::N1Click(const QString& arquivo)
{
    // Exports the upper grid from either menu and passes on the result of exportarLista().
    return exportarLista(this, *dbGridMovimento, cabecalhoExportacao(), arquivo);
}

}  // namespace kv::stock
