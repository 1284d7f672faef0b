/*
 * Edits one invoice item in a dialog, with the tax rules kept in `item_` and only widgets and
 * their wiring here. The constructor builds the edits through `campo`, which records each under
 * its name, and those names then drive binding, exit rules, searches and enabling. Leaving an edit
 * leads to `exitOf`, which calls the matching rule of `item_`; `mostrarTela` then copies the
 * outcome from `item_.tela` back to the screen. A change of kind must go through `vincular`,
 * `aplicarTipo` and `mostrarTela` in that order, because each step builds on the one before. The
 * dialog ends by writing the item or cancelling it.
 */
#include "invoicing/forms/TfmNotaSaidaItens.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "invoicing/forms/TFrm_ObsItemNotaSaida.h"
#include "platform/gui/ModalRunner.h"
#include "common/BusinessLookups.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/TaxCodeSearches.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kv::invoicing {

namespace {

// The edits whose leaving recomputes the item.
const char* const kRecalculam[] = {"dbeVlrDesconto", "dbeDescRateio", "dbeAlqIpi",  "dbeAlqPis",   "dbeAlqCofins",
                                   "dbeAlqIrrf",     "dbeAlqInss",    "dbeAlqIva",  "dbeFrete",    "dbeSeguro",
                                   "dbeOutras",      "dbeSubtotal",   "dbeAlqRed",  "dbeBaseIcms", "dbeAlqIcms",
                                   "dbeRetida",      "dbeIcmsSubs",   "dbeAlqSubs", "dbeBaseSubs", "dbeVlrUnitario"};

// Accepts null because captions are looked up by name in `rotulos_`, and a name without an entry
// yields a null pointer.
void habilitar(QWidget* w, bool sim)
{
    if (w)
        w->setEnabled(sim);
}

}  // namespace

// The order matters here: the edits must be in `edits_` before the loops that add searches and
// exit rules, and the first binding comes last, after `item_.Criar()`. `FormShow` binds again once
// the kind of the item is settled.
TfmNotaSaidaItens::TfmNotaSaidaItens(TdmNotaSaida& dm, QWidget* parent, ItemNotaSaida::Relogio hoje)
    : QDialog(parent), dm_(dm), item_(dm, std::move(hoje))
{
    setObjectName(QStringLiteral("fmNotaSaidaItens"));
    setWindowTitle(QStringLiteral("Itens da Nota Fiscal"));
    auto* raiz = new QVBoxLayout(this);

    // Everything above the tabs sits in one panel, so `Habilita` can open or close it with a
    // single call.
    painelItens_ = new QWidget(this);
    painelItens_->setObjectName(QStringLiteral("pnItens"));
    auto* g = new QGridLayout(painelItens_);
    g->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(painelItens_);

    auto* lbTipo = new QLabel(QStringLiteral("Tipo"), painelItens_);
    DBTipo = new QComboBox(painelItens_);
    DBTipo->setObjectName(QStringLiteral("DBTipo"));
    // The order of these entries is fixed: index 0 is 'P', 1 is 'S' and 2 is 'R' when `FormShow`
    // selects the entry for the kind, and the index goes straight to `tipoDaPagina`.
    DBTipo->addItems({QStringLiteral("Produto"), QStringLiteral("Serviço"), QStringLiteral("Simples Remessa")});
    g->addWidget(lbTipo, 0, 0);
    g->addWidget(DBTipo, 1, 0);
    dbeDivisao = campo(g, 0, 1, "dbeDivisao", QStringLiteral("Divisão"), "DV_REGISTRO", 60);
    spbDivisao = new QPushButton(QStringLiteral("..."), painelItens_);
    spbDivisao->setObjectName(QStringLiteral("spbDivisao"));
    spbDivisao->setFixedWidth(28);
    g->addWidget(spbDivisao, 1, 2);
    stDivisao_ = new QLabel(painelItens_);
    g->addWidget(stDivisao_, 1, 3, 1, 2);
    lbCfop_ = new QLabel(QStringLiteral("CFOP"), painelItens_);
    edCfop_ = new QLineEdit(painelItens_);
    edCfop_->setObjectName(QStringLiteral("edCfop"));
    edCfop_->setMaximumWidth(70);
    // The CFOP edit is made without `campo` because it is bound to no field; its text lives in
    // `item_.tela.cfop`. Registering it here by hand still gives it the exit rule, the search and
    // F2.
    edits_.insert(QStringLiteral("edCfop"), edCfop_);
    g->addWidget(lbCfop_, 0, 5);
    g->addWidget(edCfop_, 1, 5);
    lbNumero_ = new QLabel(QStringLiteral("Nº Item"), painelItens_);
    numero_ = new QLabel(painelItens_);
    numero_->setObjectName(QStringLiteral("lbNumeroItem"));
    g->addWidget(lbNumero_, 0, 6);
    g->addWidget(numero_, 1, 6);

    campo(g, 2, 0, "dbeProduto", QStringLiteral("Produto"), "IT_PRODUTO");
    auto* desc = campo(g, 2, 1, "dbeDescricao", QStringLiteral("Descrição"), "IT_DESCRICAO", 0);
    // `campo` has already placed the edit in one cell. Adding it again moves it to a cell that
    // spans five columns, while its caption stays above the first one.
    g->addWidget(desc, 3, 1, 1, 5);
    campo(g, 2, 6, "dbeUnidade", QStringLiteral("Unid."), "IT_UNIDADE", 50);
    auto* compl_ = campo(g, 4, 0, "dbeComplemento", QStringLiteral("Complemento"), "IT_COMPL_DESCR", 0);
    g->addWidget(compl_, 5, 0, 1, 6);
    campo(g, 4, 6, "dbeOperacao", QStringLiteral("Op"), "IT_OPERACAO", 30);
    campo(g, 6, 0, "dbeQuantidade", QStringLiteral("Quantidade"), "IT_QUANTIDADE");
    campo(g, 6, 1, "dbePeso", QStringLiteral("Peso"), "IT_PESO");
    campo(g, 6, 2, "dbeVlrUnitario", QStringLiteral("Valor Unitário"), "IT_VLRUNITARIO");
    campo(g, 6, 3, "dbeAlqDesconto", QStringLiteral("% Desc"), "IT_ALQDESCONTO", 60);
    campo(g, 6, 4, "dbeVlrDesconto", QStringLiteral("Desconto"), "IT_VLRDESCONTO");
    campo(g, 6, 5, "dbeDescRateio", QStringLiteral("Desc. Rat."), "IT_VLRDESCRATEIO");
    lbSaldo_ = new QLabel(QStringLiteral("Saldo Disp."), painelItens_);
    edSaldo_ = new QLineEdit(painelItens_);
    edSaldo_->setObjectName(QStringLiteral("edSaldo"));
    edSaldo_->setReadOnly(true);
    edSaldo_->setMaximumWidth(90);
    g->addWidget(lbSaldo_, 6, 6);
    g->addWidget(edSaldo_, 7, 6);
    // The balance stays hidden until `mostrarTela` finds `saldoVisivel` set.
    lbSaldo_->hide();
    edSaldo_->hide();

    abas_ = new QTabWidget(this);
    abas_->setObjectName(QStringLiteral("pcImpostos"));
    raiz->addWidget(abas_);
    abaImpostos_ = new QWidget(abas_);
    abaImpostos_->setObjectName(QStringLiteral("tsImpostos"));
    abas_->addTab(abaImpostos_, QStringLiteral("Impostos"));
    auto* t = new QGridLayout(abaImpostos_);
    campo(t, 0, 0, "dbeRtIcms", QStringLiteral("Sit. ICMS"), "IT_RTICMS", 50);
    stIcms_ = new QLabel(abaImpostos_);
    t->addWidget(stIcms_, 1, 1, 1, 2);
    auto* lbTipoIcms = new QLabel(QStringLiteral("Tipo ICMS"), abaImpostos_);
    lbTipoIcms->setObjectName(QStringLiteral("lblTipoIcms"));
    // Combos do not pass through `campo`, so the caption is registered by hand; `aplicarTipo`
    // looks it up under the combo's name.
    rotulos_.insert(QStringLiteral("dbcbTipoIcms"), lbTipoIcms);
    dbcbTipoIcms_ = new QComboBox(abaImpostos_);
    dbcbTipoIcms_->setObjectName(QStringLiteral("dbcbTipoIcms"));
    dbcbTipoIcms_->addItems({QStringLiteral("Não considera o Valor do IPI na Base de Cálculo"),
                             QStringLiteral("Considerar o Valor do IPI na Base de Cálculo")});
    t->addWidget(lbTipoIcms, 0, 3);
    t->addWidget(dbcbTipoIcms_, 1, 3, 1, 3);
    campo(t, 0, 6, "dbeCest", QStringLiteral("CEST"), "IT_CEST", 80);
    stCest_ = new QLabel(abaImpostos_);
    t->addWidget(stCest_, 1, 7);
    campo(t, 2, 0, "dbeRtIpi", QStringLiteral("Sit. IPI"), "IT_RTIPI", 50);
    stIpi_ = new QLabel(abaImpostos_);
    t->addWidget(stIpi_, 3, 1, 1, 2);
    campo(t, 2, 3, "dbeEnquadramento", QStringLiteral("Enquadr. IPI"), "IT_ENQUADRAMENTOIPI", 50);
    stEnquadramento_ = new QLabel(abaImpostos_);
    t->addWidget(stEnquadramento_, 3, 4, 1, 2);
    campo(t, 2, 6, "dbeAlqIpi", QStringLiteral("% IPI"), "IT_ALQIPI", 60);
    campo(t, 2, 7, "dbeVlrIpi", QStringLiteral("Valor IPI"), "IT_VLRIPI");
    campo(t, 4, 0, "dbeAlqRed", QStringLiteral("% Red"), "IT_ALQREDICMS", 60);
    campo(t, 4, 1, "dbeSubtotal", QStringLiteral("Total Produtos"), "IT_VLRSUBTOTAL");
    campo(t, 4, 2, "dbeBaseIcms", QStringLiteral("Bc ICMS"), "IT_VLRBASEICMS");
    campo(t, 4, 3, "dbeAlqIcms", QStringLiteral("% ICMS"), "IT_ALQICMS", 60);
    campo(t, 4, 4, "dbeVlrIcms", QStringLiteral("ICMS"), "IT_VLRICMS");
    campo(t, 6, 0, "dbeAlqIva", QStringLiteral("% IVA"), "IT_ALQIVA", 60);
    campo(t, 6, 1, "dbeAlqSubs", QStringLiteral("% ICMS ST"), "IT_ALQSUBSICMS", 60);
    campo(t, 6, 2, "dbeBaseSubs", QStringLiteral("Base ICMS ST"), "IT_VLRBASESUBS");
    campo(t, 6, 3, "dbeIcmsSubs", QStringLiteral("ICMS ST"), "IT_VLRICMSSUBS");
    campo(t, 6, 4, "dbeRetida", QStringLiteral("Retido"), "IT_VLRRETIDA");
    // `caixa` creates and registers the box but does not place it, so each call is followed by its
    // own `addWidget`.
    ckRetida_ = caixa("dbckRetidaNf", QStringLiteral("Retido"), "IT_RETIDANF");
    t->addWidget(ckRetida_, 7, 5);
    campo(t, 8, 0, "dbePis", QStringLiteral("Sit. PIS"), "RTP_CODIGO_PIS", 40);
    stPis_ = new QLabel(abaImpostos_);
    t->addWidget(stPis_, 9, 1);
    campo(t, 8, 2, "dbeBasePis", QStringLiteral("Base PIS"), "IT_BASEPIS");
    campo(t, 8, 3, "dbeAlqPis", QStringLiteral("% PIS"), "IR_ALQPIS", 60);
    campo(t, 8, 4, "dbeVlrPis", QStringLiteral("PIS"), "IT_VLRPIS");
    campo(t, 10, 0, "dbeCofins", QStringLiteral("Sit. COFINS"), "RTP_CODIGO_COFINS", 40);
    stCofins_ = new QLabel(abaImpostos_);
    t->addWidget(stCofins_, 11, 1);
    campo(t, 10, 2, "dbeBaseCofins", QStringLiteral("Base COFINS"), "IT_BASECOFINS");
    campo(t, 10, 3, "dbeAlqCofins", QStringLiteral("% Cofins"), "IT_ALQCOFINS", 60);
    campo(t, 10, 4, "dbeVlrCofins", QStringLiteral("COFINS"), "IT_VLRCOFINS");
    campo(t, 8, 6, "dbeAlqIrrf", QStringLiteral("% IRRF"), "IT_ALQIRRF", 60);
    campo(t, 8, 7, "dbeVlrIrrf", QStringLiteral("IRRF"), "IT_VLRIRRF");
    campo(t, 10, 6, "dbeAlqInss", QStringLiteral("% INSS"), "IT_ALQINSS", 60);
    campo(t, 10, 7, "dbeVlrInss", QStringLiteral("INSS"), "IT_VLRINSS");
    campo(t, 12, 0, "dbeFrete", QStringLiteral("Frete"), "IT_VLRFRETE");
    ckFrete_ = caixa("dbckSomaFrete", QStringLiteral("Soma"), "IT_SOMAFRETE");
    t->addWidget(ckFrete_, 13, 1);
    campo(t, 12, 2, "dbeSeguro", QStringLiteral("Seguro"), "IT_VLRSEGURO");
    ckSeguro_ = caixa("dbckSomaSeguro", QStringLiteral("Soma"), "IT_SOMASEGURO");
    t->addWidget(ckSeguro_, 13, 3);
    campo(t, 12, 4, "dbeOutras", QStringLiteral("Outras Desp."), "IT_VLROUTRASDESP");
    campo(t, 12, 5, "dbeAdicional", QStringLiteral("Add Custos"), "IT_VLRADICIONAL");
    campo(t, 12, 7, "dbeTotal", QStringLiteral("Total"), "IT_VLRTOTAL");
    auto* cliente = new QGroupBox(QStringLiteral(" Informações do Cliente "), abaImpostos_);
    auto* gc = new QGridLayout(cliente);
    campo(gc, 0, 0, "dbePedidoCompra", QStringLiteral("Pedido"), "IT_PEDIDOCOMPRA");
    // The customer's item number is limited to six characters as it is typed.
    campo(gc, 0, 1, "dbeItemPedidoCompra", QStringLiteral("Item"), "IT_ITEMPEDIDOCOMPRA", 60)->setMaxLength(6);
    edit(QStringLiteral("dbePedidoCompra"))->setToolTip(QStringLiteral("Número do pedido de compra do cliente"));
    edit(QStringLiteral("dbeItemPedidoCompra"))->setToolTip(QStringLiteral("Item do pedido de compra do cliente"));
    t->addWidget(cliente, 14, 0, 1, 4);

    abaDifal_ = new QWidget(abas_);
    abaDifal_->setObjectName(QStringLiteral("tsDifal"));
    auto* d = new QGridLayout(abaDifal_);
    campo(d, 0, 0, "dbeAlqFcp", QStringLiteral("Percentual ICMS FCP na UF de Destino"), "ALQ_FUNDO_POBREZA");
    campo(d, 0, 1, "dbeBaseDif", QStringLiteral("Valor da base de cálculo na UF do destinatário"),
          "VLR_BASE_CALC_ICMS_DIF");
    campo(d, 2, 0, "dbeAlqDif", QStringLiteral("Alíquota interna da UF do destinatário"), "ALQ_ICMS_DIF");
    campo(d, 2, 1, "dbeAlqInter", QStringLiteral("Aliquota interestadual"), "ALQ_ICMS_INTER");
    campo(d, 4, 0, "dbeVlrFcp", QStringLiteral("Valor ICMS relativo ao FCP da UF de destino"), "VLR_FUNDO_POBREZA");
    campo(d, 4, 1, "dbePartilha", QStringLiteral("Percentual provisório de partilha"), "ALQ_RECOLHIMENTO_DIFAL_DEST");
    campo(d, 6, 0, "dbeDifalDest", QStringLiteral("Valor ICMS de partilha para UF do destinatário"),
          "VLR_DIFAL_DEST");
    campo(d, 6, 1, "dbeDifal", QStringLiteral("Valor ICMS de partilha para UF do remetente"), "VLR_DIFAL");
    // The last pair starts at row 6 and its edits are in row 7, so row 8 is the first free one.
    // Stretching it takes the spare height and keeps the fields together at the top.
    d->setRowStretch(8, 1);
    abas_->addTab(abaDifal_, QStringLiteral("ICMS Oper. Interestadual"));

    // Each searchable code has its search button (its name with "btn" for
    // "dbe") and F2.
    for (const char* n : {"dbeDivisao", "edCfop", "dbeProduto", "dbeRtIcms", "dbeCest", "dbeRtIpi",
                          "dbeEnquadramento", "dbePis", "dbeCofins"}) {
        const QString nome = QString::fromLatin1(n);
        QString botao = nome;
        botao.replace(QLatin1String("dbe"), QLatin1String("btn")).replace(QLatin1String("edCfop"), QLatin1String("btnCfop"));
        // The name is captured by value, since the loop variable is gone by the time the button is
        // clicked.
        ui::adicionarPesquisa(edit(nome), botao, [this, nome] { pesquisar(nome); });
    }

    auto* botoes = new QHBoxLayout;
    btnObservacoes_ = new QPushButton(QStringLiteral("&Observações"), this);
    btnObservacoes_->setObjectName(QStringLiteral("btnObservacoes"));
    btnGravar_ = new QPushButton(QStringLiteral("&Gravar"), this);
    btnGravar_->setObjectName(QStringLiteral("btnGravar"));
    btnCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar_->setObjectName(QStringLiteral("btnCancelar"));
    btnSair_ = new QPushButton(QStringLiteral("&Sair"), this);
    btnSair_->setObjectName(QStringLiteral("btnSair"));
    botoes->addStretch();
    for (QPushButton* b : {btnObservacoes_, btnGravar_, btnCancelar_, btnSair_}) {
        // Buttons in a QDialog are auto-default unless told otherwise, so Enter could press one of
        // these while the user is moving between fields.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);

    // Every edit runs its exit rule when left.
    for (auto i = edits_.cbegin(); i != edits_.cend(); ++i) {
        const QString nome = i.key();
        // `editingFinished` also fires when the focus merely passes through, so the rules run even
        // if nothing was typed. The flags set by the connections below tell a real change from a
        // visit.
        connect(i.value(), &QLineEdit::editingFinished, this, [this, nome] { exitOf(nome); });
    }
    // `textChanged` also fires when a binder fills the edit, not only when the user types. That is
    // why `FormShow` clears both this flag and the ICMS one after binding.
    connect(edit(QStringLiteral("dbeProduto")), &QLineEdit::textChanged, this,
            [this] { item_.ProdutoAlterado = true; });
    connect(edit(QStringLiteral("dbeRtIcms")), &QLineEdit::textChanged, this,
            [this] { item_.CstIcmsAlterado = true; });
    // `textEdited` is silent on `setText`, so `mostrarTela` can refresh the CFOP without marking
    // the operation as changed. A search has to emit the signal itself.
    connect(edCfop_, &QLineEdit::textEdited, this, [this](const QString& texto) {
        item_.tela.cfop = texto;
        item_.NaturezaAlterada = true;
    });
    // `activated` reports only a choice made by the user. The `setCurrentIndex` call in `FormShow`
    // therefore does not come back through `mudarTipo`.
    connect(DBTipo, &QComboBox::activated, this, &TfmNotaSaidaItens::mudarTipo);
    connect(dbcbTipoIcms_, &QComboBox::activated, this, [this](int indice) {
        db::DataSet& it = item_.itens();
        if (!it.isEditing())
            return;
        // The stored code counts from 1 and the combo from 0: the first entry, which leaves the
        // IPI out of the base, is written as "1", and the second, which includes it, as "2".
        it.setValue(QStringLiteral("IT_RTICMSTIPO"), QString::number(indice + 1));
        item_.CalcularItem();
    });
    // `clicked` ignores changes made by code, so loading a record into the boxes does not
    // recompute the item.
    for (QCheckBox* c : {ckRetida_, ckFrete_, ckSeguro_})
        connect(c, &QCheckBox::clicked, this, [this] { item_.CalcularItem(); });
    // Opening the interstate tab recomputes its values, so they follow whatever was changed on the
    // taxes tab. An item that is only being viewed is left as it is.
    connect(abas_, &QTabWidget::currentChanged, this, [this](int indice) {
        if (abas_->widget(indice) == abaDifal_ && item_.itens().isEditing()) {
            item_.CalcularDifal();
            edit(QStringLiteral("dbeAlqFcp"))->setFocus();
        }
    });
    // The first pass through the taxes always shows and computes the
    // interstate tab.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* depois) {
        // The signal covers the whole application, so this lets through only a move from inside
        // the taxes page to somewhere outside it. A null `depois`, when no widget receives the
        // focus, also counts as leaving.
        if (!antes || !abaImpostos_->isAncestorOf(antes) || (depois && abaImpostos_->isAncestorOf(depois)))
            return;
        // The tab is checked for visibility because `mostrarTela` hides it when `abaDifalVisivel`
        // is false. Selecting it triggers the `currentChanged` handler above, which does the
        // computing.
        if (item_.MostrarDifal && abas_->isTabVisible(abas_->indexOf(abaDifal_)))
            abas_->setCurrentWidget(abaDifal_);
    });
    DBTipo->installEventFilter(this);
    connect(spbDivisao, &QPushButton::clicked, this, [this] { pesquisar(QStringLiteral("dbeDivisao")); });
    // `campo` installs the filter on the edits it makes; the CFOP edit and the kind combo need it
    // installed by hand for Enter, and the CFOP edit for F2 as well.
    edCfop_->installEventFilter(this);
    connect(btnGravar_, &QPushButton::clicked, this, &TfmNotaSaidaItens::gravar);
    connect(btnCancelar_, &QPushButton::clicked, this, &TfmNotaSaidaItens::cancelar);
    connect(btnSair_, &QPushButton::clicked, this, &TfmNotaSaidaItens::cancelar);
    connect(btnObservacoes_, &QPushButton::clicked, this, &TfmNotaSaidaItens::observacoes);

    item_.Criar();
    vincular();
}

TfmNotaSaidaItens::~TfmNotaSaidaItens()
{
    // Closing moves the focus out of an edit after the members are gone: the
    // exits must not hear it.
    for (QLineEdit* e : std::as_const(edits_))
        e->disconnect(this);
    // These handlers use `item_` too, and the child widgets are destroyed by the base class only
    // after the members are gone. A tab widget, for one, can still report a page change while its
    // pages are being removed.
    for (QObject* o : std::initializer_list<QObject*>{DBTipo, dbcbTipoIcms_, abas_, ckRetida_, ckFrete_, ckSeguro_})
        o->disconnect(this);
    // The application object outlives the dialog, and the focus can move while the children are
    // being destroyed. The base QObject would drop this connection only after that.
    qApp->disconnect(this);
}

// Makes a caption and an edit in the cells `linha` and `linha + 1`, so callers advance two rows at
// a time. For example, "dbeProduto" at row 2 gets the caption "lblProduto" in row 2 and its edit
// in row 3. The grid must already belong to a widget, which becomes the parent of both. A
// `largura` of 0 sets no width limit, and a null `campoDados` leaves the edit unbound.
QLineEdit* TfmNotaSaidaItens::campo(QGridLayout* grade, int linha, int coluna, const char* nome,
                                    const QString& rotulo, const char* campoDados, int largura)
{
    QWidget* pai = grade->parentWidget();
    auto* l = new QLabel(rotulo, pai);
    auto* e = new QLineEdit(pai);
    const QString n = QString::fromLatin1(nome);
    e->setObjectName(n);
    QString nomeRotulo = n;
    nomeRotulo.replace(QLatin1String("dbe"), QLatin1String("lbl"));
    l->setObjectName(nomeRotulo);
    if (largura > 0)
        e->setMaximumWidth(largura);
    grade->addWidget(l, linha, coluna);
    grade->addWidget(e, linha + 1, coluna);
    edits_.insert(n, e);
    rotulos_.insert(n, l);
    if (campoDados)
        camposDados_.insert(e, QString::fromLatin1(campoDados));
    e->installEventFilter(this);
    return e;
}

// The box always belongs to the taxes page, so that page must exist before the first call. The
// field name is only noted here; `vincular` does the binding.
QCheckBox* TfmNotaSaidaItens::caixa(const char* nome, const QString& texto, const char* campoDados)
{
    auto* c = new QCheckBox(texto, abaImpostos_);
    c->setObjectName(QString::fromLatin1(nome));
    camposCaixas_.insert(c, QString::fromLatin1(campoDados));
    return c;
}

// Drops all binders and makes new ones on the data set `item_.itens()` returns now. It must run
// after each change of `TipoItem`, or the edits would stay tied to the fields of the previous
// kind.
void TfmNotaSaidaItens::vincular()
{
    // Rebinding can change texts and move the state of the edits; while this is set, `exitOf`
    // ignores them and no rule runs on half-bound fields.
    vinculando_ = true;
    // The pointers are guarded: a binder that has already been destroyed reads as null, and
    // deleting null does nothing.
    for (const QPointer<db::FieldBinder>& b : binders_)
        delete b.data();
    binders_.clear();
    db::DataSet* ds = &item_.itens();
    const bool servico = item_.TipoItem == QLatin1Char('S');
    for (auto i = camposDados_.cbegin(); i != camposDados_.cend(); ++i) {
        QString campoDados = i.value();
        // Services reuse the IPI edits for the ISS. With 'S', "dbeAlqIpi" shows IT_ALQISS instead
        // of IT_ALQIPI, and `aplicarTipo` changes its caption to match.
        if (servico && campoDados == QLatin1String("IT_ALQIPI"))
            campoDados = QStringLiteral("IT_ALQISS");
        else if (servico && campoDados == QLatin1String("IT_VLRIPI"))
            campoDados = QStringLiteral("IT_VLRISS");
        else if (servico && campoDados == QLatin1String("IT_ALQREDICMS"))
            campoDados = QStringLiteral("IT_ALQREDISS");
        binders_ << new db::FieldBinder(ds, campoDados, i.key());
    }
    for (auto i = camposCaixas_.cbegin(); i != camposCaixas_.cend(); ++i)
        binders_ << new db::FieldBinder(ds, i.value(), i.key());
    vinculando_ = false;
}

// "Sair" is left out so that the dialog can be closed in either state. The notes button does not
// follow `habilitar`: it needs an item being edited and item page 1.
void TfmNotaSaidaItens::Habilita(bool habilitar)
{
    painelItens_->setEnabled(habilitar);
    abas_->setEnabled(habilitar);
    btnGravar_->setEnabled(habilitar);
    btnCancelar_->setEnabled(habilitar);
    btnObservacoes_->setEnabled(item_.itens().isEditing() && dm_.formulario.paginaItem == 1);
}

void TfmNotaSaidaItens::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt sends a show event again when a hidden window returns. Setting the item up a second time
    // would discard what the user has in progress.
    if (!mostrado_)
        FormShow();
}

// Settles the kind first, then binds, then sets what is enabled. `mostrarTela` comes last because
// it refines the states that the earlier steps set.
void TfmNotaSaidaItens::FormShow()
{
    mostrado_ = true;
    const int escolhido = DBTipo->currentIndex();
    // A combo with no selection reports -1, which is taken as the first page.
    item_.TipoItem = ItemNotaSaida::tipoDaPagina(escolhido < 0 ? 0 : escolhido);
    item_.Mostrar();
    // The kind is read back because `item_.Mostrar()` may have settled on another one than the
    // combo showed.
    DBTipo->setCurrentIndex(item_.TipoItem == QLatin1Char('S') ? 1 : (item_.TipoItem == QLatin1Char('R') ? 2 : 0));
    const bool goodsInvoice = dm_.formulario.notaMercantil || dm_.tipoNota() == QLatin1String("M");
    // The kind stays open only for an item not in the Edit state, on an invoice that is not a
    // goods invoice and away from item page 1. A new item on page 0 of a mixed invoice can still
    // change kind; a stored one opened for editing cannot.
    DBTipo->setEnabled(!(dm_.formulario.paginaItem == 1 || goodsInvoice) &&
                       item_.itens().state() != db::DataSet::State::Edit);
    vincular();
    aplicarTipo();
    lerCasas();
    const bool porPeso = configuracaoEmpresa().flag(QStringLiteral("CO_UNDMEDMULTIPLA"));
    for (const char* n : {"dbePeso", "dbeOperacao"}) {
        habilitar(edit(QString::fromLatin1(n)), porPeso);
        habilitar(rotulos_.value(QString::fromLatin1(n)), porPeso);
    }
    const bool freteItem = dm_.formulario.FreteItem == QLatin1String("S");
    habilitar(edit(QStringLiteral("dbeFrete")), freteItem);
    habilitar(rotulos_.value(QStringLiteral("dbeFrete")), freteItem);
    painelValores();
    // Binding has just filled the edits and so raised these flags; without the reset, the first
    // exit would treat the loaded codes as newly typed.
    item_.ProdutoAlterado = item_.CstIcmsAlterado = false;
    const bool inserindo = item_.itens().state() == db::DataSet::State::Insert;
    lbNumero_->setVisible(!inserindo);
    numero_->setVisible(!inserindo);
    // The number is a plain label outside the binders, so it is read by hand here and again in
    // `mudarTipo`.
    numero_->setText(item_.itens().field(QStringLiteral("IT_NUMERO")).asString());
    mostrarTela();
    if (item_.TipoItem != QLatin1Char('S') && dbeDivisao->isEnabled())
        dbeDivisao->setFocus();
}

// Builds the display format from the company's number of decimals: a setting of 3 gives
// "###,###,##0.000". Only the quantity, the weight and the unit price follow it.
void TfmNotaSaidaItens::lerCasas()
{
    const int casas = configuracaoEmpresa().codigos.value(QStringLiteral("CO_CASASSAIDA")).toInt();
    const QString formato = QStringLiteral("###,###,##0.") + QString(casas, QLatin1Char('0'));
    for (const char* n : {"dbeQuantidade", "dbePeso", "dbeVlrUnitario"})
        edit(QString::fromLatin1(n))->setProperty("displayFormat", formato);
}

// Opens the amounts that are normally computed when the invoice is complementary or an adjustment,
// where they are typed. `FormShow` calls this after `aplicarTipo`, so for edits both of them set,
// such as "dbeVlrIcms", the state chosen here stands.
void TfmNotaSaidaItens::painelValores()
{
    const bool livre = item_.notaComplementarOuAjuste();
    for (const char* n : {"dbeVlrDesconto", "dbeVlrIpi", "dbeVlrIcms", "dbeVlrPis", "dbeVlrCofins", "dbeTotal",
                          "dbeDescRateio", "dbeVlrIrrf", "dbeVlrInss"}) {
        QLineEdit* e = edit(QString::fromLatin1(n));
        e->setEnabled(livre);
        e->setStyleSheet(livre ? QStringLiteral("background: white") : QString());
    }
    edSaldo_->setEnabled(livre);
}

// The kind decides the data set, the captions and which edits open.
void TfmNotaSaidaItens::aplicarTipo()
{
    // This sets the broad state for each kind; for 'P', `mostrarTela` narrows it afterwards by the
    // item's tax situations.
    const QChar tipo = item_.TipoItem;
    const bool p = tipo == QLatin1Char('P'), s = tipo == QLatin1Char('S'), r = tipo == QLatin1Char('R');
    edit(QStringLiteral("dbeAdicional"))->setVisible(!s);
    rotulos_.value(QStringLiteral("dbeAdicional"))->setVisible(!s);
    rotulos_.value(QStringLiteral("dbeProduto"))->setText(p ? QStringLiteral("Produto")
                                                           : (s ? QStringLiteral("Serviço") : QStringLiteral("Código")));
    habilitar(dbeDivisao, !s);
    habilitar(spbDivisao, !s);
    rotulos_.value(QStringLiteral("dbeAlqIpi"))->setText(s ? QStringLiteral("% ISS") : QStringLiteral("% IPI"));
    rotulos_.value(QStringLiteral("dbeVlrIpi"))->setText(s ? QStringLiteral("Valor ISS") : QStringLiteral("Valor IPI"));
    habilitar(edit(QStringLiteral("dbeAlqIpi")), !r);
    habilitar(rotulos_.value(QStringLiteral("dbeAlqIpi")), !r);
    habilitar(edit(QStringLiteral("dbeAlqRed")), p);
    for (const char* n : {"dbeRtIcms", "dbeRtIpi", "dbeCest", "dbeEnquadramento", "dbeAlqIcms", "dbeVlrIcms"}) {
        habilitar(edit(QString::fromLatin1(n)), p);
        habilitar(rotulos_.value(QString::fromLatin1(n)), p);
    }
    habilitar(dbcbTipoIcms_, p);
    habilitar(rotulos_.value(QStringLiteral("dbcbTipoIcms")), p);
    if (!r)
        habilitar(edit(QStringLiteral("dbeBaseIcms")), p);
    habilitar(rotulos_.value(QStringLiteral("dbeBaseIcms")), p);
    for (const char* n : {"dbeAlqIva", "dbeAlqSubs", "dbeBaseSubs", "dbeIcmsSubs", "dbeRetida"}) {
        habilitar(edit(QString::fromLatin1(n)), p);
        habilitar(rotulos_.value(QString::fromLatin1(n)), p);
    }
    habilitar(ckRetida_, p);
    if (r)
        for (const char* n : {"dbeAlqDesconto", "dbeVlrDesconto", "dbeAlqPis", "dbeAlqCofins"})
            habilitar(edit(QString::fromLatin1(n)), false);
    // The IRRF and INSS withholdings apply to services only, so for the other kinds they are
    // hidden rather than just disabled.
    for (const char* n : {"dbeAlqIrrf", "dbeVlrIrrf", "dbeAlqInss", "dbeVlrInss"}) {
        edit(QString::fromLatin1(n))->setVisible(s);
        edit(QString::fromLatin1(n))->setEnabled(s);
        rotulos_.value(QString::fromLatin1(n))->setVisible(s);
    }
}

// What the rules left beside the bound edits.
void TfmNotaSaidaItens::mostrarTela()
{
    const TelaItem& t = item_.tela;
    // Writing the same text again would still move the cursor and clear the undo history, so the
    // edit is touched only when the code differs.
    if (edCfop_->text() != t.cfop)
        edCfop_->setText(t.cfop);
    edCfop_->setToolTip(t.descricaoCfop);
    stDivisao_->setText(t.descricaoDivisao);
    stIcms_->setText(t.descricaoIcms);
    stIpi_->setText(t.descricaoIpi);
    stEnquadramento_->setText(t.descricaoEnquadramento);
    stCest_->setText(t.descricaoCest);
    stPis_->setText(t.descricaoPis);
    stCofins_->setText(t.descricaoCofins);
    const bool p = item_.TipoItem == QLatin1Char('P');
    // These flags are read for 'P' only. `aplicarTipo` has closed the same edits for other kinds,
    // and a flag still set would open them again.
    if (p) {
        habilitar(edit(QStringLiteral("dbeAlqIcms")), t.icmsHabilitado);
        habilitar(edit(QStringLiteral("dbeBaseIcms")), t.icmsHabilitado);
        for (const char* n : {"dbeAlqIva", "dbeAlqSubs", "dbeBaseSubs", "dbeIcmsSubs", "dbeRetida"}) {
            habilitar(edit(QString::fromLatin1(n)), t.stHabilitado);
            habilitar(rotulos_.value(QString::fromLatin1(n)), t.stHabilitado);
        }
        habilitar(ckRetida_, t.stHabilitado);
        habilitar(edit(QStringLiteral("dbeAlqIpi")), t.aliquotaIpiHabilitada);
        habilitar(rotulos_.value(QStringLiteral("dbeAlqIpi")), t.rotuloIpiHabilitado);
        habilitar(edit(QStringLiteral("dbeCest")), t.cestHabilitado);
        habilitar(rotulos_.value(QStringLiteral("dbeCest")), t.cestHabilitado);
        habilitar(edit(QStringLiteral("dbeAlqRed")), t.reducaoHabilitada);
    }
    // For 'R' the PIS and COFINS rates were closed by `aplicarTipo` and must not be reopened by
    // these flags.
    if (item_.TipoItem != QLatin1Char('R')) {
        habilitar(edit(QStringLiteral("dbeBasePis")), t.basePisHabilitada);
        habilitar(edit(QStringLiteral("dbeAlqPis")), t.aliquotaPisHabilitada);
        habilitar(edit(QStringLiteral("dbeBaseCofins")), t.baseCofinsHabilitada);
        habilitar(edit(QStringLiteral("dbeAlqCofins")), t.aliquotaCofinsHabilitada);
    }
    rotulos_.value(QStringLiteral("dbeAlqPis"))->setText(t.rotuloPis);
    rotulos_.value(QStringLiteral("dbeAlqCofins"))->setText(t.rotuloCofins);
    lbSaldo_->setVisible(t.saldoVisivel);
    edSaldo_->setVisible(t.saldoVisivel);
    edSaldo_->setText(QString::number(item_.SaldoEstoque, 'f', 2));
    abas_->setTabVisible(abas_->indexOf(abaDifal_), t.abaDifalVisivel);
}

// `item_.MudarTipo` goes first because the binding reads both the new kind and its data set.
void TfmNotaSaidaItens::mudarTipo(int indice)
{
    item_.MudarTipo(ItemNotaSaida::tipoDaPagina(indice));
    vincular();
    aplicarTipo();
    mostrarTela();
    numero_->setText(item_.itens().field(QStringLiteral("IT_NUMERO")).asString());
}

// Refreshes the screen even when the rule refused the value, since it may have changed
// descriptions or states. The focus returns only after that, so the user lands on the edit in its
// final state.
void TfmNotaSaidaItens::sair(QLineEdit* e, bool passou)
{
    mostrarTela();
    if (!passou && e)
        e->setFocus();
}

// Runs the rule that belongs to the edit called `nome`. A rule that returns false brings the focus
// back through `sair`. Outside editing, or during a rebind, nothing happens.
void TfmNotaSaidaItens::exitOf(const QString& nome)
{
    if (vinculando_ || !item_.itens().isEditing())
        return;
    QLineEdit* e = edit(nome);
    // Set anew at every exit and before any rule is called, so no rule sees the answer from an
    // earlier edit.
    item_.IgnorarValidacao = ui::IgnorarValidacao(e);
    const QString texto = e->text();
    bool passou = true;
    if (nome == QLatin1String("dbeProduto"))
        passou = item_.SairCodigo(texto);
    else if (nome == QLatin1String("dbeRtIcms"))
        passou = item_.SairSituacaoIcms(texto);
    else if (nome == QLatin1String("dbeRtIpi"))
        passou = item_.SairSituacaoIpi(texto);
    else if (nome == QLatin1String("dbeEnquadramento"))
        passou = item_.SairEnquadramento(texto);
    else if (nome == QLatin1String("dbePis"))
        passou = item_.SairSituacaoPisCofins(QLatin1Char('P'), texto);
    else if (nome == QLatin1String("dbeCofins"))
        passou = item_.SairSituacaoPisCofins(QLatin1Char('C'), texto);
    else if (nome == QLatin1String("dbeQuantidade"))
        passou = item_.SairQuantidade();
    else if (nome == QLatin1String("dbePeso"))
        passou = item_.SairPeso();
    else if (nome == QLatin1String("dbeOperacao"))
        passou = item_.SairOperacao(texto);
    else if (nome == QLatin1String("dbeDivisao"))
        passou = item_.SairDivisao(texto);
    else if (nome == QLatin1String("edCfop"))
        passou = item_.SairCfop(texto);
    else if (nome == QLatin1String("dbeAlqDesconto"))
        item_.SairDesconto();
    else if (nome == QLatin1String("dbeDescricao"))
        item_.DescricaoProduto = texto;
    else if (nome == QLatin1String("dbeCest"))
        item_.MostrarCest(texto);
    else if (nome == QLatin1String("dbeBasePis") || nome == QLatin1String("dbeBaseCofins")) {
        // The typed base is kept as typed: the reduction applies to it once.
        if (e->isModified()) {
            // The base is taken from the record through its field, not parsed from the text. An
            // exit without typing keeps the base noted before, because `isModified` is then false.
            const Decimal base = valor(item_.itens(), nome == QLatin1String("dbeBasePis") ? "IT_BASEPIS"
                                                                                        : "IT_BASECOFINS");
            (nome == QLatin1String("dbeBasePis") ? item_.BasePisDigitada : item_.BaseCofinsDigitada) = base;
        }
        item_.CalcularItem();
    } else if (nome == QLatin1String("dbeAlqFcp")) {
        item_.SairFundoPobreza();
    } else {
        // Edits named neither above nor in the list, such as "dbeUnidade" or "dbeVlrIcms", only
        // refresh the screen. A tax amount typed by hand is therefore not recomputed by leaving
        // its own edit.
        for (const char* n : kRecalculam)
            if (nome == QLatin1String(n)) {
                item_.CalcularItem();
                break;
            }
    }
    // Without this, a later visit that types nothing would look like a new entry and take the base
    // again.
    e->setModified(false);
    sair(e, passou);
}

// Runs the search for one code and feeds the choice through the same path as typing. An empty
// result means nothing was chosen and leaves the edit alone, except for the division, where it
// clears the value. Names without a search return without effect.
void TfmNotaSaidaItens::pesquisar(const QString& nome)
{
    QLineEdit* e = edit(nome);
    QString codigo, registro;
    if (nome == QLatin1String("dbeProduto")) {
        if (item_.TipoItem == QLatin1Char('S'))
            ui::PesquisaServico(QStringLiteral("TfrmCadServicos"), codigo, QStringLiteral("S"), registro);
        else
            ui::PesquisaProdutoVendas(QStringLiteral("TfrmCadProdutos"), codigo, QStringLiteral("P"),
                                      EmpresaProdutos(configuracaoEmpresa().CECODEMP), QString(), registro);
    } else if (nome == QLatin1String("edCfop")) {
        ui::PesquisaNaturezaOperacao(QStringLiteral("TfrmCadNfop"), codigo, registro);
        item_.NaturezaAlterada = true;
    } else if (nome == QLatin1String("dbeRtIcms")) {
        // Companies under the Simples regime classify ICMS with their own table of codes, so they
        // get a different search.
        if (EmpresaDoSimples(configuracaoEmpresa().CECODEMP))
            codigo = ui::PesquisaTributacaoIcmsSimples();
        else
            ui::PesquisaSituacaoTributariaICMS(QString(), codigo, registro);
    } else if (nome == QLatin1String("dbeRtIpi")) {
        // A return to a supplier takes the entry situations.
        codigo = ui::PesquisaTributacaoIpi(dm_.formulario.tela.tipoParceiro == 1);
    } else if (nome == QLatin1String("dbeEnquadramento")) {
        codigo = ui::PesquisaEnquadramentoIpi();
    } else if (nome == QLatin1String("dbeCest")) {
        codigo = ui::PesquisaCest();
    } else if (nome == QLatin1String("dbePis") || nome == QLatin1String("dbeCofins")) {
        ui::PesquisaSituacaoTributariaPisCofins(QString(), codigo, registro);
    } else if (nome == QLatin1String("dbeDivisao")) {
        ui::PesquisaDivisao(QStringLiteral("TfrmCadEmpresa"), codigo, registro);
        if (codigo.trimmed().isEmpty()) {
            e->clear();
            // The exit rule is called directly with an empty text, so the item loses its division
            // along with the edit.
            item_.SairDivisao(QString());
            mostrarTela();
            return;
        }
    } else {
        return;
    }
    if (codigo.trimmed().isEmpty())
        return;
    // The chosen code goes in as if typed, and the edit's rule runs.
    e->setText(codigo.trimmed());
    // `setText` does not emit `textEdited`. For the CFOP this signal copies the code into
    // `item_.tela.cfop`; otherwise `mostrarTela` would compare against the old code and could
    // write it back.
    emit e->textEdited(e->text());
    // Choosing the code that is already there changes no text and so raises no flag; setting it
    // here makes the product rule treat the choice as new.
    if (nome == QLatin1String("dbeProduto"))
        item_.ProdutoAlterado = true;
    exitOf(nome);
    if (nome == QLatin1String("dbeProduto")) {
        // The reduction follows the product's exit rule, which has to load the chosen product
        // first. `exitOf` has already refreshed the screen by then, hence the second refresh.
        item_.AplicarReducaoProduto();
        mostrarTela();
    }
    e->setFocus();
}

// Handles F2 and Enter before the widget sees them. F2 is consumed on every registered edit, even
// one without a search. Enter moves to the next field and, being consumed, never reaches the
// dialog's own handling.
bool TfmNotaSaidaItens::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F2) {
            for (auto i = edits_.cbegin(); i != edits_.cend(); ++i)
                if (i.value() == watched) {
                    pesquisar(i.key());
                    return true;
                }
        }
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            if (watched == DBTipo) {
                // The division is disabled for services, and a disabled edit cannot take the
                // focus. The key is consumed in both cases.
                if (dbeDivisao->isEnabled())
                    dbeDivisao->setFocus();
                return true;
            }
            if (watched == edit(QStringLiteral("dbeRtIcms"))) {
                // The ICMS situation decides which fields are open, the CEST among them. The rule
                // runs before the move so that `avancarCampo` picks the next field from the
                // updated states.
                item_.SairSituacaoIcms(edit(QStringLiteral("dbeRtIcms"))->text());
                item_.HabilitarCampoCEST();
                mostrarTela();
            }
            kv::ui::avancarCampo(this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The dialog closes only when the item was written. After a refusal it stays open with the typed
// values, and the screen is refreshed with what the rules left.
void TfmNotaSaidaItens::gravar()
{
    if (item_.Gravar())
        accept();
    else
        mostrarTela();
}

void TfmNotaSaidaItens::cancelar()
{
    item_.Cancelar();
    // Calls the base version directly: the item has just been cancelled, and the override below
    // exists for closings that skipped that step.
    QDialog::reject();
}

// Escape and the window's close button arrive here, while the buttons go through `cancelar`. The
// editing check avoids cancelling when no item is open.
void TfmNotaSaidaItens::reject()
{
    // A form closed without its buttons leaves no half-made item behind.
    if (item_.itens().isEditing())
        item_.Cancelar();
    QDialog::reject();
}

void TfmNotaSaidaItens::observacoes()
{
    // The notes form receives the data set being edited here, so it works on the current item
    // rather than on a copy. It lives on the stack and is gone once the modal run returns.
    TFrm_ObsItemNotaSaida obs(&item_.itens(), this);
    ModalRunner::exec(obs);
}

}  // namespace kv::invoicing
