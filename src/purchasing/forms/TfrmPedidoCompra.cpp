/*
 * Shows one purchase order at a time and edits it through a data module that holds the order and
 * the rows of both item grids. Drawing copies the order into the widgets and reading copies the
 * widgets back, so handlers that end by redrawing first read the header, or typed text would be
 * lost. Two flags steer the form: whether it is in edit, and whether the order is new, which also
 * frees the number field. Code fields are checked when focus leaves them, and the whole header is
 * checked again at the save. Refusals and database errors at the save leave the form in edit with
 * the typed values.
 */
#include "purchasing/forms/TfrmPedidoCompra.h"
#include "purchasing/forms/TfrmImpRequisicao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FieldLookups.h"
#include "common/MessageBoxes.h"
#include "db/DatabaseError.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/EntradaCompras.h"
#include "purchasing/TDmPedidoCompra.h"
#include "purchasing/ValidacaoPedidoCompra.h"
#include "purchasing/forms/CamposCompras.h"
#include "purchasing/forms/TfrmItensPedidoCompra.h"
#include "purchasing/forms/TfrmRelPedCompra.h"
#include "ui/ExitCheckScope.h"
#include "ui/TKvQuery.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/LoggedUser.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::purchasing {

namespace {

// Formats an amount with two decimals, a comma before them and points between thousands. For
// 1234567.50 the integer part has 7 digits, so points go in at positions 4 and 1 and the result is
// "1.234.567,50". Working from right to left keeps the positions still to come valid after each
// insert.
QString moeda(const Decimal& v)
{
    QString t = v.toString(2);
    const qsizetype ponto = t.indexOf(u'.');
    QString inteiros = t.left(ponto);
    const bool negativo = inteiros.startsWith(u'-');
    // The sign is taken off before grouping and put back at the end. Left in, it would count as a
    // digit: "-123456" would come out as "-.123.456".
    if (negativo)
        inteiros.remove(0, 1);
    for (qsizetype i = inteiros.size() - 3; i > 0; i -= 3)
        inteiros.insert(i, u'.');
    return (negativo ? QStringLiteral("-") : QString()) + inteiros + u',' + t.mid(ponto + 1);
}

// A missing or invalid date gives an empty text, so the field is drawn blank.
QString dataTexto(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace

// The order of the steps matters: the data module comes first because the last calls read it, the
// widgets are built before they are connected, and the rights are read before HabilitarEdicao
// combines them with the edit state. The form starts in view mode.
TfrmPedidoCompra::TfrmPedidoCompra(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPedidoCompra"));
    setWindowTitle(QStringLiteral("Pedido de Compra"));
    // An existing shared data module is used when there is one, so the form then works on the same
    // order as its other users. Otherwise the form creates its own, and proprio_ keeps it alive as
    // long as the form. dm_ itself never owns anything.
    dm_ = TDmPedidoCompra::instancia();
    if (!dm_) {
        proprio_ = std::make_unique<TDmPedidoCompra>();
        dm_ = proprio_.get();
    }
    dm_->ExecutarDataServer();

    auto* layout = new QVBoxLayout(this);
    const BarraCadastro barra = barraCadastro(this, layout, true);
    BtnIncluir = barra.incluir;
    BtnEditar = barra.editar;
    BtnExcluir = barra.excluir;
    BtnLocalizar = barra.localizar;
    BtnVerLog = barra.verLog;

    auto* cabecalho = new QGridLayout;
    int linha = 0;
    // Places a label, a code field and an optional description in three neighbouring columns.
    // linha is captured by reference, so each ++linha below moves the calls after it to the next
    // grid row.
    auto par = [&](const QString& rotulo, QLineEdit* codigo, QLineEdit* descricao, int coluna) {
        cabecalho->addWidget(new QLabel(rotulo, this), linha, coluna);
        cabecalho->addWidget(codigo, linha, coluna + 1);
        if (descricao)
            cabecalho->addWidget(descricao, linha, coluna + 2);
    };
    EdNumero = campoCompras(this, "EdNumero", 90);
    EdEmissao = campoCompras(this, "EdEmissao", 90);
    EdEntrega = campoCompras(this, "EdEntrega", 90);
    par(QString::fromUtf8("Número"), EdNumero, nullptr, 0);
    par(QString::fromUtf8("Emissão"), EdEmissao, nullptr, 3);
    cabecalho->addWidget(new QLabel(QStringLiteral("Entrega"), this), linha, 5);
    cabecalho->addWidget(EdEntrega, linha, 6);
    ++linha;
    EdOperacao = campoCompras(this, "EdOperacao", 60);
    EdDescOperacao = campoCompras(this, "EdDescOperacao", 0, true);
    EdFornecedor = campoCompras(this, "EdFornecedor", 60);
    EdDescFornecedor = campoCompras(this, "EdDescFornecedor", 0, true);
    par(QStringLiteral("Op. Compra"), EdOperacao, EdDescOperacao, 0);
    par(QStringLiteral("Fornecedor"), EdFornecedor, EdDescFornecedor, 3);
    ++linha;
    EdContato = campoCompras(this, "EdContato", 60);
    EdDescContato = campoCompras(this, "EdDescContato", 0, true);
    EdComprador = campoCompras(this, "EdComprador", 60);
    EdDescComprador = campoCompras(this, "EdDescComprador", 0, true);
    par(QStringLiteral("Contato"), EdContato, EdDescContato, 0);
    par(QStringLiteral("Comprador"), EdComprador, EdDescComprador, 3);
    ++linha;
    EdFormaPagto = campoCompras(this, "EdFormaPagto", 60);
    EdDescFormaPagto = campoCompras(this, "EdDescFormaPagto", 0, true);
    EdFilial = campoCompras(this, "EdFilial", 60);
    EdDescFilial = campoCompras(this, "EdDescFilial", 0, true);
    par(QStringLiteral("Forma de Pagto"), EdFormaPagto, EdDescFormaPagto, 0);
    par(QStringLiteral("Filial"), EdFilial, EdDescFilial, 3);
    ++linha;
    EdEntregaLocal = campoCompras(this, "EdEntregaLocal", 60);
    EdDescEntregaLocal = campoCompras(this, "EdDescEntregaLocal", 0, true);
    EdCobranca = campoCompras(this, "EdCobranca", 60);
    EdDescCobranca = campoCompras(this, "EdDescCobranca", 0, true);
    par(QStringLiteral("Loc. Entrega"), EdEntregaLocal, EdDescEntregaLocal, 0);
    par(QStringLiteral("End. Cobr."), EdCobranca, EdDescCobranca, 3);
    ++linha;
    cabecalho->addWidget(new QLabel(QStringLiteral("Obs"), this), linha, 0);
    MeObs = new QPlainTextEdit(this);
    MeObs->setObjectName(QStringLiteral("MeObs"));
    MeObs->setMaximumHeight(50);
    cabecalho->addWidget(MeObs, linha, 1, 1, 2);
    auto* frete = new QGroupBox(QStringLiteral(" Frete "), this);
    auto* freteLayout = new QHBoxLayout(frete);
    RbAPagar = new QRadioButton(QString::fromUtf8("À Pagar"), frete);
    RbAPagar->setObjectName(QStringLiteral("RbAPagar"));
    RbPago = new QRadioButton(QStringLiteral("Pago"), frete);
    RbPago->setObjectName(QStringLiteral("RbPago"));
    freteLayout->addWidget(RbAPagar);
    freteLayout->addWidget(RbPago);
    cabecalho->addWidget(frete, linha, 3, 1, 2);
    EdValorFrete = campoCompras(this, "EdValorFrete", 100);
    cabecalho->addWidget(new QLabel(QStringLiteral("Valor do Frete"), this), linha, 5);
    cabecalho->addWidget(EdValorFrete, linha, 6);
    ++linha;
    LbCotacao = new QLabel(this);
    LbCotacao->setObjectName(QStringLiteral("LbCotacao"));
    LbSituacao = new QLabel(this);
    LbSituacao->setObjectName(QStringLiteral("LbSituacao"));
    cabecalho->addWidget(LbCotacao, linha, 0, 1, 2);
    cabecalho->addWidget(LbSituacao, linha, 3, 1, 3);
    layout->addLayout(cabecalho);

    auto* itens = new QHBoxLayout;
    LbRequisicao = new QLabel(QString::fromUtf8("<a href=\"#\"> Importar <br>Requisição</a>"), this);
    LbRequisicao->setObjectName(QStringLiteral("LbRequisicao"));
    connect(LbRequisicao, &QLabel::linkActivated, this, &TfrmPedidoCompra::ImportarRequisicaoClick);
    BtnIncluirItem = botaoCompras(this, "BtnIncluirItem", QStringLiteral("Inc&luir"));
    BtnAlterarItem = botaoCompras(this, "BtnAlterarItem", QStringLiteral("Al&terar"));
    BtnExcluirItem = botaoCompras(this, "BtnExcluirItem", QStringLiteral("Excl&uir"));
    itens->addWidget(LbRequisicao);
    itens->addWidget(BtnIncluirItem);
    itens->addWidget(BtnAlterarItem);
    itens->addWidget(BtnExcluirItem);
    itens->addStretch(1);
    layout->addLayout(itens);
    // Both grids are read-only and select whole rows; items are changed through the item dialog,
    // not in the cells.
    auto grade = [this](const char* nome, const QStringList& titulos) {
        auto* g = new QTableWidget(0, int(titulos.size()), this);
        g->setObjectName(QString::fromLatin1(nome));
        g->setHorizontalHeaderLabels(titulos);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->horizontalHeader()->setStretchLastSection(true);
        return g;
    };
    GridProduto = grade("GridProduto", {QString::fromUtf8("Cód Produto"), QStringLiteral("Produto"), QStringLiteral("Qtde"),
                                        QString::fromUtf8("Vlr Unitário"), QStringLiteral("Valor IPI"),
                                        QStringLiteral("Vlr Total"), QString::fromUtf8("Requisição")});
    GridServico = grade("GridServico", {QString::fromUtf8("Cod Serviço"), QString::fromUtf8("Serviço"), QStringLiteral("Qtde"),
                                        QString::fromUtf8("Vlr Unitário"), QStringLiteral("Vlr Total"),
                                        QString::fromUtf8("Requisição")});
    // A click records which grid the user last worked in. The change and delete buttons serve both
    // grids and use this, through tipoLembrado, to choose between them.
    connect(GridProduto, &QTableWidget::cellClicked, this, [this] { ultimaGrade_ = QStringLiteral("Produto"); });
    connect(GridServico, &QTableWidget::cellClicked, this, [this] { ultimaGrade_ = QStringLiteral("Servico"); });
    layout->addWidget(GridProduto, 2);
    layout->addWidget(GridServico, 1);

    auto* totais = new QHBoxLayout;
    EdSubTotal = campoCompras(this, "EdSubTotal", 110, true);
    EdPercDesc = campoCompras(this, "EdPercDesc", 60);
    EdValorDesc = campoCompras(this, "EdValorDesc", 110);
    EdOutrasDesp = campoCompras(this, "EdOutrasDesp", 110);
    EdTotal = campoCompras(this, "EdTotal", 110, true);
    // EdSubTotal and EdTotal were created with the extra true flag because they show calculated
    // values; lerCabecalho does not read them back.
    for (auto [rotulo, campo] : {std::pair{QStringLiteral("Sub Total"), EdSubTotal},
                                 std::pair{QStringLiteral("% Desc"), EdPercDesc},
                                 std::pair{QStringLiteral("Valor Desconto"), EdValorDesc},
                                 std::pair{QStringLiteral("Outras Desp."), EdOutrasDesp},
                                 std::pair{QStringLiteral("Total"), EdTotal}}) {
        totais->addWidget(new QLabel(rotulo, this));
        totais->addWidget(campo);
    }
    layout->addLayout(totais);
    connect(EdPercDesc, &QLineEdit::editingFinished, this, &TfrmPedidoCompra::PercDescExit);

    auto* rodape = new QHBoxLayout;
    BtnImprimir = botaoCompras(this, "BtnImprimir", QStringLiteral("Imprimir"));
    BtnImprimir->setToolTip(QStringLiteral("Imprimir Ordem de Compra"));
    BtnGravar = botaoCompras(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = botaoCompras(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addWidget(BtnImprimir);
    rodape->addStretch(1);
    rodape->addWidget(BtnGravar);
    rodape->addWidget(BtnCancelar);
    rodape->addWidget(BtnSair);
    layout->addLayout(rodape);

    connect(BtnIncluir, &QPushButton::clicked, this, &TfrmPedidoCompra::IncluirClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TfrmPedidoCompra::EditarClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TfrmPedidoCompra::ExcluirClick);
    connect(BtnLocalizar, &QPushButton::clicked, this, &TfrmPedidoCompra::LocalizarClick);
    connect(BtnVerLog, &QPushButton::clicked, this, &TfrmPedidoCompra::VerLogClick);
    connect(GridProduto, &QTableWidget::cellDoubleClicked, this,
            [this](int linha) { VisualizarItem(GridProduto, linha); });
    connect(GridServico, &QTableWidget::cellDoubleClicked, this,
            [this](int linha) { VisualizarItem(GridServico, linha); });
    // The eight code fields get a search and the exit check. The search is named after its field,
    // so EdOperacao gives "SbOperacao". The lambda takes e by value because the loop variable no
    // longer exists when the search runs.
    for (QLineEdit* e : {EdOperacao, EdFornecedor, EdContato, EdComprador, EdFormaPagto, EdFilial, EdEntregaLocal,
                         EdCobranca}) {
        ui::adicionarPesquisa(e, QStringLiteral("Sb") + e->objectName().mid(2), [this, e] { PesquisarCampo(e); });
        e->installEventFilter(this);
    }
    // The number has an exit check, code 9, but no search, so it is handled outside the loop.
    EdNumero->installEventFilter(this);
    ui::enterAvancaCampo(this, {EdValorDesc});
    // Enter here only moves the focus to the save button; saving still needs a press of its own.
    connect(EdValorDesc, &QLineEdit::returnPressed, BtnGravar, [this] { BtnGravar->setFocus(); });
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmPedidoCompra::GravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmPedidoCompra::CancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(BtnImprimir, &QPushButton::clicked, this, &TfrmPedidoCompra::ImprimirClick);
    connect(BtnIncluirItem, &QPushButton::clicked, this, &TfrmPedidoCompra::IncluirItemClick);
    connect(BtnAlterarItem, &QPushButton::clicked, this, &TfrmPedidoCompra::AlterarItemClick);
    connect(BtnExcluirItem, &QPushButton::clicked, this, &TfrmPedidoCompra::ExcluirItemClick);

    // The rights are read once, when the form is built. A right changed later takes effect the
    // next time the form is created.
    const users::Rights direitos = direitosDoFormulario(QStringLiteral("frmPedidoCompra"));
    incluir_ = direitos.Incluir;
    editar_ = direitos.Editar;
    excluir_ = direitos.Excluir;
    localizar_ = direitos.Localizar;
    verLog_ = direitos.VisualizaLog;
    resize(980, 680);
    mostrar();
    HabilitarEdicao(false);
}

TfrmPedidoCompra::~TfrmPedidoCompra() = default;

// Switches between view and edit. The order's fields and item buttons follow the edit state, while
// insert, edit, delete and find need both view mode and the user's right. Callers set insercao_
// before calling, since the number field depends on it.
void TfrmPedidoCompra::HabilitarEdicao(bool editando)
{
    editando_ = editando;
    for (QWidget* w : std::initializer_list<QWidget*>{
             EdEmissao, EdEntrega, EdOperacao, EdFornecedor, EdContato, EdComprador, EdFormaPagto, EdFilial,
             EdEntregaLocal, EdCobranca, MeObs, RbAPagar, RbPago, EdValorFrete, LbRequisicao, BtnIncluirItem,
             BtnAlterarItem, BtnExcluirItem, EdPercDesc, EdValorDesc, EdOutrasDesp})
        w->setEnabled(editando);
    // The number can be typed only for a new order; lerCabecalho likewise ignores this field for
    // an existing one.
    EdNumero->setEnabled(editando && insercao_);
    BtnIncluir->setEnabled(!editando && incluir_);
    BtnEditar->setEnabled(!editando && editar_);
    BtnExcluir->setEnabled(!editando && excluir_);
    BtnLocalizar->setEnabled(!editando && localizar_);
    BtnVerLog->setVisible(verLog_);
    BtnGravar->setEnabled(editando);
    BtnCancelar->setEnabled(editando);
    // Printing depends on an open order and not on the edit state, so it is the one action here
    // available in both modes.
    BtnImprimir->setEnabled(dm_->aberto);
}

// insercao_ is cleared before mostrar, which would otherwise show the proposed number for an order
// without one. The form is redrawn whether or not the order was found, and the result of Abrir
// tells the caller which it was.
bool TfrmPedidoCompra::AbrirPedido(int numero)
{
    insercao_ = false;
    const bool achou = dm_->Abrir(numero);
    mostrar();
    HabilitarEdicao(false);
    return achou;
}

// Copies the order from the data module into the widgets, descriptions and calculated totals
// included. It overwrites whatever the fields contain, so text not yet taken over by lerCabecalho
// is lost here. Without an open order the dates, amounts and number are blank rather than zero.
void TfrmPedidoCompra::mostrar()
{
    const PedidoCompra& p = dm_->pedido;
    const bool aberto = dm_->aberto;
    // A new order shows its own number once it has one and the proposal until then. With OC_CODIGO
    // 0 and a proposal of 120 the field shows 120; after 150 has been read from the field it shows
    // 150.
    if (aberto && insercao_)
        EdNumero->setText(NumeroSeisDigitos(p.OC_CODIGO > 0 ? p.OC_CODIGO : numeroProposto_));
    else
        EdNumero->setText(aberto && p.OC_CODIGO > 0 ? NumeroSeisDigitos(p.OC_CODIGO) : QString());
    EdEmissao->setText(aberto ? dataTexto(p.OC_DTACOMPRA) : QString());
    EdEntrega->setText(aberto ? dataTexto(p.OC_DTAPREVISAO) : QString());
    EdOperacao->setText(p.OE_CODIGO);
    EdDescOperacao->setText(p.OE_DESCRICAO);
    EdFornecedor->setText(p.FO_REDUZIDO);
    EdDescFornecedor->setText(p.FO_FANTASIA);
    // Zero means no contact is chosen and is drawn as an empty field. The billing address below
    // follows the same rule.
    EdContato->setText(p.FC_REGISTRO ? QString::number(p.FC_REGISTRO) : QString());
    EdDescContato->setText(p.FC_NOME);
    EdComprador->setText(p.CO_CODIGO);
    EdDescComprador->setText(p.CO_DESCRICAO);
    EdFormaPagto->setText(p.FO_CODIGO);
    EdDescFormaPagto->setText(p.FO_DESCRICAO);
    EdFilial->setText(p.CECODEMP);
    EdDescFilial->setText(p.EM_RAZAO);
    EdEntregaLocal->setText(p.EG_CODIGO);
    EdDescEntregaLocal->setText(p.EG_APELIDO);
    EdCobranca->setText(p.EC_REGISTRO ? QString::number(p.EC_REGISTRO) : QString());
    EdDescCobranca->setText(p.EC_APELIDO);
    MeObs->setPlainText(p.OC_OBSERCACAO);
    (p.OC_FRETE == QLatin1String("P") ? RbPago : RbAPagar)->setChecked(true);
    EdValorFrete->setText(aberto ? moeda(p.OC_VLRFRETE) : QString());
    EdSubTotal->setText(aberto ? moeda(p.SubTotal()) : QString());
    // The percentage gets a decimal comma but no thousands points, unlike the amounts around it.
    EdPercDesc->setText(aberto ? p.OC_ALQDESCONTO.toString(2).replace(u'.', u',') : QString());
    EdValorDesc->setText(aberto ? moeda(p.OC_VLRDESCONTO) : QString());
    EdOutrasDesp->setText(aberto ? moeda(p.OC_OUTDESPESA) : QString());
    // The totals are worked out on a copy, so drawing the form never changes the order held by the
    // data module.
    PedidoCompra calculo = p;
    calculo.AtualizarTotais();
    EdTotal->setText(aberto ? moeda(calculo.OC_VLRTOTAL) : QString());
    // A CO_COTACAO of zero means the order is not tied to a quotation, and the label is hidden.
    LbCotacao->setText(p.CO_COTACAO ? QString::fromUtf8("Cotação: ") + NumeroSeisDigitos(p.CO_NUMERO) : QString());
    LbCotacao->setVisible(p.CO_COTACAO != 0);
    LbSituacao->setText(aberto ? SituacaoPedido(p.OC_STATUS) : QString());
    mostrarGrades();
}

// Fills both grids from the data module's row lists, keeping their order, so grid row r is element
// r of the list. VisualizarItem relies on this when it turns a clicked row into an index.
void TfrmPedidoCompra::mostrarGrades()
{
    // The number of decimals is the length of the casasEntrada setting, not its value: three
    // characters give three decimals, and a quantity of 1.5 is drawn as "1,500".
    const int casas = int(configuracaoEmpresa().casasEntrada.size());
    auto preencher = [casas](QTableWidget* g, const std::vector<LinhaVisaoPedido>& visao, bool produtos) {
        g->setRowCount(int(visao.size()));
        for (int r = 0; r < int(visao.size()); ++r) {
            const LinhaVisaoPedido& l = visao[size_t(r)];
            QStringList c{produtos ? l.CHAVE : l.IT_PRODUTO, l.IT_DESCRICAO,
                          l.IT_QUANTIDADE.toString(casas).replace(u'.', u','),
                          l.IT_VLRUNITARIO.toString(casas).replace(u'.', u',')};
            // Only the product grid has an IPI column. The cells must match the headings set in
            // the constructor, seven for products and six for services, or the later values would
            // land under the wrong title.
            if (produtos)
                c << moeda(l.IT_VLRIPI);
            c << moeda(l.IT_VLRTOTAL) << (l.RQ_NUMERO ? NumeroSeisDigitos(l.RQ_NUMERO) : QString());
            for (int k = 0; k < c.size(); ++k) {
                auto* item = new QTableWidgetItem(c[k]);
                // Each cell carries the item's code. The change and delete handlers read it from
                // column 0, so they find the item itself and do not depend on the product code
                // shown, which may occur in more than one row.
                item->setData(Qt::UserRole, l.IT_CODIGO);
                g->setItem(r, k, item);
            }
        }
    };
    preencher(GridProduto, dm_->cdsProduto, true);
    preencher(GridServico, dm_->cdsServico, false);
}

// The reverse of mostrar: parses the fields into the order. The first value that cannot be read
// raises EntradaInvalida, which is shown to the user, and the method returns false; fields read
// before that one are already stored in the order. Callers use the result to stop before working
// on half-read data.
bool TfrmPedidoCompra::lerCabecalho()
{
    PedidoCompra& p = dm_->pedido;
    try {
        if (insercao_)
            p.OC_CODIGO = lerInteiroCampo(EdNumero->text(), QString::fromUtf8("Número"), 9);
        p.OC_DTACOMPRA = lerDataCampo(EdEmissao->text(), QString::fromUtf8("Emissão"));
        p.OC_DTAPREVISAO = lerDataCampo(EdEntrega->text(), QStringLiteral("Entrega"));
        p.OE_CODIGO = EdOperacao->text().trimmed();
        // A changed supplier code drops the supplier key, so the key of the old supplier cannot
        // stay beside the new code. The comparison has to come before the next assignment, which
        // overwrites the old code. A key of 0 makes the contact search check the supplier first.
        if (EdFornecedor->text().trimmed() != p.FO_REDUZIDO)
            p.CFCODIGO = 0;
        p.FO_REDUZIDO = EdFornecedor->text().trimmed();
        p.FC_REGISTRO = lerInteiroCampo(EdContato->text(), QStringLiteral("Contato"), 9);
        p.CO_CODIGO = EdComprador->text().trimmed();
        p.FO_CODIGO = EdFormaPagto->text().trimmed();
        p.CECODEMP = EdFilial->text().trimmed();
        p.EG_CODIGO = EdEntregaLocal->text().trimmed();
        p.EC_REGISTRO = lerInteiroCampo(EdCobranca->text(), QStringLiteral("End. Cobr."), 9);
        p.OC_OBSERCACAO = MeObs->toPlainText();
        // Freight is stored as "P" for paid and "A" for payable. mostrar selects the payable
        // button for anything other than "P", so an empty value comes back from the form as "A".
        p.OC_FRETE = RbPago->isChecked() ? QStringLiteral("P") : QStringLiteral("A");
        p.OC_VLRFRETE = lerValorCampo(EdValorFrete->text(), QStringLiteral("Valor do Frete"));
        p.OC_ALQDESCONTO = lerValorCampo(EdPercDesc->text(), QStringLiteral("% Desc"));
        p.OC_VLRDESCONTO = lerValorCampo(EdValorDesc->text(), QStringLiteral("Valor Desconto"));
        p.OC_OUTDESPESA = lerValorCampo(EdOutrasDesp->text(), QStringLiteral("Outras Desp."));
        return true;
    } catch (const EntradaInvalida& e) {
        Aviso(e.mensagem());
        return false;
    }
}

// Starts a new order. insercao_ and the proposed number are set before mostrar because it draws
// the number from them, and before HabilitarEdicao because it opens the number field. The proposal
// reserves nothing here; a number taken meanwhile is dealt with in GravarClick.
void TfrmPedidoCompra::IncluirClick()
{
    dm_->NovoPedido();
    insercao_ = true;
    numeroProposto_ = TDmPedidoCompra::ProximoNumeroPedido();
    mostrar();
    HabilitarEdicao(true);
    EdNumero->setText(NumeroSeisDigitos(numeroProposto_));
    EdNumero->setFocus();
}

// Edits the order already loaded, without reading it again. Clearing insercao_ keeps its number
// locked.
void TfrmPedidoCompra::EditarClick()
{
    if (!dm_->aberto)
        return;
    insercao_ = false;
    HabilitarEdicao(true);
}

// Closes the order in the data module instead of putting single fields back, so both typed values
// and item changes made since the edit began are given up.
void TfrmPedidoCompra::CancelarClick()
{
    if (!editando_)
        return;
    dm_->Fechar();
    insercao_ = false;
    mostrar();
    HabilitarEdicao(false);
}

// Reads the header, checks it, then saves, asking again as long as the number is taken. Each way
// out before the end returns with editando_ and insercao_ unchanged, so the user can correct the
// order and save again.
void TfrmPedidoCompra::GravarClick()
{
    if (!editando_ || !lerCabecalho())
        return;
    if (ultimaGrade_.isEmpty())
        ultimaGrade_ = tipoLembrado();
    QString aviso;
    PedidoCompra& p = dm_->pedido;
    // aviso has two meanings. With a nonzero result it is the reason for the refusal; with zero it
    // may still hold a text, which then reports a replaced number and does not stop the save.
    const int falha = ValidarCabecalho(p, insercao_, aviso);
    if (falha != 0) {
        Aviso(aviso);
        // The check receives the order itself and can change it, so the fields are redrawn to
        // match it before the user goes on.
        mostrar();
        return;
    }
    if (!aviso.isEmpty()) {
        // The number check replaced a taken number: the field shows the one
        // the save stores, and a clash at the save asks like a typed one.
        EdNumero->setText(NumeroSeisDigitos(p.OC_CODIGO));
        Aviso(aviso);
    }
    try {
        // The untouched proposal of the insert is drawn again at the save.
        int proposto = aviso.isEmpty() ? numeroProposto_ : 0;
        // Repeats until the save succeeds. If 120 is taken and the user accepts 121, the next pass
        // tries 121, and should that be taken too the question comes back with a new suggestion.
        // Answering No leaves the method; other exceptions leave the loop for the handlers below.
        for (;;) {
            try {
                dm_->Gravar(insercao_, proposto, users::configModulos().Usuario);
                break;
            } catch (const NumeroPedidoOcupado& e) {
                MessageRequest pergunta;
                pergunta.kind = MessageKind::Warning;
                pergunta.caption = QStringLiteral("AVISO");
                pergunta.text = e.texto();
                pergunta.buttons = {MessageButton::Yes, MessageButton::No};
                pergunta.defaultButton = MessageButton::Yes;
                if (MessageService::show(pergunta) != MessageButton::Yes) {
                    Aviso(QStringLiteral("Favor escolher outro numero..."));
                    EdNumero->setFocus();
                    return;
                }
                // The suggestion is saved as a number of the user's own.
                p.OC_CODIGO = e.sugestao();
                proposto = 0;
                EdNumero->setText(NumeroSeisDigitos(e.sugestao()));
            }
        }
    } catch (const PedidoRecusado& e) {
        Aviso(e.texto());
        return;
    } catch (const db::DatabaseError& e) {
        // The server's own reason; the typed order stays in edit.
        Erro(QString::fromUtf8(e.what()));
        return;
    }
    // Reached only after a successful save. From here the order counts as an existing one, so
    // mostrar shows its stored number.
    insercao_ = false;
    mostrar();
    HabilitarEdicao(false);
}

// Asks before deleting. A refusal or a database error returns before the redraw, so the order
// stays on screen as it was.
void TfrmPedidoCompra::ExcluirClick()
{
    if (!dm_->aberto || !Confirma(QStringLiteral("Deseja excluir o pedido selecionado?")))
        return;
    try {
        dm_->Excluir(users::configModulos().Usuario);
    } catch (const PedidoRecusado& e) {
        Aviso(e.texto());
        return;
    } catch (const db::DatabaseError& e) {
        Erro(QString::fromUtf8(e.what()));
        return;
    }
    mostrar();
    HabilitarEdicao(false);
}

// Looks for another order in view mode only, since opening one would replace the order being
// edited.
void TfrmPedidoCompra::LocalizarClick()
{
    if (editando_)
        return;
    QString codigo;
    QString registro;
    ui::PesquisaPedidoCompra(QString(), codigo, configuracaoEmpresa().CECODEMP, registro);
    bool ok = false;
    // The search hands back the record key as text. Empty, non-numeric or zero means nothing was
    // chosen, and the current order stays open.
    const int chave = registro.trimmed().toInt(&ok);
    if (!ok || chave == 0)
        return;
    dm_->AbrirRegistro(chave);
    mostrar();
    HabilitarEdicao(false);
    BtnSair->setFocus();
}

// The same number goes into both ends of the print range, so the dialog starts out set to this
// order alone.
void TfrmPedidoCompra::ImprimirClick()
{
    TfrmRelPedCompra impressao(this);
    impressao.EdtInicial->setText(EdNumero->text());
    impressao.edtFinal->setText(EdNumero->text());
    ModalRunner::exec(impressao);
}

// The header is read first because the closing mostrar would overwrite typed values. The dialog
// works on the order itself, passed by reference.
void TfrmPedidoCompra::ImportarRequisicaoClick()
{
    if (!editando_ || !lerCabecalho())
        return;
    // The order's company lists its requisitions; a new order's is the current one.
    const QString empresa =
        dm_->pedido.CECODEMP.trimmed().isEmpty() ? configuracaoEmpresa().CECODEMP : dm_->pedido.CECODEMP;
    TfrmImpRequisicao dialogo(dm_->pedido, empresa, this);
    if (ModalRunner::exec(dialogo) == QDialog::Accepted) {
        // The grids are drawn from cdsProduto and cdsServico, not from the order's items, so both
        // lists are brought up to date before mostrar.
        dm_->InsereProduto();
        dm_->InsereServico();
    }
    mostrar();
}

// Tells which grid the item buttons refer to: the one last clicked, else products if there are
// any, else services. With no rows at all the result is empty, and callers treat everything but
// "Servico" as products.
QString TfrmPedidoCompra::tipoLembrado()
{
    if (!ultimaGrade_.isEmpty())
        return ultimaGrade_;
    if (!dm_->cdsProduto.empty())
        return QStringLiteral("Produto");
    if (!dm_->cdsServico.empty())
        return QStringLiteral("Servico");
    return {};
}

// Item code 0 opens the dialog for a new item, where AlterarItemClick passes the code of an
// existing one. The grids are redrawn however the dialog ends.
void TfrmPedidoCompra::IncluirItemClick()
{
    if (!editando_ || !lerCabecalho())
        return;
    TfrmItensPedidoCompra dialogo(*dm_, 0, this);
    ModalRunner::exec(dialogo);
    mostrar();
}

void TfrmPedidoCompra::AlterarItemClick()
{
    if (!editando_ || dm_->pedido.itens.empty() || !lerCabecalho())
        return;
    const QString tipo = tipoLembrado();
    QTableWidget* grade = tipo == QLatin1String("Servico") ? GridServico : GridProduto;
    // Without a current row currentRow() is -1, and the first row is used instead. In an empty
    // grid row 0 has no cell either, which the next check catches.
    const int linha = std::max(grade->currentRow(), 0);
    if (!grade->item(linha, 0))
        return;
    const int itCodigo = grade->item(linha, 0)->data(Qt::UserRole).toInt();
    ItemPedidoCompra* item = dm_->pedido.ItemPorCodigo(itCodigo);
    if (!item)
        return;
    TfrmItensPedidoCompra dialogo(*dm_, itCodigo, this);
    // An item that came from a requisition, with RQ_REGISTRO other than 0, keeps its quantity
    // locked; only items entered directly can have it changed.
    dialogo.setQuantidadeEditavel(item->RQ_REGISTRO == 0);
    ModalRunner::exec(dialogo);
    mostrar();
}

// Picks the row in the same way as AlterarItemClick and asks only once a row is found, so an empty
// grid brings up no question.
void TfrmPedidoCompra::ExcluirItemClick()
{
    if (!editando_ || dm_->pedido.itens.empty())
        return;
    const QString tipo = tipoLembrado();
    QTableWidget* grade = tipo == QLatin1String("Servico") ? GridServico : GridProduto;
    const int linha = std::max(grade->currentRow(), 0);
    if (!grade->item(linha, 0) || !Confirma(QStringLiteral("Deseja Excluir o Item Selecionado?")))
        return;
    lerCabecalho();
    dm_->pedido.ExcluirItem(grade->item(linha, 0)->data(Qt::UserRole).toInt());
    // Both lists are refreshed after the removal, whichever grid the item was in; the deleted row
    // would otherwise be drawn again by mostrar.
    dm_->InsereProduto();
    dm_->InsereServico();
    mostrar();
}

// Derives the discount amount from the percentage and the order's subtotal, replacing any amount
// typed by hand. Only the field changes; the order receives both values at the next lerCabecalho.
// An unreadable percentage is reported and leaves the amount alone.
void TfrmPedidoCompra::PercDescExit()
{
    if (!editando_)
        return;
    try {
        const Decimal percentual = lerValorCampo(EdPercDesc->text(), QStringLiteral("% Desc"));
        EdValorDesc->setText(moeda(DescontoPorPercentual(dm_->pedido.SubTotal(), percentual)));
    } catch (const EntradaInvalida& e) {
        Aviso(e.mensagem());
    }
}

// Maps a field to the check number that ValidarCampo expects. Zero means the field has no check,
// and both eventFilter and CampoExit use that to skip it.
int TfrmPedidoCompra::codigoValidacao(const QLineEdit* campo) const
{
    const std::pair<const QLineEdit*, int> codigos[] = {
        {EdOperacao, 1}, {EdFornecedor, 2},   {EdContato, 3},  {EdComprador, 4}, {EdFormaPagto, 5},
        {EdFilial, 6},   {EdEntregaLocal, 7}, {EdCobranca, 8}, {EdNumero, 9}};
    for (const auto& [c, codigo] : codigos)
        if (c == campo)
            return codigo;
    return 0;
}

// Checks the branch before lerCabecalho stores it in the order. An empty field is accepted. An
// unknown code is cleared from both the fields and the order, so no stale description remains, and
// focus returns to the field. A known one is rewritten in the form the company record has.
bool TfrmPedidoCompra::filialExit()
{
    if (EdFilial->text().trimmed().isEmpty())
        return true;
    const QVariantMap empresa = EmpresaPorCodigo(EdFilial->text());
    if (empresa.isEmpty()) {
        Aviso(QString::fromUtf8("A Empresa informada é inválida!"));
        EdFilial->clear();
        EdDescFilial->clear();
        dm_->pedido.CECODEMP.clear();
        dm_->pedido.EM_RAZAO.clear();
        EdFilial->setFocus();
        return false;
    }
    EdFilial->setText(empresa.value(QStringLiteral("CECODEMP")).toString());
    EdDescFilial->setText(empresa.value(QStringLiteral("EM_RAZAO")).toString());
    return true;
}

// Runs the check of one field as it is left and returns whether the user may move on. The whole
// header is read first, because the check works on the order and the redraw afterwards replaces
// the text of all header fields.
bool TfrmPedidoCompra::CampoExit(QLineEdit* campo)
{
    const int codigo = codigoValidacao(campo);
    // The number is checked only for a new order; for an existing one it cannot be edited.
    if (!editando_ || codigo == 0 || (codigo == 9 && !insercao_))
        return true;
    if (campo == EdFilial && !filialExit())
        return false;
    if (!lerCabecalho())
        return false;
    // Taken after the typed number has been read and before the check can replace it. If 150 was
    // typed and the check turns it into 163, numeroProposto_ becomes 163; if 150 is accepted, the
    // earlier proposal stays.
    const int numeroAntes = dm_->pedido.OC_CODIGO;
    const Verificacao v = ValidarCampo(codigo, dm_->pedido, insercao_);
    // A number check 9 replaced (taken) or drew (0) is a proposal again:
    // the save draws it in its own unit.
    if (codigo == 9 && dm_->pedido.OC_CODIGO != numeroAntes)
        numeroProposto_ = dm_->pedido.OC_CODIGO;
    // Redrawn before the message, so descriptions and corrected values are already visible behind
    // it.
    mostrar();
    if (!v.aviso.isEmpty())
        Aviso(v.aviso);
    if (!v.aceito)
        campo->setFocus();
    return v.aceito;
}

// Opens the search that belongs to the field and writes the chosen code into it. The chosen value
// is not checked here: the field gets the focus, and the normal exit check runs when the user
// leaves it.
void TfrmPedidoCompra::PesquisarCampo(QLineEdit* campo)
{
    if (!editando_)
        return;
    PedidoCompra& p = dm_->pedido;
    // The searches for buyers and addresses use the order's company, or the current one while the
    // order has none.
    const QString empresa = p.CECODEMP.trimmed().isEmpty() ? configuracaoEmpresa().CECODEMP : p.CECODEMP.trimmed();
    QString codigo;
    QString registro;
    if (campo == EdOperacao) {
        ui::PesquisaOperacaoEntrada(QStringLiteral("TfrmCadOpEntrada"), codigo, configuracaoEmpresa().CECODEMP,
                                    QString(), registro);
    } else if (campo == EdFornecedor) {
        ui::PesquisaFornecedor(QStringLiteral("TfrmCadFornecedor"), codigo, registro);
        bool ok = false;
        const int cfcodigo = registro.trimmed().toInt(&ok);
        if (!ok || cfcodigo == 0)
            return;
        // The supplier is chosen by key, and its code is then read from the table with that key.
        // If no code comes back, the field and the order stay unchanged.
        codigo = PegarCampoPorChaveSemTrim(QStringLiteral("FORNECEDORES"), QStringLiteral("CFCODIGO"),
                                           QStringLiteral("FO_REDUZIDO"), cfcodigo);
        if (codigo.isEmpty())
            return;
        // Key and code are stored together. When lerCabecalho later compares the field with
        // FO_REDUZIDO it finds them equal and keeps the key; with only the field set, it would
        // reset the key to 0.
        p.CFCODIGO = cfcodigo;
        p.FO_REDUZIDO = codigo.trimmed();
    } else if (campo == EdContato) {
        if (EdFornecedor->text().trimmed().isEmpty())
            return;
        if (!lerCabecalho())
            return;
        // Contacts are listed by supplier key. If the supplier was typed and has no key yet, check
        // 2 must accept it before the search opens.
        if (p.CFCODIGO == 0 && !ValidarCampo(2, p).aceito)
            return;
        ui::PesquisaContatoFornecedor(QString(), codigo, QString::number(p.CFCODIGO), registro);
    } else if (campo == EdComprador) {
        ui::PesquisaComprador(QStringLiteral("TfrmCadCompradores"), codigo, empresa, registro);
    } else if (campo == EdFormaPagto) {
        ui::PesquisaFormaPagamento(QStringLiteral("TfrmCadFormaPagto"), codigo, registro);
    } else if (campo == EdFilial) {
        ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), codigo, registro);
    } else if (campo == EdEntregaLocal) {
        ui::PesquisaEnderecoEntregaEmpresa(QStringLiteral("TfrmEmpEdEntrega"), codigo, empresa.toInt(), registro);
    } else if (campo == EdCobranca) {
        ui::PesquisaEnderecoCobrancaEmpresa(QStringLiteral("TfrmEndCobranca"), codigo, empresa, registro);
    }
    // A search closed without a choice leaves the field as it was.
    if (codigo.trimmed().isEmpty())
        return;
    campo->setText(codigo.trimmed());
    campo->setFocus();
}

// A new order has no record yet and therefore no log to show.
void TfrmPedidoCompra::VerLogClick()
{
    if (!dm_->aberto || dm_->pedido.novo())
        return;
    try {
        ui::TKvQuery consulta(QStringLiteral("select * from ORDCOMPRA where OC_REGISTRO = :R"));
        consulta.setParam(QStringLiteral("R"), dm_->pedido.OC_REGISTRO);
        consulta.Log = true;
        consulta.PrimaryKeys = QStringList{QStringLiteral("OC_REGISTRO")};
        consulta.open();
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        // The log is limited to the companies the user may see, unless the user has access to all
        // of them.
        ui::VerLogCodigo(consulta, QStringLiteral("OC_CODIGO"), QString::fromUtf8("Número"), QString(),
                         e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
    } catch (const std::exception& ex) {
        Erro(QString::fromUtf8(ex.what()));
    }
}

// Shows an item read-only after a double click. It works in view mode only; during edit, items are
// opened through AlterarItemClick.
void TfrmPedidoCompra::VisualizarItem(QTableWidget* grade, int linha)
{
    const std::vector<LinhaVisaoPedido>& visao = grade == GridProduto ? dm_->cdsProduto : dm_->cdsServico;
    if (editando_ || !dm_->aberto || visao.empty() || linha < 0 || linha >= int(visao.size()))
        return;
    const LinhaVisaoPedido& l = visao[size_t(linha)];
    if (l.IT_PRODUTO.trimmed().isEmpty())
        return;
    // The row's own item: a product ordered twice (from two requisitions) or
    // a service typed twice opens the row clicked.
    const ItemPedidoCompra* achado = dm_->pedido.ItemPorCodigo(l.IT_CODIGO);
    if (!achado)
        return;
    TfrmItensPedidoCompra dialogo(*dm_, achado->IT_CODIGO, this);
    dialogo.Habilita(false);
    ModalRunner::exec(dialogo);
}

// Runs the exit check when a field with a check number loses focus during edit, unless
// IgnorarValidacao says to skip it. The event still goes to the base class, so the field handles
// its focus change as usual.
bool TfrmPedidoCompra::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        auto* campo = qobject_cast<QLineEdit*>(watched);
        if (campo && codigoValidacao(campo) != 0 && editando_ && !ui::IgnorarValidacao(campo)) {
            // The check itself can show a message or move the focus, which causes another focus
            // loss. The scope marks the check as running, and a nested call does nothing, so one
            // exit does not set off a chain of checks.
            ui::ExitCheckScope escopo;
            if (!escopo.nested())
                CampoExit(campo);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The exit button and the window's own close both arrive here, so an order in edit cannot be left
// without saving or cancelling.
void TfrmPedidoCompra::closeEvent(QCloseEvent* event)
{
    if (editando_) {
        Aviso(QString::fromUtf8("Para sair, salve ou cancele a operação"));
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace kv::purchasing
