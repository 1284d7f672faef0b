/*
 * Runs a balance query from a header of codes, a base date and a checkbox, and shows the result in
 * a grid that can be sorted and exported. The constructor builds the widgets, wires them and ends
 * by restoring the last header; closing the form writes it back. When a code field is left, its
 * handler looks the code up through the matching CampoCodigo, which pairs the edit with its name
 * label. The query copies the header into a FiltroSaldo and fills cdsProduto, the one dataset
 * behind the grid, the record count and the export. The product lookup, the query and the grid
 * title share campoProduto_, so it must be set before any of them.
 */
#include "stock/forms/TfrmEstoqueConsultaSaldo.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/gui/WaitCursor.h"
#include "registries/TCampo.h"
#include "stock/CodigosEstoque.h"
#include "stock/ConsultaSaldo.h"
#include "stock/StockGrids.h"
#include "stock/forms/FormatosEstoque.h"
#include "ui/forms/FormTeardown.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/UpperCaseEdit.h"
#include "users/LoggedUser.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::stock {

namespace {

// Serves both as the object name and as the INI section. Changing it makes restaurar look in a
// section where the values saved so far are not found.
const QString kSecaoSaldo = QStringLiteral("TfrmEstoqueConsultaSaldo");

// Field name, title and display format of each column, in the order given to the grid. A null
// format marks a column with no number mask; quantities show three decimals and the average cost
// two.
const FormatoColuna kColunasSaldo[] = {
    {"CODIGO", "Código", nullptr},
    {"PR_DESCRICAO", "Descrição", nullptr},
    {"PR_UNDCOMPRA", "Und", nullptr},
    {"QTDE", "Saldo", "#,##0.000"},
    {"CUSTO_MEDIO", "Custo Medio", "#,##0.00"},
    {"QTDE_RESERVADA", "Qtde.Reserva", "#,##0.000"},
    {"QTDE_COMPRADA", "Qtde.Compra", "#,##0.000"},
};

}  // namespace

TfrmEstoqueConsultaSaldo::TfrmEstoqueConsultaSaldo(QWidget* parent) : QDialog(parent)
{
    setObjectName(kSecaoSaldo);
    setWindowTitle(QStringLiteral("Consulta Saldo do Produto"));
    resize(900, 560);
    // Read once per form. An empty name falls back to PR_CODIGO, so the lookup and the query
    // always have a column to search by.
    campoProduto_ = registries::TCampo().NomeCampo();
    if (campoProduto_.isEmpty())
        campoProduto_ = QStringLiteral("PR_CODIGO");

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* g = new QGridLayout;
    // The search runs only on a click, so the lambda may use edtCodEmp although it is assigned
    // further down. setText does not emit editingFinished, hence the direct call to the exit
    // handler, without which the name beside the code would stay that of the earlier one.
    empresa_ = novoCampoCodigo(this, g, 0, QStringLiteral("Empresa"), QStringLiteral("edtCodEmp"), 4, [this] {
        QString c, r;
        ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), c, r);
        edtCodEmp->setText(c.trimmed());
        edtCodEmpExit();
        edtCodDivisao->setFocus();
    });
    divisao_ =
        novoCampoCodigo(this, g, 1, QStringLiteral("Divisão"), QStringLiteral("edtCodDivisao"), 10, [this] {
            QString c, r;
            ui::PesquisaDivisao(QString(), c, r);
            edtCodDivisao->setText(c.trimmed());
            edtCodDivisaoExit();
            edtCodProduto->setFocus();
        });
    produto_ =
        novoCampoCodigo(this, g, 2, QStringLiteral("Produto"), QStringLiteral("edtCodProduto"), 10, [this] {
            QString c, r;
            // The product search, like the group search below, works with the company in the
            // global configuration, not with the one typed in edtCodEmp.
            ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"),
                                configuracaoGlobal().codigo, QString(), r);
            edtCodProduto->setText(c.trimmed());
            edtCodProdutoExit();
        });
    grupo_ =
        novoCampoCodigo(this, g, 3, QStringLiteral("Grupo"), QStringLiteral("MaGr_Registro_ini"), 5, [this] {
            QString c, r;
            ui::PesquisaGrupoProduto(QStringLiteral("TfrmCadGrupoProdutos"), c, configuracaoGlobal().codigo,
                                     r);
            MaGr_Registro_ini->setText(c.trimmed());
            MaGr_Registro_iniExit();
        });
    // Second names for the edits already held in the CampoCodigo members, not new widgets. They
    // must be set before setUpperCase, the connections and restaurar use them.
    edtCodEmp = empresa_.edit;
    edtCodDivisao = divisao_.edit;
    edtCodProduto = produto_.edit;
    MaGr_Registro_ini = grupo_.edit;
    ui::setUpperCase(edtCodProduto);
    g->addWidget(new QLabel(QStringLiteral("Data Base"), this), 4, 0);
    MaData = novoCampoData(this, QStringLiteral("MaData"));
    g->addWidget(MaData, 4, 1);
    chkSaldo = new QCheckBox(QStringLiteral("Saldo > 0"), this);
    chkSaldo->setObjectName(QStringLiteral("chkSaldo"));
    g->addWidget(chkSaldo, 4, 2);
    g->setColumnStretch(2, 1);
    topo->addLayout(g, 1);
    auto* botoes = new QVBoxLayout;
    btnConsultar = new QPushButton(QStringLiteral("&Consultar"), this);
    btnConsultar->setObjectName(QStringLiteral("btnConsultar"));
    btnLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    for (QPushButton* b : {btnConsultar, btnLimpar, BtnSair}) {
        // In a QDialog a push button is auto-default unless told otherwise, and Enter in an edit
        // would then press one of these.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    topo->addLayout(botoes);
    raiz->addLayout(topo);

    cdsProduto = new db::DataSet(this);
    cdsProduto->setObjectName(QStringLiteral("cdsProduto"));
    cdsProduto->setConnectionName(QString::fromLatin1(db::kSecondConnection));
    dbGridMovimento = new ui::TKvDBGrid(this);
    dbGridMovimento->setObjectName(QStringLiteral("dbGridMovimento"));
    dbGridMovimento->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbGridMovimento->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dbGridMovimento->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbGridMovimento->verticalHeader()->hide();
    dbGridMovimento->EnterAvanca = false;
    mostrarColunas(*dbGridMovimento, cdsProduto, kColunasSaldo);
    // The column table gives CODIGO a fixed title; this replaces it with one that depends on the
    // column product codes are typed in, so it has to come after mostrarColunas.
    dbGridMovimento->dataSetModel()->setTitle(QStringLiteral("CODIGO"), tituloCodigoProduto(campoProduto_));
    auto* menu = new QMenu(dbGridMovimento);
    QAction* exportar = menu->addAction(QStringLiteral("Exportar para Microsoft Excel..."));
    exportar->setObjectName(QStringLiteral("N1"));
    // triggered carries a bool, which N1Click does not take; the lambda drops it and leaves the
    // file name empty, so the user is asked for one.
    connect(exportar, &QAction::triggered, this, [this] { N1Click(); });
    dbGridMovimento->setPopupMenu(menu);
    dbGridMovimento->setAddMenu(true);
    dbGridMovimento->setCodGrid(grids::kConsultaSaldo.number);
    dbGridMovimento->setCodUsu(users::loggedUser().id());
    raiz->addWidget(dbGridMovimento, 1);
    lblRegistros = new QLabel(QStringLiteral("0 registro(s)"), this);
    lblRegistros->setObjectName(QStringLiteral("lblRegistros"));
    raiz->addWidget(lblRegistros);

    connect(edtCodEmp, &QLineEdit::editingFinished, this, &TfrmEstoqueConsultaSaldo::edtCodEmpExit);
    connect(edtCodDivisao, &QLineEdit::editingFinished, this, &TfrmEstoqueConsultaSaldo::edtCodDivisaoExit);
    connect(edtCodProduto, &QLineEdit::editingFinished, this, &TfrmEstoqueConsultaSaldo::edtCodProdutoExit);
    connect(MaGr_Registro_ini, &QLineEdit::editingFinished, this,
            &TfrmEstoqueConsultaSaldo::MaGr_Registro_iniExit);
    connect(btnConsultar, &QPushButton::clicked, this, &TfrmEstoqueConsultaSaldo::btnConsultarClick);
    connect(btnLimpar, &QPushButton::clicked, this, &TfrmEstoqueConsultaSaldo::btnLimparClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(dbGridMovimento, &ui::TKvDBGrid::titleClicked, this,
            &TfrmEstoqueConsultaSaldo::dbGridMovimentoTitleClick);

    // Comes last because it writes to the widgets and looks codes up with campoProduto_.
    restaurar();
}

TfrmEstoqueConsultaSaldo::~TfrmEstoqueConsultaSaldo()
{
    // The child widgets are deleted by the base class destructor, after the CampoCodigo members
    // are gone. A signal from one of them at that point must not reach a handler that uses those
    // members.
    ui::detachChildSignals(this);
}

void TfrmEstoqueConsultaSaldo::restaurar()
{
    edtCodEmp->setText(lerIniEmpresa(kSecaoSaldo, QStringLiteral("edtCodEmp")));
    edtCodDivisao->setText(lerIniEmpresa(kSecaoSaldo, QStringLiteral("edtCodDivisao")));
    edtCodProduto->setText(lerIniEmpresa(kSecaoSaldo, QStringLiteral("edtCodProduto")));
    MaGr_Registro_ini->setText(lerIniEmpresa(kSecaoSaldo, QStringLiteral("MaGr_Registro_ini")));
    MaData->setText(lerIniEmpresa(kSecaoSaldo, QStringLiteral("MaData")));
    // Anything but "S" leaves the box unchecked, including a value that was never saved.
    chkSaldo->setChecked(lerIniEmpresa(kSecaoSaldo, QStringLiteral("chkSaldo")) == QLatin1String("S"));
    // The four lookups share one try: a database failure in the first skips the other three, so a
    // lost connection gives one message instead of four and the form still opens with the codes
    // filled in.
    try {
        sairEmpresa(empresa_);
        sairDivisao(divisao_);
        sairProduto(produto_, campoProduto_);
        sairGrupo(grupo_);
    } catch (const db::DatabaseError& e) {
        MessageService::error(PegarNomeModulo(), e.message());
    }
    // Covers the first opening as well as a date that gravar saved as empty.
    if (!dataDigitada(MaData).isValid())
        mostrarData(MaData, QDate::currentDate());
}

void TfrmEstoqueConsultaSaldo::gravar()
{
    if (gravado_)
        return;
    // Set before the writes, so the header is written at most once in the life of the form object,
    // even if it gets several close events.
    gravado_ = true;
    gravarIniEmpresa(kSecaoSaldo, QStringLiteral("edtCodEmp"), edtCodEmp->text().trimmed());
    gravarIniEmpresa(kSecaoSaldo, QStringLiteral("edtCodDivisao"), edtCodDivisao->text().trimmed());
    gravarIniEmpresa(kSecaoSaldo, QStringLiteral("edtCodProduto"), edtCodProduto->text().trimmed());
    gravarIniEmpresa(kSecaoSaldo, QStringLiteral("MaGr_Registro_ini"), MaGr_Registro_ini->text().trimmed());
    // An unreadable date is saved as empty text, which restaurar turns into today's date at the
    // next opening.
    gravarIniEmpresa(kSecaoSaldo, QStringLiteral("MaData"),
                     dataDigitada(MaData).isValid() ? MaData->text() : QString());
    gravarIniEmpresa(kSecaoSaldo, QStringLiteral("chkSaldo"),
                     chkSaldo->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}

void TfrmEstoqueConsultaSaldo::closeEvent(QCloseEvent* event)
{
    // Saving here covers BtnSair too, as its click goes to QDialog::close.
    gravar();
    QDialog::closeEvent(event);
}

void TfrmEstoqueConsultaSaldo::edtCodEmpExit()
{
    // As in the other exit handlers, the lookup may reach the database, so it runs inside
    // protegido instead of letting an exception escape into Qt's event loop.
    protegido([this] { sairEmpresa(empresa_); });
}

void TfrmEstoqueConsultaSaldo::edtCodDivisaoExit()
{
    protegido([this] { sairDivisao(divisao_); });
}

void TfrmEstoqueConsultaSaldo::edtCodProdutoExit()
{
    protegido([this] { sairProduto(produto_, campoProduto_); });
}

void TfrmEstoqueConsultaSaldo::MaGr_Registro_iniExit()
{
    protegido([this] { sairGrupo(grupo_); });
}

bool TfrmEstoqueConsultaSaldo::btnConsultarClick()
{
    // The || stops at the first refusal, so with both fields empty only the company message
    // appears. The checks come before any change to cdsProduto, which is why a refusal keeps the
    // previous list.
    if (!exigir(edtCodEmp, QStringLiteral("Favor selecionar empresa!")) ||
        !exigir(edtCodDivisao, QStringLiteral("Favor selecionar divisão!")))
        return false;
    if (!dataDigitada(MaData).isValid()) {
        exigir(MaData, QStringLiteral("Favor indicar data base!"), true);
        return false;
    }
    FiltroSaldo f;
    f.empresa = edtCodEmp->text().trimmed();
    // toInt gives 0 for text that is not a number, without an error.
    f.divisao = edtCodDivisao->text().trimmed().toInt();
    f.data = dataDigitada(MaData);
    f.campoCodigo = campoProduto_;
    f.produto = edtCodProduto->text().trimmed();
    f.grupo = CodigoGrupoDigitado(MaGr_Registro_ini->text());
    // Two companies go into the filter: empresa is the one typed in the header, empresaAtual the
    // one in the global configuration.
    f.empresaAtual = configuracaoGlobal().codigo;
    f.somentePositivo = chkSaldo->isChecked();
    return protegido([&] {
        WaitCursor espera;
        AbrirSaldos(*cdsProduto, f);
        // All rows are brought in before recordCount is read, so that the label counts the full
        // list and not a part of it.
        cdsProduto->fetchAll();
        lblRegistros->setText(QStringLiteral("%1 registro(s)").arg(cdsProduto->recordCount()));
    });
}

// Empties the codes with their names, the list and the count. The base date and the "Saldo > 0"
// box keep their values, so the next query starts from them.
void TfrmEstoqueConsultaSaldo::btnLimparClick()
{
    for (const CampoCodigo* c : {&empresa_, &divisao_, &produto_, &grupo_}) {
        c->edit->clear();
        c->nome->clear();
    }
    cdsProduto->close();
    lblRegistros->setText(QStringLiteral("0 registro(s)"));
}

void TfrmEstoqueConsultaSaldo::dbGridMovimentoTitleClick(int index)
{
    ordenarPeloTitulo(*dbGridMovimento, index);
}

QStringList TfrmEstoqueConsultaSaldo::cabecalhoExportacao() const
{
    // Codes and names are taken from the fields as they are at export time, not from the last
    // query. The empty last entry sets the header apart from the list.
    return {linhaFiltro(QStringLiteral("Empresa: "), edtCodEmp->text(), QStringLiteral("-"),
                        empresa_.nome->text()),
            linhaFiltro(QStringLiteral("Divisão: "), edtCodDivisao->text(), QStringLiteral(" - "),
                        divisao_.nome->text()),
            linhaFiltro(QStringLiteral("Grupo: "), MaGr_Registro_ini->text(), QStringLiteral(" - "),
                        grupo_.nome->text()),
            QStringLiteral("Data Base: ") + MaData->text(), QString()};
}

bool TfrmEstoqueConsultaSaldo::N1Click(const QString& arquivo)
{
    return exportarLista(this, *dbGridMovimento, cabecalhoExportacao(), arquivo);
}

}  // namespace kv::stock
