/*
 * Builds the window that edits one import process with its additions and items, held in the three
 * datasets quImportacao, quAdicao and quAdicaoItens of the shared DadosImportacao.
 * LocalizarRegistro loads a process by key and fills them in that order, since the additions and
 * items are opened with the process's key. Typed codes for supplier, operation and currency go
 * through the event filter to CampoExit, which turns them into keys stored in the process row. The
 * edit state of quImportacao decides which buttons work, and changes wait in the datasets until
 * GravarClick hands them to the save or CancelarClick drops them. AdicaoAtiva tells whether the
 * lower buttons act on an addition or an item, and RecarregarItens holds back the item filter
 * while a dialog is open.
 */
#include "incoming/forms/TfmImportacaoProcesso.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/BrazilianNumber.h"
#include "db/DataSetModel.h"
#include "db/forms/FieldBinder.h"
#include "finance/recurring/RecurringServices.h"
#include "incoming/CadastrosProcessoImportacao.h"
#include "incoming/CarteiraImportacao.h"
#include "incoming/CotacaoImportacao.h"
#include "incoming/GravacaoProcessoImportacao.h"
#include "incoming/IncomingFormCalls.h"
#include "incoming/IncomingGrids.h"
#include "incoming/ItemImportacao.h"
#include "incoming/forms/TfmImportacao_Ad_Itens.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/DadosImportacao.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/ExitCheckScope.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "users/LoggedUser.h"
#include "users/TDaMoGer.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::incoming {

namespace {

using invoicing::textoCampo;

// Caption and stored IP_TRANSPORTE letter of each choice. The row number is also the index into
// RbTransporte, so both must keep the same order and length.
const char* const kTransportes[4][2] = {{"Rodoviário", "R"}, {"Aéreo", "A"}, {"Ferroviário", "F"}, {"Náutico", "N"}};

// A null dataset or column gives an unbound field, used for codes that are not stored as typed; a
// width of 0 leaves the field free to stretch. The binder becomes a child of the edit, which is
// how paginaGeral and GravarClick find it again.
QLineEdit* campoProcesso(QWidget* pai, const char* nome, db::DataSet* ds, const char* coluna, int largura = 100)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura > 0)
        e->setMaximumWidth(largura);
    if (ds && coluna)
        new db::FieldBinder(ds, QString::fromLatin1(coluna), e);
    return e;
}

QLabel* rotuloProcesso(const char* texto, QWidget* pai, bool obrigatorio = false)
{
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    if (obrigatorio) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(p);
    }
    return l;
}

// Gives the text of a grid cell. The match is on the upper-cased column name, so the same function
// serves both grids.
QString formatarColunaProcesso(const QString& campo, const QVariant& valor)
{
    if (valor.isNull())
        return {};
    const QString c = campo.toUpper();
    if (c == QLatin1String("IP_QUANTIDADE1") || c == QLatin1String("IP_PESOBRUTO1") ||
        c == QLatin1String("IP_PESOLIQ1") || c == QLatin1String("IT_QUANTIDADE"))
        return db::BrazilianNumber::format(valor, 3, 3);
    // Matches by substring, so IT_VLRUNITARIO, IA_VLRFRETE and IA_ALQIPI all get two decimals
    // without being listed. A new column with VLR or ALQ in its name gets them too, unless it is
    // named in the test above.
    if (c.contains(QLatin1String("VLR")) || c.contains(QLatin1String("ALQ")))
        return db::BrazilianNumber::format(valor, 2, 2);
    return valor.toString();
}

// The position in this list is the column number in the grid; paginaAdicoes looks up the headers
// it renames with indexOf, so reordering here does not break them.
const QStringList kColunasAdicoes{"IA_NUMERO",     "IA_CLASSFISCAL", "IA_VLRBASEII", "IA_ALQII",    "IA_VLRII",
                                  "IA_VLRBASEIPI", "IA_ALQIPI",      "IA_VLRIPI",    "IA_VLRBASEICMS", "IA_ALQICMS",
                                  "IA_VLRICMS",    "IA_VLRFRETE",    "IA_VLRSEGURO", "IA_VLRPIS",   "IA_VLRCOFINS"};
const QStringList kColunasItens{"IT_NUMERO",   "IT_PRODUTO",     "IT_DESCRICAO",   "IT_UNIDADE",   "IT_QUANTIDADE",
                                "IT_VLRUNITARIO", "IT_VLRTOTAL", "IP_QUANTIDADE1", "IP_PESOBRUTO1", "IP_PESOLIQ1"};

const QString kKvmarlo = QStringLiteral("KVMARLO");

bool perguntar(const char* texto)
{
    return MessageService::question(kKvmarlo, QString::fromUtf8(texto)) == MessageButton::Yes;
}

}  // namespace

// The order matters: the state list is opened before the pages, the widgets exist before the
// signals that touch them are connected, and the first load comes last.
TfmImportacaoProcesso::TfmImportacaoProcesso(invoicing::DadosImportacao& dados, bool podeVerLog, QWidget* parent)
    : QWidget(parent), dados_(dados)
{
    setObjectName(QStringLiteral("fmImportacaoProcesso"));
    setWindowTitle(QString::fromUtf8("Processo de Importação"));
    auto* raiz = new QVBoxLayout(this);

    auto* barra = new QHBoxLayout;
    const std::pair<QPushButton**, const char*> ferramentas[] = {
        {&BtnIncluir, "&Incluir"}, {&BtnEditar, "&Editar"},   {&BtnExcluir, "E&xcluir"},
        {&BtnLocalizar, "&Localizar"}, {&BtnImprimir, "Imprimir"}, {&BtnVerLog, "Ver Log"}};
    // The object name is the caption without its mnemonic mark and spaces: "E&xcluir" becomes
    // BtnExcluir and "Ver Log" becomes BtnVerLog. Changing a caption therefore changes the object
    // name as well.
    for (const auto& [botao, texto] : ferramentas) {
        *botao = new QPushButton(QString::fromUtf8(texto), this);
        (*botao)->setObjectName(QStringLiteral("Btn") + QString::fromUtf8(texto).remove(QLatin1Char('&')).remove(QLatin1Char(' ')));
        barra->addWidget(*botao);
    }
    BtnImprimir->setVisible(false);
    BtnVerLog->setVisible(podeVerLog);
    barra->addStretch();
    raiz->addLayout(barra);

    // Must run before paginaGeral, which reads usouUF_ to decide whether the state list can be
    // copied into the combo. The flag also tells the destructor whether there is something to
    // release.
    usouUF_ = users::daMoGer() && users::daMoGer()->AbrirUF(1);
    Paginas = new QTabWidget(this);
    Paginas->setObjectName(QStringLiteral("Paginas"));
    PgGeral = paginaGeral();
    Paginas->addTab(PgGeral, QStringLiteral("Geral"));
    Paginas->addTab(paginaAdicoes(), QString::fromUtf8("Adições"));
    raiz->addWidget(Paginas, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair})
        rodape->addWidget(b);
    raiz->addLayout(rodape);

    connect(BtnIncluir, &QPushButton::clicked, this, &TfmImportacaoProcesso::IncluirClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TfmImportacaoProcesso::EditarClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TfmImportacaoProcesso::ExcluirClick);
    connect(BtnLocalizar, &QPushButton::clicked, this, &TfmImportacaoProcesso::LocalizarClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfmImportacaoProcesso::GravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfmImportacaoProcesso::CancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    // Buttons follow the dataset's state through this signal, so an edit begun or ended elsewhere
    // also updates the form.
    connect(&dados_.quImportacao, &db::DataSet::stateChanged, this, [this] { habilitar(); });
    connect(&dados_.quImportacao, &db::DataSet::scrolled, this, [this] { mostrarTransporte(); });
    connect(&dados_.quImportacao, &db::DataSet::dataChanged, this, [this] { mostrarTransporte(); });
    // Moving to another addition changes which items are visible. While RecarregarItens is false
    // the move is ignored, so the item cursor stays put under an open dialog.
    connect(&dados_.quAdicao, &db::DataSet::scrolled, this, [this] {
        if (RecarregarItens)
            mostrarItensDaAdicao(true);
    });
    // Hidden rows are marked by row number, so the marks go stale when rows come or go and must be
    // set again. The false keeps the item cursor where the change left it.
    connect(&dados_.quAdicaoItens, &db::DataSet::rowsChanged, this, [this] { mostrarItensDaAdicao(false); });
    ui::enterAvancaCampo(this, {DbgAdicoes, DbgItens});

    dados_.quImportacao.User = users::loggedUser().id();
    Paginas->setCurrentWidget(PgGeral);
    // Runs last because it fills the fields, filters the grids and sets the buttons, all of which
    // must exist by now.
    LocalizarRegistro(0);
}

// Pairs AbrirUF(2) with the constructor's AbrirUF(1), and only if that one succeeded. The module
// is tested again because it may be gone by the time the window is destroyed.
TfmImportacaoProcesso::~TfmImportacaoProcesso()
{
    if (usouUF_ && users::daMoGer())
        users::daMoGer()->AbrirUF(2);
}

// Builds the process page; l is the grid row being filled and is advanced after each line of
// fields.
QWidget* TfmImportacaoProcesso::paginaGeral()
{
    db::DataSet* ip = &dados_.quImportacao;
    auto* p = new QWidget(this);
    auto* raiz = new QVBoxLayout(p);
    auto* g = new QGridLayout;
    raiz->addLayout(g);
    int l = 0;
    g->addWidget(rotuloProcesso("Número de D.I.", p), l, 0);
    EdNumeroDI = campoProcesso(p, "EdNumeroDI", ip, "IP_NUMERO", 160);
    g->addWidget(EdNumeroDI, l, 1);
    g->addWidget(rotuloProcesso("Data Emissão", p, true), l, 2);
    EdDataEmissao = campoProcesso(p, "EdDataEmissao", ip, "IP_DTAEMISSAO");
    g->addWidget(EdDataEmissao, l, 3);
    g->addWidget(rotuloProcesso("Data Desembaraço", p, true), l, 4);
    EdDataDesemb = campoProcesso(p, "EdDataDesemb", ip, "IP_DTDESEMB");
    g->addWidget(EdDataDesemb, l, 5);
    ++l;
    g->addWidget(rotuloProcesso("UF", p, true), l, 0);
    CbUF = new QComboBox(p);
    CbUF->setObjectName(QStringLiteral("CbUF"));
    CbUF->setMaxVisibleItems(28);
    // Without the state list the combo is left with no entries, and QuUF is not touched.
    if (usouUF_) {
        const db::DataSet& uf = *users::daMoGer()->QuUF;
        for (int i = 0; i < uf.recordCount(); ++i)
            CbUF->addItem(uf.value(i, uf.fieldIndex(QStringLiteral("UF_UF"))).toString().trimmed());
    }
    new db::FieldBinder(ip, QStringLiteral("IP_UFDESEMB"), CbUF);
    g->addWidget(CbUF, l, 1);
    g->addWidget(rotuloProcesso("Local do Desembaraço", p, true), l, 2);
    EdLocalDesemb = campoProcesso(p, "EdLocalDesemb", ip, "IP_LOCDESEMB", 0);
    g->addWidget(EdLocalDesemb, l, 3, 1, 3);
    ++l;
    // These three fields are not bound: the user types a code, while the process row stores the
    // matching record key. LocalizarRegistro and the validar methods keep the text, the label and
    // the key in step.
    const std::tuple<const char*, QLineEdit**, QLabel**, const char*, int, const char*> codigos[] = {
        {"Fornecedor", &EdFornecedor, &LbFornecedor, "EdFornecedor", 6, "PesqFornecedor"},
        {"Operação  Compra", &EdOperacao, &LbOperacao, "EdOperacao", 4, "PesqOperacao"},
        {"Moeda", &EdMoeda, &LbMoeda, "EdMoeda", 4, "PesqMoeda"},
    };
    for (const auto& [texto, ed, lb, nome, tamanho, pesquisa] : codigos) {
        g->addWidget(rotuloProcesso(texto, p), l, 0);
        *ed = campoProcesso(p, nome, nullptr, nullptr, 90);
        (*ed)->setMaxLength(tamanho);
        (*ed)->installEventFilter(this);
        // A copy of the pointer for the lambda to capture by value; the loop's own names end with
        // the iteration, while the search can be called for as long as the field lives.
        QLineEdit* campo = *ed;
        ui::adicionarPesquisa(campo, QString::fromLatin1(pesquisa), [this, campo] { PesquisarCampo(campo); });
        // The description label takes its name from the field by dropping the first two letters:
        // EdMoeda gives LbMoeda.
        g->addWidget(*ed, l, 1);
        *lb = new QLabel(p);
        (*lb)->setObjectName(QStringLiteral("Lb") + QString::fromLatin1(nome).mid(2));
        (*lb)->setMinimumWidth(260);
        g->addWidget(*lb, l, 2, 1, 4);
        ++l;
    }
    g->addWidget(rotuloProcesso("Cotação", p), l, 0);
    EdDataCotacao = campoProcesso(p, "EdDataCotacao", ip, "IP_DTACOTACAO");
    EdDataCotacao->installEventFilter(this);
    g->addWidget(EdDataCotacao, l, 1);
    BtnCotacao = new QToolButton(p);
    BtnCotacao->setObjectName(QStringLiteral("BtnCotacao"));
    BtnCotacao->setText(QStringLiteral("..."));
    g->addWidget(BtnCotacao, l, 2);
    g->addWidget(rotuloProcesso("Valor", p), l, 3);
    EdValorMoeda = campoProcesso(p, "EdValorMoeda", ip, "IP_VLRMOEDA", 130);
    // campoProcesso returns the edit and not its binder, so the binder is looked up among the
    // children. The rate is then shown with four decimals, and a blank stays blank instead of
    // turning into a formatted number.
    for (QObject* o : EdValorMoeda->children())
        if (auto* binder = qobject_cast<db::FieldBinder*>(o))
            binder->setShownText([](const QString& v) {
                return v.trimmed().isEmpty() ? QString() : db::BrazilianNumber::format(v, 4, 4);
            });
    g->addWidget(EdValorMoeda, l, 4);
    ++l;
    g->addWidget(rotuloProcesso("Código Exportador", p, true), l, 0);
    EdExportador = campoProcesso(p, "EdExportador", ip, "IP_CEXPORTADOR", 0);
    g->addWidget(EdExportador, l, 1, 1, 5);
    ++l;
    g->addWidget(rotuloProcesso("* obrigatório na emissão de nota eletrônica", p, true), l, 0, 1, 6);

    auto* despesas = new QGroupBox(p);
    auto* gd = new QGridLayout(despesas);
    // The last member says whether the user may type: freight, insurance, FOB and CIF are shown
    // here but cannot be changed on this page.
    const std::tuple<const char*, QLineEdit**, const char*, const char*, bool> valores[] = {
        {"Despesas Não Tributadas", &EdDespesas, "EdDespesas", "IP_VLROUTRASDESPESAS", true},
        {"Taxa Siscomex", &EdSiscomex, "EdSiscomex", "IP_VLRSISCOMEX", true},
        {"Valor Capatazia", &EdCapatazia, "EdCapatazia", "IP_VLRCAPATASIA", true},
        {"Valor do Frete", &EdFrete, "EdFrete", "IP_VLRFRETE", false},
        {"Valor do Seguro", &EdSeguro, "EdSeguro", "IP_VLRSEGURO", false},
        {"Valor FOB", &EdFOB, "EdFOB", "IP_VLRFOB", false},
        {"Valor CIF", &EdCIF, "EdCIF", "IP_VLRCIF", false},
    };
    // Four fields to a line, each with its label in the row above. For n = 5, the FOB value, 5 / 4
    // * 2 is 2 and 5 % 4 is 1, so the label goes to row 2, column 1 and the field to row 3, column
    // 1.
    int n = 0;
    for (const auto& [texto, ed, nome, coluna, editavel] : valores) {
        gd->addWidget(rotuloProcesso(texto, despesas), n / 4 * 2, n % 4);
        *ed = campoProcesso(despesas, nome, ip, coluna, 130);
        (*ed)->setReadOnly(!editavel);
        gd->addWidget(*ed, n / 4 * 2 + 1, n % 4);
        ++n;
    }
    raiz->addWidget(despesas);

    auto* volumes = new QGroupBox(p);
    auto* gv = new QGridLayout(volumes);
    const std::tuple<const char*, QLineEdit**, const char*, const char*> embalagem[] = {
        {"Marca", &EdMarca, "EdMarca", "IP_MARCA1"},
        {"Numero", &EdNumeroVol, "EdNumeroVol", "IP_NUMERO1"},
        {"Qtde Volumes", &EdVolumes, "EdVolumes", "IP_QUANTIDADE1"},
        {"Espécie", &EdEspecie, "EdEspecie", "IP_ESPECIE1"},
    };
    n = 0;
    for (const auto& [texto, ed, nome, coluna] : embalagem) {
        gv->addWidget(rotuloProcesso(texto, volumes), 0, n);
        *ed = campoProcesso(volumes, nome, ip, coluna, 130);
        gv->addWidget(*ed, 1, n);
        ++n;
    }
    auto* transporte = new QGroupBox(QStringLiteral("Transporte "), volumes);
    auto* lt = new QHBoxLayout(transporte);
    for (int i = 0; i < 4; ++i) {
        RbTransporte[i] = new QRadioButton(QString::fromUtf8(kTransportes[i][0]), transporte);
        RbTransporte[i]->setObjectName(QStringLiteral("RbTransporte%1").arg(i));
        lt->addWidget(RbTransporte[i]);
        const QString letra = QString::fromLatin1(kTransportes[i][1]);
        // The clicked signal comes from the user and not from setChecked, so mostrarTransporte can
        // mark a button without writing the letter back into the row.
        connect(RbTransporte[i], &QRadioButton::clicked, this, [this, letra] {
            if (editando())
                dados_.quImportacao.setValue(QStringLiteral("IP_TRANSPORTE"), letra);
        });
        // Lets eventFilter see the focus leave the last group of the page and move on to the
        // additions.
        RbTransporte[i]->installEventFilter(this);
    }
    gv->addWidget(transporte, 2, 0, 1, 4);
    raiz->addWidget(volumes);
    raiz->addStretch();

    connect(BtnCotacao, &QToolButton::clicked, this, &TfmImportacaoProcesso::CotacaoClick);
    return p;
}

// Builds both grids from one table, so they share formatter, user layout and popup menu and differ
// in dataset, columns and grid number. The grids are read-only; rows are changed through the
// dialog.
QWidget* TfmImportacaoProcesso::paginaAdicoes()
{
    auto* p = new QWidget(this);
    auto* raiz = new QVBoxLayout(p);
    auto* menu = new QMenu(this);
    const std::tuple<ui::TKvDBGrid**, db::DataSet*, const QStringList*, int, const char*> grades[] = {
        {&DbgAdicoes, &dados_.quAdicao, &kColunasAdicoes, grids::kProcessoAdicoes.number, "DbgAdicoes"},
        {&DbgItens, &dados_.quAdicaoItens, &kColunasItens, grids::kProcessoItens.number, "DbgItens"},
    };
    for (const auto& [grade, lista, colunas, numero, nome] : grades) {
        // The caption belongs above the second grid only, so it is added just before that grid
        // enters the layout.
        if (lista == &dados_.quAdicaoItens)
            raiz->addWidget(new QLabel(QString::fromUtf8("Itens da Adição"), p));
        *grade = new ui::TKvDBGrid(p);
        (*grade)->setObjectName(QString::fromLatin1(nome));
        db::DataSetModel* m = (*grade)->setDataSet(lista, *colunas);
        m->setFormatter(formatarColunaProcesso);
        (*grade)->setEditTriggers(QAbstractItemView::NoEditTriggers);
        (*grade)->setCodGrid(numero);
        (*grade)->setCodUsu(users::loggedUser().id());
        (*grade)->setPopupMenu(menu);
        (*grade)->setAddMenu(true);
        (*grade)->installEventFilter(this);
        raiz->addWidget(*grade, 1);
    }
    // Headers can be renamed only after setDataSet has given the grid its model.
    DbgAdicoes->model()->setHeaderData(kColunasAdicoes.indexOf("IA_ALQII"), Qt::Horizontal, QStringLiteral("%I.Imp"));
    DbgAdicoes->model()->setHeaderData(kColunasAdicoes.indexOf("IA_VLRII"), Qt::Horizontal,
                                       QStringLiteral("Valor I.Imp"));
    auto* botoes = new QHBoxLayout;
    BtnIncluirAd = new QPushButton(QStringLiteral("Inc&luir"), p);
    BtnIncluirAd->setObjectName(QStringLiteral("BtnIncluirAd"));
    BtnAlterarAd = new QPushButton(QStringLiteral("Al&terar"), p);
    BtnAlterarAd->setObjectName(QStringLiteral("BtnAlterarAd"));
    BtnExcluirAd = new QPushButton(QStringLiteral("Excl&uir"), p);
    BtnExcluirAd->setObjectName(QStringLiteral("BtnExcluirAd"));
    for (QPushButton* b : {BtnIncluirAd, BtnAlterarAd, BtnExcluirAd})
        botoes->addWidget(b);
    botoes->addStretch();
    raiz->addLayout(botoes);
    connect(BtnIncluirAd, &QPushButton::clicked, this, &TfmImportacaoProcesso::IncluirAdicaoClick);
    connect(BtnAlterarAd, &QPushButton::clicked, this, &TfmImportacaoProcesso::AlterarAdicaoClick);
    connect(BtnExcluirAd, &QPushButton::clicked, this, &TfmImportacaoProcesso::ExcluirAdicaoClick);
    // Clicking a grid chooses what the three buttons below act on. The filter sets the same flag
    // when a grid loses focus, so it is also right when the user arrives by keyboard and then
    // presses a button.
    connect(DbgAdicoes, &QAbstractItemView::clicked, this, [this] { AdicaoAtiva = true; });
    connect(DbgItens, &QAbstractItemView::clicked, this, [this] { AdicaoAtiva = false; });
    // Sets the flag before the call, because AlterarAdicaoClick reads it to choose between the
    // addition and the item.
    connect(DbgAdicoes, &QAbstractItemView::doubleClicked, this, [this] {
        AdicaoAtiva = true;
        AlterarAdicaoClick();
    });
    connect(DbgItens, &QAbstractItemView::doubleClicked, this, [this] {
        AdicaoAtiva = false;
        AlterarAdicaoClick();
    });
    return p;
}

// True while the process row is in edit or insert state. Most handlers that write to the process
// test this first, since a closed or merely browsed dataset must not be written to.
bool TfmImportacaoProcesso::editando() const
{
    return dados_.quImportacao.isOpen() && dados_.quImportacao.isEditing();
}

// Splits the buttons into two groups with opposite states: those that start something work while
// browsing, those that finish it work while editing. The additions page itself stays enabled, so
// its grids can be browsed without editing.
void TfmImportacaoProcesso::habilitar()
{
    const bool e = editando();
    for (QPushButton* b : {BtnIncluir, BtnEditar, BtnExcluir, BtnLocalizar})
        b->setEnabled(!e);
    BtnGravar->setEnabled(e);
    BtnCancelar->setEnabled(e);
    BtnSair->setEnabled(!e);
    PgGeral->setEnabled(e);
    for (QPushButton* b : {BtnIncluirAd, BtnAlterarAd, BtnExcluirAd})
        b->setEnabled(e);
}

// Clears only the unbound code fields and their labels; the bound ones follow their dataset.
void TfmImportacaoProcesso::limparCampos()
{
    for (QLineEdit* e : {EdFornecedor, EdOperacao, EdMoeda})
        e->clear();
    for (QLabel* l : {LbFornecedor, LbOperacao, LbMoeda})
        l->clear();
}

// Marks the button whose letter is in the process row. With no row, or with a letter outside the
// table, none is marked.
void TfmImportacaoProcesso::mostrarTransporte()
{
    const db::DataSet& ip = dados_.quImportacao;
    const QString t = ip.isOpen() && !ip.isEmpty() ? textoCampo(ip, "IP_TRANSPORTE") : QString();
    for (int i = 0; i < 4; ++i) {
        const bool marcado = t == QLatin1String(kTransportes[i][1]);
        if (RbTransporte[i]->isChecked() != marcado) {
            // An auto-exclusive button that is checked cannot be unchecked by setChecked(false),
            // so exclusivity is lifted for the change. Going from "A" to an empty letter would
            // otherwise leave Aéreo marked.
            RbTransporte[i]->setAutoExclusive(false);
            RbTransporte[i]->setChecked(marcado);
            RbTransporte[i]->setAutoExclusive(true);
        }
    }
}

// Closes before setting the parameter, so the query runs again with the new key. The items take
// their key from quImportacao itself, so that dataset must already be on the process wanted.
void TfmImportacaoProcesso::abrirAdicoes(const QVariant& ip)
{
    dados_.quAdicao.close();
    dados_.quAdicao.setParam(QStringLiteral("data1"), ip);
    dados_.quAdicao.open();
    abrirItens();
}

void TfmImportacaoProcesso::abrirItens()
{
    // Every item of the process stays listed, so that the changes of an
    // addition left for another are kept until the save; the grid shows the
    // current addition's.
    dados_.quAdicaoItens.close();
    // With no process on screen the key is 0, so the dataset is still opened and the grid and
    // linhasDaAdicao have something to work on.
    dados_.quAdicaoItens.setParam(QStringLiteral("data1"), dados_.quImportacao.isOpen() && !dados_.quImportacao.isEmpty()
                                                            ? dados_.quImportacao.value(QStringLiteral("IP_REGISTRO"))
                                                            : QVariant(0));
    dados_.quAdicaoItens.setParam(QStringLiteral("data2"), 0);
    dados_.quAdicaoItens.open();
    mostrarItensDaAdicao(true);
}

// Returns the zero-based rows of quAdicaoItens whose IA_REGISTRO equals that of the current
// addition, in ascending order. The list is empty when there is no addition or the items are
// closed. Callers compare it with recNo() - 1, because record numbers start at 1.
QList<int> TfmImportacaoProcesso::linhasDaAdicao() const
{
    QList<int> linhas;
    const db::DataSet& ad = dados_.quAdicao;
    const db::DataSet& it = dados_.quAdicaoItens;
    if (!ad.isOpen() || ad.isEmpty() || !it.isOpen())
        return linhas;
    const qlonglong ia = ad.field(QStringLiteral("IA_REGISTRO")).asInteger();
    const int coluna = it.fieldIndex(QStringLiteral("IA_REGISTRO"));
    for (int r = 0; r < it.recordCount(); ++r)
        if (it.value(r, coluna).toLongLong() == ia)
            linhas << r;
    return linhas;
}

// Hides the items of other additions and, if posicionar is set, brings the cursor to a visible
// one. Grid rows and dataset rows are taken to have the same numbers, so the grid must not be
// sorted apart from its dataset.
void TfmImportacaoProcesso::mostrarItensDaAdicao(bool posicionar)
{
    db::DataSet& it = dados_.quAdicaoItens;
    const QList<int> linhas = linhasDaAdicao();
    for (int r = 0; r < DbgItens->model()->rowCount(); ++r)
        DbgItens->setRowHidden(r, !linhas.contains(r));
    // With rows 2 and 3 visible and the cursor on record 1, row 0 is not in the list and the
    // cursor goes to record 3, which is row 2. A cursor already on a visible item stays, and a row
    // being edited is not left.
    if (posicionar && !linhas.isEmpty() && !it.isEditing() && !linhas.contains(it.recNo() - 1))
        it.setRecNo(linhas.first() + 1);
}

// Loads the process with this key for the current company and refreshes the whole form. The
// additions are opened even when nothing was found, with key 0, so rows of the previous process do
// not stay on screen.
void TfmImportacaoProcesso::LocalizarRegistro(int chave)
{
    RecarregarItens = true;
    limparCampos();
    db::DataSet& ip = dados_.quImportacao;
    ip.close();
    ip.setParam(QStringLiteral("data1"), configuracaoEmpresa().CECODEMP);
    ip.setParam(QStringLiteral("data2"), chave);
    ip.open();
    abrirAdicoes(ip.isEmpty() ? QVariant(0) : ip.value(QStringLiteral("IP_REGISTRO")));
    if (!ip.isEmpty()) {
        // The row holds keys while the fields show codes, so each key is looked up. A key that
        // finds nothing leaves its field blank, as limparCampos ran first.
        if (const auto f = FornecedorPorChave(int(ip.field(QStringLiteral("FO_REGISTRO")).asInteger()))) {
            EdFornecedor->setText(f->reduzido);
            LbFornecedor->setText(f->razao);
        }
        if (const auto o = OperacaoEntradaPorRegistro(int(ip.field(QStringLiteral("OD_REGISTRO")).asInteger()))) {
            EdOperacao->setText(o->codigo);
            LbOperacao->setText(o->descricao);
        }
        if (const auto m = MoedaPorRegistro(int(ip.field(QStringLiteral("IP_MOEDA")).asInteger()))) {
            EdMoeda->setText(QString::number(m->codigo));
            LbMoeda->setText(m->descricao);
        }
    }
    mostrarTransporte();
    habilitar();
}

// Loads the process chosen in the portfolio at the first show only. Showing the window again,
// after it was hidden for instance, must not replace the process being worked on.
void TfmImportacaoProcesso::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (mostrado_)
        return;
    mostrado_ = true;
    if (AbertoDaCarteira && dados_.cdsConsultaImportacao.isOpen() && !dados_.cdsConsultaImportacao.isEmpty())
        LocalizarRegistro(int(dados_.cdsConsultaImportacao.field(QStringLiteral("IP_REGISTRO")).asInteger()));
}

// Whenever the window becomes active, including on return from a dialog, it goes back to the first
// page with additions as the target of the lower buttons. Code that needs the earlier AdicaoAtiva
// must read it before opening another window.
void TfmImportacaoProcesso::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        AdicaoAtiva = true;
        RecarregarItens = true;
        Paginas->setCurrentWidget(PgGeral);
    }
}

void TfmImportacaoProcesso::IncluirClick()
{
    limparCampos();
    UltimoProcesso = 0;
    Paginas->setCurrentWidget(PgGeral);
    db::DataSet& ip = dados_.quImportacao;
    // CancelarClick leaves the datasets closed, and append needs an open one.
    if (!ip.isOpen()) {
        ip.setParam(QStringLiteral("data1"), configuracaoEmpresa().CECODEMP);
        ip.setParam(QStringLiteral("data2"), 0);
        ip.open();
    }
    ip.append();
    // Midnight of today: the date columns receive a date and time, and the time part is kept at
    // zero.
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    ip.setValue(QStringLiteral("CECODEMP"), configuracaoEmpresa().CECODEMP);
    ip.setValue(QStringLiteral("IP_DTAEMISSAO"), hoje);
    ip.setValue(QStringLiteral("IP_DTASAIDA"), hoje);
    ip.setValue(QStringLiteral("IP_DTACOTACAO"), hoje);
    ip.setValue(QStringLiteral("IP_STATUS"), QStringLiteral("P"));
    ip.setValue(QStringLiteral("US_REGISTRO"), users::loggedUser().id());
    ip.setValue(QStringLiteral("IP_TRANSPORTE"), QStringLiteral("A"));
    // Replaces the additions and items of the process shown before; without this they would appear
    // under the new one. It must follow append, since both queries are opened from the new row.
    abrirAdicoes(ip.value(QStringLiteral("IP_REGISTRO")));
    mostrarTransporte();
    habilitar();
    EdNumeroDI->setFocus();
}

// RecusaEdicao decides from the status letter and returns the message to show; an empty text means
// that editing is allowed.
void TfmImportacaoProcesso::EditarClick()
{
    db::DataSet& ip = dados_.quImportacao;
    if (!ip.isOpen() || ip.isEmpty())
        return;
    const QString recusa = RecusaEdicao(textoCampo(ip, "IP_STATUS"));
    if (!recusa.isEmpty()) {
        MessageService::error(invoicing::legendaModulo(), recusa);
        return;
    }
    ip.edit();
    Paginas->setCurrentWidget(PgGeral);
    habilitar();
    EdNumeroDI->setFocus();
}

// A search that returns no registro gives toInt() of an empty text, which is 0, so the form is
// reloaded with key 0 and does not keep the former process.
void TfmImportacaoProcesso::LocalizarClick()
{
    QString codigo, registro;
    ui::PesquisaProcessoImportacao({}, codigo, registro);
    UltimoProcesso = registro.trimmed().toInt();
    LocalizarRegistro(UltimoProcesso);
}

void TfmImportacaoProcesso::GravarClick()
{
    // A date the binder could not accept stops the save before anything is written, and the cursor
    // goes to the first such field.
    for (QLineEdit* e : {EdDataEmissao, EdDataDesemb, EdDataCotacao})
        for (QObject* o : e->children())
            if (auto* b = qobject_cast<db::FieldBinder*>(o); b && b->holdsInvalidDate()) {
                e->setFocus();
                return;
            }
    const ResultadoImportacao r = GravarProcessoImportacao(dados_);
    if (!r.ok) {
        MessageService::error(invoicing::legendaModulo(), r.mensagem);
        // On failure the user stays on the form with the message; the buttons are set again from
        // whatever state the save left the dataset in.
        habilitar();
        return;
    }
    LocalizarRegistro(UltimoProcesso);
}

// Drops the pending changes of all three datasets, then closes them. With quImportacao closed
// editando() is false, so habilitar turns the form back to browsing; the unbound code fields need
// clearing by hand.
void TfmImportacaoProcesso::CancelarClick()
{
    dados_.quAdicao.cancelUpdates();
    dados_.quAdicaoItens.cancelUpdates();
    dados_.quImportacao.cancelUpdates();
    dados_.quImportacao.close();
    dados_.quAdicao.close();
    dados_.quAdicaoItens.close();
    limparCampos();
    mostrarTransporte();
    habilitar();
}

void TfmImportacaoProcesso::ExcluirClick()
{
    db::DataSet& ip = dados_.quImportacao;
    if (!ip.isOpen() || ip.isEmpty())
        return;
    if (!perguntar("Confirma a exclusão da Importação?"))
        return;
    const ResultadoImportacao r = ExcluirProcessoImportacao(dados_);
    if (!r.ok) {
        MessageService::error(invoicing::legendaModulo(), r.mensagem);
        return;
    }
    limparCampos();
    habilitar();
}

// Opens the editor for an addition (modo 1) or an item (modo 2). The caller must already have put
// the matching dataset in insert or edit state. Item filtering is off until the dialog ends, so
// moves made inside it do not shift the item cursor.
void TfmImportacaoProcesso::dialogo(int modo)
{
    RecarregarItens = false;
    TfmImportacao_Ad_Itens d(dados_, modo, this);
    ModalRunner::exec(d);
    // The dialog may have posted rows the grids show.
    RecarregarItens = true;
    AdicaoAtiva = true;
    Paginas->setCurrentWidget(PgGeral);
    habilitar();
}

void TfmImportacaoProcesso::IncluirAdicaoClick()
{
    if (!editando())
        return;
    if (AdicaoAtiva) {
        db::DataSet& ad = dados_.quAdicao;
        // Switched off before append, because appending moves the cursor to a blank addition and
        // the scroll handler would filter the items by it. dialogo switches it on again.
        RecarregarItens = false;
        ad.append();
        // The flags start as an explicit "N" and not as null, so a test against a letter has a
        // value to read.
        for (const char* flag : {"IA_ALTVLRII", "IA_ALTVLRIPI", "IA_ALTVLRICMS", "IA_ALTVLRPIS", "IA_ALTVLRCOFINS",
                                 "IA_INCFRETE", "IA_INCSEGURO", "IA_ALTBASEICMS"})
            ad.setValue(QLatin1String(flag), QStringLiteral("N"));
        dialogo(1);
        return;
    }
    // An item belongs to an addition, so there must be one before an item can be appended.
    if (dados_.quAdicao.isEmpty())
        return;
    dados_.quAdicaoItens.append();
    dialogo(2);
}

void TfmImportacaoProcesso::AlterarAdicaoClick()
{
    db::DataSet& ad = dados_.quAdicao;
    if (!ad.isOpen() || ad.isEmpty())
        return;
    // Comes before the edit test, so the message appears while browsing too. It blocks the items
    // as well, since they belong to the same addition.
    if (textoCampo(ad, "IA_STATUS") == QLatin1String("B")) {
        MessageService::error(invoicing::legendaModulo(), QString::fromUtf8("Esta Adição Já Foi Baixada!!!"));
        return;
    }
    if (!editando())
        return;
    if (AdicaoAtiva) {
        ad.edit();
        dialogo(1);
        return;
    }
    // The current item must be one of this addition's.
    if (!linhasDaAdicao().contains(dados_.quAdicaoItens.recNo() - 1))
        return;
    dados_.quAdicaoItens.edit();
    dialogo(2);
}

void TfmImportacaoProcesso::ExcluirAdicaoClick()
{
    db::DataSet& ad = dados_.quAdicao;
    db::DataSet& it = dados_.quAdicaoItens;
    if (!editando() || !ad.isOpen() || ad.isEmpty())
        return;
    const QList<int> linhas = linhasDaAdicao();
    // The flag is read before the question is asked, because returning from the message window can
    // set AdicaoAtiva back to true through changeEvent.
    if (!AdicaoAtiva) {
        if (linhas.contains(it.recNo() - 1) && perguntar("Deseja mesmo excluir o item?"))
            it.deleteRecord();
        return;
    }
    if (!linhas.isEmpty()) {
        if (!perguntar("Os itens relacionados a essa Adição também serão excluídos. Confirma?"))
            return;
        // Goes from the last row to the first, because a deletion shifts the rows after it. With
        // rows 2 and 3, deleting 3 leaves 2 in place, whereas deleting 2 first would move the
        // other item to row 2 and make the stored 3 wrong.
        for (auto r = linhas.crbegin(); r != linhas.crend(); ++r) {
            it.setRecNo(*r + 1);
            it.deleteRecord();
        }
    } else if (!perguntar("Deseja mesmo excluir Adição?")) {
        return;
    }
    // The addition goes last: its key was needed to find the items, and no item is left pointing
    // to a removed addition.
    ad.deleteRecord();
    // Another addition may now be current, so its items are shown and the cursor is placed on one
    // of them.
    mostrarItensDaAdicao(true);
}

void TfmImportacaoProcesso::CotacaoClick()
{
    if (indice_.registro <= 0)
        return;
    finance::recurring::EconomicIndexValuesRequest pedido;
    pedido.IndiceRegistro = indice_.registro;
    pedido.IndiceTipo = indice_.tipo;
    pedido.descricao = indice_.descricao;
    pedido.DataPosicao = dados_.quImportacao.field(QStringLiteral("IP_DTACOTACAO")).asDateTime().date();
    ui::openForm(this, kIndicesEconomicosItens, pedido);
    if (editando()) {
        // The rate is zeroed first, so cotacaoDaData passes CotacaoProposta a zero and not the
        // former rate as the current value. This lets a quotation just entered in the other window
        // be proposed.
        dados_.quImportacao.setValue(QStringLiteral("IP_VLRMOEDA"), Decimal());
        cotacaoDaData();
    }
}

// Turns loss of focus into field checks and page changes. It only observes: the event always goes
// on to the base class, so the widgets still handle it themselves.
bool TfmImportacaoProcesso::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a popup also takes the focus away, but the user
        // has not left the field, so no check runs for those two reasons.
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(event)->reason();
        if (watched == DbgAdicoes)
            AdicaoAtiva = true;
        else if (watched == DbgItens)
            AdicaoAtiva = false;
        else if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) {
            if (auto* c = qobject_cast<QLineEdit*>(watched)) {
                // A check may show a message or call setFocus, which causes a further FocusOut
                // while the first is still being handled. The scope detects this nesting, and the
                // inner event does not validate again.
                ui::ExitCheckScope escopo;
                if (!escopo.nested())
                    CampoExit(c);
            } else if (qobject_cast<QRadioButton*>(watched) && editando() && !ui::IgnorarValidacao(static_cast<QWidget*>(watched))) {
                // Leaving the transport choice goes on to the additions.
                QWidget* foco = QApplication::focusWidget();
                // Moving between the transport buttons keeps the page; any other destination, or
                // none, opens the additions page.
                if (!foco || !PgGeral->isAncestorOf(foco) || qobject_cast<QRadioButton*>(foco) == nullptr)
                    Paginas->setCurrentIndex(1);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Validates a field the user has left. The result is false only when a supplier was looked up and
// not found.
bool TfmImportacaoProcesso::CampoExit(QLineEdit* c)
{
    // Handled ahead of the blank test, so a change of date refreshes the rate whatever the text
    // is.
    if (c == EdDataCotacao) {
        if (editando())
            cotacaoDaData();
        return true;
    }
    if (c->text().trimmed().isEmpty() || ui::IgnorarValidacao(c))
        return true;
    if (c == EdFornecedor) {
        // Reduced codes are kept with five digits: "7" is supplier 00007.
        c->setText(c->text().trimmed().rightJustified(5, QLatin1Char('0')));
        // The search gives back the supplier key as text; no match reads as 0. The key is stored
        // first because validarFornecedor reads it from the row, not from the field.
        QString chave;
        ui::PegarCodigoFornecedorPorReduzido(c->text(), {}, chave);
        if (editando())
            dados_.quImportacao.setValue(QStringLiteral("FO_REGISTRO"), chave.trimmed().toInt());
        validarFornecedor();
        // validarFornecedor clears the label on failure, so an empty label serves as the sign of
        // an unknown code.
        return !LbFornecedor->text().isEmpty();
    }
    if (c == EdOperacao) {
        // Operation codes have four digits, so "12" is looked up as 0012.
        c->setText(c->text().trimmed().rightJustified(4, QLatin1Char('0')));
        validarOperacao();
        return true;
    }
    if (c == EdMoeda) {
        validarMoeda();
        return true;
    }
    return true;
}

// Checks the key already in the process row and not the typed text, so the caller must store it
// beforehand. On failure the stored key becomes 0, an error is shown and the cursor returns to the
// field.
void TfmImportacaoProcesso::validarFornecedor()
{
    const auto f = FornecedorPorChave(int(dados_.quImportacao.field(QStringLiteral("FO_REGISTRO")).asInteger()));
    if (f) {
        EdFornecedor->setText(f->reduzido);
        LbFornecedor->setText(f->razao);
        if (editando())
            dados_.quImportacao.setValue(QStringLiteral("FO_REGISTRO"), f->chave);
        return;
    }
    EdFornecedor->clear();
    LbFornecedor->clear();
    if (editando())
        dados_.quImportacao.setValue(QStringLiteral("FO_REGISTRO"), 0);
    MessageService::error(invoicing::legendaModulo(), QString::fromUtf8("Código não localizado!!!"));
    EdFornecedor->setFocus();
}

// Unlike the supplier, the operation is looked up by the text in the field, and an unknown code is
// cleared without a message.
void TfmImportacaoProcesso::validarOperacao()
{
    const auto o = OperacaoEntradaPorCodigo(EdOperacao->text());
    if (!o) {
        EdOperacao->clear();
        LbOperacao->clear();
        if (editando())
            dados_.quImportacao.setValue(QStringLiteral("OD_REGISTRO"), 0);
        return;
    }
    EdOperacao->setText(o->codigo);
    LbOperacao->setText(o->descricao);
    if (editando())
        dados_.quImportacao.setValue(QStringLiteral("OD_REGISTRO"), o->registro);
}

// Also keeps indice_ in step with the field; CotacaoClick uses it to open the values of this
// currency, and an unknown code resets it.
void TfmImportacaoProcesso::validarMoeda()
{
    const auto m = MoedaPorCodigo(EdMoeda->text());
    if (!m) {
        EdMoeda->clear();
        LbMoeda->clear();
        indice_ = {};
        if (editando())
            dados_.quImportacao.setValue(QStringLiteral("IP_MOEDA"), 0);
        return;
    }
    indice_ = {m->registro, m->tipo, m->descricao};
    EdMoeda->setText(QString::number(m->codigo));
    LbMoeda->setText(m->descricao);
    if (editando()) {
        // The key must be stored before the rate is fetched, because cotacaoDaData reads the
        // currency from the row.
        dados_.quImportacao.setValue(QStringLiteral("IP_MOEDA"), m->registro);
        cotacaoDaData();
    }
}

// Callers must have checked editando(), since this may write to the row. It writes only when the
// proposed rate differs, so an unchanged rate does not touch the field.
void TfmImportacaoProcesso::cotacaoDaData()
{
    db::DataSet& ip = dados_.quImportacao;
    const Decimal atual = invoicing::valor(ip, "IP_VLRMOEDA");
    const Decimal proposta = CotacaoProposta(atual, int(ip.field(QStringLiteral("IP_MOEDA")).asInteger()),
                                             ip.field(QStringLiteral("IP_DTACOTACAO")).asDateTime().date());
    if (proposta != atual)
        ip.setValue(QStringLiteral("IP_VLRMOEDA"), proposta);
}

void TfmImportacaoProcesso::escolherFornecedor(int chave)
{
    if (!editando())
        return;
    dados_.quImportacao.setValue(QStringLiteral("FO_REGISTRO"), chave);
    validarFornecedor();
}

// Needs no edit test of its own: validarMoeda updates the field and label in any state and writes
// to the row only while editing.
void TfmImportacaoProcesso::escolherMoeda(const QString& codigo)
{
    EdMoeda->setText(codigo.trimmed());
    validarMoeda();
}

// Runs the search that fits the field. An abandoned search leaves the returned text empty, and
// then nothing changes. The supplier is taken by record key, while operation and currency are
// taken by code and go through the same checks as typed ones.
void TfmImportacaoProcesso::PesquisarCampo(QLineEdit* c)
{
    QString codigo, registro;
    const QString empresa = configuracaoEmpresa().CECODEMP;
    if (c == EdFornecedor) {
        ui::PesquisaFornecedorReduzido(QStringLiteral("TfrmCadFornecedor"), codigo, empresa, registro);
        if (!registro.trimmed().isEmpty())
            escolherFornecedor(registro.trimmed().toInt());
    } else if (c == EdOperacao) {
        ui::PesquisaOperacaoEntrada(QStringLiteral("TfrmCadOpEntrada"), codigo, empresa, {}, registro);
        if (!codigo.trimmed().isEmpty() && editando()) {
            EdOperacao->setText(codigo.trimmed());
            validarOperacao();
        }
    } else if (c == EdMoeda) {
        ui::PesquisaIndiceEconomico(QStringLiteral("TFrmIndicesEconomicos"), codigo, registro);
        if (!codigo.trimmed().isEmpty())
            escolherMoeda(codigo);
    }
}

}  // namespace kv::incoming
