/*
 * Shows one purchase order at a time and lets the user create, change, delete, print and save it.
 * The order lives in ordem_, and the widgets are a view of it: AbrirOrdem loads a stored order or
 * an empty one and leaves the form browsing, while IncluirClick and EditarClick turn editando_ on.
 * While editing, field exits go through sairCampo and cell changes through itemEditado; both write
 * into ordem_, and CalcularTotais is called after amounts change. GravarClick reads the rest of
 * the header, validates, asks for the instalments and passes the order on to be written, then
 * empties the form. Code that changes editando_, aberta_ or direitos_ must run habilitar
 * afterwards, and code that fills the item grid must do so with preenchendo_ set.
 */
#include "purchasing/forms/TfrmCadOrdemCompra.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/MessageBoxes.h"
#include "common/ProductCodes.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "purchasing/EntradaCompras.h"
#include "purchasing/FiltroPedidoCompra.h"
#include "purchasing/PurchasingFormCalls.h"
#include "purchasing/TDmPedidoCompra.h"
#include "purchasing/forms/CamposCompras.h"
#include "purchasing/forms/TfrmOrdemCPrint.h"
#include "ui/ExitCheckScope.h"
#include "ui/TKvQuery.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/LoggedUser.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/CodigoComDigito.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/TConfigModulos.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::purchasing {

namespace {

// Caption for the warnings sent through avisoOrdem and for some of the error boxes; the other
// error boxes pass "Supervisor" or the company's caption.
const QString kModulo = QStringLiteral("KvMarlo");

void avisoOrdem(const QString& texto)
{
    MessageService::warning(kModulo, texto);
}

void erroOrdem(const QString& caption, const QString& texto)
{
    MessageService::error(caption, texto);
}

// Two decimals with the point turned into a comma, so 1234.5 shows as 1234,50 with no thousands
// separator added. The discount and freight boxes filled with this text are read back by
// lerValorCampo, so the format must stay one which that function accepts.
QString valorOrdem(const Decimal& v)
{
    return v.toString(2).replace(u'.', u',');
}

// Serves the unit price as well as the quantity in mostrarItens, so unit prices follow the
// quantity format and not the two decimals of valorOrdem.
QString quantidadeOrdem(const Decimal& v)
{
    return QuantidadeCompras(v);
}

// An unset date becomes empty text, which leaves a masked edit or a grid cell blank.
QString dataOrdem(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The value is trimmed so that padding does not upset comparisons such as the one with "1" in
// habilitar.
QString codigoEmpresaAtual(const char* nome)
{
    return configuracaoEmpresa().codigos.value(QString::fromLatin1(nome)).toString().trimmed();
}

// The minimum width keeps the description column open while the labels are still empty.
QLabel* rotuloOrdem(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setMinimumWidth(200);
    return l;
}

}  // namespace

// Returns a reference to a function-local static, so a caller can assign another callable and
// GravarClick will use it in place of the default form. The setting is shared by every instance of
// this form and lasts until it is assigned again.
TfrmCadOrdemCompra::DialogoParcelas& TfrmCadOrdemCompra::dialogoParcelas()
{
    static DialogoParcelas d = [](QWidget* pai, const finance::receivables::InstalmentDialogRequest& pedido) {
        return ui::openForm(pai, formcalls::kGerarTitulo, pedido);
    };
    return d;
}

// Builds the widgets, wires them and opens an empty order. The sequence matters: findChildren sees
// only the edits that already exist, so the event filters go on after all of them are created, and
// setDireitos and AbrirOrdem come last because they touch widgets from both tabs and both button
// bars.
TfrmCadOrdemCompra::TfrmCadOrdemCompra(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCadOrdemCompra"));
    setWindowTitle(QStringLiteral("Ordem de Compra"));
    auto* layout = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    TBtnIncluir = botaoCompras(this, "TBtnIncluir", QStringLiteral("Incluir"));
    TBtnEditar = botaoCompras(this, "TBtnEditar", QStringLiteral("Editar"));
    TBtnExcluir = botaoCompras(this, "TBtnExcluir", QStringLiteral("Excluir"));
    TBtnLocalizar = botaoCompras(this, "TBtnLocalizar", QStringLiteral("Localizar"));
    BtnVerLog = botaoCompras(this, "BtnVerLog", QStringLiteral("Ver Log"));
    for (QPushButton* b : {TBtnIncluir, TBtnEditar, TBtnExcluir, TBtnLocalizar, BtnVerLog})
        barra->addWidget(b);
    barra->addStretch(1);
    layout->addLayout(barra);

    Abas = new QTabWidget(this);
    auto* aba = new QWidget(Abas);
    auto* g = new QGridLayout(aba);
    EdCodigo = campoCompras(aba, "EdCodigo", 90);
    EdEmissao = campoCompras(aba, "EdEmissao", 90);
    EdPrevisao = campoCompras(aba, "EdPrevisao", 90);
    // With this mask an untouched date reads as "//" and not as empty text, so testing the text
    // for emptiness does not detect a missing date.
    for (QLineEdit* data : {EdEmissao, EdPrevisao})
        data->setInputMask(QStringLiteral("99/99/9999;_"));
    EdRequisicao = campoCompras(aba, "EdRequisicao", 90);
    EdOperacao = campoCompras(aba, "EdOperacao", 70);
    EdFornecedor = campoCompras(aba, "EdFornecedor", 70);
    EdFormaPagto = campoCompras(aba, "EdFormaPagto", 70);
    EdEmpresa = campoCompras(aba, "EdEmpresa", 70);
    EdEntrega = campoCompras(aba, "EdEntrega", 70);
    EdComprador = campoCompras(aba, "EdComprador", 70);
    EdContato = campoCompras(aba, "EdContato", 200);
    LbOperacao = rotuloOrdem(aba, "LbOperacao");
    LbFornecedor = rotuloOrdem(aba, "LbFornecedor");
    LbFormaPagto = rotuloOrdem(aba, "LbFormaPagto");
    LbEmpresa = rotuloOrdem(aba, "LbEmpresa");
    LbEntrega = rotuloOrdem(aba, "LbEntrega");
    LbComprador = rotuloOrdem(aba, "LbComprador");
    // The same 20 characters to which sairCampo cuts the supplier's contact when it proposes one
    // here.
    EdContato->setMaxLength(20);
    EdCentroCusto = campoCompras(aba, "EdCentroCusto", 70);
    LbCentroCusto = rotuloOrdem(aba, "LbCentroCusto");
    // The cost centre pair is filled by MostrarCentroCusto but added to no layout. Without hiding,
    // both widgets would be drawn over the tab's top left corner.
    EdCentroCusto->hide();
    LbCentroCusto->hide();
    // The position in this table is the grid row, and nullptr marks a field that has no
    // description label. The eleven entries take rows 0 to 10, so linha leaves the loop as 11.
    const std::tuple<const char*, QLineEdit*, QLabel*> campos[] = {
        {"Ordem Compra", EdCodigo, nullptr},       {"Emissão", EdEmissao, nullptr},
        {"Previsão de Entrega", EdPrevisao, nullptr}, {"Requisição", EdRequisicao, nullptr},
        {"Op. Compra", EdOperacao, LbOperacao},
        {"Fornecedor", EdFornecedor, LbFornecedor}, {"Forma de Pagto.", EdFormaPagto, LbFormaPagto},
        {"Filial", EdEmpresa, LbEmpresa},          {"Loc. Entrega", EdEntrega, LbEntrega},
        {"Comprador", EdComprador, LbComprador},   {"Seu Vendedor", EdContato, nullptr}};
    int linha = 0;
    for (const auto& [rotulo, campo, descricao] : campos) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), aba), linha, 0);
        g->addWidget(campo, linha, 1);
        if (descricao)
            g->addWidget(descricao, linha, 2);
        ++linha;
    }
    auto* situacao = new QGroupBox(QString::fromUtf8(" Situação "), aba);
    auto* vs = new QVBoxLayout(situacao);
    // The position of a button is the value kept in OC_STATUS: the first is "0", "Encerrado" is
    // "3" and "Orçamento" is "5". mostrarOrdem and lerCabecalho both rely on this, so reordering
    // the texts or inserting one in the middle would change the meaning of orders already stored.
    for (const char* t : {"em Aberto - Geral", "em Aberto - Aguardando", "Encerrado Parcialmente", "Encerrado",
                          "não Aprovado", "Orçamento"}) {
        auto* r = new QRadioButton(QString::fromUtf8(t), situacao);
        RbSituacao << r;
        vs->addWidget(r);
    }
    g->addWidget(situacao, 0, 3, 6, 1);
    // Radio buttons exclude each other within one parent. Giving the freight its own group box
    // keeps a choice here from clearing the one made in the status group.
    auto* frete = new QGroupBox(QStringLiteral(" Frete "), aba);
    auto* hf = new QHBoxLayout(frete);
    RbFreteAPagar = new QRadioButton(QStringLiteral("a Pagar"), frete);
    RbFretePago = new QRadioButton(QStringLiteral("Pago"), frete);
    hf->addWidget(RbFreteAPagar);
    hf->addWidget(RbFretePago);
    g->addWidget(frete, 6, 3, 2, 1);
    // Row k of this grid is ordem_.itens[k]; the edit, delete and search code index the vector by
    // grid row. Sorting the grid or hanging extra rows on it would break that link.
    GridItens = new QTableWidget(0, 5, aba);
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setHorizontalHeaderLabels({QStringLiteral("Produto"), QString::fromUtf8("Descrição"),
                                          QStringLiteral("Qtd."), QString::fromUtf8("Valor Unitário"),
                                          QStringLiteral("Valor Total")});
    GridItens->horizontalHeader()->setStretchLastSection(true);
    // The grid takes row 11. The observations then start at row 12 and span five rows, beside the
    // five amounts that the loop below puts in rows 12 to 16.
    g->addWidget(GridItens, linha++, 0, 1, 4);
    EdObs1 = campoCompras(aba, "EdObs1");
    EdObs2 = campoCompras(aba, "EdObs2");
    EdObs3 = campoCompras(aba, "EdObs3");
    EdObs4 = campoCompras(aba, "EdObs4");
    auto* obs = new QVBoxLayout;
    for (QLineEdit* e : {EdObs1, EdObs2, EdObs3, EdObs4}) {
        e->setMaxLength(40);
        obs->addWidget(e);
    }
    g->addLayout(obs, linha, 0, 5, 2);
    EdVlrFrete = campoCompras(aba, "EdVlrFrete", 110);
    EdSubTotal = campoCompras(aba, "EdSubTotal", 110);
    EdPercDesconto = campoCompras(aba, "EdPercDesconto", 110);
    EdVlrDesconto = campoCompras(aba, "EdVlrDesconto", 110);
    EdTotal = campoCompras(aba, "EdTotal", 110);
    const std::pair<const char*, QLineEdit*> valores[] = {{"Valor Frete", EdVlrFrete},
                                                          {"Sub Total", EdSubTotal},
                                                          {"Perc. Desconto", EdPercDesconto},
                                                          {"Valor Desconto", EdVlrDesconto},
                                                          {"Valor Total", EdTotal}};
    for (const auto& [rotulo, campo] : valores) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), aba), linha, 2);
        g->addWidget(campo, linha++, 3);
    }
    Abas->addTab(aba, QStringLiteral("Ordem de Compra"));

    auto* parcelas = new QWidget(Abas);
    auto* vp = new QVBoxLayout(parcelas);
    // Row k is titulos_[k], and TituloClick uses the current row as an index into that list, so
    // this grid must keep the order in which mostrarTitulos fills it.
    GridTitulos = new QTableWidget(0, 10, parcelas);
    GridTitulos->setObjectName(QStringLiteral("GridTitulos"));
    GridTitulos->setHorizontalHeaderLabels(
        {QStringLiteral("Fornecedor"), QStringLiteral("C.Corrente"), QStringLiteral("Nota Fiscal"),
         QStringLiteral("Ord. Compra"), QStringLiteral("Tipo"), QStringLiteral("Parcela"),
         QString::fromUtf8("Emissão"), QStringLiteral("Vencimento"), QStringLiteral("Baixa"),
         QStringLiteral("Valor")});
    GridTitulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridTitulos->setSelectionBehavior(QAbstractItemView::SelectRows);
    vp->addWidget(GridTitulos);
    auto* totais = new QGridLayout;
    EdTotalParcelas = campoCompras(parcelas, "EdTotalParcelas", 130, true);
    EdValorOrdem = campoCompras(parcelas, "EdValorOrdem", 130, true);
    totais->addWidget(new QLabel(QStringLiteral("Total das Parcelas..........."), parcelas), 0, 0);
    totais->addWidget(EdTotalParcelas, 0, 1);
    totais->addWidget(new QLabel(QStringLiteral("Valor da Ordem de Compra......."), parcelas), 1, 0);
    totais->addWidget(EdValorOrdem, 1, 1);
    BiBtTitulo = botaoCompras(parcelas, "BiBtTitulo", QString::fromUtf8("Título"));
    totais->addWidget(BiBtTitulo, 0, 2, 2, 1);
    vp->addLayout(totais);
    Abas->addTab(parcelas, QStringLiteral(" Parcelas "));
    layout->addWidget(Abas, 1);

    auto* rodape = new QHBoxLayout;
    BtnImprimir = botaoCompras(this, "BtnImprimir", QStringLiteral("Imprimir"));
    BtnVisualizar = botaoCompras(this, "BtnVisualizar", QStringLiteral("Visualizar"));
    BtnGravar = botaoCompras(this, "BtnGravar", QStringLiteral("Gravar"));
    BtnCancelar = botaoCompras(this, "BtnCancelar", QStringLiteral("Cancelar"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("Sair"));
    rodape->addWidget(BtnImprimir);
    rodape->addWidget(BtnVisualizar);
    rodape->addStretch(1);
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair})
        rodape->addWidget(b);
    layout->addLayout(rodape);

    // The filter gives every edit its F2 search and its check on leaving. Cell editors that the
    // grids create later are not reached by this loop, so checks on items depend on cellChanged.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->installEventFilter(this);
    GridItens->installEventFilter(this);
    connect(TBtnIncluir, &QPushButton::clicked, this, &TfrmCadOrdemCompra::IncluirClick);
    connect(TBtnEditar, &QPushButton::clicked, this, &TfrmCadOrdemCompra::EditarClick);
    connect(TBtnExcluir, &QPushButton::clicked, this, &TfrmCadOrdemCompra::ExcluirClick);
    connect(TBtnLocalizar, &QPushButton::clicked, this, &TfrmCadOrdemCompra::LocalizarClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmCadOrdemCompra::GravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmCadOrdemCompra::CancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(BiBtTitulo, &QPushButton::clicked, this, &TfrmCadOrdemCompra::TituloClick);
    // The flag chooses the output: false sends the order to the printer, true opens the preview.
    connect(BtnImprimir, &QPushButton::clicked, this, [this] { ImprimirClick(false); });
    connect(BtnVisualizar, &QPushButton::clicked, this, [this] { ImprimirClick(true); });
    connect(BtnVerLog, &QPushButton::clicked, this, [this] { VerLog(QStringLiteral("ORDCOMPRA")); });
    // The item grid's pop-up: the items' log.
    GridItens->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* logItens = new QAction(QStringLiteral("Ver Log"), GridItens);
    GridItens->addAction(logItens);
    connect(logItens, &QAction::triggered, this, [this] { VerLog(QStringLiteral("ORDCITENS")); });
    // cellChanged also fires when code sets a cell. The preenchendo_ test keeps a redraw from
    // being taken for typing; without it, itemEditado would redraw the grid, and each redrawn cell
    // would call itemEditado again without end.
    connect(GridItens, &QTableWidget::cellChanged, this, [this](int l, int c) {
        if (!preenchendo_)
            itemEditado(l, c);
    });
    // editingFinished comes on Enter and on leaving the field. This handler reads both discount
    // boxes into ordem_, the next one only the amount; each then recalculates and rewrites the
    // totals. Text that cannot be read as a value is reported and the totals stay as they were.
    connect(EdPercDesconto, &QLineEdit::editingFinished, this, [this] {
        if (!editando_)
            return;
        try {
            ordem_.OC_ALQDESCONTO = lerValorCampo(EdPercDesconto->text(), QStringLiteral("Perc. Desconto"));
            ordem_.OC_VLRDESCONTO = lerValorCampo(EdVlrDesconto->text(), QStringLiteral("Valor Desconto"));
        } catch (const EntradaInvalida& e) {
            Aviso(e.mensagem());
            return;
        }
        Decimal anterior;
        CalcularTotais(ordem_, 5, nullptr, anterior);
        mostrarTotais();
    });
    connect(EdVlrDesconto, &QLineEdit::editingFinished, this, [this] {
        if (!editando_)
            return;
        try {
            ordem_.OC_VLRDESCONTO = lerValorCampo(EdVlrDesconto->text(), QStringLiteral("Valor Desconto"));
        } catch (const EntradaInvalida& e) {
            Aviso(e.mensagem());
            return;
        }
        Decimal anterior;
        CalcularTotais(ordem_, 5, nullptr, anterior);
        mostrarTotais();
    });
    ui::enterAvancaCampo(this);
    // setDireitos runs habilitar at once, so every button and edit must exist by now.
    setDireitos(direitosDoFormulario(QStringLiteral("frmCadOrdemCompra")));
    // Zero skips the query and gives the blank browsing state.
    AbrirOrdem(0);
    resize(1000, 760);
}

void TfrmCadOrdemCompra::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    habilitar();
}

// Derives the state of the widgets from editando_, aberta_ and direitos_. Browsing and editing
// exclude each other: Gravar and Cancelar work only while editing, and the other command buttons
// that are switched here only while browsing. Actions on an existing order also need one to be
// open.
void TfrmCadOrdemCompra::habilitar()
{
    const bool navegando = !editando_;
    TBtnIncluir->setEnabled(navegando && direitos_.Incluir);
    TBtnEditar->setEnabled(navegando && aberta_ && direitos_.Editar);
    TBtnExcluir->setEnabled(navegando && aberta_ && direitos_.Excluir);
    TBtnLocalizar->setEnabled(navegando && direitos_.Localizar);
    BtnVerLog->setVisible(direitos_.VisualizaLog);
    BtnGravar->setEnabled(editando_);
    BtnCancelar->setEnabled(editando_);
    BtnSair->setEnabled(navegando);
    // Titles can be opened only when the company's CO_COMPRASFIN is "1", besides needing an open
    // order.
    BiBtTitulo->setEnabled(navegando && aberta_ && codigoEmpresaAtual("CO_COMPRASFIN") == QLatin1String("1"));
    BtnImprimir->setEnabled(navegando && aberta_);
    BtnVisualizar->setEnabled(navegando && aberta_);
    // While editing, the subtotal and total remain read-only because they are calculated, and the
    // requisition because it is filled by its F2 search. A read-only edit still gets key presses,
    // so F2 keeps working there. The two boxes on the instalments tab are left out, as their state
    // never depends on the mode.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e != EdTotalParcelas && e != EdValorOrdem)
            e->setReadOnly(!editando_ || e == EdSubTotal || e == EdTotal || e == EdRequisicao);
    for (QRadioButton* r : findChildren<QRadioButton*>())
        r->setEnabled(editando_);
    // This opens the grid as a whole; the total column stays closed through the item flags set in
    // mostrarItens.
    GridItens->setEditTriggers(editando_ ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

// Clears the code edits along with their descriptions. mostrarOrdem depends on this, because its
// lookups write nothing when a key is not found and the previous order's codes would otherwise
// remain.
void TfrmCadOrdemCompra::limparDescricoes()
{
    for (QLabel* l : {LbOperacao, LbFornecedor, LbFormaPagto, LbEmpresa, LbEntrega, LbComprador, LbCentroCusto})
        l->clear();
    for (QLineEdit* e : {EdOperacao, EdFornecedor, EdFormaPagto, EdEmpresa, EdEntrega, EdComprador, EdCentroCusto})
        e->clear();
}

// Follows DE_REGISTRO in ordem_, so it must be called again whenever that key changes; a key with
// no match blanks both widgets.
void TfrmCadOrdemCompra::MostrarCentroCusto()
{
    const auto c = AcharPorRegistro(CadastroOrdem::CentroCusto, chaveOuNulo(ordem_.DE_REGISTRO));
    EdCentroCusto->setText(c ? c->codigo : QString());
    LbCentroCusto->setText(c ? c->descricao : QString());
}

// Takes the order's OC_REGISTRO, not the number the user sees in OC_CODIGO. Zero, a negative key,
// an order not found in the current company and a database error all end in an empty, unopened
// order. Whatever was being typed is dropped without asking, and the form is left browsing.
void TfrmCadOrdemCompra::AbrirOrdem(int oc)
{
    std::optional<OrdemCompraClassica> o;
    try {
        if (oc > 0)
            o = AbrirOrdemClassica(oc, configuracaoEmpresa().CECODEMP);
    } catch (const db::DatabaseError& e) {
        Erro(e.message());
    }
    aberta_ = o.has_value();
    ordem_ = o.value_or(OrdemCompraClassica());
    // The product mask follows the company's purchases code kind.
    const bool comDigito = configuracaoEmpresa().tipoCodigoCompras.trimmed() == QLatin1String("1");
    // The presence of a delegate on column 0 stands for "the masked editor is installed", so it is
    // swapped only when that differs from the company's setting. The view does not own its
    // delegates: the old one is deleted here, and only after the view has stopped using it.
    if (QAbstractItemDelegate* antigo = GridItens->itemDelegateForColumn(0); comDigito != (antigo != nullptr)) {
        GridItens->setItemDelegateForColumn(0, comDigito ? new ui::CodigoComDigito(GridItens) : nullptr);
        delete antigo;
    }
    // Cleared before mostrarOrdem, which reads it: with neither aberta_ nor editando_ set, the
    // order number shows blank instead of 0.
    editando_ = false;
    mostrarOrdem();
    habilitar();
}

// Copies ordem_ to the widgets; nothing is read back from them. It can be called for a stored
// order, for a new one that is only in memory, or for the empty state, and tells them apart by
// aberta_ and editando_.
void TfrmCadOrdemCompra::mostrarOrdem()
{
    preenchendo_ = true;
    const OrdemCompraClassica& o = ordem_;
    EdCodigo->setText(aberta_ || editando_ ? QString::number(o.OC_CODIGO) : QString());
    EdEmissao->setText(dataOrdem(o.OC_DTACOMPRA));
    EdPrevisao->setText(dataOrdem(o.OC_DTAPREVISAO));
    int requisicao = 0;
    // A failed lookup is reported and leaves the requisition blank, and the rest of the order is
    // still shown. A number found is padded to six digits, so 123 shows as 000123.
    try {
        requisicao = NumeroRequisicaoDaOrdem(o.RQ_REGISTRO);
    } catch (const db::DatabaseError& e) {
        Erro(e.message());
    }
    EdRequisicao->setText(requisicao ? StrZero(requisicao, 6) : QString());
    limparDescricoes();
    const auto mostrar = [](CadastroOrdem c, const QVariant& chave, QLineEdit* e, QLabel* l) {
        if (const auto a = AcharPorRegistro(c, chave)) {
            e->setText(a->codigo);
            l->setText(a->descricao);
        }
    };
    // The empty state needs no lookups, and limparDescricoes has already blanked these fields.
    if (aberta_ || editando_) {
        mostrar(CadastroOrdem::Operacao, chaveOuNulo(o.OR_REGISTRO), EdOperacao, LbOperacao);
        mostrar(CadastroOrdem::Fornecedor, chaveOuNulo(o.CFCODIGO), EdFornecedor, LbFornecedor);
        mostrar(CadastroOrdem::FormaPagamento, chaveOuNulo(o.FO_REGISTRO), EdFormaPagto, LbFormaPagto);
        mostrar(CadastroOrdem::Empresa, o.CECODEMP, EdEmpresa, LbEmpresa);
        mostrar(CadastroOrdem::EnderecoEntrega, chaveOuNulo(o.EG_REGISTRO), EdEntrega, LbEntrega);
        mostrar(CadastroOrdem::Comprador, chaveOuNulo(o.CO_REGISTRO), EdComprador, LbComprador);
        MostrarCentroCusto();
    }
    EdContato->setText(o.OC_VENDEDOR);
    EdObs1->setText(o.OC_OBS1);
    EdObs2->setText(o.OC_OBS2);
    EdObs3->setText(o.OC_OBS3);
    EdObs4->setText(o.OC_OBS4);
    // Only "A" means freight to pay; any other content, an empty one included, shows as paid.
    // lerCabecalho writes back "A" or "P" by the same rule.
    RbFreteAPagar->setChecked(o.OC_FRETE == QLatin1String("A"));
    RbFretePago->setChecked(o.OC_FRETE != QLatin1String("A"));
    // toInt gives 0 for empty or non-numeric text, so an order without a status shows as the first
    // one, "em Aberto - Geral".
    const int situacao = o.OC_STATUS.toInt();
    for (int i = 0; i < RbSituacao.size(); ++i)
        RbSituacao[i]->setChecked(i == situacao);
    EdVlrFrete->setText(valorOrdem(o.OC_VLRFRETE));
    mostrarTotais();
    mostrarItens();
    preenchendo_ = false;
    mostrarTitulos();
}

// Setting text from code does not emit editingFinished, so the discount handlers can call this
// without being triggered again. The order's total goes to both tabs, where the second copy stands
// next to the sum of the instalments.
void TfrmCadOrdemCompra::mostrarTotais()
{
    EdSubTotal->setText(valorOrdem(ordem_.OC_VLRSUBTOTAL));
    EdPercDesconto->setText(valorOrdem(ordem_.OC_ALQDESCONTO));
    EdVlrDesconto->setText(valorOrdem(ordem_.OC_VLRDESCONTO));
    EdTotal->setText(valorOrdem(ordem_.OC_VLRTOTAL));
    EdValorOrdem->setText(valorOrdem(ordem_.OC_VLRTOTAL));
}

// Rebuilds every cell from ordem_.itens, which is also how a refused entry is undone on screen.
// setItem deletes the cell it replaces, so a QTableWidgetItem pointer obtained before this call
// must not be used after it.
void TfrmCadOrdemCompra::mostrarItens()
{
    // The flag is restored instead of cleared, because mostrarOrdem calls this while it has the
    // flag set for its own filling.
    const bool antes = preenchendo_;
    preenchendo_ = true;
    GridItens->setRowCount(int(ordem_.itens.size()));
    for (int k = 0; k < int(ordem_.itens.size()); ++k) {
        const ItemOrdemClassica& i = ordem_.itens[size_t(k)];
        const QStringList textos{i.IT_PRODUTO, i.IT_DESCRICAO, quantidadeOrdem(i.IT_QUANTIDADE),
                                 quantidadeOrdem(i.IT_VLRUNITARIO), valorOrdem(i.IT_VLRTOTAL)};
        for (int c = 0; c < textos.size(); ++c) {
            auto* cell = new QTableWidgetItem(textos[c]);
            // Column 4 is calculated from the item, so it is the one column that cannot be typed
            // in.
            if (c == 4)
                cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            GridItens->setItem(k, c, cell);
        }
    }
    preenchendo_ = antes;
}

// Empties the list before the query, so an error or an unopened order shows no titles and a sum of
// zero, never the titles of the order shown before.
void TfrmCadOrdemCompra::mostrarTitulos()
{
    titulos_.clear();
    try {
        if (aberta_ && ordem_.OC_REGISTRO > 0)
            titulos_ = TitulosDaOrdem(ordem_.OC_REGISTRO);
    } catch (const db::DatabaseError& e) {
        Erro(e.message());
    }
    GridTitulos->setRowCount(int(titulos_.size()));
    Decimal soma;
    for (int k = 0; k < titulos_.size(); ++k) {
        const TituloOrdem& t = titulos_[k];
        soma = soma + t.TI_VLRTITULO;
        const QStringList textos{QString::number(t.CFCODIGO), QString::number(t.CT_REGISTRO),
                                 QString::number(t.NF_REGISTRO), QString::number(t.OC_REGISTRO),
                                 QString::number(t.TP_REGISTRO), t.Parcela, dataOrdem(t.TI_DTAEMISSAO),
                                 dataOrdem(t.TI_DTAVENCIMENTO), dataOrdem(t.TI_DTABAIXA), valorOrdem(t.TI_VLRTITULO)};
        for (int c = 0; c < textos.size(); ++c)
            GridTitulos->setItem(k, c, new QTableWidgetItem(textos[c]));
    }
    EdTotalParcelas->setText(valorOrdem(soma));
}

// Starts an order that exists only in memory until GravarClick. AbrirOrdem(0) first closes any
// open order and clears the titles; aberta_ stays false all through the inclusion.
void TfrmCadOrdemCompra::IncluirClick()
{
    Abas->setCurrentIndex(0);
    AbrirOrdem(0);
    ordem_ = OrdemCompraClassica();
    // The proposal is never below 1, and a failure to obtain it also gives 1, so the inclusion can
    // go on. numeroProposto_ keeps the proposed number apart from OC_CODIGO, which the user may
    // overtype, and GravarClick passes on both.
    try {
        numeroProposto_ = std::max(TDmPedidoCompra::ProximoNumeroPedido(), 1);
    } catch (const std::exception&) {
        numeroProposto_ = 1;
    }
    ordem_.OC_CODIGO = numeroProposto_;
    ordem_.OC_DTACOMPRA = QDateTime(QDate::currentDate(), QTime(0, 0));
    ordem_.OC_FRETE = QStringLiteral("P");
    ordem_.OC_STATUS = QStringLiteral("0");
    // Set before mostrarOrdem, since with aberta_ false this is what makes the proposed number
    // appear.
    editando_ = true;
    mostrarOrdem();
    habilitar();
    EdCodigo->setFocus();
}

void TfrmCadOrdemCompra::EditarClick()
{
    if (!aberta_)
        return;
    // An invoiced order can be neither edited nor deleted; ExcluirClick makes the same test.
    if (ordem_.faturada()) {
        avisoOrdem(QString::fromUtf8("Ordem de Compra já Faturada."));
        return;
    }
    Abas->setCurrentIndex(0);
    // New items are numbered on from the last one held: if it has IT_CODIGO 7, NovoItem gives 8.
    // This relies on itens standing in ascending IT_CODIGO order. An order without items starts
    // from 1.
    ultimoItem_ = ordem_.itens.empty() ? 0 : ordem_.itens.back().IT_CODIGO;
    editando_ = true;
    habilitar();
}

void TfrmCadOrdemCompra::ExcluirClick()
{
    if (!aberta_)
        return;
    if (ordem_.faturada()) {
        avisoOrdem(QString::fromUtf8("Ordem de Compra já Faturada."));
        return;
    }
    // "No" is the default button, so a stray Enter does not delete the order.
    if (MessageService::question(QStringLiteral("KvServer"), QStringLiteral("Deseja realmente excluir este registro?"),
                                 {MessageButton::Yes, MessageButton::No}, MessageButton::No) != MessageButton::Yes)
        return;
    try {
        ExcluirOrdemClassica(ordem_.OC_REGISTRO);
    } catch (const OrdemRecusada& e) {
        avisoOrdem(QString::fromUtf8(e.what()));
        return;
    } catch (const std::exception&) {
        erroOrdem(QStringLiteral("Supervisor"), QString::fromUtf8("Não foi possível Excluir este registro no momento."));
        return;
    }
    AbrirOrdem(0);
}

void TfrmCadOrdemCompra::LocalizarClick()
{
    QString codigo, registro;
    ui::PesquisaPedidoCompra(QString(), codigo, configuracaoEmpresa().CECODEMP, registro);
    // When the search leaves registro empty, toInt gives 0 and the form goes to the blank state
    // instead of keeping the order that was open.
    AbrirOrdem(registro.trimmed().toInt());
}

// Opens the change log of the order's header row or of its items, according to the table passed.
void TfrmCadOrdemCompra::VerLog(const QString& tabela)
{
    if (!aberta_)
        return;
    try {
        // A table name cannot be a bound parameter, so it is put into the text. It must stay one
        // of the literals passed by the constructor's connections and never come from typed input;
        // the key itself is bound.
        ui::TKvQuery consulta(QStringLiteral("select * from %1 where OC_REGISTRO = :R").arg(tabela));
        consulta.setParam(QStringLiteral("R"), ordem_.OC_REGISTRO);
        consulta.Log = true;
        // An item row is identified only by the order's key and IT_CODIGO together, while the
        // header needs just the order's key.
        consulta.PrimaryKeys = tabela == QLatin1String("ORDCOMPRA")
                                   ? QStringList{QStringLiteral("OC_REGISTRO")}
                                   : QStringList{QStringLiteral("OC_REGISTRO"), QStringLiteral("IT_CODIGO")};
        consulta.open();
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        // The log covers the companies the logged user may see: all of them when todas is set,
        // otherwise the listed codes.
        ui::VerLogCodigo(consulta, QStringLiteral("OC_CODIGO"), QString::fromUtf8("Número"), QString(),
                         e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
    } catch (const std::exception& ex) {
        Erro(QString::fromUtf8(ex.what()));
    }
}

// Discards the typing by opening the blank state; an order that was being edited is not reloaded
// and must be located again.
void TfrmCadOrdemCompra::CancelarClick()
{
    AbrirOrdem(0);
}

// Brings into ordem_ the header values that are not stored as they are typed. On false the user
// has already been told why, so the caller just stops.
bool TfrmCadOrdemCompra::lerCabecalho()
{
    OrdemCompraClassica& o = ordem_;
    // The first unreadable field stops the reading, with the fields before it already stored in
    // ordem_. The next save attempt reads them all again from the edits.
    try {
        o.OC_CODIGO = lerInteiroCampo(EdCodigo->text(), QStringLiteral("Ordem Compra"));
        o.OC_DTACOMPRA = lerDataCampo(EdEmissao->text(), QString::fromUtf8("Emissão"));
        o.OC_DTAPREVISAO = lerDataCampo(EdPrevisao->text(), QString::fromUtf8("Previsão de Entrega"));
        o.OC_VLRFRETE = lerValorCampo(EdVlrFrete->text(), QStringLiteral("Valor Frete"));
        o.OC_ALQDESCONTO = lerValorCampo(EdPercDesconto->text(), QStringLiteral("Perc. Desconto"));
        o.OC_VLRDESCONTO = lerValorCampo(EdVlrDesconto->text(), QStringLiteral("Valor Desconto"));
    } catch (const EntradaInvalida& e) {
        Aviso(e.mensagem());
        return false;
    }
    o.OC_VENDEDOR = EdContato->text().trimmed();
    o.OC_OBS1 = EdObs1->text();
    o.OC_OBS2 = EdObs2->text();
    o.OC_OBS3 = EdObs3->text();
    o.OC_OBS4 = EdObs4->text();
    o.OC_FRETE = RbFreteAPagar->isChecked() ? QStringLiteral("A") : QStringLiteral("P");
    // The index of the checked button becomes the stored text, so "Encerrado Parcialmente", the
    // third, is saved as "2".
    for (int i = 0; i < RbSituacao.size(); ++i)
        if (RbSituacao[i]->isChecked())
            o.OC_STATUS = QString::number(i);
    // The codes as they stand in their edits (each was checked when left).
    for (QLineEdit* e : {EdOperacao, EdFornecedor, EdFormaPagto, EdEmpresa, EdEntrega, EdComprador})
        if (!e->text().trimmed().isEmpty() && !sairCampo(e))
            return false;
    // Runs after every header field is in ordem_, because the freight is picked up only in this
    // method and the discounts may just have been read again.
    Decimal anterior;
    CalcularTotais(o, 5, nullptr, anterior);
    return true;
}

// Checks run from the cheapest to the one with consequences: header fields, item quantities,
// ValidarOrdemClassica, the instalment dialog and only then the write. Each failure before the
// write returns with the form still editing, so the user can correct the order and save again.
void TfrmCadOrdemCompra::GravarClick()
{
    if (!editando_ || !lerCabecalho())
        return;
    // An item with a product needs a quantity before it is kept.
    for (int k = 0; k < int(ordem_.itens.size()); ++k) {
        const ItemOrdemClassica& i = ordem_.itens[size_t(k)];
        // An item whose product is blank is let through here, whatever its quantity.
        if (!i.IT_PRODUTO.trimmed().isEmpty() && i.IT_QUANTIDADE == Decimal()) {
            erroOrdem(QStringLiteral("Supervisor"), QStringLiteral("Produto sem Quantidade."));
            GridItens->setCurrentCell(k, 2);
            GridItens->setFocus();
            return;
        }
    }
    if (const auto falha = ValidarOrdemClassica(ordem_)) {
        avisoOrdem(falha->mensagem);
        // The failure names the field it concerns. Any name other than the three below sends the
        // focus to the item grid.
        QWidget* foco = GridItens;
        if (falha->campo == QLatin1String("operacao"))
            foco = EdOperacao;
        else if (falha->campo == QLatin1String("fornecedor"))
            foco = EdFornecedor;
        else if (falha->campo == QLatin1String("formaPagamento"))
            foco = EdFormaPagto;
        foco->setFocus();
        return;
    }
    // The instalments are chosen before anything is written; a cancelled
    // dialog saves the order without titles.
    std::optional<finance::receivables::InstalmentPlan> parcelas;
    bool utilizarSaldo = false;
    // Taken before the write, so that the choice of failure message further down does not depend
    // on what the write did to ordem_.
    const bool nova = ordem_.nova();
    // Building the plan and the dialog are inside the try as well, so an exception there is
    // reported as a failed save and not left to escape from the click.
    try {
        if (IntegraFinanceiro(ordem_)) {
            finance::receivables::InstalmentDialogRequest pedido;
            pedido.plano = PlanoDaOrdem(ordem_);
            if (const auto f = AcharPorRegistro(CadastroOrdem::Fornecedor, ordem_.CFCODIGO))
                pedido.documentoParte = f->extra.value("FO_CNPJ").toString().trimmed();
            const auto escolha = dialogoParcelas()(this, pedido);
            if (escolha && escolha->confirmado) {
                parcelas = escolha->plano;
                utilizarSaldo = escolha->utilizarSaldo;
            }
        }
        // The wait cursor goes on only after the dialog has closed, so the user never chooses
        // instalments under it.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The proposed number goes along only for a new order; an existing one passes 0.
        const GravacaoOrdemClassica r =
            GravarOrdemClassica(ordem_, parcelas, users::configModulos().Usuario, nova ? numeroProposto_ : 0,
                                utilizarSaldo);
        QApplication::restoreOverrideCursor();
        // These notices come with a write that succeeded: they are shown, and the form still moves
        // on to the blank state.
        for (const QString& aviso : r.avisos)
            erroOrdem(kModulo, aviso);
    } catch (const OrdemRecusada& e) {
        QApplication::restoreOverrideCursor();
        avisoOrdem(QString::fromUtf8(e.what()));
        return;
    } catch (const std::exception&) {
        // The exception may have come before the wait cursor was set; Qt ignores a restore when
        // there is no override cursor.
        QApplication::restoreOverrideCursor();
        // The typed order stays for another try.
        if (nova)
            erroOrdem(QStringLiteral("Supervisor"), QString::fromUtf8("Não foi possível Gravar este registro no momento."));
        else
            erroOrdem(kModulo, QString::fromUtf8("Não foi possível alterar este registro no momento."));
        return;
    }
    AbrirOrdem(0);
}

// Opens the selected title in the payables form, then reloads the order so that the titles on
// screen follow what was changed there, and compares their sum with the order's total.
void TfrmCadOrdemCompra::TituloClick()
{
    if (titulos_.isEmpty()) {
        erroOrdem(QStringLiteral("Supervisor"),
                  QString::fromUtf8("Não existem lançamentos no financeiro para esta Ordem de Compra."));
        return;
    }
    // currentRow is -1 when nothing is selected; the first title is then used. The list was found
    // not empty above, so row 0 exists.
    const int linha = std::max(GridTitulos->currentRow(), 0);
    finance::bank::PayableTitleShowRequest pedido;
    pedido.registro = titulos_[linha].TI_REGISTRO;
    pedido.empresa = configuracaoEmpresa().CECODEMP;
    ui::openForm(this, formcalls::kPagarTit, pedido);
    AbrirOrdem(ordem_.OC_REGISTRO);
    Decimal soma;
    for (const TituloOrdem& t : titulos_)
        soma = soma + t.TI_VLRTITULO;
    // The difference is reduced to two decimals before the test, so a remainder below a cent does
    // not count. An order of 100,00 with three titles of 33,33 sums to 99,99 and differs by 0,01,
    // so the warning appears; a difference of 0,004 gives none.
    if (Decimal::fromString((ordem_.OC_VLRTOTAL - soma).toString(2)) != Decimal())
        avisoOrdem(QString::fromUtf8("O Valor Total das parcelas gravadas no Contas a Pagar \rnão Confere com o "
                                     "valor da ordem de compra."));
}

// Both outputs share one preparation. The report takes a range of orders, and giving the same key
// as first and last limits it to this one; these fields have to be set before PrepararImpressao.
void TfrmCadOrdemCompra::ImprimirClick(bool visualizar)
{
    if (!aberta_) {
        erroOrdem(configuracaoEmpresa().caption, QString::fromUtf8("Não existe Ordem de Compra para impressão."));
        return;
    }
    TfrmOrdemCPrint impressao;
    impressao.TemEnderecoEntrega = ordem_.EG_REGISTRO > 0;
    impressao.PrimeiroRegistro = impressao.UltimoRegistro = ordem_.OC_REGISTRO;
    impressao.PrepararImpressao();
    if (visualizar)
        impressao.Visualizar();
    else
        impressao.Imprimir(this);
}

// Adds a blank item to the order in memory and makes it current. Outside editing it does nothing,
// so the key handler can call it without testing.
void TfrmCadOrdemCompra::NovoItem()
{
    if (!editando_)
        return;
    ItemOrdemClassica i;
    i.IT_CODIGO = ++ultimoItem_;
    Decimal anterior;
    // The item goes through CalcularTotais before being copied into the vector, so whatever is
    // filled in on it is kept in the stored copy.
    CalcularTotais(ordem_, 1, &i, anterior);
    ordem_.itens.push_back(i);
    mostrarItens();
    // The row exists only after mostrarItens has resized the grid, so the cell is selected last.
    GridItens->setCurrentCell(int(ordem_.itens.size()) - 1, 0);
}

// Removes the current item after confirmation. Numbers are not reused within the same edit: with
// items 1, 2 and 3, deleting 3 leaves ultimoItem_ at 3, and the next item gets 4.
void TfrmCadOrdemCompra::ExcluirItem()
{
    const int linha = GridItens->currentRow();
    if (!editando_ || linha < 0 || linha >= int(ordem_.itens.size()))
        return;
    if (MessageService::question(configuracaoEmpresa().caption, QString::fromUtf8("Confirma Exclusão do Item ?"),
                                 {MessageButton::Yes, MessageButton::No}, MessageButton::No) != MessageButton::Yes)
        return;
    Decimal anterior;
    // Has to run before the erase, because it receives a pointer to the element that is about to
    // go.
    CalcularTotais(ordem_, 4, &ordem_.itens[size_t(linha)], anterior);
    ordem_.itens.erase(ordem_.itens.begin() + linha);
    mostrarItens();
    mostrarTotais();
}

// Takes one typed cell into its item, recalculates and redraws. It is reached only for changes
// made outside a redraw. A refused value leaves by an early return after mostrarItens has put the
// former content back.
void TfrmCadOrdemCompra::itemEditado(int linha, int coluna)
{
    if (!editando_ || linha < 0 || linha >= int(ordem_.itens.size()))
        return;
    ItemOrdemClassica& i = ordem_.itens[size_t(linha)];
    const QString texto = GridItens->item(linha, coluna) ? GridItens->item(linha, coluna)->text() : QString();
    if (coluna == 0) {
        QString codigo = texto.trimmed();
        // A blank code and kProdutoSemCadastro skip the register lookup and are stored as typed,
        // which allows an item that is not a registered product.
        if (!codigo.isEmpty() && codigo != QLatin1String(kProdutoSemCadastro)) {
            // The code as the purchases kind writes it (100 -> 000100).
            const QString normalizado = FormatarCodigoProduto(codigo).trimmed();
            if (!normalizado.isEmpty())
                codigo = normalizado;
            const auto p = ProdutoDaOrdem(codigo);
            if (!p) {
                // Either answer refuses the code; Yes only adds the request for another product.
                const bool continuar =
                    MessageService::question(QStringLiteral("Supervisor"),
                                             QString::fromUtf8("Produto não Encontrado. \rDeseja Continuar ?"),
                                             {MessageButton::Yes, MessageButton::No},
                                             MessageButton::No) == MessageButton::Yes;
                if (continuar)
                    Aviso(QStringLiteral("Informe outro produto."));
                mostrarItens();  // the value is refused: the cell shows what the item holds
                return;
            }
            i.PR_REGISTRO = p->PR_REGISTRO;
            // The register only fills gaps. A unit price of 12,50 already typed stays when the
            // product changes, while a zero price takes PR_VLRCOMPRA; description and unit follow
            // the same rule.
            if (i.IT_VLRUNITARIO == Decimal())
                i.IT_VLRUNITARIO = p->PR_VLRCOMPRA;
            if (i.IT_DESCRICAO.trimmed().isEmpty())
                i.IT_DESCRICAO = p->PR_DESCRICAO;
            if (i.OC_UNIDADE.trimmed().isEmpty())
                i.OC_UNIDADE = p->PR_UNDCOMPRA;
        }
        i.IT_PRODUTO = codigo;
    } else if (coluna == 1) {
        // Text beyond 50 characters is cut, and the redraw below shows the user what was kept.
        i.IT_DESCRICAO = texto.left(50);
    } else if (coluna == 2 || coluna == 3) {
        Decimal valor;
        try {
            valor = lerValorCampo(texto, coluna == 2 ? QStringLiteral("Qtd.") : QString::fromUtf8("Valor Unitário"));
        } catch (const EntradaInvalida& e) {
            Aviso(e.mensagem());
            mostrarItens();
            return;
        }
        (coluna == 2 ? i.IT_QUANTIDADE : i.IT_VLRUNITARIO) = valor;
    }
    Decimal anterior;
    // These two calls are a pair over the same item and the same anterior; keep them together and
    // in this order. They run after a change in any column, not only in quantity or price.
    CalcularTotais(ordem_, 2, &i, anterior);
    CalcularTotais(ordem_, 3, &i, anterior);
    mostrarItens();
    mostrarTotais();
}

// Checks the code in a field, stores its key in ordem_ and shows its description. It returns false
// only for an unknown supplier or delivery address, which hold the focus; an unknown operation,
// payment form or buyer sets the key to 0 and returns true. It runs on leaving a field, after a
// search, and again from lerCabecalho.
bool TfrmCadOrdemCompra::sairCampo(QLineEdit* campo)
{
    OrdemCompraClassica& o = ordem_;
    const QString valor = campo->text().trimmed();
    const bool inclusao = o.nova();
    // Leaving the emission date presets the delivery forecast with the same date.
    if (campo == EdEmissao) {
        EdPrevisao->setText(EdEmissao->text());
        return true;
    }
    if (valor.isEmpty())
        return true;
    // Pads numeric codes with zeros to the register's width: 42 becomes 00042 for a supplier and
    // 0042 for a company. Text that is not an integer goes to the lookup as typed.
    const auto pad = [&](int n) {
        bool ok = false;
        const int v = valor.toInt(&ok);
        return ok ? StrZero(v, n) : valor;
    };
    if (campo == EdFornecedor) {
        EdFornecedor->setText(pad(5));
        const auto f = AcharPorCodigo(CadastroOrdem::Fornecedor, EdFornecedor->text());
        if (!f) {
            LbFornecedor->clear();
            erroOrdem(kModulo, QString::fromUtf8("Fornecedor inválido"));
            campo->setFocus();
            return false;
        }
        o.CFCODIGO = f->registro;
        LbFornecedor->setText(f->descricao);
        // The supplier's contact is proposed only for a new order with that field still empty, so
        // a name already typed is not overwritten.
        if (inclusao && EdContato->text().trimmed().isEmpty())
            EdContato->setText(f->extra.value("FO_CONTATO").toString().trimmed().left(20));
    } else if (campo == EdFormaPagto) {
        const auto f = AcharPorCodigo(CadastroOrdem::FormaPagamento, valor);
        o.FO_REGISTRO = f ? f->registro : 0;
        LbFormaPagto->setText(f ? f->descricao : QString());
    } else if (campo == EdOperacao) {
        const auto op = AcharPorCodigo(CadastroOrdem::Operacao, valor);
        o.OR_REGISTRO = op ? op->registro : 0;
        LbOperacao->setText(op ? op->descricao : QString());
        // The operation supplies its cost centre only to a new order that has none, so a later
        // change of operation does not replace one already set.
        if (op && inclusao && o.DE_REGISTRO == 0) {
            o.DE_REGISTRO = inteiro(op->extra.value("DE_REGISTRO"));
            MostrarCentroCusto();
        }
    } else if (campo == EdEmpresa) {
        EdEmpresa->setText(pad(4));
        const auto e = AcharPorCodigo(CadastroOrdem::Empresa, EdEmpresa->text());
        if (!e) {
            EdEmpresa->clear();
            LbEmpresa->clear();
            return true;
        }
        LbEmpresa->setText(e->descricao);
        // The company's delivery address is brought in only when the company really changes.
        // Leaving the field again with the same code, as lerCabecalho does on saving, keeps an
        // address the user chose by hand.
        if (o.CECODEMP != e->codigo) {
            o.CECODEMP = e->codigo;
            if (const auto eg = AcharPorRegistro(CadastroOrdem::EnderecoEntrega, e->extra.value("EG_REGISTRO"))) {
                o.EG_REGISTRO = eg->registro;
                EdEntrega->setText(eg->codigo);
                LbEntrega->setText(eg->descricao);
            }
        }
    } else if (campo == EdEntrega) {
        EdEntrega->setText(pad(6));
        const auto eg = AcharPorCodigo(CadastroOrdem::EnderecoEntrega, EdEntrega->text());
        if (!eg) {
            EdEntrega->clear();
            LbEntrega->clear();
            avisoOrdem(QString::fromUtf8("Endereço não cadastrado"));
            campo->setFocus();
            return false;
        }
        o.EG_REGISTRO = eg->registro;
        LbEntrega->setText(eg->descricao);
    } else if (campo == EdComprador) {
        const auto c = AcharPorCodigo(CadastroOrdem::Comprador, valor);
        o.CO_REGISTRO = c ? c->registro : 0;
        LbComprador->setText(c ? c->descricao : QString());
    }
    return true;
}

// Handles the grid's keys, F2 in the edits and the check on leaving an edit. Keys reach the grid
// branch only while the grid itself has the focus, not while a cell editor is open. Returning true
// consumes the key, so the grid's own handling of it does not run.
bool TfrmCadOrdemCompra::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GridItens && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // currentColumn is -1 when there is no current cell, so F2 also works on an empty grid and
        // not just in the product column.
        if (k->key() == Qt::Key_F2 && editando_ && GridItens->currentColumn() <= 0) {
            PesquisarProdutoItem();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // The next column; from the last, the next item's first; after
            // the last item, the observations.
            const int linha = GridItens->currentRow(), coluna = GridItens->currentColumn();
            // With five columns this is 4: from row 0, column 4 of a two-row grid, Enter goes to
            // row 1, column 0, and from row 1, column 4 to the observations. An empty grid goes
            // straight to the observations.
            const int ultima = GridItens->columnCount() - 1;
            if (linha >= 0 && coluna < ultima)
                GridItens->setCurrentCell(linha, coluna + 1);
            else if (linha >= 0 && linha + 1 < GridItens->rowCount())
                GridItens->setCurrentCell(linha + 1, 0);
            else
                EdObs1->setFocus();
            return true;
        }
        // Down adds an item only on the last row. On an empty grid currentRow is -1 and so is
        // rowCount minus 1, so Down also creates the first item.
        if (k->key() == Qt::Key_Insert || (k->key() == Qt::Key_Down && GridItens->currentRow() == GridItens->rowCount() - 1)) {
            NovoItem();
            return true;
        }
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
            ExcluirItem();
            return true;
        }
    }
    auto* campo = qobject_cast<QLineEdit*>(watched);
    if (campo && editando_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        Pesquisar(campo);
        return true;
    }
    // A check can open a message box or move the focus, which brings another FocusOut while the
    // first is still being handled; the nested scope skips that second check. The event itself is
    // passed on below, because the edit needs it to emit editingFinished.
    if (campo && editando_ && event->type() == QEvent::FocusOut && !ui::IgnorarValidacao(campo)) {
        ui::ExitCheckScope escopo;
        if (!escopo.nested())
            sairCampo(campo);
    }
    return QWidget::eventFilter(watched, event);
}

// Reached through F2 on the requisition field. ImportarRequisicao receives ordem_ and ultimoItem_,
// so the grid and the totals are redrawn from ordem_ afterwards. A search without a choice gives
// key 0 and changes nothing.
void TfrmCadOrdemCompra::ImportarRequisicaoClick()
{
    if (!editando_)
        return;
    QString codigo, registro;
    ui::PesquisaRequisicaoAprovada(QString(), codigo, registro);
    const int chave = registro.trimmed().toInt();
    if (chave <= 0)
        return;
    try {
        const std::optional<RequisicaoDaOrdem> r = ImportarRequisicao(ordem_, chave, ultimoItem_);
        if (!r)
            return;
        // These widgets are written directly, without passing through sairCampo, so its company
        // and address steps do not run here.
        EdRequisicao->setText(StrZero(r->RQ_NUMERO, 6));
        EdEmpresa->setText(r->CECODEMP);
        LbEmpresa->setText(r->EM_RAZAO);
    } catch (const db::DatabaseError& e) {
        Erro(e.message());
        return;
    }
    mostrarItens();
    mostrarTotais();
}

void TfrmCadOrdemCompra::PesquisarProdutoItem()
{
    if (!editando_)
        return;
    QString codigo, registro;
    ui::PesquisaProdutoGrupo(QString(), codigo, QStringLiteral("P"), registro);
    codigo = codigo.trimmed();
    if (codigo.isEmpty())
        return;
    // A blank item being typed takes it; otherwise a new item does.
    const int atual = GridItens->currentRow();
    if (atual < 0 || atual >= int(ordem_.itens.size()) || !ordem_.itens[size_t(atual)].IT_PRODUTO.trimmed().isEmpty())
        NovoItem();
    // Read again because NovoItem moves the current row to the item it has just added.
    const int linha = GridItens->currentRow();
    GridItens->setCurrentCell(linha, 0);
    if (QTableWidgetItem* celula = GridItens->item(linha, 0))
        celula->setText(codigo);  // the item's check runs on the change
}

// Runs the search that belongs to the field and then treats the chosen code as if it had been
// typed. Edits without a search of their own return without doing anything.
void TfrmCadOrdemCompra::Pesquisar(QLineEdit* campo)
{
    QString codigo, registro;
    if (campo == EdRequisicao) {
        ImportarRequisicaoClick();
        return;
    }
    if (campo == EdFornecedor) {
        ui::PesquisaFornecedor(QStringLiteral("TfrmCadFornecedor"), codigo, registro);
        // For suppliers the code is taken from the register through the key that the search
        // returned; a key with no match leaves the code empty and the field as it was.
        const auto f = AcharPorRegistro(CadastroOrdem::Fornecedor, registro.trimmed().toInt());
        codigo = f ? f->codigo : QString();
    } else if (campo == EdFormaPagto) {
        ui::PesquisaFormaPagamento(QStringLiteral("TfrmCadFormaPagto"), codigo, registro);
    } else if (campo == EdOperacao) {
        ui::PesquisaOperacaoCompra(QStringLiteral("TfrmCadOpCompra"), codigo, registro);
    } else if (campo == EdEmpresa) {
        ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), codigo, registro);
    } else if (campo == EdEntrega) {
        ui::PesquisaEnderecoEntregaEmpresa(QStringLiteral("TfrmEmpEdEntrega"), codigo, 0, registro);
    } else if (campo == EdComprador) {
        ui::PesquisaComprador(QStringLiteral("TfrmCadCompradores"), codigo, configuracaoEmpresa().CECODEMP, registro);
    } else {
        return;
    }
    if (codigo.trimmed().isEmpty())
        return;
    campo->setText(codigo.trimmed());
    // Setting the text does not leave the field, so the check is called here to store the key and
    // show the description at once.
    sairCampo(campo);
}

// The window cannot be closed while an order is being edited; the user has to save or cancel
// first. BtnSair is already disabled then, but the title bar's close button still arrives here.
void TfrmCadOrdemCompra::closeEvent(QCloseEvent* event)
{
    if (editando_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace kv::purchasing
