/*
 * Drives a dialog that shows, inserts, edits and deletes one goods entry with its item grid, and
 * lists the payable instalments that belong to it. The record being shown lives in entrada_: grid
 * edits go into its items as they are typed, while the header fields are read back when
 * GravarClick saves. modo_ separates browsing from inserting and editing. At most one grid row is
 * open at a time, held by linhaEmEdicao_; postarLinha closes it and cancelarLinha undoes it. The
 * flags preenchendo_ and validando_ keep the code's own cell writes and message boxes from being
 * taken for user input. LocalizarRegistro is the common way back to browsing.
 */
#include "incoming/forms/TfrmEntradaAvulsa.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "db/BrazilianNumber.h"
#include "db/DatabaseError.h"
#include "finance/bank/BankServices.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/IncomingFormCalls.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/CodigoComDigito.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "ui/TKvQuery.h"
#include "users/LoggedUser.h"
#include "users/TConfigModulos.h"

#include <algorithm>

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::incoming {

namespace {

// Used for the entry's total and the instalment values; item cells take the shorter default mask
// of textoDecimalAvulsa.
const QString kValorAvulsa = QStringLiteral("###,###,###,##0.00");

// A missing cell or text that does not parse gives a default Decimal instead of an error, so
// itemAlterado simply goes on and recalculates the item with it.
Decimal numeroDaCelulaAvulsa(const QTableWidgetItem* celula)
{
    if (!celula)
        return {};
    const auto texto = db::BrazilianNumber::parse(celula->text().trimmed());
    return texto ? Decimal::fromString(*texto) : Decimal();
}

QString textoDecimalAvulsa(const Decimal& d, const QString& mascara = QStringLiteral("#,##0.00"))
{
    return ui::formatNumber(d, mascara);
}

// The object name is more than a label: campoDoFoco finds a field by it when a save is refused, so
// renaming one breaks that lookup. A tamanho of 0 leaves Qt's own length limit in place.
QLineEdit* novoCampoAvulsa(QWidget* pai, const char* nome, int tamanho = 0)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    return e;
}

}  // namespace

// Builds both pages, connects the handlers, reads the user's rights and ends by showing an empty
// entry. That last step writes to nearly all the widgets and uses direitos_, so it has to stay at
// the end.
TfrmEntradaAvulsa::TfrmEntradaAvulsa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmEntradaAvulsa"));
    setWindowTitle(QStringLiteral("Entrada Avulsa"));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    const auto botao = [this](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        // Push buttons in a QDialog are auto-default, so Enter in a field would click one of them.
        // Switching that off keeps Enter free for moving through the fields.
        b->setAutoDefault(false);
        return b;
    };
    TBtnIncluir = botao("TBtnIncluir", QStringLiteral("&Incluir"));
    TBtnEditar = botao("TBtnEditar", QStringLiteral("&Editar"));
    TBtnExcluir = botao("TBtnExcluir", QStringLiteral("E&xcluir"));
    TLocalizar = botao("TLocalizar", QStringLiteral("  &Localizar  "));
    sbVerLog = botao("sbVerLog", QStringLiteral("Ver Log"));
    for (QPushButton* b : {TBtnIncluir, TBtnEditar, TBtnExcluir, TLocalizar, sbVerLog})
        barra->addWidget(b);
    barra->addStretch();
    raiz->addLayout(barra);

    PageControl = new QTabWidget(this);
    auto* pagina = new QWidget(PageControl);
    auto* g = new QGridLayout(pagina);
    DBEdEn_Documento = novoCampoAvulsa(pagina, "DBEdEn_Documento", 6);
    DBEdEN_DATA = novoCampoAvulsa(pagina, "DBEdEN_DATA");
    // With this mask an untouched field reads as "//" and not as an empty string.
    // QDate::fromString rejects that, which is how GravarClick comes to an invalid date for a
    // blank field.
    DBEdEN_DATA->setInputMask(QStringLiteral("99/99/9999;_"));
    EdOc_Codigo = novoCampoAvulsa(pagina, "EdOc_Codigo");
    MaOe_Registro = novoCampoAvulsa(pagina, "MaOe_Registro", 4);
    MaCfcodigo = novoCampoAvulsa(pagina, "MaCfcodigo", 5);
    MaTr_Registro = novoCampoAvulsa(pagina, "MaTr_Registro", 5);
    EdFo_Registro = novoCampoAvulsa(pagina, "EdFo_Registro", 5);
    DBEdEN_CONDICAO = novoCampoAvulsa(pagina, "DBEdEN_CONDICAO", 10);
    EdDe_Registro = novoCampoAvulsa(pagina, "EdDe_Registro", 4);
    // The cost centre is hidden but still in use: mostrar, the operation and a copied order fill
    // it, FormActivate looks its name up and codigos() hands it to the save.
    EdDe_Registro->setVisible(false);
    StOe_Registro = new QLabel(pagina);
    StOe_Registro->setObjectName(QStringLiteral("StOe_Registro"));
    StCliente = new QLabel(pagina);
    StCliente->setObjectName(QStringLiteral("StCliente"));
    StNF_TRANSPORTADORA = new QLabel(pagina);
    StNF_TRANSPORTADORA->setObjectName(QStringLiteral("StNF_TRANSPORTADORA"));
    StNF_FORMAFPG = new QLabel(pagina);
    StNF_FORMAFPG->setObjectName(QStringLiteral("StNF_FORMAFPG"));
    StDe_Registro = new QLabel(pagina);
    StDe_Registro->setObjectName(QStringLiteral("StDe_Registro"));
    StDe_Registro->setVisible(false);
    DBEdNF_VLRTOTALNF = novoCampoAvulsa(pagina, "DBEdNF_VLRTOTALNF");
    DBEdNF_VLRTOTALNF->setReadOnly(true);
    DBEdNF_VLRTOTALNF->setAlignment(Qt::AlignRight);
    ui::adicionarPesquisa(MaOe_Registro, QStringLiteral("SpOe_Registro"), [this] {
        QString c, r;
        ui::PesquisaOperacaoEntrada(QStringLiteral("TfrmCadOpEntrada"), c, configuracaoGlobal().codigo, {}, r);
        if (!c.trimmed().isEmpty()) {
            MaOe_Registro->setText(c.trimmed());
            // setText does not emit editingFinished, so the exit handler has to be called by hand
            // to normalise the code and refresh the name beside it. The supplier and carrier
            // searches do the same.
            MaOe_RegistroExit();
        }
    });
    ui::adicionarPesquisa(MaCfcodigo, QStringLiteral("SpCliente"), [this] {
        QString c, r;
        ui::PesquisaFornecedorReduzido(QStringLiteral("TfrmCadFornecedor"), c, configuracaoGlobal().codigo, r);
        if (!c.trimmed().isEmpty()) {
            MaCfcodigo->setText(c.trimmed());
            MaCfcodigoExit();
        }
    });
    ui::adicionarPesquisa(EdFo_Registro, QStringLiteral("SpNF_FORMAFPG"), [this] {
        QString c, r;
        ui::PesquisaFormaPagamento(QStringLiteral("TfrmCadFormaPagto"), c, r);
        if (!c.trimmed().isEmpty())
            EdFo_Registro->setText(c.trimmed());
    });
    ui::adicionarPesquisa(MaTr_Registro, QStringLiteral("SpNF_TRANSPORTADORA"), [this] {
        QString c, r;
        ui::PesquisaTransportadora(QStringLiteral("TfrmCadTransportadora"), c, r);
        if (!c.trimmed().isEmpty()) {
            MaTr_Registro->setText(c.trimmed());
            MaTr_RegistroExit();
        }
    });
    // The order button only looks the order up: leaving the edit copies it.
    ui::adicionarPesquisa(EdOc_Codigo, QStringLiteral("SpOC_REGISTRO"), [this] {
        QString c, r;
        ui::PesquisaPedidoCompra({}, c, configuracaoGlobal().codigo, r);
        if (!c.trimmed().isEmpty())
            EdOc_Codigo->setText(c.trimmed());
    });
    int linha = 0;
    // Lays out one grid row (caption, field, optional name label) and moves linha on, so the order
    // of the calls below is the order on screen.
    const auto rotulo = [&](const QString& texto, QWidget* campo, QWidget* extra = nullptr) {
        g->addWidget(new QLabel(texto, pagina), linha, 0);
        g->addWidget(campo, linha, 1);
        if (extra)
            g->addWidget(extra, linha, 2);
        ++linha;
    };
    for (QLineEdit* e : {DBEdEn_Documento, DBEdEN_DATA, EdOc_Codigo, MaOe_Registro, MaCfcodigo, MaTr_Registro,
                         EdFo_Registro, DBEdEN_CONDICAO, DBEdNF_VLRTOTALNF})
        e->setMaximumWidth(180);
    g->setColumnStretch(2, 1);
    rotulo(QStringLiteral("Documento"), DBEdEn_Documento);
    rotulo(QStringLiteral("Data Entrada"), DBEdEN_DATA);
    rotulo(QStringLiteral("Pedido de Compra"), EdOc_Codigo);
    rotulo(QStringLiteral("Op. Entrada"), MaOe_Registro, StOe_Registro);
    rotulo(QStringLiteral("Fornecedor"), MaCfcodigo, StCliente);
    rotulo(QStringLiteral("Transportadora"), MaTr_Registro, StNF_TRANSPORTADORA);
    rotulo(QStringLiteral("Forma Pagto"), EdFo_Registro, StNF_FORMAFPG);
    rotulo(QStringLiteral("Condição"), DBEdEN_CONDICAO);
    // Both radio buttons share this parent, which makes them exclude each other: checking one in
    // mostrar unchecks the other.
    auto* consignacao = new QWidget(pagina);
    auto* cl = new QHBoxLayout(consignacao);
    cl->setContentsMargins(0, 0, 0, 0);
    rbConsignacaoSim = new QRadioButton(QStringLiteral("Sim"), consignacao);
    rbConsignacaoNao = new QRadioButton(QStringLiteral("Não"), consignacao);
    rbConsignacaoNao->setChecked(true);
    cl->addWidget(rbConsignacaoSim);
    cl->addWidget(rbConsignacaoNao);
    rotulo(QStringLiteral(" NF de Consignação "), consignacao);
    rotulo(QStringLiteral("Valor Total"), DBEdNF_VLRTOTALNF);
    // The six columns have to match the constants cProduto to cTotal, since mostrarLinha uses the
    // column number to index its array of texts.
    DBGrid2 = new QTableWidget(0, 6, pagina);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels({QStringLiteral("Produto"), QStringLiteral("Descrição"),
                                        QStringLiteral("Unid."), QStringLiteral("Quantidade"),
                                        QStringLiteral("Vlr. Unitário"), QStringLiteral("Vlr. Total")});
    DBGrid2->horizontalHeader()->setSectionResizeMode(cDescricao, QHeaderView::Stretch);
    g->addWidget(DBGrid2, linha, 0, 1, 3);
    VerLogItem = new QAction(QStringLiteral("Ver Log"), DBGrid2);
    VerLogItem->setObjectName(QStringLiteral("VerLogItem"));
    DBGrid2->addAction(VerLogItem);
    DBGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    PageControl->addTab(pagina, QStringLiteral(" Entrada Avulsa "));

    auto* titulos = new QWidget(PageControl);
    auto* tl = new QVBoxLayout(titulos);
    DBGrid3 = new QTableWidget(0, 6, titulos);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setHorizontalHeaderLabels({QStringLiteral("C.Corrente"), QStringLiteral("Parcela"),
                                        QStringLiteral("Emissão"), QStringLiteral("Vencimento"),
                                        QStringLiteral("Baixa"), QStringLiteral("Valor")});
    // For display and selection: row n shows titulos_[n], which is how TituloClick gets from the
    // selected row to a title.
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    tl->addWidget(DBGrid3);
    lblTotalParcelas = new QLabel(titulos);
    lblTotalParcelas->setObjectName(QStringLiteral("lblTotalParcelas"));
    tl->addWidget(lblTotalParcelas);
    PageControl->addTab(titulos, QStringLiteral("Contas a Pagar"));
    raiz->addWidget(PageControl);

    auto* baixo = new QHBoxLayout;
    BtnTitulo = botao("BtnTitulo", QStringLiteral("Título"));
    BtnGravar = botao("BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = botao("BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = botao("BtnSair", QStringLiteral("&Sair"));
    baixo->addWidget(BtnTitulo);
    baixo->addStretch();
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair})
        baixo->addWidget(b);
    raiz->addLayout(baixo);

    connect(TBtnIncluir, &QPushButton::clicked, this, &TfrmEntradaAvulsa::IncluirClick);
    connect(TBtnEditar, &QPushButton::clicked, this, &TfrmEntradaAvulsa::EditarClick);
    connect(TBtnExcluir, &QPushButton::clicked, this, &TfrmEntradaAvulsa::ExcluirClick);
    connect(TLocalizar, &QPushButton::clicked, this, &TfrmEntradaAvulsa::LocalizarClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmEntradaAvulsa::GravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmEntradaAvulsa::CancelarClick);
    connect(BtnTitulo, &QPushButton::clicked, this, &TfrmEntradaAvulsa::TituloClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(sbVerLog, &QPushButton::clicked, this, &TfrmEntradaAvulsa::sbVerLogClick);
    connect(VerLogItem, &QAction::triggered, this, &TfrmEntradaAvulsa::VerLogItemClick);
    // editingFinished comes from Enter as well as from losing the focus, so these exit handlers
    // can run although the text has not changed.
    connect(MaOe_Registro, &QLineEdit::editingFinished, this, &TfrmEntradaAvulsa::MaOe_RegistroExit);
    connect(MaCfcodigo, &QLineEdit::editingFinished, this, &TfrmEntradaAvulsa::MaCfcodigoExit);
    connect(MaTr_Registro, &QLineEdit::editingFinished, this, &TfrmEntradaAvulsa::MaTr_RegistroExit);
    connect(EdFo_Registro, &QLineEdit::editingFinished, this, &TfrmEntradaAvulsa::EdFo_RegistroExit);
    connect(EdOc_Codigo, &QLineEdit::editingFinished, this, &TfrmEntradaAvulsa::EdOc_CodigoExit);
    // Both filters end in eventFilter: the condition field for its changing date mask, the grid
    // for its keys.
    DBEdEN_CONDICAO->installEventFilter(this);
    DBGrid2->installEventFilter(this);
    // cellChanged also fires when the code itself writes a cell; mostrarLinha sets preenchendo_
    // around its writes so that itemAlterado ignores them.
    connect(DBGrid2, &QTableWidget::cellChanged, this, &TfrmEntradaAvulsa::itemAlterado);
    // Choosing another row posts the row being typed.
    connect(DBGrid2, &QTableWidget::currentCellChanged, this, [this](int linha, int, int, int) {
        // Moving between columns of the open row keeps it open. With row 2 open, going to row 3
        // posts row 2, while going from quantity to unit price in row 2 posts nothing.
        if (!preenchendo_ && !validando_ && linhaEmEdicao_ >= 0 && linha != linhaEmEdicao_)
            postarLinha();
    });
    // The purchases code kind '1' types the product with its check digits.
    if (configuracaoEmpresa().tipoCodigoCompras.trimmed() == QLatin1String("1"))
        DBGrid2->setItemDelegateForColumn(cProduto, new ui::CodigoComDigito(DBGrid2));
    // Enter in a cell's editor keeps the value and goes on as Enter on the grid.
    for (QAbstractItemDelegate* d : {DBGrid2->itemDelegate(), DBGrid2->itemDelegateForColumn(cProduto)}) {
        // itemDelegateForColumn returns null when the product column has no delegate of its own;
        // the general delegate, already in the list, then serves that column.
        if (!d)
            continue;
        connect(d, &QAbstractItemDelegate::closeEditor, this,
                [this](QWidget*, QAbstractItemDelegate::EndEditHint dica) {
                    // The value is committed before the editor closes, so itemAlterado has already
                    // run here. If it refused the product, ficarNaCelula_ holds the cursor in
                    // place once and is then spent. Closing hints other than the one Enter gives
                    // do not move the cursor.
                    if (ficarNaCelula_)
                        ficarNaCelula_ = false;
                    else if (dica == QAbstractItemDelegate::SubmitModelCache)
                        avancarColuna();
                });
    }
    // Leaving the grid for another field of the window posts the row; a
    // message box the row's own check opens is no leaving.
    foco_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        // An open cell editor is a descendant of the grid, so focus passing between the grid and
        // its editor does not count as leaving.
        const auto naGrade = [this](QWidget* w) { return w && (w == DBGrid2 || DBGrid2->isAncestorOf(w)); };
        // agora is null when the whole application loses the focus, and a dialog is a window of
        // its own. In both cases the row stays open, and it is posted when another field of this
        // window takes the focus.
        if (!validando_ && naGrade(antes) && agora && !naGrade(agora) && agora->window() == this)
            postarLinha();
    });
    ui::enterAvancaCampo(this, {DBGrid2});

    // The rights object comes by reference from users::configModulos(), so its flags are copied
    // into direitos_ and later loads for another form do not alter this window. NomeForm is set
    // first because CarregarPermissoesForm takes no argument to tell it the form.
    users::TConfigModulos& direitos = users::configModulos();
    direitos.NomeForm = QStringLiteral("frmEntradaAvulsa");
    try {
        direitos.CarregarPermissoesForm();
        direitos_.Incluir = direitos.Incluir;
        direitos_.Editar = direitos.Editar;
        direitos_.Excluir = direitos.Excluir;
        direitos_.Localizar = direitos.Localizar;
        direitos_.VisualizaLog = direitos.VisualizaLog;
    } catch (const db::DatabaseError&) {
        // No rights can be read: every command stays off.
    }
    // Kept in a member so that the product search can be replaced; pesquisarProdutoItem also copes
    // with an empty function.
    pesquisaProduto = [] {
        QString c, r;
        ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"), configuracaoGlobal().codigo, {},
                            r);
        return c.trimmed();
    };
    resize(900, 640);
    // Zero means no record: the window opens in browse mode with an empty entry.
    LocalizarRegistro(0);
}

TfrmEntradaAvulsa::~TfrmEntradaAvulsa()
{
    // The grid and the focus go while the window's own members are gone.
    disconnect(foco_);
    // The grid and its delegates are child objects, deleted by the base class destructor after
    // entrada_ and the flags are gone. A signal sent then would reach handlers that read those
    // members. The product column's delegate is a separate object and needs its own block.
    DBGrid2->blockSignals(true);
    DBGrid2->itemDelegate()->blockSignals(true);
    if (QAbstractItemDelegate* d = DBGrid2->itemDelegateForColumn(cProduto))
        d->blockSignals(true);
}

// The empty name is caught first because findChild with a null name matches any line edit and
// would return an arbitrary one. A name that fits no field gives null, which the caller has to
// test.
QLineEdit* TfrmEntradaAvulsa::campoDoFoco(const QString& nome) const
{
    return nome.isEmpty() ? nullptr : findChild<QLineEdit*>(nome);
}

// Derives what is enabled from modo_, direitos_, titulo_ and the record number, so it has to run
// after a change to them. Browsing a stored entry offers the four record commands as far as the
// rights allow; inserting or editing turns them off and offers save and cancel instead.
void TfrmEntradaAvulsa::ajustarEstado()
{
    const bool editando = modo_ != Modo::Consulta;
    // Editing and deleting need a stored record on show. An empty entry has EN_REGISTRO 0, which
    // leaves just insert and search.
    const bool mostrada = entrada_.EN_REGISTRO > 0 && modo_ == Modo::Consulta;
    TBtnIncluir->setEnabled(direitos_.Incluir && !editando);
    TBtnEditar->setEnabled(direitos_.Editar && mostrada);
    TBtnExcluir->setEnabled(direitos_.Excluir && mostrada);
    TLocalizar->setEnabled(direitos_.Localizar && !editando);
    // Without the right the log button disappears; with it, the button stays in sight but is
    // disabled until a stored entry is shown.
    sbVerLog->setVisible(direitos_.VisualizaLog);
    sbVerLog->setEnabled(entrada_.EN_REGISTRO > 0);
    VerLogItem->setVisible(direitos_.VisualizaLog);
    BtnGravar->setEnabled(editando);
    BtnCancelar->setEnabled(editando);
    BtnSair->setEnabled(!editando);
    BtnTitulo->setEnabled(titulo_);
    // The item grid stays usable in browse, read-only, for its pop-up log.
    for (QWidget* w : PageControl->widget(0)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != DBGrid2)
            w->setEnabled(editando);
    DBGrid2->setEditTriggers(editando ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                                      : QAbstractItemView::NoEditTriggers);
}

// ActivationChange arrives both on gaining and on losing activation, and isActiveWindow picks the
// gain. Closing a message box or search dialog activates the window again, so FormActivate runs
// then too, not just when the window first opens.
void TfrmEntradaAvulsa::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// Brings the first page forward and refreshes the cost centre name and the permission for the
// title button. Both are assigned after the read has succeeded, so a database error leaves the
// earlier values in force.
void TfrmEntradaAvulsa::FormActivate()
{
    PageControl->setCurrentIndex(0);
    try {
        const AtivacaoEntradaAvulsa a = ativacaoEntradaAvulsa(EdDe_Registro->text());
        titulo_ = a.titulo;
        StDe_Registro->setText(a.centroCusto);
    } catch (const db::DatabaseError& e) {
        MessageService::error(PegarNomeModulo(), e.message());
    }
    BtnTitulo->setEnabled(titulo_);
}

// Replaces the rights read in the constructor and applies them to the buttons at once.
void TfrmEntradaAvulsa::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    ajustarEstado();
}

// Replaces the whole record in memory and returns to browse mode, dropping unsaved input without
// asking. Zero or a negative number gives an empty entry instead of a database read.
void TfrmEntradaAvulsa::LocalizarRegistro(int registro)
{
    entrada_ = registro > 0 ? carregarEntradaAvulsa(registro) : EntradaAvulsa();
    modo_ = Modo::Consulta;
    // The open row's index belongs to the previous items. Left standing, the next postarLinha
    // would work on a row of the new entry.
    linhaEmEdicao_ = -1;
    mostrar();
}

// Redraws the window from entrada_: header, items, instalments, then the state of the buttons. It
// overwrites header text not yet read back into entrada_.
void TfrmEntradaAvulsa::mostrar()
{
    preenchendo_ = true;
    const EntradaAvulsa& e = entrada_;
    DBEdEn_Documento->setText(e.EN_DOCUMENTO);
    DBEdEN_DATA->setText(e.EN_DATA.isValid() ? e.EN_DATA.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    // The names come together with the codes, so the exit handlers are not called here. In insert
    // mode they would go on to fill other fields from the operation, supplier or payment form.
    const CabecalhoMostradoAvulsa m = cabecalhoMostradoAvulsa(e);
    EdOc_Codigo->setText(m.pedido);
    MaOe_Registro->setText(m.codigos.operacao);
    StOe_Registro->setText(m.operacao);
    MaCfcodigo->setText(m.codigos.fornecedor);
    StCliente->setText(m.fornecedor);
    MaTr_Registro->setText(m.codigos.transportadora);
    StNF_TRANSPORTADORA->setText(m.transportadora);
    EdFo_Registro->setText(m.codigos.formaPagto);
    StNF_FORMAFPG->setText(m.formaPagto);
    EdDe_Registro->setText(m.codigos.centroCusto);
    DBEdEN_CONDICAO->setText(e.EN_CONDICAO);
    (e.EN_CONSIGNACAO == QLatin1String("S") ? rbConsignacaoSim : rbConsignacaoNao)->setChecked(true);
    // Cleared before mostrarItens because preenchendo_ is a plain flag and not a counter: the
    // first inner method to clear it ends the protection for its caller as well.
    preenchendo_ = false;
    mostrarItens();
    mostrarTitulos();
    ajustarEstado();
}

void TfrmEntradaAvulsa::mostrarItens()
{
    preenchendo_ = true;
    // Changing the row count can move the current cell, and the flag stops that from posting a
    // row. The loop below runs outside it because mostrarLinha sets and clears the flag itself.
    DBGrid2->setRowCount(int(entrada_.itens.size()));
    preenchendo_ = false;
    for (int r = 0; r < DBGrid2->rowCount(); ++r)
        mostrarLinha(r);
    totalizar();
}

// Rewrites one row from its item, so that the cells show the stored value and not the raw text
// typed. An index outside the items is ignored.
void TfrmEntradaAvulsa::mostrarLinha(int r)
{
    if (r < 0 || r >= entrada_.itens.size())
        return;
    preenchendo_ = true;
    const ItemEntradaAvulsa& i = entrada_.itens.at(r);
    const QString textos[] = {i.IT_PRODUTO,
                              i.IT_DESCRICAO,
                              i.IT_UNIDADE,
                              textoDecimalAvulsa(i.IT_QUANTIDADE),
                              textoDecimalAvulsa(i.IT_VLRUNITARIO),
                              textoDecimalAvulsa(i.IT_VLRTOTAL)};
    // Cells are rewritten in place: this runs also inside a cell's own
    // change signal.
    for (int c = cProduto; c <= cTotal; ++c) {
        if (QTableWidgetItem* celula = DBGrid2->item(r, c)) {
            if (celula->text() != textos[c])
                celula->setText(textos[c]);
            continue;
        }
        auto* celula = new QTableWidgetItem(textos[c]);
        // The total is calculated from quantity and unit price, so its cell loses the editable
        // flag.
        if (c == cTotal)
            celula->setFlags(celula->flags() & ~Qt::ItemIsEditable);
        DBGrid2->setItem(r, c, celula);
    }
    preenchendo_ = false;
}

void TfrmEntradaAvulsa::mostrarTitulos()
{
    DBGrid3->setRowCount(0);
    // Read again on each redraw and kept in the same order as the grid rows. TituloClick depends
    // on that match, so the grid must not be sorted on its own.
    titulos_ = titulosEntradaAvulsa(entrada_.EN_REGISTRO);
    Decimal soma;
    const auto data = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    for (const TituloEntradaAvulsa& t : titulos_) {
        const int r = DBGrid3->rowCount();
        DBGrid3->insertRow(r);
        soma += t.valor;
        const QStringList celulas{t.CT_REGISTRO,      t.parcela,     data(t.emissao), data(t.vencimento),
                                  data(t.baixa), textoDecimalAvulsa(t.valor, kValorAvulsa)};
        for (int c = 0; c < celulas.size(); ++c)
            DBGrid3->setItem(r, c, new QTableWidgetItem(celulas.at(c)));
    }
    // Puts the sum of the instalments beside the value of the entry so that the two can be
    // compared. Nothing here demands that they agree.
    lblTotalParcelas->setText(QStringLiteral("Total das Parcelas........... ") + textoDecimalAvulsa(soma, kValorAvulsa) +
                              QStringLiteral("    Valor da Nota Fiscal....................... ") +
                              textoDecimalAvulsa(entrada_.EN_VALOR(), kValorAvulsa));
}

// The field is a display of EN_VALOR(), not a source for it; methods that change items call this
// afterwards, directly or through mostrarItens.
void TfrmEntradaAvulsa::totalizar()
{
    DBEdNF_VLRTOTALNF->setText(textoDecimalAvulsa(entrada_.EN_VALOR(), kValorAvulsa));
}

// Clears the previous entry first, so none of its items carry over. mostrar then runs a second
// time because the defaults and the insert mode are set after that clearing.
void TfrmEntradaAvulsa::IncluirClick()
{
    LocalizarRegistro(0);
    entrada_.EN_DATA = QDateTime::currentDateTime();
    entrada_.EN_CONSIGNACAO = QStringLiteral("N");
    modo_ = Modo::Inclusao;
    mostrar();
    PageControl->setCurrentIndex(0);
    // A disabled widget cannot take the focus, so this has to follow mostrar, which enables the
    // page through ajustarEstado.
    DBEdEn_Documento->setFocus();
}

void TfrmEntradaAvulsa::EditarClick()
{
    // Editing works on the copy already loaded; it is not read again here. Without a stored record
    // there is nothing to edit.
    if (entrada_.EN_REGISTRO <= 0)
        return;
    modo_ = Modo::Edicao;
    ajustarEstado();
    PageControl->setCurrentIndex(0);
    DBEdEN_DATA->setFocus();
}

void TfrmEntradaAvulsa::CancelarClick()
{
    // Cancelling ends with an empty window, not with the stored state of the entry that was being
    // edited.
    LocalizarRegistro(0);
}

void TfrmEntradaAvulsa::LocalizarClick()
{
    QString c, r;
    ui::PesquisaEntradaAvulsa(QString(), c, r);
    bool ok = false;
    // The record key is taken from r, and c is not used. If r comes back empty or not numeric, the
    // conversion fails and the window is emptied.
    const int registro = r.trimmed().toInt(&ok);
    LocalizarRegistro(ok ? registro : 0);
}

// Normalises the operation code by way of a number, so "7" and "0007" end up alike. Text that is
// not a number clears the field. The description is looked up with the normalised text.
void TfrmEntradaAvulsa::MaOe_RegistroExit()
{
    bool ok = false;
    const int n = MaOe_Registro->text().trimmed().toInt(&ok);
    MaOe_Registro->setText(ok ? PreencherZerosEsquerda(QString::number(n), 4) : QString());
    StOe_Registro->setText(descricaoOperacaoAvulsa(MaOe_Registro->text()));
    // A new entry takes the operation's cost centre unless one is typed.
    if (modo_ == Modo::Inclusao && EdDe_Registro->text().trimmed().isEmpty())
        EdDe_Registro->setText(centroCustoDaOperacaoAvulsa(MaOe_Registro->text()));
}

void TfrmEntradaAvulsa::MaCfcodigoExit()
{
    const QString c = MaCfcodigo->text().trimmed();
    bool numero = false;
    // Just the success flag matters here. A numeric code is padded to the field's five places,
    // while other text stays as typed, unlike the operation code.
    c.toLongLong(&numero);
    if (numero)
        MaCfcodigo->setText(PreencherZerosEsquerda(c, 5));
    const auto f = fornecedorEntradaAvulsa(c);
    // An unknown supplier clears the name and leaves the code in the field.
    StCliente->setText(f ? f->razao : QString());
    // A new entry takes the supplier's carrier and payment form.
    if (f && modo_ == Modo::Inclusao) {
        if (!f->transportadora.isEmpty()) {
            MaTr_Registro->setText(f->transportadora);
            MaTr_RegistroExit();
        }
        if (!f->formaPagto.isEmpty()) {
            // This starts a chain: the supplier sets the payment form, whose handler may in turn
            // set the payment condition.
            EdFo_Registro->setText(f->formaPagto);
            EdFo_RegistroExit();
        }
    }
}

void TfrmEntradaAvulsa::MaTr_RegistroExit()
{
    StNF_TRANSPORTADORA->setText(nomeTransportadoraAvulsa(MaTr_Registro->text()));
}

// Brings the code to upper case before the lookup. In an insert, the payment form's reduzida
// replaces the text in the condition field; when it is empty, that text stays.
void TfrmEntradaAvulsa::EdFo_RegistroExit()
{
    EdFo_Registro->setText(EdFo_Registro->text().trimmed().toUpper());
    const auto f = formaPagtoEntradaAvulsa(EdFo_Registro->text());
    StNF_FORMAFPG->setText(f ? f->descricao : QString());
    if (f && modo_ == Modo::Inclusao && !f->reduzida.isEmpty())
        DBEdEN_CONDICAO->setText(f->reduzida);
}

void TfrmEntradaAvulsa::EdOc_CodigoExit()
{
    if (modo_ != Modo::Inclusao)
        return;
    // Closes the row being typed first, since the copy works on entrada_ and the grid is redrawn
    // from it afterwards.
    postarLinha();
    // When the order is not found, the method stops before touching the header fields. When it is,
    // just the values the order really has are put into the fields.
    const PedidoEntradaAvulsa p = copiarPedidoEntradaAvulsa(entrada_, EdOc_Codigo->text());
    if (!p.encontrado)
        return;
    if (!p.formaPagto.isEmpty())
        EdFo_Registro->setText(p.formaPagto);
    if (!p.centroCusto.isEmpty())
        EdDe_Registro->setText(p.centroCusto);
    if (!p.fornecedor.isEmpty())
        MaCfcodigo->setText(p.fornecedor);
    // Run once the copied codes are in place, to fill in the names. In an insert, MaCfcodigoExit
    // also brings the supplier's carrier and payment form, so a supplier that has a payment form
    // replaces the one from the order.
    MaCfcodigoExit();
    EdFo_RegistroExit();
    mostrarItens();
}

void TfrmEntradaAvulsa::excluirItem()
{
    const int linha = DBGrid2->currentRow();
    // Deleting is refused while a row is open: it has to be posted, or cancelled with Escape,
    // first. This also keeps linhaEmEdicao_ from pointing at a shifted row.
    if (modo_ == Modo::Consulta || linhaEmEdicao_ >= 0 || linha < 0 || linha >= entrada_.itens.size())
        return;
    if (MessageService::question(PegarNomeModulo(), QStringLiteral("Confirma Exclusão do Item ?")) !=
        MessageButton::Yes)
        return;
    // Removes the item from memory only; the stored entry is not touched until the save. The rows
    // after it move up by one, hence the full redraw.
    entrada_.itens.removeAt(linha);
    mostrarItens();
}

void TfrmEntradaAvulsa::pesquisarProdutoItem()
{
    if (modo_ == Modo::Consulta)
        return;
    const int atual = DBGrid2->currentRow();
    const bool temProduto = atual >= 0 && atual < entrada_.itens.size() &&
                            !entrada_.itens.at(atual).IT_PRODUTO.trimmed().isEmpty();
    // Outside the product column F2 serves only a row being typed or one
    // that has a product.
    if (atual >= 0 && DBGrid2->currentColumn() != cProduto && linhaEmEdicao_ < 0 && !temProduto)
        return;
    const QString c = pesquisaProduto ? pesquisaProduto() : QString();
    if (c.trimmed().isEmpty())
        return;
    // With no row open, the chosen product goes into a new row at the end, even if the cursor
    // stands on an existing item. With a row open, it goes into that one.
    if (linhaEmEdicao_ < 0)
        novoItem();
    if (linhaEmEdicao_ < 0)
        return;
    DBGrid2->setCurrentCell(linhaEmEdicao_, cProduto);
    // setItem raises cellChanged, so the chosen code takes the same path through itemAlterado as a
    // typed one, including the product lookup.
    DBGrid2->setItem(linhaEmEdicao_, cProduto, new QTableWidgetItem(c.trimmed()));
}

// Returning true consumes a key so the grid does not act on it too; other events go on to the base
// class.
bool TfrmEntradaAvulsa::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == DBEdEN_CONDICAO) {
        if (evento->type() == QEvent::FocusIn) {
            // Without a payment form, an integrating operation's single
            // instalment falls on this date: the field takes a date mask.
            DBEdEN_CONDICAO->setInputMask(QString());
            if (modo_ != Modo::Consulta &&
                condicaoEntradaAvulsaEhData(MaOe_Registro->text(), EdFo_Registro->text()))
                DBEdEN_CONDICAO->setInputMask(QStringLiteral("99/99/9999;_"));
        } else if (evento->type() == QEvent::FocusOut && !DBEdEN_CONDICAO->inputMask().isEmpty() &&
                   modo_ != Modo::Consulta &&
                   !QDate::fromString(DBEdEN_CONDICAO->text(), QStringLiteral("dd/MM/yyyy")).isValid()) {
            // An input mask still set marks the condition as a date, so just then is its text
            // checked. A condition in free text passes through here untouched.
            MessageService::error(PegarNomeModulo(), QStringLiteral("Data Inválida."));
            // The focus is already on its way to another widget during FocusOut. Queuing the call
            // brings it back after that move has finished.
            QMetaObject::invokeMethod(DBEdEN_CONDICAO, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
        }
    } else if (objeto == DBGrid2 && evento->type() == QEvent::KeyPress && !editorAberto()) {
        // An open cell editor takes its own keys, and those it leaves pass
        // up to the grid: they are not the grid's.
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const int ultima = DBGrid2->rowCount() - 1;
        switch (tecla->key()) {
        case Qt::Key_Delete:
            // The key is consumed even when excluirItem declines to delete, for example in browse
            // mode.
            excluirItem();
            return true;
        case Qt::Key_F2:
            pesquisarProdutoItem();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            avancarColuna();
            return true;
        case Qt::Key_Insert:
            novoItem();
            return true;
        case Qt::Key_Escape:
            // Cancels the row being typed; never closes the window.
            cancelarLinha();
            return true;
        case Qt::Key_Down:
            // On the last row, Down opens a new item. In an empty grid both sides are -1, so Down
            // also starts the first item; in browse mode novoItem does nothing.
            if (DBGrid2->currentRow() >= ultima) {
                novoItem();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Focus on a descendant of the grid, and not on the grid itself, means that a cell is being typed
// in.
bool TfrmEntradaAvulsa::editorAberto() const
{
    const QWidget* foco = QApplication::focusWidget();
    return foco && foco != DBGrid2 && DBGrid2->isAncestorOf(foco);
}

void TfrmEntradaAvulsa::novoItem()
{
    if (modo_ == Modo::Consulta)
        return;
    // A new row still without a product is where the next item goes.
    if (linhaEmEdicao_ >= 0 && linhaNova_ && entrada_.itens.at(linhaEmEdicao_).IT_PRODUTO.trimmed().isEmpty()) {
        DBGrid2->setCurrentCell(linhaEmEdicao_, cProduto);
        return;
    }
    // Closes the open row first, because there is one linhaEmEdicao_ and one itemAntes_ for the
    // whole grid.
    postarLinha();
    ItemEntradaAvulsa i;
    // The number is taken after postarLinha, which may have changed the items by cancelling a row.
    i.IT_REGISTRO = entrada_.proximoItem();
    entrada_.itens << i;
    linhaEmEdicao_ = int(entrada_.itens.size()) - 1;
    linhaNova_ = true;
    itemAntes_ = i;
    preenchendo_ = true;
    DBGrid2->setRowCount(int(entrada_.itens.size()));
    preenchendo_ = false;
    mostrarLinha(linhaEmEdicao_);
    // Set again because mostrarLinha has just cleared it. The cursor move is the code's own and
    // must not count as leaving a row.
    preenchendo_ = true;
    DBGrid2->setCurrentCell(linhaEmEdicao_, cProduto);
    preenchendo_ = false;
}

// Opens a row at its first change. A row that is already open returns early, so its copy in
// itemAntes_ still dates from before the first change and is not overwritten by later ones.
void TfrmEntradaAvulsa::editarLinha(int linha)
{
    if (linha == linhaEmEdicao_)
        return;
    postarLinha();
    // Checked after posting, since that may have removed a new row without a product from the end
    // of the list.
    if (linha < 0 || linha >= entrada_.itens.size())
        return;
    linhaEmEdicao_ = linha;
    linhaNova_ = false;
    // The copy has to be taken before itemAlterado writes the new value; cancelarLinha restores
    // the row from it.
    itemAntes_ = entrada_.itens.at(linha);
}

// Closes the open row, if there is one. Callers use it freely before saving, adding a row or
// copying an order, because without an open row it does nothing.
void TfrmEntradaAvulsa::postarLinha()
{
    const int l = linhaEmEdicao_;
    if (l < 0 || l >= entrada_.itens.size()) {
        linhaEmEdicao_ = -1;
        return;
    }
    ItemEntradaAvulsa& i = entrada_.itens[l];
    // A row without a product is never posted: a new one is removed, and an existing one gets its
    // earlier contents back, including the product that was erased.
    if (i.IT_PRODUTO.trimmed().isEmpty()) {
        cancelarLinha();
        return;
    }
    i.IT_VLRUNITARIO = unitarioEntradaAvulsa(i.IT_VLRUNITARIO);
    linhaEmEdicao_ = -1;
    mostrarLinha(l);
}

void TfrmEntradaAvulsa::cancelarLinha()
{
    const int l = linhaEmEdicao_;
    // Cleared before the grid is touched, because removeRow can move the current cell and no
    // handler should then find the old index still open.
    linhaEmEdicao_ = -1;
    if (l < 0 || l >= entrada_.itens.size())
        return;
    if (linhaNova_) {
        // The row's number goes back: the next new row takes it again.
        entrada_.itens.removeAt(l);
        preenchendo_ = true;
        DBGrid2->removeRow(l);
        preenchendo_ = false;
    } else {
        // Undoes the changes of the row together: if quantity went from 5 to 8 and the price was
        // changed too, both return to their earlier values.
        entrada_.itens[l] = itemAntes_;
        mostrarLinha(l);
    }
    totalizar();
}

// Enter walks across the columns, including the total, then to the product of the next row, and
// past the last row opens a new item. With two rows, Enter on the total of row 0 goes to row 1,
// and on the total of row 1 it adds row 2. Changing rows posts the one left behind through
// currentCellChanged.
void TfrmEntradaAvulsa::avancarColuna()
{
    const int linha = DBGrid2->currentRow();
    const int coluna = DBGrid2->currentColumn();
    if (linha < 0)
        return;
    if (coluna < cTotal) {
        DBGrid2->setCurrentCell(linha, coluna + 1);
    } else if (linha + 1 < DBGrid2->rowCount()) {
        DBGrid2->setCurrentCell(linha + 1, cProduto);
    } else {
        novoItem();
    }
}

// Takes a changed cell into the item, opening the row if needed, then redraws the row and the
// total. Changes made by the code itself and those in browse mode are ignored.
void TfrmEntradaAvulsa::itemAlterado(int linha, int coluna)
{
    if (preenchendo_ || validando_ || modo_ == Modo::Consulta || linha < 0 || linha >= entrada_.itens.size())
        return;
    const QTableWidgetItem* celula = DBGrid2->item(linha, coluna);
    const QString texto = celula ? celula->text() : QString();
    // Drops a hold left by an earlier refusal. A product set through F2 closes no editor, so
    // without this the next Enter could be held back by mistake.
    ficarNaCelula_ = false;
    editarLinha(linha);
    // The row was not opened, so the change has no item to go to.
    if (linha != linhaEmEdicao_)
        return;
    ItemEntradaAvulsa& i = entrada_.itens[linha];
    switch (coluna) {
    case cProduto: {
        if (texto.trimmed().isEmpty()) {
            // The row stays open without a product, and postarLinha later decides to drop or
            // restore it.
            i.IT_PRODUTO.clear();
            break;
        }
        // The message boxes below take the focus away from the grid. Without this flag that could
        // post the row in the middle of its check, and i is a reference into the list, which must
        // not lose items while it is in use.
        validando_ = true;
        const auto achado = produtoEntradaAvulsa(texto, i);
        bool cancelar = false;
        if (achado) {
            // The lookup gets the current item and its answer replaces the item as a whole, not
            // just the product code.
            i = *achado;
        } else if (MessageService::question(QStringLiteral("Supervisor"),
                                            QStringLiteral("Produto não Encontrado. \nDeseja Continuar ?")) ==
                   MessageButton::Yes) {
            MessageService::error(PegarNomeModulo(), QStringLiteral("Informe outro produto."));
            // Answering yes clears the code and keeps the cursor in the cell for another try;
            // answering no gives up the whole row.
            i.IT_PRODUTO.clear();
            ficarNaCelula_ = true;
            DBGrid2->setCurrentCell(linha, cProduto);
        } else {
            cancelar = true;
        }
        validando_ = false;
        // Done after validando_ is cleared, and followed by a return: cancelling may delete the
        // item that i refers to, and the redraw below would then work on the wrong row.
        if (cancelar) {
            cancelarLinha();
            return;
        }
        break;
    }
    case cDescricao:
        // Text beyond 40 characters is cut, and the redraw below shows the shortened text in the
        // cell at once. The unit is cut to 3 in the same way.
        i.IT_DESCRICAO = texto.left(40);
        break;
    case cUnidade:
        i.IT_UNIDADE = texto.left(3);
        break;
    case cQuantidade:
    case cUnitario:
        (coluna == cQuantidade ? i.IT_QUANTIDADE : i.IT_VLRUNITARIO) = numeroDaCelulaAvulsa(celula);
        // Quantity and unit price share this branch because a change to either one alters the
        // total.
        i.IT_VLRTOTAL = totalItemEntradaAvulsa(i.IT_QUANTIDADE, i.IT_VLRUNITARIO);
        break;
    default:
        return;
    }
    // Runs for the accepted columns, so the cell ends up with the formatted value and, after a
    // product lookup, the other columns show what it brought.
    mostrarLinha(linha);
    totalizar();
}

void TfrmEntradaAvulsa::sbVerLogClick()
{
    // Tests the right again, since the method can be called without the button.
    if (entrada_.EN_REGISTRO <= 0 || !direitos_.VisualizaLog)
        return;
    try {
        const std::unique_ptr<ui::TKvQuery> consulta = consultaLogEntradaAvulsa(entrada_.EN_REGISTRO);
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        // The log covers every company if the user has them all, otherwise just the companies
        // listed for that user.
        ui::VerLog(*consulta, e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
    } catch (const std::exception& ex) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8(ex.what()));
    }
}

void TfrmEntradaAvulsa::VerLogItemClick()
{
    const int linha = DBGrid2->currentRow();
    // The menu action stays enabled when nothing is selected or no entry is stored, so those cases
    // are stopped here.
    if (entrada_.EN_REGISTRO <= 0 || !direitos_.VisualizaLog || linha < 0 || linha >= entrada_.itens.size())
        return;
    try {
        const std::unique_ptr<ui::TKvQuery> consulta =
            consultaLogItemEntradaAvulsa(entrada_.EN_REGISTRO, entrada_.itens.at(linha).IT_REGISTRO);
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        ui::VerLog(*consulta, e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
    } catch (const std::exception& ex) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8(ex.what()));
    }
}

// Collects the codes as they stand in the fields, the hidden cost centre included. They travel
// beside entrada_ because the header codes are not copied into it here.
CodigosEntradaAvulsa TfrmEntradaAvulsa::codigos() const
{
    CodigosEntradaAvulsa c;
    c.operacao = MaOe_Registro->text();
    c.fornecedor = MaCfcodigo->text();
    c.transportadora = MaTr_Registro->text();
    c.formaPagto = EdFo_Registro->text();
    c.centroCusto = EdDe_Registro->text();
    return c;
}

// Moves the fields into entrada_ and tries to save. It returns true solely when the entry was
// stored; other outcomes return false.
bool TfrmEntradaAvulsa::GravarClick()
{
    if (modo_ == Modo::Consulta)
        return false;
    // Takes in the row still being typed, or drops it if it has no product, before the items are
    // handed to the save.
    postarLinha();
    entrada_.EN_DOCUMENTO = DBEdEn_Documento->text().trimmed();
    const QDate dia = QDate::fromString(DBEdEN_DATA->text(), QStringLiteral("dd/MM/yyyy"));
    // The field shows just the day, so the time comes from the loaded entry: moving an entry
    // stamped 14:20 to another day keeps 14:20. An entry without a valid date takes the current
    // time.
    const QTime hora = entrada_.EN_DATA.isValid() ? entrada_.EN_DATA.time() : QTime::currentTime();
    // A day that cannot be read is passed on as an invalid date; the save is still called with it.
    entrada_.EN_DATA = dia.isValid() ? QDateTime(dia, hora) : QDateTime();
    entrada_.EN_CONDICAO = DBEdEN_CONDICAO->text().trimmed();
    entrada_.EN_CONSIGNACAO = rbConsignacaoSim->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    InteracaoEntradaAvulsa interacao;
    // Lets the save open the instalment dialog on top of this window without having to know the
    // window itself.
    interacao.parcelas = [this](const finance::receivables::InstalmentDialogRequest& pedido) {
        return ui::openForm(this, kGerarTituloAvulsa, pedido);
    };
    const ResultadoEntradaAvulsa r = gravarEntradaAvulsa(entrada_, codigos(), modo_ == Modo::Inclusao, interacao);
    using Estado = ResultadoEntradaAvulsa::Estado;
    switch (r.estado) {
    case Estado::Gravada:
        // After a successful save the window is emptied and goes back to browsing.
        LocalizarRegistro(0);
        return true;
    case Estado::Parada:
        return false;  // still inserting, the key kept
    case Estado::Recusada: {
        // A refusal may bring its own caption; without one the module name is used.
        const QString legenda = r.recusa.legenda.isEmpty() ? PegarNomeModulo() : r.recusa.legenda;
        if (r.recusa.aviso)
            MessageService::warning(legenda, r.recusa.texto);
        else
            MessageService::error(legenda, r.recusa.texto);
        // foco carries the object name of a field. Input and mode are kept, so the user can
        // correct that field and save again.
        if (QLineEdit* campo = campoDoFoco(r.recusa.foco))
            campo->setFocus();
        return false;
    }
    case Estado::Falhou:
        MessageService::error(PegarNomeModulo(), r.recusa.texto);
        // Unlike a refusal, a failure discards what was typed and empties the window.
        LocalizarRegistro(0);
        return false;
    }
    return false;
}

void TfrmEntradaAvulsa::ExcluirClick()
{
    if (entrada_.EN_REGISTRO <= 0)
        return;
    if (MessageService::question(PegarNomeModulo(), QStringLiteral("Deseja realmente excluir este registro.")) !=
        MessageButton::Yes)
        return;
    const ResultadoEntradaAvulsa r = excluirEntradaAvulsa(entrada_.EN_REGISTRO);
    // After a refusal the entry stays on show. Another failure also ends with an empty window,
    // just as a successful deletion does.
    if (!r.gravada()) {
        MessageService::error(PegarNomeModulo(), r.recusa.texto);
        if (r.estado == ResultadoEntradaAvulsa::Estado::Recusada)
            return;
    }
    LocalizarRegistro(0);
}

void TfrmEntradaAvulsa::TituloClick()
{
    // This test also protects the clamp below, whose upper bound would be -1 for an empty list and
    // so lie under its lower bound.
    if (titulos_.isEmpty()) {
        MessageService::error(PegarNomeModulo(),
                              QStringLiteral("Não existem lançamentos no financeiro para esta Nota Fiscal."));
        return;
    }
    // currentRow is -1 when nothing is selected, which the clamp turns into the first title. With
    // three titles the result lies between 0 and 2.
    const int linha = std::clamp(DBGrid3->currentRow(), 0, int(titulos_.size()) - 1);
    finance::bank::PayableTitleShowRequest pedido;
    pedido.registro = titulos_.at(linha).TI_REGISTRO;
    pedido.empresa = configuracaoGlobal().codigo;
    ui::openForm(this, kPagarTit, pedido);
    // Reads the entry and its instalments again, so that changes made in the title window show up
    // here.
    LocalizarRegistro(entrada_.EN_REGISTRO);
}

}  // namespace kv::incoming
