/*
 * Runs the entry screen of one receivable title with its revenue lines: find, insert, edit,
 * delete, settle and save. The title row and the lines live in entrada, in QuTitulosR and
 * QuCliTitItens; LocalizarRegistro loads them and mostrarTitulo copies them to the widgets. While
 * a title is being edited, the exit handlers turn typed codes into keys in the row, paraOTitulo
 * copies the remaining fields, and BitBtnGravarClick checks and saves. Habilitar has to follow a
 * change of state, because it derives the enabled controls from the rights, the title and the
 * editing state. With Replicacao set, the screen takes one copied title from a caller and closes
 * with the outcome in resultado_.
 */
#include "finance/receivables/forms/TfrmReceberTit.h"

#include "finance/receivables/forms/FormFields.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/IniRoutines.h"
#include "common/MonthClosingChecks.h"
#include "finance/receivables/AdvanceBalance.h"
#include "finance/receivables/ReceivableTitleEntry.h"
#include "finance/receivables/ReceivableTitleLookups.h"
#include "finance/receivables/ReceivableTitleRules.h"
#include "finance/receivables/ReceivableTitleSave.h"
#include "finance/receivables/TitleCreationBase.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/titles/forms/LoggedUserRights.h"
#include "platform/MessageService.h"
#include "ui/TKvQuery.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"
#include "users/forms/TFrmUsuFiles.h"
#include "users/forms/TfrmValidaUsuario.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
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
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include <algorithm>
#include <functional>

namespace kv::finance::receivables {

namespace {
// A date edit with nothing typed (the mask leaves "  /  /    ").
bool dataTitEmBranco(const QLineEdit* e)
{
    QString t = e->text();
    // Without the slashes an untouched mask is only spaces and trims to nothing. An impossible
    // date still leaves its digits, so it counts as typed and the save can refuse it.
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}
}  // namespace

namespace TL = ReceivableTitleLookups;
namespace R = ReceivableTitleRules;

namespace {

using campos::edit;
using campos::kData;
using campos::lerData;
using campos::lerDinheiro;

QString dinheiroRecebimento(const Decimal& v)
{
    // The value is rounded to cents as a Decimal before it becomes a double, so the conversion
    // does not decide the cents. 1234.5 is shown as 1.234,50.
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.rounded(2).toDouble(), 'f', 2);
}

// The cell editor of the revenue lines: Enter, Tab and End finish the cell
// (its text is taken) and hand the key to the form, which moves on.
class EditorLinhaReceita : public QStyledItemDelegate {
public:
    // tecla receives the key after the cell has been closed; in this form it leads to
    // teclaDaGrade.
    EditorLinhaReceita(QObject* pai, std::function<bool(int)> tecla)
        : QStyledItemDelegate(pai), tecla_(std::move(tecla))
    {
    }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_End) {
                auto* campo = static_cast<QWidget*>(editor);
                // The commit comes before the close and the key. It makes the table emit
                // cellChanged, so aoMudarCelula has stored the text and redrawn the rows before
                // the cursor moves on.
                emit commitData(campo);
                // NoHint stops the view from opening an editor in a neighbouring cell, as the
                // delegate's own Tab handling would ask for. teclaDaGrade alone picks the next
                // place.
                emit closeEditor(campo, QAbstractItemDelegate::NoHint);
                tecla_(k);
                // The key is consumed here, so the base filter cannot act on it a second time.
                // Other keys, Escape among them, keep the delegate's normal behaviour.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    std::function<bool(int)> tecla_;
};

QLabel* legendaDe(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setMinimumWidth(260);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

}  // namespace

// entrada is created before montar because the slots and lambdas connected there use it. The
// screen starts with no title and everything set for viewing.
TfrmReceberTit::TfrmReceberTit(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmReceberTit"));
    setWindowTitle(QStringLiteral("Títulos a Receber"));
    entrada = new ReceivableTitleEntry(this);
    entrada->usuario = users::loggedUser().id();
    montar();
    // The instalment dialog is opened by class name, so this code does not depend on its type.
    // dialogoParcelas and autorizarTitulo are replaceable functions; the places that call them
    // treat an empty one as a refusal.
    dialogoParcelas = [this](const InstalmentDialogRequest& pedido) {
        return ui::openForm<InstalmentDialogRequest, InstalmentDialogResult>(this, QStringLiteral("TfrmGerarTitulo"),
                                                                               pedido);
    };
    autorizarTitulo = [](int usuario) { return users::TfrmValidaUsuario::AutorizarTitulo(usuario); };
    LocalizarRegistro(0);
    Habilitar(false, false);
}

TfrmReceberTit::~TfrmReceberTit() = default;

QString TfrmReceberTit::legenda() const
{
    // The company's caption titles most of the messages, with a fixed name when it is blank.
    return configuracaoEmpresa().caption.isEmpty() ? QStringLiteral("KvMarlo") : configuracaoEmpresa().caption;
}

QString TfrmReceberTit::empresaAtual() const
{
    return configuracaoEmpresa().CECODEMP;
}

// Builds the whole screen in code. linha is the running row of the grid layout, so the order of
// the blocks below is the order on the screen. The object names are the widgets' names as text.
void TfrmReceberTit::montar()
{
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    auto botao = [&](QToolButton*& b, const char* nome, const char* texto) {
        b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QString::fromUtf8(texto));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        barra->addWidget(b);
    };
    botao(TBtnIncluir, "TBtnIncluir", "&Incluir");
    botao(TBtnEditar, "TBtnEditar", "&Editar");
    botao(TBtnExcluir, "TBtnExcluir", "E&xcluir");
    botao(TBtnLocalizar, "TBtnLocalizar", " &Localizar ");
    botao(sbVerLog, "sbVerLog", "Ver Log");
    sbVerLog->hide();
    barra->addStretch();
    raiz->addLayout(barra);

    PaCoPadrao = new QTabWidget(this);
    PaCoPadrao->setObjectName(QStringLiteral("PaCoPadrao"));
    auto* pagina = new QWidget;
    PaCoPadrao->addTab(pagina, QStringLiteral("Contas a Receber"));
    raiz->addWidget(PaCoPadrao);
    auto* g = new QGridLayout(pagina);
    int linha = 0;
    auto pesquisa = [&](QToolButton*& b, const char* nome) {
        b = new QToolButton(pagina);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        b->setToolTip(QStringLiteral("Pesquisar (F2)"));
        // Without focus of its own, the search button does not take it from the edit. A half-typed
        // code is therefore not checked, and no message appears, before the search opens.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // Makes one row: caption, then the edit with its search button, then a description label over
    // three columns. The button is made by pesquisa in the argument itself, which also fills the
    // member passed to it.
    auto par = [&](const char* rotulo, QWidget* campo, QWidget* descricao, QToolButton* botaoPesquisa) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), pagina), linha, 0);
        auto* celula = new QHBoxLayout;
        celula->setSpacing(2);
        celula->addWidget(campo);
        celula->addWidget(botaoPesquisa);
        g->addLayout(celula, linha, 1);
        g->addWidget(descricao, linha, 2, 1, 3);
        ++linha;
    };
    Edt_Empresa = edit(pagina, "Edt_Empresa", 4);
    StCecodEmp = legendaDe(pagina, "StCecodEmp");
    par("Empresa", Edt_Empresa, StCecodEmp, pesquisa(SpCecodEmp, "SpCecodEmp"));
    MaCl_Reduzido = edit(pagina, "MaCl_Reduzido", 5);
    StCliente = legendaDe(pagina, "StCliente");
    par("Cliente", MaCl_Reduzido, StCliente, pesquisa(SpCliente, "SpCliente"));
    EdDe_Registro = edit(pagina, "EdDe_Registro", 5);
    // At most five digits are accepted, so letters are refused while typing and not at the
    // look-up.
    EdDe_Registro->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), EdDe_Registro));
    StDe_Registro = legendaDe(pagina, "StDe_Registro");
    par("Centro de Custo", EdDe_Registro, StDe_Registro, pesquisa(SpDe_Registro, "SpDe_Registro"));
    EdTp_Codigo = edit(pagina, "EdTp_Codigo", 4);
    StTipo = legendaDe(pagina, "StTipo");
    par("Tipo", EdTp_Codigo, StTipo, pesquisa(SpTipo, "SpTipo"));
    maCT_Codigo = edit(pagina, "maCT_Codigo", 9);
    maCT_Codigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), maCT_Codigo));
    StConta = legendaDe(pagina, "StConta");
    par("Conta", maCT_Codigo, StConta, pesquisa(SpConta, "SpConta"));

    for (QLineEdit* e : {Edt_Empresa, MaCl_Reduzido, EdDe_Registro, EdTp_Codigo, maCT_Codigo})
        e->setFixedWidth(90);
    g->setColumnStretch(2, 1);
    auto* datas = new QHBoxLayout;
    DBEdTI_DTAEMISSAO = edit(pagina, "DBEdTI_DTAEMISSAO");
    DBEdTI_DTAVENCIMENTO = edit(pagina, "DBEdTI_DTAVENCIMENTO");
    // The mask keeps its slashes in text() even when nothing is typed, which is why blank dates
    // are tested with dataTitEmBranco and not with isEmpty.
    for (QLineEdit* d : {DBEdTI_DTAEMISSAO, DBEdTI_DTAVENCIMENTO})
        d->setInputMask(QStringLiteral("99/99/9999;_"));
    for (QLineEdit* d : {DBEdTI_DTAEMISSAO, DBEdTI_DTAVENCIMENTO})
        d->setMinimumWidth(100);
    DBEdTI_DUPLICATA = edit(pagina, "DBEdTI_DUPLICATA", 15);
    MaParcela = edit(pagina, "MaParcela");
    MaParcela->setInputMask(QStringLiteral("999/999;_"));
    MaParcela->setMinimumWidth(75);
    RxEdValor = edit(pagina, "RxEdValor");
    Label21 = new QLabel(QStringLiteral("Valor Total"), pagina);
    Label21->setObjectName(QStringLiteral("Label21"));
    // The total value is asked for only in a new title of more than one instalment; MaParcelaExit
    // and Habilitar show it then.
    RxEdValor->hide();
    Label21->hide();
    DBEdTI_AVISO = edit(pagina, "DBEdTI_AVISO", 15);
    DBEdTI_AVISO->setEnabled(false);
    for (auto [rotulo, w] : {std::pair<const char*, QWidget*>{"Emissão", DBEdTI_DTAEMISSAO},
                             {"Vencimento", DBEdTI_DTAVENCIMENTO},
                             {"Nº Documento", DBEdTI_DUPLICATA},
                             {"Parcela", MaParcela},
                             {"Nº Aviso", DBEdTI_AVISO}}) {
        datas->addWidget(new QLabel(QString::fromUtf8(rotulo), pagina));
        datas->addWidget(w);
    }
    datas->addWidget(Label21);
    datas->addWidget(RxEdValor);
    g->addLayout(datas, linha++, 0, 1, 5);
    CK_FLG_ANTECIPACAO = new QCheckBox(QStringLiteral("Adiantamento"), pagina);
    CK_FLG_ANTECIPACAO->setObjectName(QStringLiteral("CK_FLG_ANTECIPACAO"));
    g->addWidget(CK_FLG_ANTECIPACAO, linha++, 0, 1, 2);

    g->addWidget(new QLabel(QStringLiteral("<CTRL+DEL> - Exclui Item"), pagina), linha++, 0, 1, 3);
    DBGrid2 = new QTableWidget(0, 3, pagina);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels({QStringLiteral("Receita"), QStringLiteral("Descrição"), QStringLiteral("Valor")});
    DBGrid2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DBGrid2->setColumnWidth(0, 70);
    // Tab leaves the grid for the next field; the grid's own keys are teclaDaGrade's.
    DBGrid2->setTabKeyNavigation(false);
    // setItemDelegate does not take ownership, so the grid is given as the delegate's parent and
    // deletes it. Keys pressed inside a cell editor reach teclaDaGrade this way; those pressed on
    // the grid itself come through eventFilter.
    DBGrid2->setItemDelegate(new EditorLinhaReceita(DBGrid2, [this](int tecla) { return teclaDaGrade(tecla); }));
    // The revenue search sits on the right edge of the first column's title.
    SpReceitaItem = new QToolButton(DBGrid2);
    SpReceitaItem->setObjectName(QStringLiteral("SpReceitaItem"));
    SpReceitaItem->setText(QStringLiteral("..."));
    SpReceitaItem->setToolTip(QStringLiteral("Pesquisar Receita (F2)"));
    SpReceitaItem->setAutoRaise(true);
    SpReceitaItem->setFocusPolicy(Qt::NoFocus);
    SpReceitaItem->setFixedSize(20, 17);
    // The button is in no layout, so it has to be placed again when a column changes width or
    // position.
    connect(DBGrid2->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { posicionarBotaoReceita(); });
    connect(DBGrid2->horizontalHeader(), &QHeaderView::sectionMoved, this, [this] { posicionarBotaoReceita(); });
    ppmLog = new QMenu(DBGrid2);
    ppmLog->setObjectName(QStringLiteral("ppmLog"));
    VerLog1 = ppmLog->addAction(QStringLiteral("Ver Log"));
    VerLog1->setObjectName(QStringLiteral("VerLog1"));
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this point in its viewport's coordinates; mapping from the grid itself
    // would shift the menu by the header's size.
    connect(DBGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& onde) { ppmLog->popup(DBGrid2->viewport()->mapToGlobal(onde)); });
    connect(VerLog1, &QAction::triggered, this, &TfrmReceberTit::VerLog1Click);
    DBGrid2->setColumnWidth(2, 110);
    DBGrid2->setMinimumHeight(160);
    g->addWidget(DBGrid2, linha++, 0, 1, 5);
    // The table emits cellChanged for items set by code as well, so code that fills the grid has
    // to hold preenchendo_ at true meanwhile.
    connect(DBGrid2, &QTableWidget::cellChanged, this, &TfrmReceberTit::aoMudarCelula);

    Memo1 = new QPlainTextEdit(pagina);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(QFont(QStringLiteral("Monospace")));
    Memo1->setMaximumHeight(80);
    // Cuts the text to four lines of forty characters, the room of TI_OBSERVACAO1 to
    // TI_OBSERVACAO4: a fifth line or a forty-first character disappears as it is typed. The
    // blocker stops setPlainText from running this again, and the cursor goes to the end because
    // replacing the text resets it.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        const QStringList linhas = Memo1->toPlainText().split(QLatin1Char('\n'));
        QStringList cortadas;
        for (int i = 0; i < std::min<int>(4, linhas.size()); ++i)
            cortadas << linhas[i].left(40);
        const QString texto = cortadas.join(QLatin1Char('\n'));
        if (texto != Memo1->toPlainText()) {
            const QSignalBlocker bloqueio(Memo1);
            Memo1->setPlainText(texto);
            Memo1->moveCursor(QTextCursor::End);
        }
    });
    g->addWidget(new QLabel(QStringLiteral("Observação"), pagina), linha, 0);
    g->addWidget(Memo1, linha++, 1, 1, 4);

    auto* valores = new QHBoxLayout;
    // Makes one read-only money box. These show what entrada->totais() computes and are refreshed
    // by mostrarTotais.
    auto valor = [&](QLineEdit*& e, const char* nome, const char* rotulo) {
        e = edit(pagina, nome);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(85);
        valores->addWidget(new QLabel(QString::fromUtf8(rotulo), pagina));
        valores->addWidget(e);
    };
    valor(DBEdTI_VLRTOTAL, "DBEdTI_VLRTOTAL", "Valor Original");
    valor(DBEdTI_VLRJUROS, "DBEdTI_VLRJUROS", "Valor Juros");
    valor(DBEdTI_VLRMULTA, "DBEdTI_VLRMULTA", "Valor Multa");
    valor(DBEdTI_VLRDESCONTO, "DBEdTI_VLRDESCONTO", "Valor Desconto");
    valor(DBEdTI_VLRTITULO, "DBEdTI_VLRTITULO", "Valor Recebido");
    g->addLayout(valores, linha++, 0, 1, 5);
    DBEdTI_PORTADOR = edit(pagina, "DBEdTI_PORTADOR");
    // Tab passes over this field, and a mouse click still reaches it.
    DBEdTI_PORTADOR->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(new QLabel(QStringLiteral("Portador"), pagina), linha, 0);
    g->addWidget(DBEdTI_PORTADOR, linha++, 1, 1, 4);

    PnBaixa = new QGroupBox(pagina);
    PnBaixa->setObjectName(QStringLiteral("PnBaixa"));
    auto* b = new QHBoxLayout(PnBaixa);
    DBEdTI_DTABAIXA = edit(PnBaixa, "DBEdTI_DTABAIXA");
    DBEdTI_VLRBAIXADO = edit(PnBaixa, "DBEdTI_VLRBAIXADO");
    DBEdTI_REGISTRO = edit(PnBaixa, "DBEdTI_REGISTRO");
    DBEdTI_REGISTRO->setReadOnly(true);
    for (auto [rotulo, w] : {std::pair<const char*, QWidget*>{"Data da Baixa", DBEdTI_DTABAIXA},
                             {"Valor Baixado", DBEdTI_VLRBAIXADO},
                             {"Lançamento", DBEdTI_REGISTRO}}) {
        b->addWidget(new QLabel(QString::fromUtf8(rotulo), PnBaixa));
        b->addWidget(w);
    }
    auto* usuario = new QGroupBox(QStringLiteral("Usuário"), PnBaixa);
    lblUsuario = new QLabel(usuario);
    lblUsuario->setObjectName(QStringLiteral("lblUsuario"));
    (new QHBoxLayout(usuario))->addWidget(lblUsuario);
    b->addWidget(usuario);
    // The settlement panel shows the title's settlement and key, never typed.
    for (QLineEdit* e : {DBEdTI_DTABAIXA, DBEdTI_VLRBAIXADO, DBEdTI_REGISTRO})
        e->setEnabled(false);
    g->addWidget(PnBaixa, linha++, 0, 1, 5);

    auto* rodape = new QHBoxLayout;
    auto inferior = [&](QPushButton*& p, const char* nome, const char* texto) {
        p = new QPushButton(QString::fromUtf8(texto), this);
        p->setObjectName(QString::fromLatin1(nome));
        rodape->addWidget(p);
    };
    inferior(btn_baixatitulo, "btn_baixatitulo", "&Baixar Titulo");
    rodape->addStretch();
    inferior(BtnGravar, "BtnGravar", "&Gravar");
    inferior(BtnCancelar, "BtnCancelar", "&Cancelar");
    inferior(BtnSair, "BtnSair", "&Sair");
    // A one-pixel button with the same slot as TBtnIncluir. BitBtnGravarClick gives it the focus
    // after a save, so the space bar starts the next title.
    inferior(Button1, "Button1", "");
    Button1->setFixedSize(1, 1);
    Button1->setFlat(true);
    raiz->addLayout(rodape);
    btn_baixatitulo->hide();

    connect(TBtnIncluir, &QToolButton::clicked, this, &TfrmReceberTit::TBtnIncluirClick);
    connect(Button1, &QPushButton::clicked, this, &TfrmReceberTit::TBtnIncluirClick);
    connect(TBtnEditar, &QToolButton::clicked, this, &TfrmReceberTit::TBtnEditarClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfrmReceberTit::TBtnExcluirClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmReceberTit::BitBtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmReceberTit::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &TfrmReceberTit::BtnSairClick);
    connect(Edt_Empresa, &QLineEdit::editingFinished, this, [this] { Edt_EmpresaExit(); });
    connect(MaCl_Reduzido, &QLineEdit::editingFinished, this, [this] { MaCl_ReduzidoExit(); });
    connect(EdDe_Registro, &QLineEdit::editingFinished, this, [this] { EdDe_RegistroExit(); });
    connect(EdTp_Codigo, &QLineEdit::editingFinished, this, [this] { DBEdTP_REGISTROExit(); });
    connect(maCT_Codigo, &QLineEdit::editingFinished, this, [this] { MaCt_CodigoExit(); });
    connect(DBEdTI_DTAEMISSAO, &QLineEdit::editingFinished, this, &TfrmReceberTit::DBEdTI_DTAEMISSAOExit);
    connect(DBEdTI_DUPLICATA, &QLineEdit::editingFinished, this, &TfrmReceberTit::DBEdTI_DUPLICATAExit);
    connect(MaParcela, &QLineEdit::editingFinished, this, &TfrmReceberTit::MaParcelaExit);
    connect(SpCecodEmp, &QToolButton::clicked, this, &TfrmReceberTit::SpCecodEmpClick);
    connect(SpCliente, &QToolButton::clicked, this, &TfrmReceberTit::SpClienteClick);
    connect(SpDe_Registro, &QToolButton::clicked, this, &TfrmReceberTit::SpDe_RegistroClick);
    connect(SpTipo, &QToolButton::clicked, this, &TfrmReceberTit::SpTipoClick);
    connect(SpConta, &QToolButton::clicked, this, &TfrmReceberTit::SpContaClick);
    connect(SpReceitaItem, &QToolButton::clicked, this, &TfrmReceberTit::PesquisarReceitaItem);
    connect(sbVerLog, &QToolButton::clicked, this, &TfrmReceberTit::sbVerLogClick);
    connect(TBtnLocalizar, &QToolButton::clicked, this, &TfrmReceberTit::TBtnLocalizarClick);
    connect(btn_baixatitulo, &QPushButton::clicked, this, &TfrmReceberTit::btn_baixatituloClick);
    // The filter gives these widgets their F2 search and gives the grid its key handling; a new
    // field with a search has to be added here and in eventFilter.
    for (QWidget* w : std::initializer_list<QWidget*>{Edt_Empresa, MaCl_Reduzido, EdDe_Registro, EdTp_Codigo,
                                                      maCT_Codigo, DBGrid2})
        w->installEventFilter(this);
    posicionarBotaoReceita();
    // textChanged also fires on clear(), so hiding and clearing the field passes the blank text on
    // to entrada as well.
    connect(RxEdValor, &QLineEdit::textChanged, this,
            [this](const QString& texto) { entrada->valorTotalParcelas = lerDinheiro(texto); });
    resize(900, 720);
}

void TfrmReceberTit::setDireitos(const users::Rights& direitos)
{
    // The buttons were set by the old rights, so Habilitar runs again with the present editing
    // state. Rights may therefore arrive before or after a title is shown.
    direitos_ = direitos;
    Habilitar(entrada->editando(), entrada->Modo == QLatin1String("A"));
}

void TfrmReceberTit::setDireitosBaixa(const users::Rights& direitos)
{
    direitosBaixa_ = direitos;
    Habilitar(entrada->editando(), entrada->Modo == QLatin1String("A"));
}

// The two sets of rights load in separate try blocks, so a failure in one shows its message and
// still lets the other load. A set that fails keeps the value it had.
void TfrmReceberTit::carregarDireitosDoForm()
{
    try {
        setDireitosBaixa(titles::direitosDoMenu(QStringLiteral("frmBaixaCliente"), QStringLiteral("FRMBAIXACLIENTE")));
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
    try {
        setDireitos(titles::direitosDoForm(QStringLiteral("frmReceberTit")));
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

// Fills the screen for a caller, either with a title to be copied from a payable or with an
// existing title to show. The company is put in before the other codes, because their look-ups
// depend on it.
void TfrmReceberTit::applyRequest(const Request& pedido)
{
    LocalizarDesabilitado = pedido.semLocalizar;
    if (pedido.replicacao) {
        const Request::Replicacao& r = *pedido.replicacao;
        // Set before TBtnIncluirClick because a copy is inserted even without the Incluir right,
        // and the insert also leaves the focus alone in this mode.
        Replicacao = true;
        LocalizarRegistro(0);
        TBtnIncluirClick();
        Edt_Empresa->setText(pedido.empresa);
        Edt_EmpresaExit();
        // The client's code and name are only shown; MaCl_ReduzidoExit is not run, so CFCODIGO is
        // not resolved here. The save exempts a copy from that check and hands the code on in
        // novo.fornecedor.
        MaCl_Reduzido->setText(r.fornecedorReduzido);
        StCliente->setText(r.fornecedorRazao);
        // Both dates are in place before the type's exit handler runs, so a due date supplied by
        // the caller is not replaced by the type's own.
        DBEdTI_DTAEMISSAO->setText(r.emissao.toString(kData));
        DBEdTI_DTAVENCIMENTO->setText(r.vencimento.toString(kData));
        DBEdTI_DUPLICATA->setText(r.documento);
        EdDe_Registro->setText(r.centroCusto);
        EdDe_RegistroExit();
        Memo1->setPlainText(r.observacoes.join(QLatin1Char('\n')));
        EdTp_Codigo->setText(r.tipo);
        DBEdTP_REGISTROExit();
        lancarLinha(r.receita, r.valor.toString(2));
        // The client and the toolbar stay locked while the copy is open. Habilitar gives the same
        // result for as long as Replicacao is set.
        for (QWidget* w : std::initializer_list<QWidget*>{TBtnIncluir, TBtnEditar, TBtnExcluir, TBtnLocalizar,
                                                          MaCl_Reduzido})
            w->setEnabled(false);
        return;
    }
    LocalizarRegistro(pedido.registro);
    // A company in the request is shown in place of the title's own and goes through the same
    // checks as a typed one.
    if (!pedido.empresa.isEmpty()) {
        Edt_Empresa->setText(pedido.empresa);
        Edt_EmpresaExit();
    }
    Habilitar(false, false);
}

// Clears the widgets and the keys this form remembers, not the datasets. It has to run before a
// title is shown, since mostrarTitulo skips what it cannot find.
void TfrmReceberTit::LimparCampos()
{
    for (QLineEdit* e : {EdDe_Registro, EdTp_Codigo, MaParcela, maCT_Codigo, MaCl_Reduzido, Edt_Empresa,
                         DBEdTI_DTAEMISSAO, DBEdTI_DTAVENCIMENTO, DBEdTI_DUPLICATA, DBEdTI_PORTADOR, DBEdTI_AVISO,
                         DBEdTI_DTABAIXA, DBEdTI_VLRBAIXADO, DBEdTI_REGISTRO, RxEdValor})
        e->clear();
    for (QLabel* l : {StDe_Registro, StCliente, StConta, StTipo, StCecodEmp, lblUsuario})
        l->clear();
    Memo1->clear();
    CK_FLG_ANTECIPACAO->setChecked(false);
    // 0 stands for no cost centre and -1, set by EdDe_RegistroExit, for a code that was not found;
    // other values are the key.
    centroCusto_ = 0;
    CnpjCliente.clear();
}

void TfrmReceberTit::LocalizarRegistro(int registro)
{
    // Clearing comes first: a title whose client or account is not found would otherwise show the
    // previous title's. With key 0 this is how the form empties the screen.
    LimparCampos();
    entrada->localizar(registro);
    mostrarTitulo();
}

// Besides loading the title, this runs the company's exit handler, which checks the user's access
// and sets entrada->empresa. LocalizarRegistro alone does neither.
void TfrmReceberTit::LocalizarRegistroGravado(int registro)
{
    LocalizarRegistro(registro);
    if (entrada->temTitulo()) {
        Edt_Empresa->setText(entrada->QuTitulosR->field(QStringLiteral("CECODEMP")).asString());
        Edt_EmpresaExit();
    }
}

void TfrmReceberTit::LocalizarUltimoRegistroGravado()
{
    LocalizarRegistroGravado(TL::ultimoTitulo());
}

// Copies the title row to the widgets and turns its keys back into codes and descriptions. A key
// that finds nothing leaves its field blank. Lines and totals are shown outside the test for a
// title, so they are emptied when there is none.
void TfrmReceberTit::mostrarTitulo()
{
    preenchendo_ = true;
    const db::DataSet& t = *entrada->QuTitulosR;
    if (entrada->temTitulo()) {
        auto campo = [&](const char* c) { return t.field(QString::fromLatin1(c)); };
        Edt_Empresa->setText(campo("CECODEMP").asString().trimmed());
        StCecodEmp->setText(TL::nomeEmpresa(Edt_Empresa->text()));
        if (const auto c = TL::clientePorRegistro(int(campo("CFCODIGO").asInteger()))) {
            MaCl_Reduzido->setText(c->reduzido);
            StCliente->setText(c->razao);
            CnpjCliente = c->documento;
        }
        if (const auto d = TL::centroCustoPorRegistro(int(campo("DE_REGISTRO").asInteger()))) {
            centroCusto_ = d->registro;
            EdDe_Registro->setText(d->codigo);
            StDe_Registro->setText(d->descricao);
        }
        if (const auto tp = TL::tipoPorRegistro(int(campo("TP_REGISTRO").asInteger()))) {
            EdTp_Codigo->setText(R::codigoTipo(tp->codigo));
            StTipo->setText(tp->descricao);
        }
        if (const auto ct = TL::contaPorRegistro(int(campo("CT_REGISTRO").asInteger()))) {
            maCT_Codigo->setText(ct->codigo);
            StConta->setText(ct->texto);
        }
        // TI_PENDENTE has no control on the screen; it is kept here so that paraOTitulo can write
        // it back unchanged.
        pendente_ = campo("TI_PENDENTE").asString() == QLatin1String("S");
        R::ParcelaDigitada p;
        // Stored zeros are raised to 1, so a title saved as 0 of 0 is shown as 1 of 1.
        p.parcela = std::max<int>(1, int(campo("TI_PARCELA").asInteger()));
        p.total = std::max<int>(1, int(campo("TI_PARCELATOTAL").asInteger()));
        MaParcela->setText(p.texto());
        DBEdTI_DTAEMISSAO->setText(campo("TI_DTAEMISSAO").value().toDate().toString(kData));
        DBEdTI_DTAVENCIMENTO->setText(campo("TI_DTAVENCIMENTO").value().toDate().toString(kData));
        DBEdTI_DUPLICATA->setText(campo("TI_DUPLICATA").asString());
        DBEdTI_AVISO->setText(campo("TI_AVISO").asString());
        DBEdTI_PORTADOR->setText(campo("TI_PORTADOR").asString());
        const QDate baixa = campo("TI_DTABAIXA").value().toDate();
        // A date that dataDeBaixaValida rejects is shown as blank. The save uses the same test to
        // set TI_BAIXADO, so the screen and the flag agree.
        DBEdTI_DTABAIXA->setText(TitleCreationBase::dataDeBaixaValida(baixa) ? baixa.toString(kData) : QString());
        DBEdTI_VLRBAIXADO->setText(dinheiroRecebimento(campo("TI_VLRBAIXADO").asDecimal()));
        DBEdTI_REGISTRO->setText(campo("TI_REGISTRO").asString());
        CK_FLG_ANTECIPACAO->setChecked(campo("FLG_ANTECIPACAO").asString() == QLatin1String("S"));
        lblUsuario->setText(TL::nomeUsuario(int(campo("US_REGISTRO_LANCAMENTO").asInteger())));
        QStringList obs;
        for (const char* c : {"TI_OBSERVACAO1", "TI_OBSERVACAO2", "TI_OBSERVACAO3", "TI_OBSERVACAO4"})
            obs << campo(c).asString();
        // Only trailing blank lines are dropped: "A", "", "B", "" becomes three lines and the gap
        // between A and B stays.
        while (!obs.isEmpty() && obs.last().isEmpty())
            obs.removeLast();
        Memo1->setPlainText(obs.join(QLatin1Char('\n')));
    }
    preenchendo_ = false;
    mostrarLinhas();
    mostrarTotais();
}

// Redraws the grid from the dataset, with row r showing record r + 1. It ends with preenchendo_
// false, so a caller that fills more cells afterwards has to set the flag again.
void TfrmReceberTit::mostrarLinhas()
{
    preenchendo_ = true;
    const db::DataSet& l = *entrada->QuCliTitItens;
    const int linhas = l.isOpen() ? l.recordCount() : 0;
    const bool aberto = entrada->editando();
    const bool baixado = entrada->temTitulo() &&
                         entrada->QuTitulosR->field(QStringLiteral("TI_BAIXADO")).asString() == QLatin1String("S");
    // While editing there is one blank row more than there are lines, where a new revenue is
    // typed: three lines give four rows. In viewing mode that row is absent.
    DBGrid2->setRowCount(linhas + (aberto ? 1 : 0));
    for (int r = 0; r < linhas; ++r) {
        const QString receita = l.value(r, l.fieldIndex(QStringLiteral("IT_RECEITA"))).toString();
        const QVariant v = l.value(r, l.fieldIndex(QStringLiteral("IT_VLRTOTAL")));
        // The column may deliver a Decimal or some other type; the second case is read through its
        // text and not through a double.
        const Decimal valor = v.userType() == qMetaTypeId<Decimal>() ? v.value<Decimal>() : Decimal::fromString(v.toString());
        // Six characters are shown in two groups, 123456 as 123.456; a code of another length is
        // shown as stored. Editing the cell hands the dotted text to definirReceita.
        auto* c0 = new QTableWidgetItem(receita.size() == 6 ? receita.left(3) + QLatin1Char('.') + receita.mid(3) : receita);
        auto* c1 = new QTableWidgetItem(l.value(r, l.fieldIndex(QStringLiteral("IT_DESCRICAO"))).toString());
        auto* c2 = new QTableWidgetItem(dinheiroRecebimento(valor));
        c2->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        c1->setFlags(c1->flags() & ~Qt::ItemIsEditable);
        // Outside editing neither cell can be typed in. In a settled title the code stays open and
        // the value is locked, so the amount already received cannot be changed from the grid.
        for (QTableWidgetItem* c : {c0, c2})
            if (!aberto || (c == c2 && baixado))
                c->setFlags(c->flags() & ~Qt::ItemIsEditable);
        DBGrid2->setItem(r, 0, c0);
        DBGrid2->setItem(r, 1, c1);
        DBGrid2->setItem(r, 2, c2);
    }
    if (aberto) {
        for (int c = 0; c < 3; ++c)
            DBGrid2->setItem(linhas, c, new QTableWidgetItem);
        // In the blank row the description is closed too, as it comes from the revenue; the code
        // and the value are open.
        DBGrid2->item(linhas, 1)->setFlags(DBGrid2->item(linhas, 1)->flags() & ~Qt::ItemIsEditable);
    }
    preenchendo_ = false;
}

void TfrmReceberTit::mostrarTotais()
{
    const ReceivableTotals t = entrada->totais();
    DBEdTI_VLRTOTAL->setText(dinheiroRecebimento(t.total));
    DBEdTI_VLRJUROS->setText(dinheiroRecebimento(t.juros));
    DBEdTI_VLRMULTA->setText(dinheiroRecebimento(t.multa));
    DBEdTI_VLRDESCONTO->setText(dinheiroRecebimento(t.desconto));
    DBEdTI_VLRTITULO->setText(dinheiroRecebimento(t.titulo));
    // While editing, the bearer follows the client's name in the row and on the screen.
    // paraOTitulo writes the same name again at the save.
    if (entrada->editando())
        entrada->QuTitulosR->setValue(QStringLiteral("TI_PORTADOR"), StCliente->text());
    if (entrada->editando())
        DBEdTI_PORTADOR->setText(StCliente->text());
}

// Takes a cell the user changed into the dataset. Nothing happens while the form itself fills the
// grid or when no title is being edited. After a change the grid and totals are redrawn, so the
// cells show what was stored, not what was typed.
void TfrmReceberTit::aoMudarCelula(int linha, int coluna)
{
    if (preenchendo_ || !entrada->editando())
        return;
    db::DataSet& l = *entrada->QuCliTitItens;
    const QString texto = DBGrid2->item(linha, coluna) ? DBGrid2->item(linha, coluna)->text() : QString();
    if (linha >= l.recordCount()) {
        // The empty last row: a code starts a new line.
        if (coluna != 0 || texto.trimmed().isEmpty())
            return;
        // A value typed in the blank row before its code is picked up here; typed alone it starts
        // no line.
        lancarLinha(texto, DBGrid2->item(linha, 2) ? DBGrid2->item(linha, 2)->text() : QString());
        return;
    }
    // Records count from 1 and grid rows from 0, so row 0 is record 1. Without this step the
    // change would go to whichever line was current.
    l.setRecNo(linha + 1);
    if (coluna == 0) {
        // definirReceita answers with the reason for a refusal, or with empty text when it accepts
        // the code. The redraw below then puts the stored code back in the cell.
        const QString erro = entrada->definirReceita(texto);
        if (!erro.isEmpty()) {
            entrada->cancelarLinha();
            MessageService::error(legenda(), erro);
        }
    } else if (coluna == 2) {
        entrada->definirValor(lerDinheiro(texto));
    }
    entrada->gravarLinha();
    mostrarLinhas();
    mostrarTotais();
}

// Adds a revenue line from its code and an optional value, and returns false when the line was not
// created. Typing in the blank row, the revenue search and the copy of a payable all come through
// here.
bool TfrmReceberTit::lancarLinha(const QString& receita, const QString& valor)
{
    // A line still being typed is finished first, so the new one does not mix with it.
    entrada->sairDasLinhas();
    if (!entrada->novaLinha())
        return false;
    const QString erro = entrada->definirReceita(receita);
    if (!erro.isEmpty()) {
        // The new line is dropped before the message, and the redraw removes the refused text from
        // the blank row.
        entrada->cancelarLinha();
        MessageService::error(legenda(), erro);
        mostrarLinhas();
        return false;
    }
    // With no value given, definirValor is not called, so the line keeps the amount it had after
    // the revenue was set.
    if (!valor.trimmed().isEmpty())
        entrada->definirValor(lerDinheiro(valor));
    entrada->gravarLinha();
    // A linked line the revenue added waits in the grid to be confirmed;
    // showing it posts it, as it is already counted.
    entrada->gravarLinha();
    mostrarLinhas();
    mostrarTotais();
    return true;
}

void TfrmReceberTit::excluirLinhaAtual()
{
    const int r = DBGrid2->currentRow();
    // In the blank last row r equals the record count, so there is nothing to delete there.
    if (!entrada->editando() || r < 0 || r >= entrada->QuCliTitItens->recordCount())
        return;
    if (MessageService::question(legenda(), QStringLiteral("Deseja excluir este item?")) != MessageButton::Yes)
        return;
    entrada->QuCliTitItens->setRecNo(r + 1);
    entrada->excluirLinha();
    mostrarLinhas();
    mostrarTotais();
}

// Sets the controls from the editing state, the rights and the title shown. It reads entrada, so
// it has to run after entrada has changed, and before setFocus, because a disabled widget cannot
// take the focus.
void TfrmReceberTit::Habilitar(bool editando, bool modoEdicao)
{
    Q_UNUSED(modoEdicao);
    // Starting another action needs a form that is neither editing nor holding a copy; each button
    // then asks its own right too.
    const bool livre = !editando && !Replicacao;
    TBtnIncluir->setEnabled(livre && direitos_.Incluir);
    Button1->setEnabled(livre && direitos_.Incluir);
    TBtnEditar->setEnabled(livre && direitos_.Editar);
    TBtnExcluir->setEnabled(livre && direitos_.Excluir);
    TBtnLocalizar->setEnabled(livre && direitos_.Localizar && !LocalizarDesabilitado);
    sbVerLog->setVisible(!editando && direitos_.VisualizaLog);
    VerLog1->setEnabled(direitos_.VisualizaLog);
    BtnGravar->setEnabled(editando);
    BtnCancelar->setEnabled(editando);
    // Disabling the page disables all fields inside it, so the settings per field below matter
    // only while editing.
    PaCoPadrao->setEnabled(editando);
    BtnSair->setEnabled(!editando);
    const db::DataSet& t = *entrada->QuTitulosR;
    const bool tem = entrada->temTitulo();
    const bool daNota = tem && t.field(QStringLiteral("NF_REGISTRO")).asInteger() > 0;
    const bool baixado = tem && t.field(QStringLiteral("TI_BAIXADO")).asString() == QLatin1String("S");
    // Company and client can be changed in a new title, or in an edited one that is not settled
    // and has no NF_REGISTRO. For example, NF_REGISTRO 15 locks both even when the title is still
    // open.
    const bool chave = entrada->inserindo() || (!daNota && !baixado);
    Edt_Empresa->setEnabled(chave);
    MaCl_Reduzido->setEnabled(chave && !(Replicacao && entrada->inserindo()));
    // A settled title keeps its dates, document, instalment, account and type. The cost centre and
    // the grid stay open below, with the value column closed by mostrarLinhas.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdTI_DTAEMISSAO, DBEdTI_DTAVENCIMENTO, DBEdTI_DUPLICATA,
                                                      MaParcela, maCT_Codigo, EdTp_Codigo, RxEdValor})
        w->setEnabled(!baixado);
    EdDe_Registro->setEnabled(true);
    DBGrid2->setEnabled(true);
    // Each search follows its edit, so a locked code cannot be replaced through the button; F2
    // tests the same buttons.
    SpCecodEmp->setEnabled(Edt_Empresa->isEnabled());
    SpCliente->setEnabled(MaCl_Reduzido->isEnabled());
    SpTipo->setEnabled(EdTp_Codigo->isEnabled());
    SpConta->setEnabled(maCT_Codigo->isEnabled());
    DBEdTI_DTABAIXA->setEnabled(false);
    DBEdTI_VLRBAIXADO->setEnabled(false);
    // A settlement is of a title shown, never of one being typed: while one
    // is typed the button is only disabled; otherwise it shows only with a
    // title on the form, by the settlement rights.
    btn_baixatitulo->setEnabled(direitosBaixa_.Enable && tem && !editando);
    if (!editando)
        btn_baixatitulo->setVisible(direitosBaixa_.Visible && tem);
    // Mirrors MaParcelaExit, but reads the count from the title row and not from the edit.
    const bool mostraValor = entrada->inserindo() && int(t.field(QStringLiteral("TI_PARCELATOTAL")).asInteger()) > 1;
    RxEdValor->setVisible(mostraValor);
    Label21->setVisible(mostraValor);
    if (!mostraValor)
        RxEdValor->clear();
    // The blank row and the editable cells depend on the editing state, so the grid is redrawn
    // with each change of it.
    mostrarLinhas();
}

bool TfrmReceberTit::TipoBaixaAutomatica() const
{
    if (!entrada->temTitulo())
        return false;
    // The type is read by its key in the title row, not from the edit. A typed code counts only
    // after DBEdTP_REGISTROExit has stored that key.
    const auto t = TL::tipoPorRegistro(int(entrada->QuTitulosR->field(QStringLiteral("TP_REGISTRO")).asInteger()));
    return t && t->baixaAutomatica;
}

void TfrmReceberTit::Localizar_CNPJ()
{
    // Keeps the client's document in step with the code in the edit, and clears it when the code
    // finds no client. ObterParcelas uses it to ask for the advance balance.
    const auto c = TL::clientePorReduzido(MaCl_Reduzido->text(), Edt_Empresa->text());
    CnpjCliente = c ? c->documento : QString();
}

void TfrmReceberTit::TBtnIncluirClick()
{
    // Every road to an insert (the tool button, the hidden Button1, the
    // Insert key) answers to the right, not only the button's state.
    if (entrada->editando() || (!Replicacao && !direitos_.Incluir))
        return;
    LimparCampos();
    pendente_ = false;
    PaCoPadrao->setCurrentIndex(0);
    entrada->incluir(empresaAtual());
    // The row must exist before this call: Habilitar asks entrada whether an insert is open to
    // free the key fields, and the fields must be enabled before the focus is set below.
    Habilitar(true, false);
    DBEdTI_DTAEMISSAO->setText(QDate::currentDate().toString(kData));
    Edt_Empresa->setText(empresaAtual());
    // Setting text by code does not run the exit handler, so the company's name is filled in here
    // directly.
    StCecodEmp->setText(TL::nomeEmpresa(empresaAtual()));
    MaParcela->setText(QStringLiteral("001/001"));
    lblUsuario->setText(TL::nomeUsuario(entrada->usuario));
    // A copy is filled by applyRequest next, so the focus is not sent to the company.
    if (!Replicacao) {
        Edt_Empresa->setFocus();
        Edt_Empresa->selectAll();
    }
}

// Lists the texts of the fields in a fixed order. TBtnEditarClick stores one such list, and the
// save compares a fresh one with it to learn whether something was changed.
QStringList TfrmReceberTit::instantaneo() const
{
    QStringList s;
    for (const QLineEdit* e : {Edt_Empresa, MaCl_Reduzido, EdDe_Registro, DBEdTI_DTAEMISSAO, DBEdTI_DTAVENCIMENTO,
                               DBEdTI_DUPLICATA, MaParcela, EdTp_Codigo, maCT_Codigo})
        s << e->text();
    const QStringList obs = Memo1->toPlainText().split(QLatin1Char('\n'));
    // Four entries are added whatever the memo holds, since value(i) gives empty text past the
    // end. A line taken out thus shows as a difference and does not shift the entries after it.
    for (int i = 0; i < 4; ++i)
        s << obs.value(i);
    for (const QLineEdit* e : {DBEdTI_PORTADOR, DBEdTI_VLRTOTAL, DBEdTI_VLRJUROS, DBEdTI_VLRMULTA, DBEdTI_VLRDESCONTO,
                               DBEdTI_VLRTITULO})
        s << e->text();
    return s;
}

void TfrmReceberTit::TBtnEditarClick()
{
    if (!entrada->temTitulo() || entrada->editando() || !direitos_.Editar)
        return;
    // Only an "N" in this setting passes false; a missing or blank one passes true.
    const QString recusa = entrada->editar(configuracaoEmpresa().codigos.value(QStringLiteral("CO_ALTERATITULOBAIXADO"))
                                               .toString()
                                               .trimmed() != QLatin1String("N"));
    // The kind of message hangs on the first word of the text that editar returns, so rewording it
    // there changes how it is shown here.
    if (recusa.startsWith(QStringLiteral("Esse"))) {
        MessageService::information(QStringLiteral("KvMarlo"), recusa);
        return;
    }
    if (!recusa.isEmpty()) {
        MessageService::warning(QStringLiteral("KvMarlo"), recusa);
        return;
    }
    // The key is kept apart from the row, so the save can load the same title again afterwards.
    chaveEdicao_ = int(entrada->QuTitulosR->field(QStringLiteral("TI_REGISTRO")).asInteger());
    // Taken before the fields are enabled, so nothing the user types can already be in it.
    instantaneo_ = instantaneo();
    PaCoPadrao->setCurrentIndex(0);
    Habilitar(true, true);
    if (Edt_Empresa->isEnabled())
        Edt_Empresa->setFocus();
    else
        DBEdTI_DTAEMISSAO->setFocus();
    lblUsuario->setText(TL::nomeUsuario(entrada->usuario));
}

// Checks the typed company and makes it the current one for the look-ups and, while editing, for
// the title. Returns false when it is unknown or refused to this user, and entrada->empresa then
// keeps its last accepted value.
bool TfrmReceberTit::Edt_EmpresaExit()
{
    // A blank company means the one in use, so the field is not left empty.
    if (Edt_Empresa->text().trimmed().isEmpty())
        Edt_Empresa->setText(empresaAtual());
    const QString codigo = R::codigoEmpresa(Edt_Empresa->text());
    if (entrada->editando())
        Edt_Empresa->setText(codigo);
    const QString nome = TL::nomeEmpresa(codigo);
    StCecodEmp->setText(nome);
    // A missing name alone is no proof that the company is missing, so its existence is asked
    // separately before it is refused.
    if (nome.isEmpty() && !TL::empresaExiste(codigo)) {
        MessageService::error(legenda(), QStringLiteral("Empresa não Encontrado."));
        Edt_Empresa->clear();
        Edt_Empresa->setFocus();
        return false;
    }
    if (!users::frmUsuFiles().ValidarEmpresa(codigo, Edt_Empresa, false))
        return false;
    entrada->empresa = codigo;
    if (entrada->editando())
        entrada->QuTitulosR->setValue(QStringLiteral("CECODEMP"), codigo);
    return true;
}

bool TfrmReceberTit::MaCl_ReduzidoExit()
{
    const QString reduzido = R::codigoCliente(MaCl_Reduzido->text());
    MaCl_Reduzido->setText(reduzido);
    if (!entrada->editando())
        return true;
    const auto c = TL::clientePorReduzido(reduzido, Edt_Empresa->text());
    // An unknown client stores 0, which the save refuses for a title that is not a copy. The row
    // is written before the checks below, so the previous client's key cannot stay behind a new
    // code.
    entrada->QuTitulosR->setValue(QStringLiteral("CFCODIGO"), c ? c->registro : 0);
    if (reduzido.isEmpty())
        return true;
    if (!c) {
        StCliente->clear();
        MessageService::warning(legenda(), QStringLiteral("Cliente não encontrado."));
        MaCl_Reduzido->setFocus();
        return false;
    }
    StCliente->setText(c->razao);
    CnpjCliente = c->documento;
    entrada->QuTitulosR->setValue(QStringLiteral("TI_PORTADOR"), c->razao);
    DBEdTI_PORTADOR->setText(c->razao);
    // The notice number comes from the client's service code when the
    // company lets it be changed and the title has none yet.
    const bool temAviso = !entrada->QuTitulosR->field(QStringLiteral("TI_AVISO")).asString().trimmed().isEmpty();
    if (!PermiteAlterarNumeroAviso(Edt_Empresa->text()) || temAviso) {
        DBEdTI_AVISO->setEnabled(false);
    } else {
        DBEdTI_AVISO->setEnabled(true);
        const QString aviso = CodigoAtendimentoCliente(TL::empresaCadastro(QStringLiteral("EM_CLIENTECOD"), Edt_Empresa->text()),
                                                       QString::number(c->registro));
        entrada->QuTitulosR->setValue(QStringLiteral("TI_AVISO"), aviso);
        DBEdTI_AVISO->setText(aviso);
        // A notice number that was found also becomes the document number, replacing what was
        // typed there; an empty one leaves the document alone.
        if (!aviso.isEmpty()) {
            entrada->QuTitulosR->setValue(QStringLiteral("TI_DUPLICATA"), aviso);
            DBEdTI_DUPLICATA->setText(aviso);
        }
    }
    return true;
}

bool TfrmReceberTit::EdDe_RegistroExit()
{
    // The description goes first, so a refused or blank code never stands beside the previous cost
    // centre's name.
    StDe_Registro->clear();
    if (EdDe_Registro->text().trimmed().isEmpty()) {
        centroCusto_ = 0;
        return true;
    }
    const auto d = TL::centroCustoPorCodigo(EdDe_Registro->text(), Edt_Empresa->text());
    if (!d) {
        centroCusto_ = -1;
        MessageService::warning(legenda(), QStringLiteral("Centro de Custo inválido!!!"));
        EdDe_Registro->setFocus();
        return false;
    }
    centroCusto_ = d->registro;
    StDe_Registro->setText(d->descricao);
    return true;
}

bool TfrmReceberTit::DBEdTP_REGISTROExit()
{
    if (EdTp_Codigo->text().trimmed().isEmpty())
        return true;
    EdTp_Codigo->setText(R::codigoTipo(EdTp_Codigo->text()));
    const auto t = TL::tipoPorCodigo(EdTp_Codigo->text(), Edt_Empresa->text());
    if (!t) {
        StTipo->clear();
        MessageService::error(legenda(), QStringLiteral("Tipo não encontrado."));
        // The type is locked in a settled title, and this check also runs from the save, so the
        // focus is only sent there when it can be taken.
        if (EdTp_Codigo->isEnabled())
            EdTp_Codigo->setFocus();
        return false;
    }
    StTipo->setText(t->descricao);
    // Outside editing only the description changes; the row is left as it was loaded.
    if (entrada->editando()) {
        entrada->QuTitulosR->setValue(QStringLiteral("TP_REGISTRO"), t->registro);
        // Only a blank due date takes the type's: one typed that does not
        // exist is the save's to refuse, not to replace.
        if (dataTitEmBranco(DBEdTI_DTAVENCIMENTO)) {
            // The days count from today, not from the issue date typed above.
            const QDate d = R::vencimentoDoTipo(QDate::currentDate(), t->diasVencimento, t->diasForaSemana);
            DBEdTI_DTAVENCIMENTO->setText(d.toString(kData));
            entrada->QuTitulosR->setValue(QStringLiteral("TI_DTAVENCIMENTO"), d);
        }
    }
    return true;
}

bool TfrmReceberTit::MaCt_CodigoExit()
{
    if (!entrada->editando())
        return true;
    if (maCT_Codigo->text().trimmed().isEmpty()) {
        StConta->clear();
        // A null of type int is stored, so the title has no account; a 0 would look like a key.
        entrada->QuTitulosR->setValue(QStringLiteral("CT_REGISTRO"), QVariant(QMetaType::fromType<int>()));
        return true;
    }
    // An account of no company the user may use is refused (the check shows
    // its own message) before it is looked up.
    bool permitida = false;
    // permitida starts false, so an error in the check refuses the account just as a negative
    // answer does.
    try {
        permitida = users::frmUsuFiles().ValidarConta(maCT_Codigo->text().trimmed());
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
    if (!permitida) {
        StConta->clear();
        maCT_Codigo->clear();
        maCT_Codigo->setFocus();
        entrada->QuTitulosR->setValue(QStringLiteral("CT_REGISTRO"), QVariant(QMetaType::fromType<int>()));
        return false;
    }
    const auto c = TL::contaPorCodigo(maCT_Codigo->text(), Edt_Empresa->text());
    if (!c) {
        StConta->clear();
        MessageService::warning(legenda(), QStringLiteral("Conta não encontrada."));
        maCT_Codigo->setFocus();
        return false;
    }
    StConta->setText(c->texto);
    entrada->QuTitulosR->setValue(QStringLiteral("CT_REGISTRO"), c->registro);
    return true;
}

void TfrmReceberTit::DBEdTI_DTAEMISSAOExit()
{
    // In a new title the due date follows the issue date until a valid one is there. Once it has
    // done so, the type's due date no longer applies, since DBEdTP_REGISTROExit fills only a blank
    // one.
    if (entrada->inserindo() && !lerData(DBEdTI_DTAVENCIMENTO).isValid())
        DBEdTI_DTAVENCIMENTO->setText(DBEdTI_DTAEMISSAO->text());
}

void TfrmReceberTit::DBEdTI_DUPLICATAExit()
{
    if (entrada->editando())
        DBEdTI_DUPLICATA->setText(
            R::documentoDigitado(DBEdTI_DUPLICATA->text(), configuracaoEmpresa().flag(QStringLiteral("CO_COMPL_CAMPO_DOCUMENTO"))));
}

// Stores the instalment number and the count in the row and shows them in the normal form. These
// two reach the title only through here, as paraOTitulo does not copy them.
void TfrmReceberTit::MaParcelaExit()
{
    const R::ParcelaDigitada p = R::lerParcela(MaParcela->text());
    if (entrada->editando()) {
        entrada->QuTitulosR->setValue(QStringLiteral("TI_PARCELA"), p.parcela);
        entrada->QuTitulosR->setValue(QStringLiteral("TI_PARCELATOTAL"), p.total);
    }
    MaParcela->setText(p.texto());
    // A new title typed as 001/003 shows the total value and sends the focus there; 001/001 hides
    // and clears it.
    const bool mostra = entrada->inserindo() && p.total > 1;
    RxEdValor->setVisible(mostra);
    Label21->setVisible(mostra);
    if (!mostra)
        RxEdValor->clear();
    else
        RxEdValor->setFocus();
}

// Copies to the row the fields that no exit handler stores. Company, client, type and account are
// missing on purpose: their handlers have already written the keys.
void TfrmReceberTit::paraOTitulo()
{
    db::DataSet& t = *entrada->QuTitulosR;
    auto data = [](const QLineEdit* e) {
        const QDate d = lerData(e);
        // A date that cannot be read is stored as a null date. BitBtnGravarClick refuses
        // impossible dates before this call, so there a null means that the field was blank.
        return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
    };
    t.setValue(QStringLiteral("TI_DTAEMISSAO"), data(DBEdTI_DTAEMISSAO));
    t.setValue(QStringLiteral("TI_DTAVENCIMENTO"), data(DBEdTI_DTAVENCIMENTO));
    t.setValue(QStringLiteral("TI_DUPLICATA"), DBEdTI_DUPLICATA->text());
    t.setValue(QStringLiteral("FLG_ANTECIPACAO"), CK_FLG_ANTECIPACAO->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    const QStringList obs = Memo1->toPlainText().split(QLatin1Char('\n'));
    // All four columns are written, so a line removed from the memo is blanked in the row as well
    // and does not keep its old text.
    for (int i = 0; i < 4; ++i)
        t.setValue(QStringLiteral("TI_OBSERVACAO%1").arg(i + 1), obs.value(i).left(40));
    t.setValue(QStringLiteral("TI_PORTADOR"), StCliente->text());
    t.setValue(QStringLiteral("TI_PENDENTE"), pendente_ ? QStringLiteral("S") : QStringLiteral("N"));
    if (EdDe_Registro->text().trimmed().isEmpty())
        t.setValue(QStringLiteral("DE_REGISTRO"), QVariant(QMetaType::fromType<int>()));
    else
        t.setValue(QStringLiteral("DE_REGISTRO"), centroCusto_);
    entrada->QuTitulosR->Codigo = DBEdTI_DUPLICATA->text();
}

// Finds the instalment plan for a new title and returns false when the user gives up. escolha is
// filled only when it returns true. It also sets SaldoAdiantamento, which the save then passes on.
bool TfrmReceberTit::ObterParcelas(const Decimal& total, InstalmentDialogResult& escolha)
{
    const QDate vencimento = lerData(DBEdTI_DTAVENCIMENTO);
    if (!vencimento.isValid()) {
        MessageService::error(QStringLiteral("Atenção!"), QStringLiteral("Data Inicial inválida."));
        DBEdTI_DTAVENCIMENTO->setFocus();
        return false;
    }
    const R::ParcelaDigitada p = R::lerParcela(MaParcela->text());
    const bool automatica = TipoBaixaAutomatica();
    // Suffixes are numeric unless the setting is exactly "1"; a blank or missing setting therefore
    // gives numbers.
    const bool numerico = configuracaoEmpresa().codigos.value(QStringLiteral("CO_DEFAULT_TIPO_SUFIXO")).toString().trimmed() !=
                          QLatin1String("1");
    InstalmentDialogRequest pedido;
    pedido.plano = ReceivableTitleSave::planoInicial(vencimento, p.parcela, p.total, total, automatica, numerico);
    pedido.documentoParte = CnpjCliente;
    // The dialog looks the account and the type up by their keys, which the
    // header's look-ups left in the title row.
    const db::DataSet& t = *entrada->QuTitulosR;
    pedido.contaBaixa = int(t.field(QStringLiteral("CT_REGISTRO")).asInteger());
    pedido.tipoBaixa = int(t.field(QStringLiteral("TP_REGISTRO")).asInteger());
    pedido.codigoTipoBaixa = EdTp_Codigo->text().trimmed();
    // Without the client's document there is no party to ask for, so the balance counts as zero.
    SaldoAdiantamento = CnpjCliente.isEmpty() ? Decimal() : AdvanceBalance::saldo(Edt_Empresa->text(), CnpjCliente, QStringLiteral("C"));
    // The dialog opens for more than one instalment or when there is an advance to use. A single
    // instalment of a client with no balance skips it and takes the initial plan as confirmed.
    if (p.total > 1 || !SaldoAdiantamento.isZero()) {
        const std::optional<InstalmentDialogResult> r = dialogoParcelas ? dialogoParcelas(pedido) : std::nullopt;
        if (!r || !r->confirmado)
            return false;
        escolha = *r;
        return true;
    }
    escolha.confirmado = true;
    escolha.plano = pedido.plano;
    return true;
}

// Checks the screen and saves the title. The checks read the row as well as the edits, so their
// order matters: lines are closed and codes resolved first, paraOTitulo runs next, and the
// settlement fields are derived before the dates are compared. A refusal returns with the title
// still open for editing.
void TfrmReceberTit::BitBtnGravarClick()
{
    if (!entrada->editando())
        return;
    db::DataSet& t = *entrada->QuTitulosR;
    // An incomplete mask does not emit editingFinished, so the exit is run here to be sure that
    // the row holds the instalment numbers.
    MaParcelaExit();
    const R::ParcelaDigitada p = R::lerParcela(MaParcela->text());
    const Decimal valorDigitado = lerDinheiro(RxEdValor->text());
    Decimal total = R::totalGeracao(t.field(QStringLiteral("TI_VLRTITULO")).asDecimal(), p.total, valorDigitado);
    // The total typed by the user and the sum of the lines may differ. If the user goes on, the
    // typed total is dropped and each instalment takes the title's value: 100.00 in 3 instalments
    // makes 300.00.
    if (R::valorComDiferenca(p.total, valorDigitado, entrada->somaLinhas())) {
        if (MessageService::question(QStringLiteral("Atenção!"),
                                     QStringLiteral("O Valor Recebido é diferente do Valor Total. Continua ?")) !=
            MessageButton::Yes) {
            DBGrid2->setFocus();
            return;
        }
        total = t.field(QStringLiteral("TI_VLRTITULO")).asDecimal() * p.total;
    }
    // Recorded as not copied until the save succeeds, so closing after a refusal reports the right
    // outcome.
    if (Replicacao)
        resultado_.replicado = 0;
    // A line still open is finished before the lines are counted and the title's value is tested
    // below.
    entrada->sairDasLinhas();
    // Shows the message and moves the focus. It returns nothing, which allows the checks to leave
    // this method with a single return statement.
    auto recusa = [&](const QString& caption, const QString& texto, QWidget* foco, bool erro = false) {
        if (erro)
            MessageService::error(caption, texto);
        else
            MessageService::warning(caption, texto);
        if (foco)
            foco->setFocus();
    };
    if (MaCl_Reduzido->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Atenção!"), QStringLiteral("É necessário informar o Cliente."), MaCl_Reduzido);
    // A date typed that does not exist (31/02/2026) is refused, never read
    // as no date.
    for (const auto& [edit, texto] : {std::pair{DBEdTI_DTAEMISSAO, "Data de Emissão Inválida."},
                                      std::pair{DBEdTI_DTAVENCIMENTO, "Data de Vencimento Inválida."}})
        if (!dataTitEmBranco(edit) && !lerData(edit).isValid())
            return recusa(QStringLiteral("KvMarlo"), QString::fromUtf8(texto), edit);
    // The type is checked again because TipoBaixaAutomatica relies on the key this handler stores.
    // A blank type skips the check.
    if (!EdTp_Codigo->text().trimmed().isEmpty() && !DBEdTP_REGISTROExit())
        return;
    paraOTitulo();
    const QDate vencimento = lerData(DBEdTI_DTAVENCIMENTO);
    const QDate emissaoDigitada = lerData(DBEdTI_DTAEMISSAO);
    // An impossible due date was refused above, so this catches the blank one. A blank issue date
    // is let through, and the checks on it test for a valid date.
    if (!vencimento.isValid())
        return recusa(legenda(), QStringLiteral("Data de vencimento não informada."), DBEdTI_DTAVENCIMENTO);
    const bool automatica = TipoBaixaAutomatica();
    // A title that settles itself needs an account to settle into; for other types the account may
    // stay empty.
    if (automatica && t.field(QStringLiteral("CT_REGISTRO")).asInteger() <= 0)
        return recusa(QStringLiteral("KvMarlo"), QStringLiteral("É necessário informar a conta."), nullptr);
    try {
        bool fechado = false;
        // Both dates have to fall outside closed months, and either one is enough to refuse.
        // fechado keeps the first hit, so the remaining months are not asked.
        for (const QDate& d : {vencimento, emissaoDigitada})
            fechado = fechado || (d.isValid() && MesFechadoFinanceiro(d.month(), d.year()));
        for (const QDate& d : {vencimento, emissaoDigitada})
            fechado = fechado || (d.isValid() && MesAnteriorAoFechamento(d.month(), d.year()));
        if (fechado)
            return recusa(QStringLiteral("KvMarlo"), QStringLiteral("Não é possível efetuar esta operação, mês já está fechado."),
                          nullptr);
    } catch (const std::exception& e) {
        // If the closing cannot be checked, the title is not saved.
        return recusa(legenda(), QString::fromUtf8(e.what()), nullptr, true);
    }
    if (entrada->QuCliTitItens->recordCount() == 0)
        return recusa(legenda(), QStringLiteral("É necessário especificar pelo menos 1 item."), DBGrid2);
    // A title owes something: its lines may not add up to nothing or less.
    if (t.field(QStringLiteral("TI_VLRTITULO")).asDecimal().sign() <= 0)
        return recusa(legenda(), QString::fromUtf8("O valor do título deve ser maior que zero."), DBGrid2);
    const bool existenteBaixado = !entrada->inserindo() && t.field(QStringLiteral("TI_BAIXADO")).asString() == QLatin1String("S");
    QDate emissao = emissaoDigitada;
    if (Replicacao) {
        // A payable copied as a receivable is issued on its due date, with
        // the client as its bearer.
        emissao = vencimento;
        t.setValue(QStringLiteral("TI_DTAEMISSAO"), vencimento);
        DBEdTI_DTAEMISSAO->setText(vencimento.toString(kData));
        t.setValue(QStringLiteral("TI_PORTADOR"), StCliente->text());
        DBEdTI_PORTADOR->setText(StCliente->text());
    }
    // A title already settled keeps its settlement. Any other gets it from its type: an automatic
    // one of 250.00 is settled for 250.00 on its due date, and the rest have their settlement date
    // removed.
    if (!existenteBaixado) {
        if (automatica) {
            t.setValue(QStringLiteral("TI_VLRBAIXADO"), t.field(QStringLiteral("TI_VLRTITULO")).asDecimal());
            t.setValue(QStringLiteral("TI_DTABAIXA"), vencimento);
            DBEdTI_DTABAIXA->setText(vencimento.toString(kData));
        } else {
            t.setValue(QStringLiteral("TI_DTABAIXA"), QVariant(QMetaType::fromType<QDate>()));
            DBEdTI_DTABAIXA->clear();
        }
    }
    // A copy is exempt because applyRequest shows its client without resolving the key; the save
    // receives the client's code instead.
    if (!Replicacao && t.field(QStringLiteral("CFCODIGO")).asInteger() == 0)
        return recusa(legenda(), QStringLiteral("Cliente não encontrado"), MaCl_Reduzido);
    // Read back from the row, so the comparison covers a settlement kept from before as well as
    // one just derived from the type.
    const QDate baixa = t.field(QStringLiteral("TI_DTABAIXA")).value().toDate();
    if (baixa.isValid() && emissao.isValid() && baixa < emissao)
        return recusa(legenda(), QStringLiteral("Data de emissão esta maior que a data da baixa."), DBEdTI_DTABAIXA);
    try {
        if (DataMuitoAntiga(10, emissao))
            return recusa(QStringLiteral("KvMarlo"), QStringLiteral("Data de Emissão Inválida."), DBEdTI_DTAEMISSAO);
        if (DataMuitoAntiga(10, vencimento))
            return recusa(QStringLiteral("KvMarlo"), QStringLiteral("Data de Vencimento Inválida."), DBEdTI_DTAVENCIMENTO);
    } catch (const std::exception& e) {
        return recusa(legenda(), QString::fromUtf8(e.what()), nullptr, true);
    }
    // The flag is derived from the settlement date on each save, so the two cannot drift apart in
    // what is written.
    t.setValue(QStringLiteral("TI_BAIXADO"),
               TitleCreationBase::dataDeBaixaValida(baixa) ? QStringLiteral("S") : QStringLiteral("N"));

    if (entrada->inserindo()) {
        InstalmentDialogResult escolha;
        try {
            // Cancelling the instalments only returns to the grid: the insert stays open with all
            // that was typed.
            if (!ObterParcelas(total, escolha)) {
                DBGrid2->setFocus();
                return;
            }
            ReceivableTitleSave::Novo novo;
            novo.plano = escolha.plano;
            novo.utilizarSaldo = escolha.utilizarSaldo;
            novo.saldo = SaldoAdiantamento;
            novo.completarDocumento = configuracaoEmpresa().flag(QStringLiteral("CO_COMPL_CAMPO_DOCUMENTO"));
            novo.separador = TL::caracterSufixo(empresaAtual());
            if (Replicacao) {
                novo.fornecedor = MaCl_Reduzido->text();
                // The next copy starts from this company, revenue and type.
                const db::DataSet& l = *entrada->QuCliTitItens;
                const QString receita =
                    l.isEmpty() ? QString() : l.field(QStringLiteral("IT_RECEITA")).asString();
                GravarIni(QStringLiteral("BaixaFornecedor"), QStringLiteral("EMPRESA"), Edt_Empresa->text(),
                          QStringLiteral("KVMARLO.INI"));
                GravarIni(QStringLiteral("BaixaFornecedor"), QStringLiteral("RECEITA"), receita, QStringLiteral("KVMARLO.INI"));
                GravarIni(QStringLiteral("BaixaFornecedor"), QStringLiteral("TIPO"), EdTp_Codigo->text(),
                          QStringLiteral("KVMARLO.INI"));
            }
            const ReceivableTitleSave::Escrito e = ReceivableTitleSave::gravarNovo(*entrada, novo);
            entrada->Modo.clear();
            if (Replicacao) {
                resultado_.replicado = 1;
                resultado_.registro = e.ultimoTitulo;
                // Switched off before the title is shown again, so Habilitar treats the form as a
                // normal one. resultado_ is already filled, and closing does not change it.
                Replicacao = false;
                LocalizarRegistroGravado(e.ultimoTitulo);
                Habilitar(false, false);
                fechar();
                return;
            }
            // With several instalments the screen shows the last title written, not the first.
            LocalizarRegistroGravado(e.ultimoTitulo);
            Habilitar(false, false);
            Button1->setFocus();
        } catch (const std::exception& e) {
            // The insert is still open after a failure, so the user can correct the title or try
            // again.
            MessageService::error(legenda(), QStringLiteral("Não foi possível Gravar este registro no momento.\n") +
                                                 textoDoErro(e));
        }
        return;
    }

    // An edited title.
    users::TDadosUsuario& dados = users::dadosUsuario();
    // R decides from these facts whether the author's approval is needed; this form only collects
    // them and asks.
    R::Usuario u{entrada->usuario, users::loggedUser().supervisor(), dados.AutorizaTerceiros, dados.NaoSolicitar};
    const bool mudou = instantaneo() != instantaneo_;
    // The authorisation is asked only when the rule wants it. An empty autorizarTitulo counts as a
    // refusal, and the return leaves the edit open.
    if (R::precisaAutorizarEdicao(u, int(t.field(QStringLiteral("US_REGISTRO_LANCAMENTO")).asInteger()), mudou,
                                  entrada->receitasOriginais()) &&
        !(autorizarTitulo && autorizarTitulo(int(t.field(QStringLiteral("US_REGISTRO_LANCAMENTO")).asInteger()))))
        return;
    try {
        ReceivableTitleSave::gravarEdicao(*entrada);
    } catch (const std::exception& e) {
        if (Replicacao)
            resultado_.replicado = 0;
        MessageService::error(legenda(), QStringLiteral("Não foi possível alterar este registro no momento.\n") + textoDoErro(e));
        return;
    }
    if (Replicacao) {
        resultado_.replicado = 1;
        resultado_.registro = chaveEdicao_;
    }
    // The title is read again by the key kept at the start of the edit, so the screen shows what
    // was stored.
    LocalizarRegistroGravado(chaveEdicao_);
    Habilitar(false, false);
    if (Replicacao) {
        Replicacao = false;
        fechar();
    }
}

// Deletes the title shown, after the right, the user's answer and, where the rule asks, the
// author's approval. Each refusal leaves the title on the screen.
void TfrmReceberTit::TBtnExcluirClick()
{
    if (!direitos_.Excluir)
        return;
    entrada->Modo.clear();
    if (!entrada->temTitulo() ||
        MessageService::question(QStringLiteral("KvMarlo"), QStringLiteral("Deseja realmente excluir este registro?")) !=
            MessageButton::Yes)
        return;
    const db::DataSet& t = *entrada->QuTitulosR;
    users::TDadosUsuario& dados = users::dadosUsuario();
    const R::Usuario u{entrada->usuario, users::loggedUser().supervisor(), dados.AutorizaTerceiros, dados.NaoSolicitar};
    const int autor = int(t.field(QStringLiteral("US_REGISTRO_LANCAMENTO")).asInteger());
    if (R::precisaAutorizarExclusao(u, autor) && !(autorizarTitulo && autorizarTitulo(autor)))
        return;
    const bool baixado = t.field(QStringLiteral("TI_BAIXADO")).asString() == QLatin1String("S");
    const int paiSaldo = int(t.field(QStringLiteral("TI_REGISTROPAISALDO")).asInteger());
    // The rule receives the parent key too, because a title settled through the use of a balance
    // is deleted as it stands, as btn_baixatituloClick tells the user.
    if (R::exclusaoRecusadaPorBaixa(baixado, paiSaldo)) {
        MessageService::warning(QStringLiteral("Atenção!"), QStringLiteral("Favor excluir a baixa antes de excluir o título."));
        return;
    }
    // Three answers are possible: yes, no, or empty when the question does not apply. It is asked
    // only when FLG_UTILIZACAO is "S" and there is a parent title, and Yes is the default.
    std::optional<bool> manter;
    if (t.field(QStringLiteral("FLG_UTILIZACAO")).asString() == QLatin1String("S") && paiSaldo > 0)
        manter = MessageService::question(QStringLiteral("KvMarlo"), QStringLiteral("Deseja manter o título aberto ?"),
                                          {MessageButton::Yes, MessageButton::No}, MessageButton::Yes) == MessageButton::Yes;
    try {
        ReceivableTitleSave::excluir(*entrada, manter, empresaAtual());
        Habilitar(false, false);
    } catch (const std::exception&) {
        MessageService::error(QStringLiteral("Atenção!"), QStringLiteral("Não foi possível Excluir este registro no momento."));
    }
    // The screen is emptied after a failure as well, so it does not go on showing a title whose
    // state is uncertain.
    LocalizarRegistro(0);
    Habilitar(false, false);
}

// Drops the changes and empties the screen; the title that was being edited is not shown again. In
// a copy, cancelling also closes the form and reports that nothing was made.
void TfrmReceberTit::BtnCancelarClick()
{
    entrada->cancelar();
    LocalizarRegistro(0);
    Habilitar(false, false);
    if (Replicacao) {
        resultado_.replicado = 0;
        fechar();
    }
}

void TfrmReceberTit::BtnSairClick()
{
    if (Replicacao)
        resultado_.replicado = 0;
    fechar();
}

void TfrmReceberTit::fechar()
{
    // The form may sit inside another window, and closing only the form would leave that frame
    // open. Standing alone, it closes itself.
    if (QWidget* janela = window(); janela && janela != this)
        janela->close();
    close();
}

void TfrmReceberTit::keyPressEvent(QKeyEvent* event)
{
    // The button's state carries the right and the editing state, so the Insert key does nothing
    // where the button would not.
    if (event->key() == Qt::Key_Insert && !entrada->editando() && TBtnIncluir->isEnabled()) {
        TBtnIncluirClick();
        return;
    }
    if (event->key() == Qt::Key_Delete && (event->modifiers() & Qt::ControlModifier) && DBGrid2->hasFocus()) {
        excluirLinhaAtual();
        return;
    }
    // Enter moves to the next field, except on the grid, where teclaDaGrade decides the next cell.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !DBGrid2->hasFocus()) {
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmReceberTit::SpCecodEmpClick()
{
    QString codigo, registro;
    ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), codigo, registro);
    // An empty code means that nothing was chosen, and the field keeps its content. The exit
    // handler is called by hand below because setText does not emit editingFinished; the other
    // searches work the same way.
    if (codigo.trimmed().isEmpty())
        return;
    Edt_Empresa->setText(codigo.trimmed());
    Edt_EmpresaExit();
}

void TfrmReceberTit::SpClienteClick()
{
    // The list offers the clients of the companies whose registers the
    // user's companies share too.
    users::TFrmUsuFiles& arquivos = users::frmUsuFiles();
    arquivos.IncluirVinculadas = true;
    arquivos.DadosUsuario().SetEmpresaCliente(true);
    QString codigo, registro;
    ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), codigo, Edt_Empresa->text(), QString(), registro);
    // This search may also answer "0", which is treated as no choice.
    if (!codigo.trimmed().isEmpty() && codigo.trimmed() != QLatin1String("0")) {
        MaCl_Reduzido->setText(codigo.trimmed());
        MaCl_ReduzidoExit();
    }
    // Runs even when nothing was chosen, so the document always matches the code now in the edit.
    Localizar_CNPJ();
}

void TfrmReceberTit::SpDe_RegistroClick()
{
    QString codigo, registro;
    // Cost centres are listed for the company that empresaCadastro gives for EM_DEPARTAMENTOCOD,
    // which may differ from the title's.
    ui::PesquisaDepartamentoEmpresa(QStringLiteral("TfrmCadDepartamentos"), codigo,
                                    TL::empresaCadastro(QStringLiteral("EM_DEPARTAMENTOCOD"), Edt_Empresa->text()),
                                    registro);
    if (!codigo.trimmed().isEmpty()) {
        EdDe_Registro->setText(codigo.trimmed());
        EdDe_RegistroExit();
    }
    EdDe_Registro->setFocus();
}

void TfrmReceberTit::SpTipoClick()
{
    // The types listed depend on the company, so one has to be there before the search opens.
    if (Edt_Empresa->text().trimmed().isEmpty()) {
        MessageService::warning(legenda(), QStringLiteral("Informe a empresa primeiro!"));
        return;
    }
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, Edt_Empresa->text(), QString(), registro);
    if (codigo.trimmed().isEmpty())
        return;
    EdTp_Codigo->setText(codigo.trimmed());
    DBEdTP_REGISTROExit();
}

void TfrmReceberTit::SpContaClick()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
    if (codigo.trimmed().isEmpty())
        return;
    maCT_Codigo->setText(codigo.trimmed());
    MaCt_CodigoExit();
}

void TfrmReceberTit::PesquisarReceitaItem()
{
    if (!entrada->editando())
        return;
    users::frmUsuFiles().IncluirVinculadas = true;
    QString codigo, registro;
    ui::PesquisaReceita(QStringLiteral("TfrmCadReceitas"), codigo, Edt_Empresa->text(), registro);
    if (codigo.trimmed().isEmpty())
        return;
    // The grid posts every line as it is typed, so a chosen revenue always
    // starts a line of its own.
    if (lancarLinha(codigo.trimmed(), QString()))
        DBGrid2->setCurrentCell(entrada->QuCliTitItens->recordCount() - 1, 0);
    // The focus returns to the grid even when the line was refused, so that another code can be
    // typed at once.
    DBGrid2->setFocus();
}

void TfrmReceberTit::posicionarBotaoReceita()
{
    if (!SpReceitaItem)
        return;
    const int esquerda = DBGrid2->frameWidth() +
                         (DBGrid2->verticalHeader()->isVisible() ? DBGrid2->verticalHeader()->width() : 0);
    // Places the button one pixel inside the right edge of the first column. With a frame of 1, a
    // row header of 30, a column of 70 starting at 0 and a button of 20, x is 1 + 30 + 0 + 70 - 20
    // - 1 = 80.
    const int x = esquerda + DBGrid2->columnViewportPosition(0) + DBGrid2->columnWidth(0) - SpReceitaItem->width() - 1;
    // A grid scrolled sideways can give a negative x, which is held at 0. raise keeps the button
    // above the header that covers the same area.
    SpReceitaItem->move(std::max(0, x), DBGrid2->frameWidth());
    SpReceitaItem->raise();
}

void TfrmReceberTit::TBtnLocalizarClick()
{
    entrada->Modo.clear();
    try {
        ClientTitlesRequest pedido;
        pedido.localizar = true;
        const auto r =
            ui::openForm<ClientTitlesRequest, ClientTitlesResult>(this, QStringLiteral("TfrmConsultaCliTitulos"), pedido);
        // Without a choice the title on the screen stays as it is.
        if (r && r->tituloSelecionado > 0)
            LocalizarRegistroGravado(r->tituloSelecionado);
    } catch (const std::exception&) {
        MessageService::error(QStringLiteral("KvMarlo"), QStringLiteral("Erro, não foi possível localizar este titulo."));
    }
    Habilitar(false, false);
}

void TfrmReceberTit::btn_baixatituloClick()
{
    // The settlement answers to its right whatever the button's state.
    if (!entrada->temTitulo() || entrada->editando() || !direitosBaixa_.Enable)
        return;
    const db::DataSet& t = *entrada->QuTitulosR;
    const bool baixado = t.field(QStringLiteral("TI_BAIXADO")).asString() == QLatin1String("S");
    // A title settled with an advance has no settlement of its own to undo here; the message sends
    // the user to the deletion.
    if (baixado && t.field(QStringLiteral("FLG_UTILIZACAO")).asString() == QLatin1String("S") &&
        t.field(QStringLiteral("TI_REGISTROPAISALDO")).asInteger() > 0) {
        MessageService::information(QStringLiteral("KvMarlo"),
                                    QStringLiteral("Esse título foi baixado através de Utilização de Saldo.\r"
                                                   "Ele não pode ser baixado só Excluído !"));
        return;
    }
    const int registro = int(t.field(QStringLiteral("TI_REGISTRO")).asInteger());
    ClientSettlementRequest pedido;
    // The form that opens is the same for both cases; an open title asks for mode 1 and a settled
    // one for mode 3.
    pedido.modo = baixado ? 3 : 1;
    pedido.registro = registro;
    pedido.aviso = t.field(QStringLiteral("TI_AVISO")).asString();
    pedido.codigoTipo = EdTp_Codigo->text();
    if (!maCT_Codigo->text().trimmed().isEmpty())
        pedido.codigoConta = maCT_Codigo->text().trimmed().toInt();
    pedido.vencimento = t.field(QStringLiteral("TI_DTAVENCIMENTO")).value().toDate();
    pedido.valorTitulo = t.field(QStringLiteral("TI_VLRTITULO")).asDecimal();
    pedido.empresa = Edt_Empresa->text();
    // Stays empty when the form fails to open or gives no result, and then only the reload below
    // takes place.
    std::optional<ClientSettlementResult> r;
    try {
        r = ui::openForm<ClientSettlementRequest, ClientSettlementResult>(this, QStringLiteral("TfrmBaixaCliente"),
                                                                          pedido);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
    // The settlement (or its removal) shows.
    LocalizarRegistro(registro);
    if (r && !r->empresa.trimmed().isEmpty()) {
        Edt_Empresa->setText(r->empresa);
        Edt_EmpresaExit();
    }
    Habilitar(false, false);
}

void TfrmReceberTit::sbVerLogClick()
{
    verLog(*entrada->QuTitulosR, QStringLiteral("TI_DUPLICATA"), QStringLiteral("Título"));
}

void TfrmReceberTit::VerLog1Click()
{
    if (!direitos_.VisualizaLog)
        return;
    ui::TKvQuery& linhas = *entrada->QuCliTitItens;
    const int r = DBGrid2->currentRow();
    // The log belongs to the current record, so the dataset is moved to the selected row first.
    // The blank last row is no record and leaves it where it was.
    if (linhas.isOpen() && r >= 0 && r < linhas.recordCount())
        linhas.setRecNo(r + 1);
    verLog(linhas, QStringLiteral("IT_RECEITA"), QStringLiteral("Receita"));
}

void TfrmReceberTit::verLog(ui::TKvQuery& consulta, const QString& campo, const QString& titulo)
{
    try {
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        // The log is limited to the user's companies, unless the user may see all of them.
        ui::VerLogCodigo(consulta, campo, titulo, {},
                         e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
    } catch (const std::exception& ex) {
        MessageService::error(legenda(), QString::fromUtf8(ex.what()));
    }
}

// Moves the cursor for a key pressed in the grid and returns true when the key is used up. It
// serves both the cell editor and the grid itself, so it must not assume that a cell is being
// edited.
bool TfrmReceberTit::teclaDaGrade(int tecla)
{
    // Goes to the next widget that Tab could reach. The grid's own children, such as its search
    // button, are skipped, and the walk ends when the chain comes back to the grid.
    const auto sair = [this] {
        for (QWidget* w = DBGrid2->nextInFocusChain(); w && w != DBGrid2; w = w->nextInFocusChain())
            if (w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus) && !DBGrid2->isAncestorOf(w)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
    };
    switch (tecla) {
    case Qt::Key_Tab:
        sair();
        return true;
    case Qt::Key_End:
        Memo1->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Escape:
        // The typing of a cell is undone by its editor; outside one there is
        // nothing to cancel, and the key must not close the window.
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // With no current cell the row is -1; it is taken as the first, so Enter starts at that
        // row's value.
        const int linha = std::max(0, DBGrid2->currentRow());
        const int coluna = DBGrid2->currentColumn();
        if (coluna < 2) {
            // The description is the revenue's: on to the value.
            DBGrid2->setCurrentCell(linha, 2);
            return true;
        }
        const bool comReceita = linha < entrada->QuCliTitItens->recordCount() && DBGrid2->item(linha, 0) &&
                                !DBGrid2->item(linha, 0)->text().trimmed().isEmpty();
        // After the value of a filled row Enter goes to the next row's code; on a blank row it
        // leaves the grid. With two lines and the blank row, Enter on the second value goes to the
        // blank row, and on the blank row's value it leaves.
        if (comReceita && linha + 1 < DBGrid2->rowCount())
            DBGrid2->setCurrentCell(linha + 1, 0);
        else
            sair();
        return true;
    }
    default:
        return false;
    }
}

// Catches keys before the watched widget sees them: the grid's movement keys first, then F2 as the
// search of the field in focus. A search whose button is disabled is skipped and the key goes on
// to the widget.
bool TfrmReceberTit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid2 && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        // Keys that teclaDaGrade does not use go on as usual, so Ctrl+Delete can still reach
        // keyPressEvent.
        if (tecla != Qt::Key_F2 && teclaDaGrade(tecla))
            return true;
    }
    // The cost centre is tested without its button because Habilitar leaves it open in every edit.
    // On the grid F2 searches only from the code column, or when there is no current cell and the
    // column is -1.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        if (watched == Edt_Empresa && SpCecodEmp->isEnabled())
            SpCecodEmpClick();
        else if (watched == MaCl_Reduzido && SpCliente->isEnabled())
            SpClienteClick();
        else if (watched == EdDe_Registro)
            SpDe_RegistroClick();
        else if (watched == EdTp_Codigo && SpTipo->isEnabled())
            SpTipoClick();
        else if (watched == maCT_Codigo && SpConta->isEnabled())
            SpContaClick();
        else if (watched == DBGrid2 && DBGrid2->currentColumn() <= 0)
            PesquisarReceitaItem();
        else
            return QWidget::eventFilter(watched, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::finance::receivables
