/*
 * Runs the sales order screen, from finding or starting an order to saving, deleting, printing and
 * its log. pedido_ holds the order as loaded: mostrarPedido copies it to the widgets, while
 * coletar reads the widgets into a separate copy used for totals and for saving. Changes in the
 * grids and amount fields price such a copy again through recalcular, and recalculando_ keeps the
 * cells written meanwhile from starting another round. habilitar switches between viewing and
 * editing. The stock taken by product rows is tracked by row number in lancados_ and recusadas_,
 * so both must follow when rows move.
 */
#include "sales/forms/TfrmPedidoVendas.h"
#include "db/BrazilianNumber.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ProductCodes.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "sales/OlderOrderSave.h"
#include "sales/OlderOrderTaxes.h"
#include "sales/OlderOrderValues.h"
#include "sales/OrderItemRules.h"
#include "sales/OrderLookups.h"
#include "sales/SalesOrderStore.h"
#include "sales/forms/CurrentCompany.h"
#include "sales/forms/OrderLogView.h"
#include "sales/forms/TfmPrintPedidoVendas.h"
#include "tax/TCalculaNF.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/TConfigModulos.h"
#include "users/TDadosUsuario.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::sales {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;
using finance::receivables::Parcela;

namespace {

const char* const kObservacoesAntigas[] = {"PV_OBSERVACAO", "PV_OBSERVACAO2", "PV_OBSERVACAO3",
                                           "PV_OBSERVACAO4"};
// Entry i belongs to seller slot i, together with entry i of kComissoes and the fields
// EdVe_Registro[i], LaVendedor[i] and EdComissao[i]. The lists must keep the same order and
// length.
const char* const kVendedores[] = {"VE_REGISTRO", "VE_REGISTRO2", "VE_REGISTRO3", "VE_REGISTRO4"};
const char* const kComissoes[] = {"PV_COMISSAOVENDEDOR", "PV_COMISSAOVENDEDOR2", "PV_COMISSAOVENDEDOR3",
                                  "PV_COMISSAOVENDEDOR4"};

using ColunaItem = TfrmPedidoVendas::Coluna;
// Short names for the grid's column numbers; the titles set in grade stand in this same order.
constexpr ColunaItem ColCodigo = TfrmPedidoVendas::ColCodigo;
constexpr ColunaItem ColDescricao = TfrmPedidoVendas::ColDescricao;
constexpr ColunaItem ColUnidade = TfrmPedidoVendas::ColUnidade;
constexpr ColunaItem ColQuantidade = TfrmPedidoVendas::ColQuantidade;
constexpr ColunaItem ColUnitario = TfrmPedidoVendas::ColUnitario;
constexpr ColunaItem ColDesconto = TfrmPedidoVendas::ColDesconto;
constexpr ColunaItem ColValorDesconto = TfrmPedidoVendas::ColValorDesconto;
constexpr ColunaItem ColTotal = TfrmPedidoVendas::ColTotal;
constexpr ColunaItem ColAlqComissao = TfrmPedidoVendas::ColAlqComissao;
constexpr ColunaItem ColComissao = TfrmPedidoVendas::ColComissao;
constexpr ColunaItem ColStatus = TfrmPedidoVendas::ColStatus;
constexpr ColunaItem ColAlqIpi = TfrmPedidoVendas::ColAlqIpi;
constexpr ColunaItem ColValorIpi = TfrmPedidoVendas::ColValorIpi;
constexpr int NumColunas = TfrmPedidoVendas::NumColunas;

// Zero for the length or the width leaves Qt's default. A fixed width also matters later:
// adicionarPesquisa recognises it by the maximum width and enlarges the field for its icon.
QLineEdit* edicao(QWidget* pai, const char* nome, int max, int largura = 0)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (max > 0)
        e->setMaxLength(max);
    if (largura > 0)
        e->setFixedWidth(largura);
    return e;
}
QLabel* legenda(QWidget* pai)
{
    auto* l = new QLabel(pai);
    l->setMinimumWidth(220);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}
// Products and services share one column layout, so the same code reads, fills and walks both
// grids.
QTableWidget* grade(QWidget* pai, const char* nome)
{
    auto* g = new QTableWidget(0, NumColunas, pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(
        {QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Unid."),
         QStringLiteral("Quantidade"), QStringLiteral("Vlr. Unitário"), QStringLiteral("Aliq. Desconto"),
         QStringLiteral("Desconto"), QStringLiteral("Valor Total"), QStringLiteral("Aliq. Comissão"),
         QStringLiteral("Comissão"), QStringLiteral("Status"), QStringLiteral("Alq. IPI"),
         QStringLiteral("Valor IPI")});
    g->setColumnWidth(ColDescricao, 240);
    g->setColumnWidth(ColUnidade, 45);
    g->setColumnWidth(ColStatus, 50);
    // The two IPI columns start hidden; coletarItens and mostrarPedido reveal them once an item
    // has an IPI rate above zero.
    g->setColumnHidden(ColAlqIpi, true);
    g->setColumnHidden(ColValorIpi, true);
    return g;
}
// A cell that was not filled yet has no item object in a QTableWidget; it reads as empty text
// here, so callers need no null test.
QString celula(const QTableWidget* g, int linha, int coluna)
{
    const QTableWidgetItem* i = g->item(linha, coluna);
    return i ? i->text().trimmed() : QString();
}
// A row's item number and its code as stored, kept on its code cell: a row
// keeps its number when rows around it are deleted.
constexpr int kNumeroDoItem = Qt::UserRole;
// The last code accepted in the row; codigoDigitado puts it back when a newly typed one is given
// up.
constexpr int kCodigoGuardado = Qt::UserRole + 1;

// Zero means the row has no number yet. Real numbers start at 1 for products and 10001 for
// services, so zero cannot clash with one.
int numeroDaLinha(const QTableWidget* g, int linha)
{
    const QTableWidgetItem* i = g->item(linha, ColCodigo);
    return i ? i->data(kNumeroDoItem).toInt() : 0;
}

// An existing cell object is reused rather than replaced, because the code cell carries the item
// number and the kept code in its data. A changed text raises cellChanged, so code that fills rows
// in bulk holds recalculando_ meanwhile.
void definirCelula(QTableWidget* g, int linha, int coluna, const QString& texto)
{
    auto* i = g->item(linha, coluna);
    if (!i) {
        i = new QTableWidgetItem;
        g->setItem(linha, coluna, i);
    }
    i->setText(texto);
}
// A number typed the Brazilian way ("1.234,50") as an exact value.
Decimal numeroDigitado(const QString& texto)
{
    return db::BrazilianNumber::decimalOrZero(texto);
}
QString formatar(const Decimal& d, int casas)
{
    // Rounding is done on the exact value, and the double serves just for printing. 1234.5 with
    // two places becomes "1.234,50", a form numeroDigitado can read back.
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(d.rounded(casas).toDouble(), 'f', casas);
}

// The computed cells of an item row.
void mostrarItem(QTableWidget* g, int r, const OrderRow& item)
{
    // Writes what the lookup and the calculation produce. Code, quantity, unit price, discount
    // rate and commission rate are left alone, as they are the user's own input.
    definirCelula(g, r, ColDescricao, textOf(item, QStringLiteral("IT_DESCRICAO")));
    definirCelula(g, r, ColUnidade, textOf(item, QStringLiteral("IT_UNIDADE")));
    definirCelula(g, r, ColValorDesconto, formatar(decimalOf(item, QStringLiteral("IT_VLRDESCONTO")), 2));
    definirCelula(g, r, ColTotal, formatar(decimalOf(item, QStringLiteral("IT_VLRTOTAL")), 2));
    definirCelula(g, r, ColComissao, formatar(decimalOf(item, QStringLiteral("IT_VLRCOMISSAO")), 2));
    definirCelula(g, r, ColStatus, textOf(item, QStringLiteral("IT_STATUS")));
    definirCelula(g, r, ColAlqIpi, formatar(decimalOf(item, QStringLiteral("IT_ALQIPI")), 2));
    definirCelula(g, r, ColValorIpi, formatar(decimalOf(item, QStringLiteral("IT_VLRIPI")), 2));
}

}  // namespace

// The widgets must exist before habilitar and mostrarPainel touch them, so montar comes first; the
// rights are copied before habilitar because it sets the buttons by them.
TfrmPedidoVendas::TfrmPedidoVendas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPedidoVendas"));
    setWindowTitle(QStringLiteral("Pedido de Venda"));
    montar();
    // The searches and the instalment dialog are kept as callable members, so the handlers do not
    // depend on a particular window and another function can be put in their place.
    pesquisaPedido = [] {
        QString numero;
        ui::PesquisaPedidoVenda(QStringLiteral("TfrmPedidoVendas"), numero);
        return numero;
    };
    // Just the code is returned; the record key is dropped because the row finds its product again
    // from the code, exactly as for a typed one.
    pesquisaItem = [](bool servico) {
        QString codigo, registro;
        if (servico)
            ui::PesquisaServico(QStringLiteral("TfrmCadServicos"), codigo, QStringLiteral("S"), registro);
        else
            ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), codigo, QStringLiteral("P"),
                                empresaAtual(), QString(), registro);
        return codigo;
    };
    // The answer is optional: an empty one means no plan came back, and BitBtnGravarClick then
    // stops before writing.
    dialogoParcelas = [this](const InstalmentDialogRequest& pedido) {
        return ui::openForm<InstalmentDialogRequest, InstalmentDialogResult>(
            this, QStringLiteral("TfrmGerarTitulo"), pedido);
    };
    // The running menu item's rights, as the menu loaded them.
    const users::TConfigModulos& carregados = users::configModulos();
    direitos_.Incluir = carregados.Incluir;
    direitos_.Editar = carregados.Editar;
    direitos_.Excluir = carregados.Excluir;
    direitos_.Localizar = carregados.Localizar;
    direitos_.VisualizaLog = carregados.VisualizaLog;
    habilitar(false);
    mostrarPainel({});
}

// Builds the toolbar, the four tabs and the bottom buttons, and connects the signals at the end.
// The order of the cellChanged connections is part of the behaviour, as noted there.
void TfrmPedidoVendas::montar()
{
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QToolBar(this);
    TBtnIncluir = new QToolButton(barra);
    TBtnIncluir->setObjectName(QStringLiteral("TBtnIncluir"));
    TBtnIncluir->setText(QStringLiteral("Incluir"));
    TBtnEditar = new QToolButton(barra);
    TBtnEditar->setObjectName(QStringLiteral("TBtnEditar"));
    TBtnEditar->setText(QStringLiteral("Editar"));
    TBtnExcluir = new QToolButton(barra);
    TBtnExcluir->setObjectName(QStringLiteral("TBtnExcluir"));
    TBtnExcluir->setText(QStringLiteral("Excluir"));
    TBtnLocalizar = new QToolButton(barra);
    TBtnLocalizar->setObjectName(QStringLiteral("TBtnLocalizar"));
    TBtnLocalizar->setText(QStringLiteral("Localizar"));
    sbVerLog = new QToolButton(barra);
    sbVerLog->setObjectName(QStringLiteral("sbVerLog"));
    sbVerLog->setText(QStringLiteral("Ver Log"));
    barra->addWidget(TBtnIncluir);
    barra->addWidget(TBtnEditar);
    barra->addWidget(TBtnExcluir);
    barra->addWidget(TBtnLocalizar);
    barra->addWidget(sbVerLog);
    raiz->addWidget(barra);

    PaCoPadrao = new QTabWidget(this);
    raiz->addWidget(PaCoPadrao);

    // "Pedido de Vendas": the header, the product grid and the totals.
    auto* aba = new QWidget(PaCoPadrao);
    auto* g = new QGridLayout;
    // The current row of the header's layout. The lambdas below capture it by reference, and
    // codigoLegenda moves it on by itself; rows built by hand must add their own ++l.
    int l = 0;
    auto rotulo = [&](const QString& t, int linha, int coluna) {
        g->addWidget(new QLabel(t, aba), linha, coluna);
    };
    DBEdPV_NUMERO = edicao(aba, "DBEdPV_NUMERO", 10, 90);
    // habilitar does not touch this field, so the order number stays read-only in both modes.
    DBEdPV_NUMERO->setEnabled(false);
    DBEdPV_DTAEMISSAO = new QDateEdit(aba);
    DBEdPV_DTAEMISSAO->setObjectName(QStringLiteral("DBEdPV_DTAEMISSAO"));
    DBEdPV_DTASAIDA = new QDateEdit(aba);
    DBEdPV_DTASAIDA->setObjectName(QStringLiteral("DBEdPV_DTASAIDA"));
    for (QDateEdit* d : {DBEdPV_DTAEMISSAO, DBEdPV_DTASAIDA}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    rotulo(QStringLiteral("Número"), l, 0);
    g->addWidget(DBEdPV_NUMERO, l, 1);
    rotulo(QStringLiteral("Data Emissão"), l, 2);
    g->addWidget(DBEdPV_DTAEMISSAO, l, 3);
    rotulo(QStringLiteral("Previsão de Entrega"), l, 4);
    g->addWidget(DBEdPV_DTASAIDA, l, 5);
    ++l;
    auto codigoLegenda = [&](const QString& t, QLineEdit* e, QLabel* c) {
        rotulo(t, l, 0);
        g->addWidget(e, l, 1);
        g->addWidget(c, l, 2, 1, 4);
        ++l;
    };
    MaOd_Registro = edicao(aba, "MaOd_Registro", 4, 90);
    LaOperacao = legenda(aba);
    codigoLegenda(QStringLiteral("Op. Saída"), MaOd_Registro, LaOperacao);
    MaskEdit_Reduzido = edicao(aba, "MaskEdit_Reduzido", 5, 90);
    LaCliente = legenda(aba);
    codigoLegenda(QStringLiteral("Cliente"), MaskEdit_Reduzido, LaCliente);
    for (int i = 0; i < 4; ++i) {
        // The first slot's name carries no digit, the others end in 2 to 4. The temporary behind
        // qPrintable lives until the end of the full statement, long enough because edicao copies
        // the name into a QString.
        EdVe_Registro[i] = edicao(
            aba, i == 0 ? "EdVe_Registro" : qPrintable(QStringLiteral("EdVe_Registro%1").arg(i + 1)), 5, 90);
        LaVendedor[i] = legenda(aba);
        EdComissao[i] = edicao(aba, qPrintable(QStringLiteral("EdComissao%1").arg(i + 1)), 12, 80);
        rotulo(QStringLiteral("Vendedor (%1)").arg(i + 1), l, 0);
        g->addWidget(EdVe_Registro[i], l, 1);
        g->addWidget(LaVendedor[i], l, 2, 1, 2);
        rotulo(QStringLiteral("Comissão"), l, 4);
        g->addWidget(EdComissao[i], l, 5);
        ++l;
    }
    DBEdPV_TRANSPORTADORA = edicao(aba, "DBEdPV_TRANSPORTADORA", 8, 90);
    LaTransportadora = legenda(aba);
    codigoLegenda(QStringLiteral("Transportadora"), DBEdPV_TRANSPORTADORA, LaTransportadora);
    MaEndEntrega = edicao(aba, "MaEndEntrega", 6, 90);
    LaEndEntrega = legenda(aba);
    codigoLegenda(QStringLiteral("End. Entrega"), MaEndEntrega, LaEndEntrega);
    DBEdNF_FORMAFPG = edicao(aba, "DBEdNF_FORMAFPG", 5, 90);
    LaFormaPagto = legenda(aba);
    DBEdDESCRICAO_FORMAPAGTO = edicao(aba, "DBEdDESCRICAO_FORMAPAGTO", 12, 120);
    rotulo(QStringLiteral("Forma Pagto"), l, 0);
    g->addWidget(DBEdNF_FORMAFPG, l, 1);
    g->addWidget(LaFormaPagto, l, 2, 1, 3);
    g->addWidget(DBEdDESCRICAO_FORMAPAGTO, l, 5);
    ++l;
    DBEdPV_COMPRADOR = edicao(aba, "DBEdPV_COMPRADOR", 30);
    DBEdPV_PEDIDO = edicao(aba, "DBEdPV_PEDIDO", 12, 120);
    rotulo(QStringLiteral("Comprador"), l, 0);
    g->addWidget(DBEdPV_COMPRADOR, l, 1, 1, 3);
    rotulo(QStringLiteral("Pedido"), l, 4);
    g->addWidget(DBEdPV_PEDIDO, l, 5);
    ++l;
    auto* grupoFrete = new QGroupBox(QStringLiteral(" Frete pago pelo Emitente "), aba);
    grupoFrete->setObjectName(QStringLiteral("RgFrete"));
    auto* hf = new QHBoxLayout(grupoFrete);
    // The two freight buttons and the three transport buttons sit in separate group boxes, and so
    // form two independent exclusive choices.
    RbFreteSim = new QRadioButton(QStringLiteral("Sim"), grupoFrete);
    RbFreteSim->setObjectName(QStringLiteral("RbFreteSim"));
    RbFreteNao = new QRadioButton(QStringLiteral("Não"), grupoFrete);
    RbFreteNao->setObjectName(QStringLiteral("RbFreteNao"));
    hf->addWidget(RbFreteSim);
    hf->addWidget(RbFreteNao);
    auto* grupoTransporte = new QGroupBox(QStringLiteral(" Tipo de Transporte "), aba);
    grupoTransporte->setObjectName(QStringLiteral("RgTransporte"));
    auto* ht = new QHBoxLayout(grupoTransporte);
    RbRodoviario = new QRadioButton(QStringLiteral("Rodoviário"), grupoTransporte);
    RbRodoviario->setObjectName(QStringLiteral("RbRodoviario"));
    RbAereo = new QRadioButton(QStringLiteral("Aéreo"), grupoTransporte);
    RbAereo->setObjectName(QStringLiteral("RbAereo"));
    RbFerroviario = new QRadioButton(QStringLiteral("Ferroviário"), grupoTransporte);
    RbFerroviario->setObjectName(QStringLiteral("RbFerroviario"));
    for (QRadioButton* b : {RbRodoviario, RbAereo, RbFerroviario})
        ht->addWidget(b);
    g->addWidget(grupoFrete, l, 0, 1, 2);
    g->addWidget(grupoTransporte, l, 2, 1, 4);
    ++l;
    EdAprovadoPor = edicao(aba, "EdAprovadoPor", 5, 90);
    LaAprovadoPor = legenda(aba);
    EdDataAprovacao = edicao(aba, "EdDataAprovacao", 10, 100);
    // The approval is shown and not edited here; habilitar leaves these three alone and
    // mostrarAprovacao fills them.
    for (QWidget* w : std::initializer_list<QWidget*>{EdAprovadoPor, LaAprovadoPor, EdDataAprovacao})
        w->setEnabled(false);
    rotulo(QStringLiteral("Aprovado por"), l, 0);
    g->addWidget(EdAprovadoPor, l, 1);
    g->addWidget(LaAprovadoPor, l, 2, 1, 2);
    rotulo(QStringLiteral("Data Aprovação"), l, 4);
    g->addWidget(EdDataAprovacao, l, 5);
    ++l;
    Memo1 = new QPlainTextEdit(aba);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFixedHeight(70);
    auto* rotuloObs = new QLabel(QStringLiteral("&Observação"), aba);
    rotuloObs->setBuddy(Memo1);
    g->addWidget(rotuloObs, l, 0);
    g->addWidget(Memo1, l, 1, 1, 5);
    auto* v = new QVBoxLayout(aba);
    v->addLayout(g);
    GrProdutos = grade(aba, "GrProdutos");
    v->addWidget(GrProdutos, 1);
    auto* painel = new QHBoxLayout;
    // The loop goes over the addresses of the members, so each new label is stored in the member
    // itself.
    for (QLabel** l : {&LaSaldoEstoque, &LaLancado, &LaSaldoFinal}) {
        *l = new QLabel(aba);
        painel->addWidget(*l);
    }
    LaSaldoEstoque->setObjectName(QStringLiteral("LaSaldoEstoque"));
    LaLancado->setObjectName(QStringLiteral("LaLancado"));
    LaSaldoFinal->setObjectName(QStringLiteral("LaSaldoFinal"));
    painel->addStretch();
    v->addLayout(painel);
    auto* totais = new QHBoxLayout;
    // Takes the member by reference so the field it creates is stored there, and puts caption and
    // field side by side in the totals line.
    auto valor = [&](QLineEdit*& e, const char* nome, const QString& texto) {
        totais->addWidget(new QLabel(texto, aba));
        e = edicao(aba, nome, 18, 80);
        e->setAlignment(Qt::AlignRight);
        totais->addWidget(e);
    };
    LaValorIpi = new QLabel(aba);
    LaValorIpi->setObjectName(QStringLiteral("LaValorIpi"));
    totais->addWidget(LaValorIpi);
    valor(EdPV_VLRFRETE, "EdPV_VLRFRETE", QStringLiteral("Valor Frete"));
    valor(EdPV_VLRSEGURO, "EdPV_VLRSEGURO", QStringLiteral("Valor Seguro"));
    valor(EdPV_VLROUTRASDESP, "EdPV_VLROUTRASDESP", QStringLiteral("Valor Outras Desp."));
    valor(DBEdit3, "DBEdit3", QStringLiteral("Desconto %"));
    valor(EdPV_VLRDESCONTO, "EdPV_VLRDESCONTO", QStringLiteral("Desconto"));
    totais->addStretch();
    totais->addWidget(new QLabel(QStringLiteral("Valor Total Pedido"), aba));
    LaValorTotal = new QLabel(aba);
    LaValorTotal->setObjectName(QStringLiteral("LaValorTotal"));
    LaValorTotal->setMinimumWidth(110);
    LaValorTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LaValorTotal->setFrameShape(QFrame::StyledPanel);
    totais->addWidget(LaValorTotal);
    v->addLayout(totais);
    PaCoPadrao->addTab(aba, QStringLiteral("Pedido de Vendas"));

    auto* abaServ = new QWidget(PaCoPadrao);
    auto* vs = new QVBoxLayout(abaServ);
    GrServicos = grade(abaServ, "GrServicos");
    vs->addWidget(GrServicos);
    PaCoPadrao->addTab(abaServ, QStringLiteral("Serviço"));

    auto* abaResumo = new QWidget(PaCoPadrao);
    auto* vr = new QVBoxLayout(abaResumo);
    LaResumo = new QLabel(abaResumo);
    LaResumo->setObjectName(QStringLiteral("LaResumo"));
    // The summary is one text with line breaks; as plain text it is shown as written and not read
    // as markup.
    LaResumo->setTextFormat(Qt::PlainText);
    vr->addWidget(LaResumo);
    vr->addStretch();
    PaCoPadrao->addTab(abaResumo, QStringLiteral("Resumo do Pedido de Vendas"));

    auto* abaTit = new QWidget(PaCoPadrao);
    auto* vt = new QVBoxLayout(abaTit);
    GrTitulos = new QTableWidget(0, 3, abaTit);
    GrTitulos->setObjectName(QStringLiteral("GrTitulos"));
    GrTitulos->setHorizontalHeaderLabels(
        {QStringLiteral("Parcela"), QStringLiteral("Vencimento"), QStringLiteral("Valor do Título")});
    GrTitulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vt->addWidget(GrTitulos);
    LaTotalParcelas = new QLabel(abaTit);
    LaTotalParcelas->setObjectName(QStringLiteral("LaTotalParcelas"));
    vt->addWidget(LaTotalParcelas);
    PaCoPadrao->addTab(abaTit, QStringLiteral("Contas a Receber"));

    auto* botoes = new QHBoxLayout;
    auto botao = [&](QPushButton*& b, const char* nome, const QString& texto) {
        b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
    };
    botoes->addStretch();
    botao(Office97Button1, "Office97Button1", QStringLiteral("&Imprimir"));
    botao(BitBtnGravar, "BitBtnGravar", QStringLiteral("&Gravar"));
    botao(BtnCancelar, "BtnCancelar", QStringLiteral("&Cancelar"));
    botao(BtnSair, "BtnSair", QStringLiteral("&Sair"));
    raiz->addLayout(botoes);

    connect(TBtnIncluir, &QToolButton::clicked, this, &TfrmPedidoVendas::TBtnIncluirClick);
    connect(TBtnEditar, &QToolButton::clicked, this, &TfrmPedidoVendas::TBtnEditarClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfrmPedidoVendas::TBtnExcluirClick);
    connect(TBtnLocalizar, &QToolButton::clicked, this, &TfrmPedidoVendas::TBtnLocalizarClick);
    connect(sbVerLog, &QToolButton::clicked, this, &TfrmPedidoVendas::sbVerLogClick);
    VerLogItem = new QAction(QStringLiteral("Ver Log"), GrProdutos);
    VerLogItem->setObjectName(QStringLiteral("VerLogItem"));
    GrProdutos->setContextMenuPolicy(Qt::ActionsContextMenu);
    GrProdutos->addAction(VerLogItem);
    connect(VerLogItem, &QAction::triggered, this, &TfrmPedidoVendas::VerLogItemClick);
    // These nine fields get the search icon and F2; pesquisar decides by the field which search to
    // open.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{
             MaOd_Registro, MaskEdit_Reduzido, EdVe_Registro[0], EdVe_Registro[1], EdVe_Registro[2],
             EdVe_Registro[3], DBEdPV_TRANSPORTADORA, MaEndEntrega, DBEdNF_FORMAFPG})
        adicionarPesquisa(e);
    // Lets eventFilter see the grids' keys before the grids do, which Delete, Insert, F2, Down and
    // Enter need.
    GrProdutos->installEventFilter(this);
    GrServicos->installEventFilter(this);
    connect(Office97Button1, &QPushButton::clicked, this, &TfrmPedidoVendas::Office97Button1Click);
    connect(BitBtnGravar, &QPushButton::clicked, this, &TfrmPedidoVendas::BitBtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmPedidoVendas::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(MaOd_Registro, &QLineEdit::editingFinished, this, &TfrmPedidoVendas::MostrarOperacao);
    connect(MaskEdit_Reduzido, &QLineEdit::editingFinished, this, &TfrmPedidoVendas::MostrarCliente);
    for (int i = 0; i < 4; ++i)
        connect(EdVe_Registro[i], &QLineEdit::editingFinished, this, [this, i] { MostrarVendedor(i); });
    connect(DBEdPV_TRANSPORTADORA, &QLineEdit::editingFinished, this,
            &TfrmPedidoVendas::MostrarTransportadora);
    connect(MaEndEntrega, &QLineEdit::editingFinished, this, &TfrmPedidoVendas::MostrarEnderecoEntrega);
    connect(DBEdNF_FORMAFPG, &QLineEdit::editingFinished, this, &TfrmPedidoVendas::MostrarFormaPagamento);
    // These amounts change the order's total, so leaving one of them prices the whole order again.
    for (QLineEdit* e : {EdPV_VLRFRETE, EdPV_VLRSEGURO, EdPV_VLROUTRASDESP, DBEdit3, EdPV_VLRDESCONTO})
        connect(e, &QLineEdit::editingFinished, this, &TfrmPedidoVendas::recalcular);
    // Qt calls the slots of one signal in the order they were connected. For a product cell the
    // stock check runs first, then the code check, then the recalculation. The flag tells cells
    // written by the form from cells typed by the user.
    connect(GrProdutos, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (!recalculando_)
            verificarEstoque(linha, coluna);
    });
    for (QTableWidget* g : {GrProdutos, GrServicos})
        connect(g, &QTableWidget::cellChanged, this, [this, g](int linha, int coluna) {
            // Restricted to typing during an edit: filling the grid from a stored order must
            // neither ask about products nor number rows again.
            if (coluna == ColCodigo && editando_ && !recalculando_)
                codigoDigitado(g, linha);
        });
    // Connected after the code check, so the totals are taken once the row has been numbered,
    // cleared or removed. recalcular tests the editing state and the flag itself.
    for (QTableWidget* g : {GrProdutos, GrServicos})
        connect(g, &QTableWidget::cellChanged, this, [this] { recalcular(); });
    resize(980, 720);
}

// The one place that sets the mode and matches the widgets to it. It reads pedido_.key(), so call
// it after pedido_ has been replaced, or the buttons will follow the former order.
void TfrmPedidoVendas::habilitar(bool edicao)
{
    editando_ = edicao;
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdPV_DTAEMISSAO,
                                                      DBEdPV_DTASAIDA,
                                                      MaOd_Registro,
                                                      MaskEdit_Reduzido,
                                                      DBEdPV_TRANSPORTADORA,
                                                      MaEndEntrega,
                                                      DBEdNF_FORMAFPG,
                                                      DBEdDESCRICAO_FORMAPAGTO,
                                                      DBEdPV_COMPRADOR,
                                                      DBEdPV_PEDIDO,
                                                      Memo1,
                                                      GrProdutos,
                                                      GrServicos,
                                                      BitBtnGravar,
                                                      BtnCancelar,
                                                      EdPV_VLRFRETE,
                                                      EdPV_VLRSEGURO,
                                                      EdPV_VLROUTRASDESP,
                                                      DBEdit3,
                                                      EdPV_VLRDESCONTO,
                                                      RbFreteSim,
                                                      RbFreteNao,
                                                      RbRodoviario,
                                                      RbAereo,
                                                      RbFerroviario})
        w->setEnabled(edicao);
    for (int i = 0; i < 4; ++i) {
        EdVe_Registro[i]->setEnabled(edicao);
        EdComissao[i]->setEnabled(edicao);
    }
    // The toolbar is the reverse of the edit fields: it works while nothing is being edited. Edit,
    // delete and print also need a stored order, one with a key above zero, and the first four
    // buttons need their right.
    TBtnIncluir->setEnabled(!edicao && direitos_.Incluir);
    TBtnEditar->setEnabled(!edicao && pedido_.key() > 0 && direitos_.Editar);
    TBtnExcluir->setEnabled(!edicao && pedido_.key() > 0 && direitos_.Excluir);
    TBtnLocalizar->setEnabled(!edicao && direitos_.Localizar);
    // The log depends on the right alone, in either mode, and is hidden instead of disabled.
    sbVerLog->setVisible(direitos_.VisualizaLog);
    VerLogItem->setVisible(direitos_.VisualizaLog);
    Office97Button1->setEnabled(!edicao && pedido_.key() > 0);
}

// Empties the header widgets and the client kept beside them. pedido_, the dates, the grids, the
// titles and the approval are left to the callers, which need different things there.
void TfrmPedidoVendas::limparCabecalho()
{
    for (QLineEdit* e : {DBEdPV_NUMERO, MaOd_Registro, MaskEdit_Reduzido, DBEdPV_TRANSPORTADORA, MaEndEntrega,
                         DBEdNF_FORMAFPG, DBEdDESCRICAO_FORMAPAGTO, DBEdPV_COMPRADOR, DBEdPV_PEDIDO,
                         EdPV_VLRFRETE, EdPV_VLRSEGURO, EdPV_VLROUTRASDESP, DBEdit3, EdPV_VLRDESCONTO})
        e->clear();
    for (QLabel* c : {LaOperacao, LaCliente, LaTransportadora, LaEndEntrega, LaFormaPagto, LaValorTotal,
                      LaValorIpi, LaResumo})
        c->clear();
    for (int i = 0; i < 4; ++i) {
        EdVe_Registro[i]->clear();
        LaVendedor[i]->clear();
        EdComissao[i]->clear();
    }
    Memo1->clear();
    // clear() raises no editingFinished, so MostrarCliente does not run; the former client's key
    // and document would otherwise stay behind an empty field.
    cliente_ = 0;
    cnpjCliente_.clear();
}

// Starts from an empty order with both dates set to today. No key is set, which is how later steps
// recognise an order that is not stored.
void TfrmPedidoVendas::TBtnIncluirClick()
{
    pedido_ = SalesOrder();
    limparCabecalho();
    const QDate hoje = QDate::currentDate();
    DBEdPV_DTAEMISSAO->setDate(hoje);
    DBEdPV_DTASAIDA->setDate(hoje);
    pedido_.header.insert(QStringLiteral("PV_TRANSPORTE"), QStringLiteral("R"));
    // Freight defaults to paid by the issuer when the company's setting is "S"; any other value,
    // blank included, gives "N".
    pedido_.header.insert(QStringLiteral("PV_FRETE"),
                          codigoEmpresa("CO_FRETE_PAGO_EMITENTE").trimmed() == QLatin1String("S")
                              ? QStringLiteral("S")
                              : QStringLiteral("N"));
    mostrarFreteTransporte(pedido_.header);
    GrProdutos->setRowCount(1);
    GrServicos->setRowCount(1);
    GrTitulos->setRowCount(0);
    LaTotalParcelas->clear();
    // Zero says there is no stored payment form to compare with when the instalments are planned.
    formaPagtoOriginal_ = 0;
    estoque_.fechar();
    // Both are indexed by row number and describe the order shown before, so they go before the
    // new rows are typed.
    lancados_.clear();
    recusadas_.clear();
    mostrarPainel({});
    inclusao_ = true;
    PaCoPadrao->setCurrentIndex(0);
    // Enabling comes before setFocus, because a disabled field does not take the focus.
    habilitar(true);
    MaOd_Registro->setFocus();
}

// Asks first whether the order may still be changed. Both a refusal and a failed check leave the
// form in viewing mode.
void TfrmPedidoVendas::TBtnEditarClick()
{
    if (pedido_.key() <= 0)
        return;
    try {
        if (const std::optional<OrderRefusal> recusa = recusaPedidoAntigo(pedido_.key())) {
            MessageService::error(recusa->legenda, recusa->texto);
            return;
        }
    } catch (const std::exception& e) {
        MessageService::error(QStringLiteral("KVMARLO"), QString::fromUtf8(e.what()));
        return;
    }
    inclusao_ = false;
    // The stored items already hold their quantities: a change gives the
    // former quantity back first.
    lancados_.clear();
    recusadas_.clear();
    // The grid was filled from this list in the same order, so index r is also the row number. If
    // row 0 holds 5 pieces and is changed to 8, verificarEstoque can pass both 8 and the former 5.
    for (int r = 0; r < pedido_.produtos.size(); ++r)
        lancados_.insert(r, {integerOf(pedido_.produtos.at(r), QStringLiteral("PR_REGISTRO")),
                             measureOf(pedido_.produtos.at(r), QStringLiteral("IT_QUANTIDADE"))});
    // Adds a blank row below the stored ones for the next item. It sits after them, so the row
    // numbers in lancados_ stay right, and coletarItens skips it while it has no code.
    GrProdutos->setRowCount(GrProdutos->rowCount() + 1);
    GrServicos->setRowCount(GrServicos->rowCount() + 1);
    habilitar(true);
    DBEdPV_DTAEMISSAO->setFocus();
}

// A stored order is read again from the database, which discards what was typed. A new one has
// nothing to go back to, so the form is emptied and leaves the edit.
void TfrmPedidoVendas::BtnCancelarClick()
{
    estoque_.fechar();
    lancados_.clear();
    recusadas_.clear();
    if (pedido_.key() > 0)
        AbrirPedido(pedido_.key());
    else {
        pedido_ = SalesOrder();
        limparCabecalho();
        GrProdutos->setRowCount(0);
        GrServicos->setRowCount(0);
        habilitar(false);
    }
}

// An unknown code leaves the legend empty. The check before saving receives code and legend
// together and can tell a missing code from one that was not found.
void TfrmPedidoVendas::MostrarOperacao()
{
    const auto op = operacaoPorCodigo(codigoOperacao(MaOd_Registro->text()), empresaAtual());
    LaOperacao->setText(op ? op->descricao : QString());
}

void TfrmPedidoVendas::MostrarCliente()
{
    const auto c = clientePorReduzido(reduzidoCliente(MaskEdit_Reduzido->text()),
                                      EmpresaDoRegistro(configuracaoEmpresa().EM_CLIENTECOD));
    // Must be worked out before cliente_ is overwritten below; afterwards the comparison would
    // find the same client each time.
    const bool novo = c && c->cfcodigo != cliente_;
    cliente_ = c ? c->cfcodigo : 0;
    cnpjCliente_ = c ? c->documento : QString();
    LaCliente->setText(c ? c->razao : QString());
    // The client's usual buyer is a suggestion: it is given for a new order, for a client just
    // changed, and while the field is empty, so a typed name stays.
    if (novo && editando_ && inclusao_ && DBEdPV_COMPRADOR->text().isEmpty())
        DBEdPV_COMPRADOR->setText(c->comprador);
}

// Shows the seller's name and suggests the seller's rate when the field is empty. A rate typed by
// hand therefore survives the repeated call at saving; choosing a seller through pesquisar
// replaces it.
void TfrmPedidoVendas::MostrarVendedor(int slot)
{
    const auto v = vendedorPorCodigo(EdVe_Registro[slot]->text(), empresaAtual());
    LaVendedor[slot]->setText(v ? v->nome : QString());
    if (v && editando_ && EdComissao[slot]->text().trimmed().isEmpty())
        EdComissao[slot]->setText(formatar(v->comissao, 2));
}

// An unknown code gives no value, and the legend is emptied.
void TfrmPedidoVendas::MostrarTransportadora()
{
    LaTransportadora->setText(transportadora(DBEdPV_TRANSPORTADORA->text().trimmed()).value_or(QString()));
}

// Address codes are looked up within one client, so with no client the legend is emptied and
// nothing is queried. MostrarCliente has to run first when both are refreshed.
void TfrmPedidoVendas::MostrarEnderecoEntrega()
{
    const auto e = cliente_ > 0 ? enderecoEntrega(cliente_, MaEndEntrega->text()) : std::nullopt;
    LaEndEntrega->setText(e ? e->descricao : QString());
}

void TfrmPedidoVendas::MostrarFormaPagamento()
{
    const auto f = formaPagamentoPorCodigo(DBEdNF_FORMAFPG->text().trimmed());
    LaFormaPagto->setText(f ? f->descricao : QString());
}

// The company's settings name the column in which codes are searched, with PR_CODIGO when none is
// set. The kind, "S" or "P", keeps a service code out of the product grid and the reverse.
std::optional<ProdutoDoItem> TfrmPedidoVendas::produtoDaGrade(bool servico, const QString& codigo) const
{
    QString coluna = configuracaoEmpresa().campoCodigoVendas;
    if (coluna.isEmpty())
        coluna = QStringLiteral("PR_CODIGO");
    return produtoPorCodigo(codigo, coluna, servico ? QStringLiteral("S") : QStringLiteral("P"),
                            EmpresaDoRegistro(configuracaoEmpresa().EM_PRODUTOCOD));
}

// Handles a code just typed. A known one is kept and the row numbered; for an unknown one the user
// either types another or gives up, and then the row gets its former code back or is removed.
void TfrmPedidoVendas::codigoDigitado(QTableWidget* g, int linha)
{
    const QString cod = celula(g, linha, ColCodigo);
    QTableWidgetItem* celulaCodigo = g->item(linha, ColCodigo);
    // Emptying the cell is not an error here; rows without a code are simply left out when the
    // items are collected.
    if (cod.isEmpty() || !celulaCodigo)
        return;
    const bool servico = g == GrServicos;
    std::optional<ProdutoDoItem> p;
    try {
        p = produtoDaGrade(servico, cod);
    } catch (const std::exception& e) {
        MessageService::error(QStringLiteral("KVMARLO"), QString::fromUtf8(e.what()));
        return;  // the typed code stays
    }
    if (p) {
        // setData raises cellChanged as well, so this method runs again from inside the call. The
        // inner run stores the same value, which Qt does not report as a change, and so the
        // nesting ends.
        celulaCodigo->setData(kCodigoGuardado, cod);
        // The next item is typed into the blank row below the last one.
        if (linha == g->rowCount() - 1)
            g->setRowCount(g->rowCount() + 1);
        if (numeroDaLinha(g, linha) <= 0) {
            // The counter is kept per grid and is not lowered when a row is deleted, so a number
            // is not handed out twice during an edit. After product 3 comes 4; the first service
            // gets 10001.
            const int numero = ultimoItem_.value(g, servico ? 10000 : 0) + 1;
            ultimoItem_.insert(g, numero);
            celulaCodigo->setData(kNumeroDoItem, numero);
        }
        return;
    }
    // From here on the cells are corrected by the form, and the flag keeps those writes from being
    // checked as typed input. It gets its old value back on each way out.
    const QScopedValueRollback<bool> semRecalculo(recalculando_, true);
    const QString pergunta = servico ? QString::fromUtf8("Serviço não Encontrado. \rDeseja Continuar ?")
                                     : QString::fromUtf8("Produto não Encontrado. \rDeseja Continuar ?");
    if (MessageService::question(QStringLiteral("Supervisor"), pergunta) == MessageButton::Yes) {
        MessageService::information(QStringLiteral("Supervisor"), QStringLiteral("Informe outro produto."));
        // The row stays with an empty code and the cursor on it, ready for another product; its
        // number, if it has one, remains in the cell's data.
        celulaCodigo->setText(QString());
        g->setCurrentCell(linha, ColCodigo);
        return;
    }
    // A numbered row already held an accepted item and returns to that code. A row without a
    // number held none, so it goes.
    if (numeroDaLinha(g, linha) > 0)
        celulaCodigo->setText(celulaCodigo->data(kCodigoGuardado).toString());
    else
        g->removeRow(linha);
}

// Turns the rows of one grid into items and writes the computed cells back, which is why callers
// hold recalculando_. With avisar the first bad row is reported, made current and ends the work
// with false; without it such rows are skipped in silence, so typing is not interrupted.
bool TfrmPedidoVendas::coletarItens(QTableWidget* g, bool servico, QList<OrderRow>& itens, bool avisar)
{
    // The list comes from a copy of pedido_ and still holds the stored items; the grid replaces
    // them completely.
    itens.clear();
    const QString tipo = codigoEmpresa("CO_COMPRASPRODUTO");
    const bool tipoNumerico = tipo == QLatin1String("0") || tipo == QLatin1String("1");
    // Services count from 10000, which keeps their numbers apart from those of the products in the
    // same order.
    int numero = servico ? 10000 : 0;
    for (int r = 0; r < g->rowCount(); ++r) {
        const QString cod = celula(g, r, ColCodigo);
        if (cod.isEmpty())
            continue;
        // The product is read again for each row, because unit, sale price and IPI rate come from
        // it and not from the cells.
        const auto p = produtoDaGrade(servico, cod);
        if (!p) {
            if (!avisar)
                continue;
            MessageService::warning(QStringLiteral("AVISO"),
                                    (servico ? QStringLiteral("Serviço não Encontrado: %1")
                                             : QStringLiteral("Produto não Encontrado: %1"))
                                        .arg(cod));
            g->setCurrentCell(r, ColCodigo);
            return false;
        }
        int registro = p->registro;
        if (tipoNumerico) {
            // These code kinds name the product by its number: the key is
            // read again from the code taken as a number.
            const ProdutoPorCodigo n = produtoPorCodigoNumerico(cod, empresaAtual());
            if (!n.erro.isEmpty()) {
                if (!avisar)
                    continue;
                MessageService::warning(QStringLiteral("AVISO"), n.erro);
                g->setCurrentCell(r, ColCodigo);
                return false;
            }
            // When the numeric lookup reports no error but brings no key, the key found by the
            // code search stands.
            if (n.registro)
                registro = *n.registro;
        }
        OrderRow item;
        const int guardado = numeroDaLinha(g, r);
        // A row with a number keeps it. Otherwise the next one follows the higher of the last
        // row's number and the grid's counter: after row number 7 with the counter at 9, the new
        // row gets 10.
        numero = guardado > 0 ? guardado : std::max(numero, ultimoItem_.value(g, servico ? 10000 : 0)) + 1;
        if (guardado <= 0) {
            ultimoItem_.insert(g, numero);
            g->item(r, ColCodigo)->setData(kNumeroDoItem, numero);
        }
        item.insert(QStringLiteral("IT_NUMERO"), numero);
        item.insert(QStringLiteral("IT_PRODUTO"), cod);
        item.insert(QStringLiteral("PR_REGISTRO"), registro);
        const QString desc = celula(g, r, ColDescricao);
        // A description typed in the row wins over the product's own, while the unit is taken from
        // the product.
        item.insert(QStringLiteral("IT_DESCRICAO"), desc.isEmpty() ? p->descricao : desc);
        item.insert(QStringLiteral("IT_UNIDADE"), p->unidade);
        item.insert(QStringLiteral("IT_QUANTIDADE"), numeroDigitado(celula(g, r, ColQuantidade)).toDouble());
        const QString preco = celula(g, r, ColUnitario);
        // An empty price cell means the product's sale price; a typed zero is a price and is kept.
        setDecimal(item, QStringLiteral("IT_VLRUNITARIO"),
                   preco.isEmpty() ? p->valorVenda : numeroDigitado(preco));
        setDecimal(item, QStringLiteral("IT_ALQDESCONTO"), numeroDigitado(celula(g, r, ColDesconto)));
        setDecimal(item, QStringLiteral("IT_VLRDESCONTO"), numeroDigitado(celula(g, r, ColValorDesconto)));
        // A new row takes seller 1's rate.
        const QString comissao = celula(g, r, ColAlqComissao);
        setDecimal(item, QStringLiteral("IT_ALQCOMISSAO"),
                   numeroDigitado(comissao.isEmpty() ? EdComissao[0]->text() : comissao));
        setDecimal(item, QStringLiteral("IT_VLRCOMISSAO"), numeroDigitado(celula(g, r, ColComissao)));
        // The status is a single letter, so longer text in the cell is cut.
        item.insert(QStringLiteral("IT_STATUS"), celula(g, r, ColStatus).left(1));
        // Taxes are worked out for products, and just when saving. The recalculation after each
        // typed cell leaves them out, so a missing tax setup does not raise a message while the
        // user is still typing.
        if (!servico && avisar) {
            // The product's tax situations, rates and values from the shared calculator.
            try {
                const OrderRow tributos =
                    tributacaoItemAntigo(registro, decimalOf(item, QStringLiteral("IT_QUANTIDADE")),
                                         decimalOf(item, QStringLiteral("IT_VLRUNITARIO")));
                // Values from the calculator replace fields of the same name already in the item.
                for (auto t = tributos.cbegin(); t != tributos.cend(); ++t)
                    item.insert(t.key(), t.value());
            } catch (const tax::TributacaoNaoEncontrada& e) {
                MessageService::warning(QStringLiteral("AVISO"), QString::fromUtf8(e.what()));
                g->setCurrentCell(r, ColCodigo);
                return false;
            }
        }
        // Set after the tax values were copied in, so the product's own IPI rate is the one the
        // item calculation uses.
        if (!servico)
            setDecimal(item, QStringLiteral("IT_ALQIPI"), p->aliquotaIpi);
        // The item must be complete by now: the calculation fills in its values, and mostrarItem
        // then shows them in the row.
        calcularItemPedidoAntigo(item);
        mostrarItem(g, r, item);
        if (!servico && p->aliquotaIpi.sign() > 0) {
            g->setColumnHidden(ColAlqIpi, false);
            g->setColumnHidden(ColValorIpi, false);
        }
        itens << item;
    }
    return true;
}

// Fills the given order from the widgets, header first, then items, then totals. False comes from
// coletarItens when it stops at a row; the order is then half filled and must not be used.
bool TfrmPedidoVendas::coletar(SalesOrder& order, bool avisar)
{
    OrderRow& h = order.header;
    h.insert(QStringLiteral("PV_DTAEMISSAO"), DBEdPV_DTAEMISSAO->date());
    h.insert(QStringLiteral("PV_DTASAIDA"), DBEdPV_DTASAIDA->date());
    // The keys are looked up again from the typed codes and not taken from the legends. A code
    // that is not found stores a null, which also clears a key left from the loaded order.
    const auto op = operacaoPorCodigo(codigoOperacao(MaOd_Registro->text()), empresaAtual());
    h.insert(QStringLiteral("OD_REGISTRO"), op ? op->registro : QVariant());
    h.insert(QStringLiteral("CFCODIGO"), cliente_ > 0 ? cliente_ : QVariant());
    for (int i = 0; i < 4; ++i) {
        const auto v = vendedorPorCodigo(EdVe_Registro[i]->text(), empresaAtual());
        h.insert(QString::fromLatin1(kVendedores[i]), v ? v->registro : QVariant());
        setDecimal(h, QString::fromLatin1(kComissoes[i]), numeroDigitado(EdComissao[i]->text()));
    }
    h.insert(QStringLiteral("TR_CODIGO"), DBEdPV_TRANSPORTADORA->text().trimmed());
    // Depends on cliente_, which MostrarCliente keeps up to date; with no client the address key
    // becomes null.
    const auto e = cliente_ > 0 ? enderecoEntrega(cliente_, MaEndEntrega->text()) : std::nullopt;
    h.insert(QStringLiteral("CG_REGISTRO"), e ? e->registro : QVariant());
    const auto f = formaPagamentoPorCodigo(DBEdNF_FORMAFPG->text().trimmed());
    h.insert(QStringLiteral("FO_REGISTRO"), f ? f->registro : QVariant());
    h.insert(QStringLiteral("DESCRICAO_FORMAPAGTO"), DBEdDESCRICAO_FORMAPAGTO->text());
    h.insert(QStringLiteral("PV_COMPRADOR"), DBEdPV_COMPRADOR->text());
    h.insert(QStringLiteral("PV_PEDIDO"), DBEdPV_PEDIDO->text());
    h.insert(QStringLiteral("PV_FRETE"), RbFreteSim->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    // Road transport is the fallback when neither of the other two is ticked, the same rule
    // mostrarFreteTransporte uses for showing it.
    h.insert(QStringLiteral("PV_TRANSPORTE"), RbAereo->isChecked()         ? QStringLiteral("A")
                                              : RbFerroviario->isChecked() ? QStringLiteral("F")
                                                                           : QStringLiteral("R"));
    // Line i goes to column i, cut at 70 characters. value(i) gives empty text for a line that is
    // not there, so a memo of two lines blanks the third and fourth columns.
    const QStringList linhas = Memo1->toPlainText().split(QLatin1Char('\n'));
    for (int i = 0; i < 4; ++i)
        h.insert(QString::fromLatin1(kObservacoesAntigas[i]), linhas.value(i).left(70));
    setDecimal(h, QStringLiteral("PV_VLRFRETE"), numeroDigitado(EdPV_VLRFRETE->text()));
    setDecimal(h, QStringLiteral("PV_VLRSEGURO"), numeroDigitado(EdPV_VLRSEGURO->text()));
    setDecimal(h, QStringLiteral("PV_VLROUTRASDESP"), numeroDigitado(EdPV_VLROUTRASDESP->text()));
    setDecimal(h, QStringLiteral("PV_ALQDESCONTO"), numeroDigitado(DBEdit3->text()));
    setDecimal(h, QStringLiteral("PV_VLRDESCONTO"), numeroDigitado(EdPV_VLRDESCONTO->text()));
    // The services are not collected when the products already stopped, so the user sees one
    // message at a time.
    if (!coletarItens(GrProdutos, false, order.produtos, avisar) ||
        !coletarItens(GrServicos, true, order.servicos, avisar))
        return false;
    // Comes after the items, because the totals are built from the values calculated for each of
    // them.
    const OlderOrderTotals t = calcularTotalPedidoAntigo(h, order.produtos, order.servicos);
    // A discount by rate keeps the value it took from the products.
    if (decimalOf(h, QStringLiteral("PV_ALQDESCONTO")) > Decimal())
        setDecimal(h, QStringLiteral("PV_VLRDESCONTO"), t.descontoProdutos);
    return true;
}

// Saves in stages: refresh the lookups, settle refused stock rows, collect, check, agree the
// instalments, then write. Each stage before the write can stop and leave the form in edit with
// what was typed.
void TfrmPedidoVendas::BitBtnGravarClick()
{
    if (!editando_)
        return;
    // The checks further down read the legends, so all are looked up again from the codes now in
    // the fields. The client goes before the delivery address, which needs its key.
    MostrarOperacao();
    MostrarCliente();
    for (int i = 0; i < 4; ++i)
        MostrarVendedor(i);
    MostrarTransportadora();
    MostrarEnderecoEntrega();
    MostrarFormaPagamento();

    // A row the stock refused is checked again, as posting it would; the
    // check tells the user when it still does not fit.
    for (int linha : QList<int>(recusadas_.cbegin(), recusadas_.cend()))
        verificarEstoque(linha, ColQuantidade);
    // A row that still does not fit stops the save. recusadas_ is an unordered set, so with
    // several refused rows it is not fixed which one gets the cursor.
    if (!recusadas_.isEmpty()) {
        GrProdutos->setCurrentCell(*recusadas_.cbegin(), ColQuantidade);
        GrProdutos->setFocus();
        return;
    }
    // Works on a copy, so pedido_ remains the order as loaded if the save is refused, cancelled or
    // fails.
    SalesOrder order = pedido_;
    // coletar writes computed cells back into the grids; without the flag each of them would start
    // a recalculation.
    recalculando_ = true;
    const bool coletado = coletar(order);
    recalculando_ = false;
    if (!coletado)
        return;
    // Shows the totals that are about to be checked and stored, before a message or the instalment
    // dialog opens.
    mostrarValores(order.header);

    // Gathers codes together with their legends so the rules can be checked without access to the
    // widgets. Items are passed as counts.
    OlderOrderInput in;
    in.operacao = MaOd_Registro->text().trimmed();
    in.operacaoLegenda = LaOperacao->text();
    in.cliente = MaskEdit_Reduzido->text().trimmed();
    in.clienteLegenda = LaCliente->text();
    in.vendedor1 = EdVe_Registro[0]->text().trimmed();
    in.vendedor1Legenda = LaVendedor[0]->text();
    in.vendedor2 = EdVe_Registro[1]->text().trimmed();
    in.vendedor2Legenda = LaVendedor[1]->text();
    in.transportadora = DBEdPV_TRANSPORTADORA->text().trimmed();
    in.transportadoraLegenda = LaTransportadora->text();
    in.enderecoEntrega = MaEndEntrega->text().trimmed();
    in.enderecoEntregaLegenda = LaEndEntrega->text();
    in.formaPagamento = DBEdNF_FORMAFPG->text().trimmed();
    // A payment form counts as found when MostrarFormaPagamento left a description in the legend.
    in.formaPagamentoEncontrada = !LaFormaPagto->text().isEmpty();
    in.descricaoFormaPagamento = DBEdDESCRICAO_FORMAPAGTO->text().trimmed();
    in.produtos = int(order.produtos.size());
    in.servicos = int(order.servicos.size());
    in.emissao = DBEdPV_DTAEMISSAO->date();
    // A refusal carries its text, its severity and the field it concerns; after the message the
    // cursor is taken to that field.
    if (const auto recusa = verificarGravacaoAntiga(in)) {
        if (recusa->erro)
            MessageService::error(recusa->legenda, recusa->texto);
        else
            MessageService::warning(recusa->legenda, recusa->texto);
        // Some refusals have a second text, shown as a warning of its own after the first message.
        if (!recusa->segundoTexto.isEmpty())
            MessageService::warning(recusa->legenda, recusa->segundoTexto);
        // Stays null for a refusal that names none of the fields below, and the focus is then left
        // where it is.
        QWidget* foco = nullptr;
        switch (recusa->campo) {
        case OrderField::Operacao:
            foco = MaOd_Registro;
            break;
        case OrderField::Cliente:
            foco = MaskEdit_Reduzido;
            break;
        case OrderField::Vendedor1:
            foco = EdVe_Registro[0];
            break;
        case OrderField::Vendedor2:
            foco = EdVe_Registro[1];
            break;
        case OrderField::Transportadora:
            foco = DBEdPV_TRANSPORTADORA;
            break;
        case OrderField::EnderecoEntrega:
            foco = MaEndEntrega;
            break;
        case OrderField::Itens:
            foco = GrProdutos;
            break;
        case OrderField::Emissao:
            foco = DBEdPV_DTAEMISSAO;
            break;
        case OrderField::FormaPagamento:
            foco = DBEdNF_FORMAFPG;
            break;
        case OrderField::DescricaoFormaPagamento:
            foco = DBEdDESCRICAO_FORMAPAGTO;
            break;
        default:
            break;
        }
        if (foco) {
            // The fields concerned are on the first tab, so it is brought to the front before the
            // focus is set.
            PaCoPadrao->setCurrentIndex(0);
            foco->setFocus();
        }
        return;
    }

    // The titles' plan is settled before anything is written, so a dialog
    // left with "Cancelar" writes nothing.
    std::optional<QList<Parcela>> parcelas;
    // The operation is read by the key collected into the order, not by the code in the field.
    const OperacaoFinanceira op =
        lerOperacaoFinanceira(empresaAtual(), integerOf(order.header, QStringLiteral("OD_REGISTRO")));
    // When the order creates no titles, parcelas stays empty and the save receives no plan at all,
    // which differs from a plan with an empty list.
    if (pedidoGeraTitulos(codigoEmpresa("CO_VENDASFIN"), op,
                          decimalOf(order.header, QStringLiteral("PV_VLRTOTALNF")))) {
        InstalmentDialogRequest pedido;
        pedido.plano =
            planoDoPedido(order, formaPagtoOriginal_,
                          {codigoEmpresa("CO_BAIXAAUTOCRECEBER"), codigoEmpresa("CO_DEFAULT_TIPO_SUFIXO")});
        pedido.documentoParte = cnpjCliente_;
        const std::optional<InstalmentDialogResult> escolha = dialogoParcelas(pedido);
        // No answer and an unconfirmed one are treated alike: the method ends and the form remains
        // in edit.
        if (!escolha || !escolha->confirmado)
            return;
        parcelas = escolha->plano.parcelas;
    }

    // Carries what the save needs beside the order: the company, whether it is new, the user and
    // the log limit. A limit that is not a number becomes 0.
    OlderOrderSaveContext contexto;
    contexto.empresa = empresaAtual();
    contexto.inclusao = inclusao_;
    contexto.usuario = users::configModulos().Usuario;
    contexto.maxLog = codigoEmpresa("CO_MAXLOG").toInt();
    try {
        const OlderOrderSaveResult r = salvarPedidoAntigo(order, contexto, parcelas);
        // Opens the order by the key the save returned, which a new order did not have before.
        // This also refreshes the number and the titles and leaves the edit mode.
        AbrirPedido(r.registro);
    } catch (const std::exception& e) {
        // What was typed stays on the form for another try.
        MessageService::error(QStringLiteral("AVISO"), QString::fromUtf8(e.what()));
    }
}

void TfrmPedidoVendas::mostrarTotal()
{
    mostrarValores(pedido_.header);
}

// Takes the header as a parameter, so it can show the stored order as well as the working copy
// priced during an edit.
void TfrmPedidoVendas::mostrarValores(const OrderRow& h)
{
    const Decimal total = decimalOf(h, QStringLiteral("PV_VLRTOTALNF"));
    const Decimal ipi = decimalOf(h, QStringLiteral("PV_VLRIPI"));
    LaValorTotal->setText(formatar(total, 2));
    // The IPI label appears just for an amount above zero, though its text is set either way.
    LaValorIpi->setVisible(ipi > Decimal());
    LaValorIpi->setText(QStringLiteral("Valor IPI %1").arg(formatar(ipi, 2)));
    // With a discount rate the amount is a result and is written over the field; without one the
    // amount is the user's input and stays. setText raises no editingFinished, so this does not
    // recalculate again.
    if (decimalOf(h, QStringLiteral("PV_ALQDESCONTO")) > Decimal())
        EdPV_VLRDESCONTO->setText(formatar(decimalOf(h, QStringLiteral("PV_VLRDESCONTO")), 2));
    LaResumo->setText(QStringLiteral("Valor Frete: %1\nValor Seguro: %2\nValor Outras Despesas: %3\n"
                                     "Valor Total do Pedido: %4")
                          .arg(formatar(decimalOf(h, QStringLiteral("PV_VLRFRETE")), 2),
                               formatar(decimalOf(h, QStringLiteral("PV_VLRSEGURO")), 2),
                               formatar(decimalOf(h, QStringLiteral("PV_VLROUTRASDESP")), 2),
                               formatar(total, 2)));
}

// Prices the order as it stands on the screen, without messages and without touching pedido_. It
// runs after cell changes and after the amount fields.
void TfrmPedidoVendas::recalcular()
{
    // The second test breaks the loop: coletar writes cells, each change raises cellChanged, and
    // that signal leads back here.
    if (!editando_ || recalculando_)
        return;
    recalculando_ = true;
    SalesOrder order = pedido_;
    if (coletar(order, false))
        mostrarValores(order.header);
    recalculando_ = false;
}

// One setting decides two things: whether the three balance labels are visible and whether
// verificarEstoque checks anything. Any value but "S" turns both off.
bool TfrmPedidoVendas::mostraEstoque() const
{
    return codigoEmpresa("CO_MOSTRA_ESTOQUE_PEDIDO") == QLatin1String("S");
}

// Sets the texts even while the labels are hidden. An empty panel is passed to reset them when the
// form opens or a new order begins.
void TfrmPedidoVendas::mostrarPainel(const StockMemory::Painel& p)
{
    const bool visivel = mostraEstoque();
    for (QLabel* l : {LaSaldoEstoque, LaLancado, LaSaldoFinal})
        l->setVisible(visivel);
    LaSaldoEstoque->setText(QStringLiteral("Saldo Estoque: %1").arg(StockMemory::formatar(p.saldoEstoque)));
    LaLancado->setText(QStringLiteral("Lançado: %1").arg(StockMemory::formatar(p.lancado)));
    LaSaldoFinal->setText(QStringLiteral("Saldo Final: %1").arg(StockMemory::formatar(p.saldoFinal)));
}

// Books a product row's quantity against the remembered balance and notes the row as booked or
// refused. Runs after a change of code or quantity; the other columns do not affect the stock.
void TfrmPedidoVendas::verificarEstoque(int linha, int coluna)
{
    if (!editando_ || !mostraEstoque() || (coluna != ColCodigo && coluna != ColQuantidade))
        return;
    const QString cod = celula(GrProdutos, linha, ColCodigo);
    if (cod.isEmpty())
        return;
    // Uses the same code column as produtoDaGrade, so the product checked here is the one that
    // will be saved.
    QString colunaCodigo = configuracaoEmpresa().campoCodigoVendas;
    if (colunaCodigo.isEmpty())
        colunaCodigo = QStringLiteral("PR_CODIGO");
    const auto p = produtoPorCodigo(cod, colunaCodigo, QStringLiteral("P"),
                                    EmpresaDoRegistro(configuracaoEmpresa().EM_PRODUTOCOD));
    if (!p)
        return;
    StockMemory::Painel painel;
    // The balance is queried when the code changes or the product is not remembered yet. A new
    // quantity for a remembered product works from the memory, without another query.
    if (coluna == ColCodigo || !estoque_.lembrado(p->registro)) {
        // The balance is taken as of the issue date on the form, not as of today.
        painel.saldoEstoque =
            estoque_.entrada(p->registro, SaldoEstoqueProduto(cod, DBEdPV_DTAEMISSAO->date()));
        mostrarPainel(painel);
    }
    const double quantidade = numeroDigitado(celula(GrProdutos, linha, ColQuantidade)).toDouble();
    if (quantidade <= 0)
        return;
    // Going below zero is allowed unless the setting is exactly "N", so a missing setting allows
    // it.
    const bool negativo = codigoEmpresa("CO_PRODUTO_NEGATIVO_PEDIDO") != QLatin1String("N");
    StockMemory::Lancamento l;
    const auto anterior = lancados_.constFind(linha);
    // The same product with a new quantity passes both amounts, for example 8 now and 5 before. If
    // the row changed to another product, the 5 of the former one go back first and the new
    // product is booked as a fresh entry.
    if (anterior != lancados_.cend() && anterior->produto == p->registro) {
        l = estoque_.lancarAlteracao(p->registro, quantidade, anterior->quantidade, negativo);
    } else {
        if (anterior != lancados_.cend())
            estoque_.excluido(anterior->produto, anterior->quantidade);
        l = estoque_.lancarNovo(p->registro, quantidade, negativo);
    }
    mostrarPainel(l.painel);
    if (!l.aceito) {
        // The row keeps nothing from the memory until its quantity fits.
        lancados_.remove(linha);
        // Remembered so that saving tries the row again, since other rows may have given stock
        // back by then.
        recusadas_.insert(linha);
        MessageService::warning(configuracaoEmpresa().caption,
                                QStringLiteral("Saldo de estoque insuficiente para atender."));
        return;
    }
    // An accepted row is no longer refused, and its product and quantity are kept as the former
    // values for the next change.
    recusadas_.remove(linha);
    lancados_.insert(linha, {p->registro, quantidade});
}

// The common way to show a stored order, after a search, a save, a cancel or a request. pedido_ is
// replaced before mostrarPedido and habilitar, which both read it.
void TfrmPedidoVendas::AbrirPedido(int pvRegistro)
{
    estoque_.esvaziar();
    lancados_.clear();
    recusadas_.clear();
    pedido_ = carregarPedido(pvRegistro);
    inclusao_ = false;
    mostrarPedido();
    habilitar(false);
}

// Copies pedido_ to the widgets. The order stores keys while the form shows codes, so each key is
// looked up for its code and name; one that is not found leaves its fields empty.
void TfrmPedidoVendas::mostrarPedido()
{
    // Filling the grids raises cellChanged for each cell. The flag keeps that from checking codes,
    // booking stock or recalculating, and is restored even if a lookup throws.
    const QScopedValueRollback<bool> semRecalculo(recalculando_, true);
    limparCabecalho();
    const OrderRow& h = pedido_.header;
    DBEdPV_NUMERO->setText(textOf(h, QStringLiteral("PV_NUMERO")));
    DBEdPV_DTAEMISSAO->setDate(h.value(QStringLiteral("PV_DTAEMISSAO")).toDate());
    DBEdPV_DTASAIDA->setDate(h.value(QStringLiteral("PV_DTASAIDA")).toDate());
    if (const auto op = operacaoPorChave(integerOf(h, QStringLiteral("OD_REGISTRO")), empresaAtual())) {
        MaOd_Registro->setText(op->codigo);
        LaOperacao->setText(op->descricao);
    }
    // Comes after limparCabecalho, which sets the client to zero. The key is kept even if the
    // client itself is not found.
    cliente_ = integerOf(h, QStringLiteral("CFCODIGO"));
    if (const auto c = clientePorChave(cliente_, EmpresaDoRegistro(configuracaoEmpresa().EM_CLIENTECOD))) {
        MaskEdit_Reduzido->setText(c->reduzido);
        LaCliente->setText(c->razao);
        cnpjCliente_ = c->documento;
    }
    for (int i = 0; i < 4; ++i) {
        if (const auto v = vendedorPorChave(integerOf(h, QString::fromLatin1(kVendedores[i])))) {
            EdVe_Registro[i]->setText(QString::number(v->codigo));
            LaVendedor[i]->setText(v->nome);
        }
        const Decimal taxa = decimalOf(h, QString::fromLatin1(kComissoes[i]));
        // A zero rate is shown as an empty field rather than as "0,00".
        if (!taxa.isZero())
            EdComissao[i]->setText(formatar(taxa, 2));
    }
    DBEdPV_TRANSPORTADORA->setText(textOf(h, QStringLiteral("TR_CODIGO")));
    MostrarTransportadora();
    if (const auto e = enderecoEntregaPorChave(integerOf(h, QStringLiteral("CG_REGISTRO")))) {
        MaEndEntrega->setText(e->codigo);
        LaEndEntrega->setText(e->descricao);
    }
    // Remembers the payment form as stored. Comparing with it later lets the instalment plan tell
    // an unchanged form from one the user replaced.
    formaPagtoOriginal_ = integerOf(h, QStringLiteral("FO_REGISTRO"));
    if (const auto f = formaPagamentoPorChave(formaPagtoOriginal_)) {
        DBEdNF_FORMAFPG->setText(f->codigo);
        LaFormaPagto->setText(f->descricao);
    }
    DBEdDESCRICAO_FORMAPAGTO->setText(textOf(h, QStringLiteral("DESCRICAO_FORMAPAGTO")));
    DBEdPV_COMPRADOR->setText(textOf(h, QStringLiteral("PV_COMPRADOR")));
    DBEdPV_PEDIDO->setText(textOf(h, QStringLiteral("PV_PEDIDO")));
    mostrarFreteTransporte(h);
    EdPV_VLRFRETE->setText(formatar(decimalOf(h, QStringLiteral("PV_VLRFRETE")), 2));
    EdPV_VLRSEGURO->setText(formatar(decimalOf(h, QStringLiteral("PV_VLRSEGURO")), 2));
    EdPV_VLROUTRASDESP->setText(formatar(decimalOf(h, QStringLiteral("PV_VLROUTRASDESP")), 2));
    DBEdit3->setText(formatar(decimalOf(h, QStringLiteral("PV_ALQDESCONTO")), 2));
    EdPV_VLRDESCONTO->setText(formatar(decimalOf(h, QStringLiteral("PV_VLRDESCONTO")), 2));
    QStringList linhas;
    for (const char* c : kObservacoesAntigas)
        linhas << textOf(h, QString::fromLatin1(c));
    // Empty lines are dropped at the end but not in between, so each line returns to its own
    // column when saved. The texts "a", "", "b", "" give three lines.
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    Memo1->setPlainText(linhas.join(QLatin1Char('\n')));
    // Fills one grid so that row r shows entry r of the list; the edit and the item log rely on
    // this match.
    auto encher = [](QTableWidget* g, const QList<OrderRow>& itens) {
        g->setRowCount(int(itens.size()));
        for (int r = 0; r < itens.size(); ++r) {
            const OrderRow& i = itens.at(r);
            definirCelula(g, r, ColCodigo, textOf(i, QStringLiteral("IT_PRODUTO")));
            // The stored number and code go into the code cell's data. Without them the row would
            // look new and get another number at the next save.
            g->item(r, ColCodigo)->setData(kNumeroDoItem, integerOf(i, QStringLiteral("IT_NUMERO")));
            g->item(r, ColCodigo)->setData(kCodigoGuardado, textOf(i, QStringLiteral("IT_PRODUTO")));
            // Quantities are shown with three decimals, the money columns with two.
            definirCelula(g, r, ColQuantidade,
                          QLocale(QLocale::Portuguese, QLocale::Brazil)
                              .toString(measureOf(i, QStringLiteral("IT_QUANTIDADE")), 'f', 3));
            definirCelula(g, r, ColUnitario, formatar(decimalOf(i, QStringLiteral("IT_VLRUNITARIO")), 2));
            definirCelula(g, r, ColDesconto, formatar(decimalOf(i, QStringLiteral("IT_ALQDESCONTO")), 2));
            definirCelula(g, r, ColAlqComissao, formatar(decimalOf(i, QStringLiteral("IT_ALQCOMISSAO")), 2));
            // Shows the stored results as they are; nothing is calculated again for an order that
            // is just being viewed.
            mostrarItem(g, r, i);
            if (decimalOf(i, QStringLiteral("IT_ALQIPI")).sign() > 0) {
                g->setColumnHidden(ColAlqIpi, false);
                g->setColumnHidden(ColValorIpi, false);
            }
        }
    };
    encher(GrProdutos, pedido_.produtos);
    encher(GrServicos, pedido_.servicos);
    // New rows number on from the last item stored.
    const auto ultimo = [](const QList<OrderRow>& itens, int base) {
        // Finds the highest number in use, starting from the base: services 10001 and 10003 give
        // 10003, so the next is 10004. An empty list gives the base itself.
        for (const OrderRow& i : itens)
            base = std::max(base, integerOf(i, QStringLiteral("IT_NUMERO")));
        return base;
    };
    ultimoItem_.insert(GrProdutos, ultimo(pedido_.produtos, 0));
    ultimoItem_.insert(GrServicos, ultimo(pedido_.servicos, 10000));
    mostrarAprovacao();
    mostrarTotal();
    mostrarTitulos();
}

// limparCabecalho does not touch these fields, so they are cleared here first. Called with an
// empty pedido_, as after a deletion, it just blanks them.
void TfrmPedidoVendas::mostrarAprovacao()
{
    EdAprovadoPor->clear();
    LaAprovadoPor->clear();
    EdDataAprovacao->clear();
    const OrderRow& h = pedido_.header;
    // The approver is found among the sellers, by the key stored in VE_GERENCIA.
    if (const auto v = vendedorPorChave(integerOf(h, QStringLiteral("VE_GERENCIA")))) {
        EdAprovadoPor->setText(QString::number(v->codigo));
        LaAprovadoPor->setText(v->nome);
    }
    const QDate d = h.value(QStringLiteral("PV_DTAAPROVACAO")).toDate();
    // An order without an approval date has an invalid QDate, and the field stays empty.
    if (d.isValid())
        EdDataAprovacao->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
}

// Rebuilds the receivables tab. The list is emptied before the key is tested, so an order that is
// not stored shows no titles of the one before.
void TfrmPedidoVendas::mostrarTitulos()
{
    GrTitulos->setRowCount(0);
    LaTotalParcelas->clear();
    if (pedido_.key() <= 0)
        return;
    // With the order's own payment form the plan lists its stored titles.
    const QList<Parcela> titulos =
        planoDoPedido(pedido_, formaPagtoOriginal_,
                      {codigoEmpresa("CO_BAIXAAUTOCRECEBER"), codigoEmpresa("CO_DEFAULT_TIPO_SUFIXO")})
            .parcelas;
    GrTitulos->setRowCount(int(titulos.size()));
    Decimal soma;
    for (int r = 0; r < titulos.size(); ++r) {
        const Parcela& p = titulos.at(r);
        // The count is the number of titles listed, so the first of three reads "1/3".
        definirCelula(GrTitulos, r, 0, QStringLiteral("%1/%2").arg(p.TI_PARCELA).arg(titulos.size()));
        definirCelula(GrTitulos, r, 1, p.TI_DTAVENCIMENTO.toString(QStringLiteral("dd/MM/yyyy")));
        definirCelula(GrTitulos, r, 2, formatar(p.TI_VLRTITULO, 2));
        // Summed as exact decimals, so the total can be compared to the cent with the order's
        // value shown beside it.
        soma = soma + p.TI_VLRTITULO;
    }
    LaTotalParcelas->setText(
        QStringLiteral("Total das Parcelas........... %1     Valor do Pedido ..................... %2")
            .arg(formatar(soma, 2), formatar(decimalOf(pedido_.header, QStringLiteral("PV_VLRTOTALNF")), 2)));
}

// Prints from the loaded header, not from the fields, apart from the client's short code. The
// button is disabled during an edit, when the two could differ.
void TfrmPedidoVendas::Office97Button1Click()
{
    const OrderRow& h = pedido_.header;
    if (pedido_.key() <= 0)
        return;
    OrderPrintRequest r;
    r.reduzidoCliente = MaskEdit_Reduzido->text();
    r.codigoCliente = textOf(h, QStringLiteral("CFCODIGO"));
    r.numeroPedido = integerOf(h, QStringLiteral("PV_NUMERO"));
    r.empresaPedido = textOf(h, QStringLiteral("CECODEMP"));
    r.valorTotal = formatar(decimalOf(h, QStringLiteral("PV_VLRTOTALNF")), 2);
    for (const char* c : kObservacoesAntigas)
        r.mensagem << textOf(h, QString::fromLatin1(c));
    TfmPrintPedidoVendas options(this);
    // The request must be applied before the dialog is run, since exec returns when the dialog has
    // been closed.
    options.applyRequest(r);
    ModalRunner::exec(options);
}

// Checks whether the order may be deleted, asks the user, then deletes. All three are in one try
// block, so a failure in any of them gives the same message and leaves the order on the form.
void TfrmPedidoVendas::TBtnExcluirClick()
{
    if (pedido_.key() <= 0)
        return;
    try {
        if (const std::optional<OrderRefusal> recusa = recusaPedidoAntigo(pedido_.key())) {
            MessageService::error(recusa->legenda, recusa->texto);
            return;
        }
        if (MessageService::question(QStringLiteral("KvMarlo"),
                                     QStringLiteral("Deseja realmente excluir este registro.")) !=
            MessageButton::Yes)
            return;
        // inclusao is not set, as it describes a save; the deletion gets the company, the user and
        // the log limit.
        OlderOrderSaveContext c;
        c.empresa = empresaAtual();
        c.usuario = users::configModulos().Usuario;
        c.maxLog = configuracaoEmpresa().codigos.value(QStringLiteral("CO_MAXLOG")).toInt();
        excluirPedidoAntigo(pedido_.key(), c);
    } catch (const std::exception&) {
        MessageService::error(QStringLiteral("KVMARLO"),
                              QStringLiteral("Não foi possível Excluir este registro no momento."));
        return;
    }
    // The deleted order must leave pedido_ before mostrarAprovacao and habilitar run: with no key,
    // the approval is blanked and edit, delete and print are disabled.
    pedido_ = SalesOrder();
    limparCabecalho();
    GrProdutos->setRowCount(0);
    GrServicos->setRowCount(0);
    GrTitulos->setRowCount(0);
    LaTotalParcelas->clear();
    mostrarAprovacao();
    habilitar(false);
}

// Finds an order by the number the user picks, which is not its key. An empty answer or one that
// is not a number ends quietly and leaves the form unchanged.
void TfrmPedidoVendas::TBtnLocalizarClick()
{
    const QString numero = pesquisaPedido ? pesquisaPedido().trimmed() : QString();
    if (numero.isEmpty())
        return;
    bool ok = false;
    const int n = numero.toInt(&ok);
    if (!ok)
        return;
    try {
        // Loaded for each search, so the lookup uses the seller tied to the user now running the
        // program.
        users::TDadosUsuario usuario;
        usuario.Usuario = users::configModulos().Usuario;
        usuario.Carregar();
        const std::optional<int> chave = pedidoAntigoPorNumero(empresaAtual(), n, usuario.Vendedor);
        if (!chave) {
            // A user tied to a seller finds only his own orders: the form stays empty.
            pedido_ = SalesOrder();
            limparCabecalho();
            GrProdutos->setRowCount(0);
            GrServicos->setRowCount(0);
            // pedido_ has no key at this point, so edit, delete and print are switched off as
            // well.
            habilitar(false);
            return;
        }
        AbrirPedido(*chave);
    } catch (const std::exception& e) {
        MessageService::error(QStringLiteral("KVMARLO"), QString::fromUtf8(e.what()));
    }
}

void TfrmPedidoVendas::sbVerLogClick()
{
    // The right is tested here too, so the log stays closed to a user without it even if the
    // method is called without the button.
    if (pedido_.key() <= 0 || !direitos_.VisualizaLog)
        return;
    mostrarLogDoPedido(pedido_.key(), empresaAtual(), QStringLiteral("KVMARLO"));
}

void TfrmPedidoVendas::VerLogItemClick()
{
    // The log of a stored item: the shown order's row under the grid's cursor.
    const int linha = GrProdutos->currentRow();
    // A row past the stored items, such as the blank one added for editing, has no stored number
    // to look up and opens no log.
    if (!direitos_.VisualizaLog || pedido_.key() <= 0 || linha < 0 || linha >= pedido_.produtos.size())
        return;
    mostrarLogDoItem(pedido_.key(), integerOf(pedido_.produtos.at(linha), QStringLiteral("IT_NUMERO")),
                     empresaAtual(), QStringLiteral("KVMARLO"));
}

// A request without a positive key opens nothing and leaves the form as the constructor set it.
void TfrmPedidoVendas::applyRequest(const Request& request)
{
    if (request.pvRegistro > 0)
        AbrirPedido(request.pvRegistro);
}

void TfrmPedidoVendas::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    // Runs habilitar with the mode unchanged, so the toolbar follows the new rights at once.
    habilitar(editando_);
}

// Blank or unknown values fall back to "Não" and to road transport, so one button of each group is
// ticked for any header.
void TfrmPedidoVendas::mostrarFreteTransporte(const OrderRow& h)
{
    const QString frete = textOf(h, QStringLiteral("PV_FRETE")).trimmed();
    (frete == QLatin1String("S") ? RbFreteSim : RbFreteNao)->setChecked(true);
    const QString transporte = textOf(h, QStringLiteral("PV_TRANSPORTE")).trimmed();
    (transporte == QLatin1String("A")   ? RbAereo
     : transporte == QLatin1String("F") ? RbFerroviario
                                        : RbRodoviario)
        ->setChecked(true);
}

// Deletes the grid's current row after asking. For products the stock notes are put right before
// the row goes, because they are found by its row number.
void TfrmPedidoVendas::excluirItem(QTableWidget* g)
{
    if (!editando_)
        return;
    const int linha = g->currentRow();
    if (linha < 0 || linha >= g->rowCount())
        return;
    if (MessageService::question(configuracaoEmpresa().caption,
                                 QStringLiteral("Confirma Exclusão do Item ?")) != MessageButton::Yes)
        return;
    if (g == GrProdutos) {
        // What the row took from the remembered balance goes back, and the
        // rows below move up by one.
        if (lancados_.contains(linha))
            estoque_.excluido(lancados_.value(linha).produto, lancados_.value(linha).quantidade);
        // Rebuilds the notes with the new row numbers. Deleting row 1 of 0, 1 and 2 keeps entry 0,
        // drops 1 and turns 2 into 1; without this the next stock check would take another row's
        // quantity as the former one.
        QHash<int, Lancado> seguintes;
        for (auto it = lancados_.cbegin(); it != lancados_.cend(); ++it)
            if (it.key() != linha)
                seguintes.insert(it.key() > linha ? it.key() - 1 : it.key(), it.value());
        lancados_ = seguintes;
        QSet<int> recusadas;
        for (int r : recusadas_)
            if (r != linha)
                recusadas.insert(r > linha ? r - 1 : r);
        recusadas_ = recusadas;
    }
    g->removeRow(linha);
    // The grid keeps at least one row, so there is a place to type the next item.
    if (g->rowCount() == 0)
        g->setRowCount(1);
    // Removing a row raises no cellChanged, so the totals have to be renewed by an explicit call.
    recalcular();
}

// Gives a field its search icon and adds it to comPesquisa_, the list eventFilter goes through for
// F2.
void TfrmPedidoVendas::adicionarPesquisa(QLineEdit* edit)
{
    comPesquisa_ << edit;
    QAction* a = edit->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                 QLineEdit::TrailingPosition);
    a->setToolTip(QStringLiteral("Pesquisar (F2)"));
    // A maximum width below Qt's limit marks a field of fixed width. It grows by 24 to make room
    // for the icon: a field of 90 becomes 114 wide.
    if (edit->maximumWidth() < QWIDGETSIZE_MAX)
        edit->setFixedWidth(edit->maximumWidth() + 24);
    connect(a, &QAction::triggered, this, [this, edit] { pesquisar(edit); });
    edit->installEventFilter(this);
}

// Opens the search that fits the field and treats the chosen code as if typed. Does nothing
// outside an edit.
void TfrmPedidoVendas::pesquisar(QLineEdit* edit)
{
    if (!editando_)
        return;
    QString codigo;
    // A function set in pesquisaCampo replaces all the standard searches below.
    if (pesquisaCampo) {
        codigo = pesquisaCampo(edit);
    } else {
        const QString form = QStringLiteral("TfrmPedidoVendas");
        QString registro;
        if (edit == MaskEdit_Reduzido)
            ui::PesquisaClienteRetornaReduzido(form, codigo, registro);
        else if (edit == MaOd_Registro)
            ui::PesquisaOperacaoMercantil(form, codigo, empresaAtual(), registro);
        else if (edit == DBEdPV_TRANSPORTADORA)
            ui::PesquisaTransportadora(form, codigo, registro);
        else if (edit == DBEdNF_FORMAFPG)
            ui::PesquisaFormaPagamento(form, codigo, registro);
        else if (edit == MaEndEntrega) {
            // Delivery addresses belong to a client, so without one there is nothing to search in.
            if (cliente_ <= 0) {
                MessageService::warning(QStringLiteral("KvMarlo"),
                                        QStringLiteral("Favor selecionar um cliente."));
                return;
            }
            ui::PesquisaEnderecoEntregaCliente(form, codigo, cliente_, registro);
        } else
            ui::PesquisaVendedor(form, codigo, registro);
    }
    // An empty answer keeps the code that was in the field.
    if (codigo.trimmed().isEmpty())
        return;
    edit->setText(codigo.trimmed());
    // setText does not raise this signal, so it is emitted here to run the field's own lookup and
    // refresh the legend.
    emit edit->editingFinished();
    // A seller chosen through the search brings its own commission rate.
    for (int i = 0; i < 4; ++i)
        if (edit == EdVe_Registro[i])
            if (const auto v = vendedorPorCodigo(edit->text(), empresaAtual()))
                EdComissao[i]->setText(formatar(v->comissao, 2));
}

// Gives a row ready for a new item. The row exists by the time its number is returned, which
// setCurrentCell needs.
int TfrmPedidoVendas::linhaNova(QTableWidget* g)
{
    // One new row at a time: a blank row already there is the new one.
    for (int r = 0; r < g->rowCount(); ++r)
        if (celula(g, r, ColCodigo).isEmpty())
            return r;
    g->setRowCount(g->rowCount() + 1);
    return g->rowCount() - 1;
}

// Handles the keys that move through the items. True tells eventFilter the key is used up; false
// leaves it to the grid's normal handling, as for all keys outside an edit.
bool TfrmPedidoVendas::teclaDaGrade(QTableWidget* g, const QKeyEvent& k)
{
    if (!editando_)
        return false;
    const int linha = g->currentRow();
    const int coluna = g->currentColumn();
    switch (k.key()) {
    case Qt::Key_Insert:
        g->setCurrentCell(linhaNova(g), ColCodigo);
        return true;
    case Qt::Key_Down:
        // Past the last item is the row of the next one.
        if (linha != g->rowCount() - 1 || celula(g, linha, ColCodigo).isEmpty())
            return false;
        g->setCurrentCell(linhaNova(g), ColCodigo);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter walks the columns in view; from the last one to the first
        // column of the next row.
        int proxima = coluna + 1;
        // Hidden columns are stepped over. While the two IPI columns at the end are hidden, Enter
        // on the status finds no further column and goes on to the next row.
        while (proxima < g->columnCount() && g->isColumnHidden(proxima))
            ++proxima;
        if (linha >= 0 && proxima < g->columnCount()) {
            g->setCurrentCell(linha, proxima);
            return true;
        }
        // On the last row Enter opens a new row if the row has a code. With an empty code the
        // cursor stays, but the key is still used up.
        if (linha < g->rowCount() - 1)
            g->setCurrentCell(linha + 1, ColCodigo);
        else if (linha >= 0 && !celula(g, linha, ColCodigo).isEmpty())
            g->setCurrentCell(linhaNova(g), ColCodigo);
        return true;
    }
    default: return false;
    }
}

// Puts a searched code into the grid: into the current row if its code is empty, else into the
// first blank row, else into a new one at the end. A row that already has a product is not
// overwritten.
void TfrmPedidoVendas::pesquisarItem(QTableWidget* g)
{
    if (!editando_ || !pesquisaItem)
        return;
    const QString codigo = pesquisaItem(g == GrServicos).trimmed();
    if (codigo.isEmpty())
        return;
    int linha = g->currentRow();
    if (linha < 0 || !celula(g, linha, ColCodigo).isEmpty()) {
        // A chosen code goes into a new row unless the current one is still empty.
        linha = g->rowCount();
        for (int r = 0; r < g->rowCount(); ++r)
            if (celula(g, r, ColCodigo).isEmpty()) {
                linha = r;
                break;
            }
        if (linha == g->rowCount())
            g->setRowCount(linha + 1);
    }
    g->setCurrentCell(linha, ColCodigo);
    // Written without recalculando_ on purpose for this path: the change passes through the stock
    // check, the code check and the recalculation just like a typed code.
    definirCelula(g, linha, ColCodigo, codigo);
}

// Sees the keys of the grids and of the search fields before they do. Returning true stops the
// event; whatever is not handled goes on to the base class.
bool TfrmPedidoVendas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        for (QTableWidget* g : {GrProdutos, GrServicos}) {
            if (watched != g)
                continue;
            // Delete asks to remove the whole item, and the key is used up even if the user
            // declines.
            if (k->key() == Qt::Key_Delete) {
                excluirItem(g);
                return true;
            }
            // F2 opens the search on the code column; in the other columns the key goes on to the
            // grid.
            if (k->key() == Qt::Key_F2 && g->currentColumn() == ColCodigo) {
                pesquisarItem(g);
                return true;
            }
            if (teclaDaGrade(g, *k))
                return true;
        }
        if (k->key() == Qt::Key_F2)
            for (QLineEdit* e : comPesquisa_)
                if (e == watched) {
                    pesquisar(e);
                    return true;
                }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::sales
