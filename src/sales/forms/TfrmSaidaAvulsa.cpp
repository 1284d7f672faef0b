/*
 * Edits a stand-alone exit of goods: its header codes, its item grid and the receivable titles
 * that belong to it. modo_ and registro_ govern the form: the mode opens or locks the fields
 * through habilitar(), and a registro_ above zero is the saved exit on display. The product key
 * and item number of a line live as hidden data in its product cell. Saving runs coletar,
 * verificarSaida, the instalment dialog when titles are due, and gravarSaida, in that order, then
 * reloads the record through MostrarSaida. preenchendo_ tells itemAlterado to ignore cells written
 * by the code.
 */
#include "sales/forms/TfrmSaidaAvulsa.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "sales/OrderLookups.h"
#include "sales/OrderTitles.h"
#include "sales/forms/CurrentCompany.h"
#include "ui/NumberMask.h"
#include "ui/TKvQuery.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/LoggedUser.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::sales {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;

namespace {

// The order is the column order of the grid, and saColunas, being last, is the column count.
// Comparisons such as c >= saQuantidade rely on the numeric columns standing together at the end.
enum ColunaSaida { saProduto, saDescricao, saUnidade, saQuantidade, saUnitario, saTotal, saColunas };
// Both values are stored on the product cell of a line, under roles that are not displayed. A new
// role must not reuse either number.
constexpr int kChaveProdutoSaida = Qt::UserRole;
constexpr int kNumeroItemSaida = Qt::UserRole + 1;

const QString kMascaraSaida = QStringLiteral("#,0.00");

QString legendaDaSaida()
{
    return configuracaoEmpresa().caption;
}

// A cell that was never filled has no item at all, and reads as empty text just like a blank one.
QString textoCelulaSaida(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* i = g->item(r, c);
    return i ? i->text().trimmed() : QString();
}

// An existing item is reused and not replaced, so the hidden product key and item number survive a
// change of text. Passing editavel as false takes the edit flag away, but passing true later does
// not give it back.
void celulaSaida(QTableWidget* g, int r, int c, const QString& texto, bool editavel = true)
{
    QTableWidgetItem* i = g->item(r, c);
    if (!i) {
        i = new QTableWidgetItem;
        g->setItem(r, c, i);
    }
    i->setText(texto);
    if (!editavel)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    if (c >= saQuantidade)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The mask shows up to three decimals and drops those not needed: 2 appears without decimals,
// while 2.125 keeps all three.
QString quantidadeDaSaida(double q)
{
    return ui::formatNumber(Decimal::fromDouble(q), QStringLiteral("#,##0.###"));
}

}  // namespace

TfrmSaidaAvulsa::TfrmSaidaAvulsa(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmSaidaAvulsa"));
    setWindowTitle(QStringLiteral("Saída Avulsa"));
    montar();
    resize(960, 640);
    // Saving reaches the instalment dialog only through this callable member, so another one can
    // be put in its place without touching BtnGravarClick.
    dialogoParcelas = [this](const InstalmentDialogRequest& pedido) {
        return ui::openForm<InstalmentDialogRequest, InstalmentDialogResult>(this, QStringLiteral("TfrmGerarTitulo"),
                                                                             pedido);
    };
    // Called once montar() has created the widgets, since habilitar() dereferences the edits, the
    // grid and the buttons.
    habilitar();
}

void TfrmSaidaAvulsa::montar()
{
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QToolBar(this);
    const auto botao = [&](QToolButton*& b, const char* nome, const char* texto) {
        b = new QToolButton(barra);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QString::fromUtf8(texto));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        barra->addWidget(b);
    };
    botao(TBtnIncluir, "TBtnIncluir", "&Incluir");
    botao(TBtnEditar, "TBtnEditar", "&Editar");
    botao(TBtnExcluir, "TBtnExcluir", "E&xcluir");
    botao(TBtnLocalizar, "TBtnLocalizar", "  &Localizar  ");
    botao(sbVerLog, "sbVerLog", "Ver Log");
    raiz->addWidget(barra);

    PageControl = new QTabWidget(this);
    auto* principal = new QWidget(PageControl);
    auto* pl = new QVBoxLayout(principal);
    auto* g = new QGridLayout;
    // Builds one row: label at column c, edit at c + 1, search button at c + 2 and description at
    // c + 3. A null descricao means the field has nothing to look up, so it gets neither button
    // nor description. The pointer is a double one because the label is created here and stored in
    // the caller's member.
    const auto linha = [&](int r, int c, const char* rotulo, QLineEdit*& edit, const char* nome, int tamanho,
                           QLabel** descricao) {
        edit = new QLineEdit(principal);
        edit->setObjectName(QString::fromLatin1(nome));
        edit->setMaxLength(tamanho);
        edit->setFixedWidth(90);
        edit->installEventFilter(this);
        auto* l = new QLabel(QString::fromUtf8(rotulo), principal);
        l->setBuddy(edit);
        g->addWidget(l, r, c);
        g->addWidget(edit, r, c + 1);
        if (descricao) {
            auto* busca = new QToolButton(principal);
            busca->setText(QStringLiteral("..."));
            // The click handler keeps its own copy of the pointer, as the helper's parameters are
            // gone by the time the button is pressed.
            QLineEdit* alvo = edit;
            connect(busca, &QToolButton::clicked, this, [this, alvo] { pesquisar(alvo); });
            g->addWidget(busca, r, c + 2);
            *descricao = new QLabel(principal);
            (*descricao)->setMinimumWidth(260);
            (*descricao)->setFrameShape(QFrame::StyledPanel);
            g->addWidget(*descricao, r, c + 3);
        }
    };
    linha(0, 0, "&Documento:", EditDocumento, "EditDocumento", 6, nullptr);
    linha(1, 0, "Saida:", MaskEditEmissao, "MaskEditEmissao", 10, nullptr);
    MaskEditEmissao->setInputMask(QStringLiteral("99/99/9999;_"));
    linha(2, 0, "&Pedido:", EditPedido, "EditPedido", 5, &LbPedido);
    linha(3, 0, "Oper. &Saída:", EditOper, "EditOper", 4, &LbOper);
    linha(4, 0, "Clie&nte:", EditCliente, "EditCliente", 5, &LbCliente);
    linha(5, 0, "Vendedor (&1):", EditVendedor1, "EditVendedor1", 5, &LbVendedor1);
    linha(6, 0, "Vendedor (&2):", EditVendedor2, "EditVendedor2", 5, &LbVendedor2);
    linha(7, 0, "Forma Pag&to.:", EditPagto, "EditPagto", 5, &LbPagto);
    g->setColumnStretch(3, 1);
    pl->addLayout(g);
    auto* itens = new QGroupBox(QStringLiteral("Itens da Saída"), principal);
    auto* il = new QVBoxLayout(itens);
    DBGridItens = new QTableWidget(0, saColunas, itens);
    DBGridItens->setObjectName(QStringLiteral("DBGridItens"));
    DBGridItens->setHorizontalHeaderLabels({QStringLiteral("Produto"), QStringLiteral("Descrição"),
                                            QStringLiteral("Unidade"), QStringLiteral("Quantidade"),
                                            QStringLiteral("Vlr. Unitário"), QStringLiteral("Vlr. Total")});
    DBGridItens->horizontalHeader()->setSectionResizeMode(saDescricao, QHeaderView::Stretch);
    DBGridItens->installEventFilter(this);
    // Focus is followed through the application and not through the grid's own focus-out. An open
    // cell editor is a separate widget that takes the focus from the grid, so a plain focus-out
    // would look like leaving while the user is still typing in a cell.
    connect(qApp, &QApplication::focusChanged, this, &TfrmSaidaAvulsa::sairDaGrade);
    il->addWidget(DBGridItens);
    LbTotal = new QLabel(itens);
    LbTotal->setAlignment(Qt::AlignRight);
    il->addWidget(LbTotal);
    pl->addWidget(itens, 1);
    PageControl->addTab(principal, QStringLiteral("Principal"));

    auto* contas = new QWidget(PageControl);
    auto* cl = new QVBoxLayout(contas);
    auto* painel = new QGroupBox(QStringLiteral("Títulos referentes à saída"), contas);
    auto* tl = new QVBoxLayout(painel);
    GrTitulos = new QTableWidget(0, 18, painel);
    GrTitulos->setObjectName(QStringLiteral("GrTitulos"));
    GrTitulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrTitulos->installEventFilter(this);
    GrTitulos->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Duplicata"), QStringLiteral("Parcela"), QStringLiteral("Emissão"),
         QStringLiteral("Vencimento"), QStringLiteral("Baixa"), QStringLiteral("Compensação"), QStringLiteral("Obs 1"),
         QStringLiteral("Obs 2"), QStringLiteral("Obs 3"), QStringLiteral("Obs 4"), QStringLiteral("Vlr Título"),
         QStringLiteral("Vlr Baixado"), QStringLiteral("Vlr Original"), QStringLiteral("Vlr Total"),
         QStringLiteral("Vlr Juros"), QStringLiteral("Vlr Multa"), QStringLiteral("Vlr Desconto")});
    // The first 18 headers were set while the table had 18 columns. The two status columns are
    // added afterwards, and the resulting 20 must match the column list in mostrarTitulos.
    GrTitulos->setColumnCount(20);
    GrTitulos->setHorizontalHeaderItem(18, new QTableWidgetItem(QStringLiteral("Pendente")));
    GrTitulos->setHorizontalHeaderItem(19, new QTableWidgetItem(QStringLiteral("Baixado")));
    tl->addWidget(GrTitulos);
    LbTotalParcelas = new QLabel(painel);
    LbTotalParcelas->setAlignment(Qt::AlignRight);
    tl->addWidget(LbTotalParcelas);
    cl->addWidget(painel);
    PageControl->addTab(contas, QStringLiteral("Contas a Receber"));
    raiz->addWidget(PageControl, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnCancelar);
    botoes->addWidget(BtnSair);
    raiz->addLayout(botoes);

    connect(TBtnIncluir, &QToolButton::clicked, this, [this] { TBtnIncluirClick(); });
    connect(TBtnEditar, &QToolButton::clicked, this, [this] { TBtnEditarClick(); });
    connect(TBtnExcluir, &QToolButton::clicked, this, [this] { TBtnExcluirClick(); });
    connect(TBtnLocalizar, &QToolButton::clicked, this, [this] { TBtnLocalizarClick(); });
    connect(sbVerLog, &QToolButton::clicked, this, [this] { sbVerLogClick(); });
    connect(BtnGravar, &QPushButton::clicked, this, [this] { BtnGravarClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    // cellChanged is emitted for changes made by the program as well as by the user, so code that
    // writes cells has to raise preenchendo_ first.
    connect(DBGridItens, &QTableWidget::cellChanged, this, [this](int r, int c) { itemAlterado(r, c); });
}

// Turns the object name in the foco of a failed check into the edit to focus. The names given in
// montar() are therefore part of the contract with verificarSaida; an unknown one gives null.
QLineEdit* TfrmSaidaAvulsa::campo(const QString& nome) const
{
    for (QLineEdit* e : {EditDocumento, MaskEditEmissao, EditPedido, EditOper, EditCliente, EditVendedor1,
                         EditVendedor2, EditPagto})
        if (e->objectName() == nome)
            return e;
    return nullptr;
}

// Has to be called after each change of modo_ or registro_, as nothing updates the buttons by
// itself. Outside editing, the change, delete and log buttons also need a saved exit on display.
void TfrmSaidaAvulsa::habilitar()
{
    const bool e = editando();
    for (QLineEdit* c : {EditDocumento, MaskEditEmissao, EditPedido, EditOper, EditCliente, EditVendedor1,
                         EditVendedor2, EditPagto})
        c->setEnabled(e);
    // The document number can be typed for a new exit but is fixed once the exit exists. Read-only
    // is set on its own because the edit stays enabled in both modes.
    EditDocumento->setReadOnly(modo_ == Modo::Editando);
    DBGridItens->setEditTriggers(e ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    BtnGravar->setEnabled(e);
    BtnCancelar->setEnabled(e);
    TBtnIncluir->setEnabled(!e);
    TBtnLocalizar->setEnabled(!e);
    BtnSair->setEnabled(!e);
    TBtnEditar->setEnabled(!e && registro_ > 0);
    TBtnExcluir->setEnabled(!e && registro_ > 0);
    sbVerLog->setEnabled(!e && registro_ > 0);
}

// Clears what is on screen but leaves modo_ and registro_ alone; the callers set those themselves.
void TfrmSaidaAvulsa::limparCampos()
{
    for (QLineEdit* c : {EditDocumento, MaskEditEmissao, EditPedido, EditOper, EditCliente, EditVendedor1,
                         EditVendedor2, EditPagto})
        c->clear();
    for (QLabel* l : {LbPedido, LbOper, LbCliente, LbVendedor1, LbVendedor2, LbPagto})
        l->clear();
    preenchendo_ = true;
    DBGridItens->setRowCount(0);
    preenchendo_ = false;
    LbTotal->clear();
    GrTitulos->setRowCount(0);
    LbTotalParcelas->clear();
}

void TfrmSaidaAvulsa::TBtnIncluirClick()
{
    modo_ = Modo::Inserindo;
    // Forgetting the key keeps an exit shown before from being taken for the one now being typed.
    registro_ = 0;
    PageControl->setCurrentIndex(0);
    limparCampos();
    // Today's date is written after limparCampos(), which would otherwise wipe it.
    MaskEditEmissao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // The edits must be enabled before setFocus(), since a disabled widget cannot take the focus.
    habilitar();
    EditDocumento->setFocus();
}

void TfrmSaidaAvulsa::TBtnEditarClick()
{
    if (registro_ <= 0)
        return;
    modo_ = Modo::Editando;
    PageControl->setCurrentIndex(0);
    habilitar();
    // The cursor starts at the date because the document number is read-only in this mode.
    MaskEditEmissao->setFocus();
}

void TfrmSaidaAvulsa::TBtnExcluirClick()
{
    if (registro_ <= 0)
        return;
    // No is the default button, so a stray Enter does not delete the exit.
    if (MessageService::question(legendaDaSaida(), QStringLiteral("Confirma exclusão?"),
                                 {MessageButton::Yes, MessageButton::No}, MessageButton::No) != MessageButton::Yes)
        return;
    try {
        excluirSaida(registro_);
    } catch (const std::exception& e) {
        // After a failed deletion the method returns with registro_ and the fields untouched, so
        // the exit stays on display.
        MessageService::error(legendaDaSaida(), textoFalhaExclusao(QString::fromUtf8(e.what())));
        return;
    }
    // The key is dropped before habilitar() runs, which then turns off the change, delete and log
    // buttons.
    registro_ = 0;
    limparCampos();
    habilitar();
}

void TfrmSaidaAvulsa::TBtnLocalizarClick()
{
    PageControl->setCurrentIndex(0);
    QString codigo, registro;
    ui::PesquisaSaidaAvulsa(QString(), codigo, registro);
    // A search left without a choice gives an empty registro, which converts to 0 and keeps the
    // current exit on screen.
    if (registro.toInt() > 0)
        MostrarSaida(registro.toInt());
}

void TfrmSaidaAvulsa::sbVerLogClick()
{
    if (registro_ <= 0)
        return;
    try {
        ui::TKvQuery q(QStringLiteral("select * from SAIDA_AVULSA where SA_REGISTRO = :K"));
        q.setParam(QStringLiteral("K"), registro_);
        q.Log = true;
        q.User = users::configModulos().Usuario;
        q.Empresa = empresaAtual();
        q.MaxLog = configuracaoEmpresa().maxLog;
        q.PrimaryKeys = QStringList{QStringLiteral("SA_REGISTRO")};
        q.open();
        q.Codigo = QString::number(registro_);
        q.Tipo = QStringLiteral("SA");
        // A user with access to every company sees the log of all of them; any other user is
        // limited to the company codes on their own list.
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        ui::VerLogCodigo(q, QStringLiteral("SA_REGISTRO"), QStringLiteral("Registro"), QStringLiteral("SA"),
                         e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
    } catch (const std::exception& ex) {
        MessageService::error(legendaDaSaida(), QString::fromUtf8(ex.what()));
    }
}

// Writes all eight header edits, document and date included. A caller that wants to keep something
// already typed has to pass it in the structure, as pesquisar() does for these two.
void TfrmSaidaAvulsa::mostrarCodigos(const SaidaAvulsa& s)
{
    EditDocumento->setText(s.documento);
    MaskEditEmissao->setText(s.emissao);
    const std::pair<QLineEdit*, QString> codigos[] = {{EditPedido, s.pedido},       {EditOper, s.operacao},
                                                      {EditCliente, s.cliente},     {EditVendedor1, s.vendedor1},
                                                      {EditVendedor2, s.vendedor2}, {EditPagto, s.pagto}};
    for (const auto& [edit, codigo] : codigos) {
        edit->setText(codigo);
        descrever(edit);
    }
}

void TfrmSaidaAvulsa::MostrarSaida(int registro)
{
    // The record is read before anything on the form changes, so an exception from the read leaves
    // the previous display as it was.
    const std::optional<SaidaAvulsa> s = lerSaida(registro);
    modo_ = Modo::Consulta;
    // The clearing has to come first because mostrarItens() appends rows to whatever the grid
    // holds.
    limparCampos();
    // A record that could not be found leaves the form empty with key 0, as if nothing had been
    // located. The key is also set before mostrarTitulos(), which reads registro_ and takes no
    // argument.
    registro_ = s ? registro : 0;
    if (s) {
        mostrarCodigos(*s);
        mostrarItens(s->itens);
        mostrarTitulos();
    }
    habilitar();
}

// Appends one line at the end without refreshing the grand total, so a caller adding several lines
// calls mostrarTotal() once afterwards. A default item gives the blank line that Enter opens.
void TfrmSaidaAvulsa::acrescentarLinha(const SaidaAvulsaItem& i)
{
    preenchendo_ = true;
    const int r = DBGridItens->rowCount();
    DBGridItens->insertRow(r);
    celulaSaida(DBGridItens, r, saProduto, i.codigo);
    // The product cell must exist before its hidden data can be set, so celulaSaida comes first.
    // The key and the item number are read back by itemDaLinha when the exit is saved.
    DBGridItens->item(r, saProduto)->setData(kChaveProdutoSaida, i.produto);
    DBGridItens->item(r, saProduto)->setData(kNumeroItemSaida, i.registro);
    celulaSaida(DBGridItens, r, saDescricao, i.descricao, false);
    celulaSaida(DBGridItens, r, saUnidade, i.unidade);
    celulaSaida(DBGridItens, r, saQuantidade, quantidadeDaSaida(i.quantidade));
    celulaSaida(DBGridItens, r, saUnitario, ui::formatNumber(i.unitario, kMascaraSaida));
    celulaSaida(DBGridItens, r, saTotal, ui::formatNumber(i.total(), kMascaraSaida), false);
    preenchendo_ = false;
}

void TfrmSaidaAvulsa::mostrarItens(const QList<SaidaAvulsaItem>& itens)
{
    for (const SaidaAvulsaItem& i : itens)
        acrescentarLinha(i);
    mostrarTotal();
}

// Adds up the totals as the grid shows them, reading each cell's text back. The grand total
// therefore agrees with the visible lines, and a line with an empty total adds nothing.
void TfrmSaidaAvulsa::mostrarTotal()
{
    Decimal t;
    for (int r = 0; r < DBGridItens->rowCount(); ++r)
        t = t + lerValorDigitado(textoCelulaSaida(DBGridItens, r, saTotal));
    LbTotal->setText(QStringLiteral("Valor total da saída -----> ") + ui::formatNumber(t, kMascaraSaida));
}

void TfrmSaidaAvulsa::mostrarTitulos()
{
    const QList<QVariantMap> titulos = titulosDaSaida(registro_);
    GrTitulos->setRowCount(int(titulos.size()));
    // The position in this list is the grid column, so it has to keep the order of the headers set
    // in montar().
    const char* colunas[] = {"TI_REGISTRO",     "TI_DUPLICATA",    "TI_PARCELA",     "TI_DTAEMISSAO",
                             "TI_DTAVENCIMENTO", "TI_DTABAIXA",    "TI_DTACOMPENSACAO", "TI_OBS1",
                             "TI_OBS2",          "TI_OBS3",        "TI_OBS4",        "TI_VLRTITULO",
                             "TI_VLRBAIXADO",    "TI_VLRORIGINAL", "TI_VLRTOTAL",    "TI_VLRJUROS",
                             "TI_VLRMULTA",      "TI_VLRDESCONTO", "TI_PENDENTE",    "TI_BAIXADO"};
    for (int r = 0; r < titulos.size(); ++r)
        for (int c = 0; c < 20; ++c) {
            // Columns 11 to 17, from TI_VLRTITULO to TI_VLRDESCONTO, are money and show a null as
            // zero. Values of a date type are recognised by their type and not by column, and a
            // null date leaves the cell empty. Adding a column before the amounts means shifting
            // this range.
            const QVariant v = titulos[r].value(QString::fromLatin1(colunas[c]));
            QString t;
            if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate)
                t = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            else if (c >= 11 && c <= 17)
                t = ui::formatNumber(Decimal::fromString(v.isNull() ? QStringLiteral("0") : v.toString()), kMascaraSaida);
            else
                t = v.toString().trimmed();
            GrTitulos->setItem(r, c, new QTableWidgetItem(t));
        }
    // This total comes from its own function and is not summed from the rows above.
    LbTotalParcelas->setText(QStringLiteral("Valor total das parcelas -----> ") +
                             ui::formatNumber(totalDosTitulosDaSaida(registro_), kMascaraSaida));
}

// Looks up the code in one header edit and writes the result to the label beside it. An empty or
// unknown code blanks the label, so a description left from an earlier code does not remain.
// Nothing is refused here; codes are checked when the exit is saved.
void TfrmSaidaAvulsa::descrever(QLineEdit* edit)
{
    const QString codigo = edit->text().trimmed();
    const QString empresa = empresaAtual();
    QString texto;
    if (!codigo.isEmpty()) {
        if (edit == EditOper) {
            if (const auto o = operacaoPorCodigo(codigo, empresa))
                texto = o->descricao;
        } else if (edit == EditCliente) {
            // Clients are looked up under the company derived from EM_CLIENTECOD and not under the
            // current company, which the operation and the sellers use.
            if (const auto c = clientePorReduzido(codigo, EmpresaDoRegistro(configuracaoEmpresa().EM_CLIENTECOD)))
                texto = c->razao;
        } else if (edit == EditVendedor1 || edit == EditVendedor2) {
            if (const auto v = vendedorPorCodigo(codigo, empresa))
                texto = v->nome;
        } else if (edit == EditPagto) {
            if (const auto f = formaPagamentoPorCodigo(codigo))
                texto = f->descricao;
        } else if (edit == EditPedido) {
            // Two steps are needed: the typed number leads to the order's key, and the key leads
            // to its codes. A key of zero or less means no such order.
            if (const int pv = pedidoPorNumero(codigo); pv > 0)
                if (const auto c = codigosDoPedido(pv))
                    texto = c->pedido;  // the order's own number, as it was found
        }
    }
    QLabel* rotulo = edit == EditPedido      ? LbPedido
                     : edit == EditOper      ? LbOper
                     : edit == EditCliente   ? LbCliente
                     : edit == EditVendedor1 ? LbVendedor1
                     : edit == EditVendedor2 ? LbVendedor2
                     : edit == EditPagto     ? LbPagto
                                             : nullptr;
    if (rotulo)
        rotulo->setText(texto);
}

// Serves both the search buttons and F2. The buttons stay enabled while an exit is only displayed,
// so the mode is tested here.
void TfrmSaidaAvulsa::pesquisar(QLineEdit* edit)
{
    if (!editando())
        return;
    QString codigo, registro;
    const QString empresa = empresaAtual();
    if (edit == EditPedido)
        ui::PesquisaPedidoVendaSimples(QStringLiteral("TfrmPedidoVendas"), codigo, registro);
    else if (edit == EditOper)
        ui::PesquisaOperacaoMercantil(QStringLiteral("TfrmCadOpSaida"), codigo, empresa, registro);
    else if (edit == EditCliente)
        ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), codigo, empresa, QString(), registro);
    else if (edit == EditVendedor1 || edit == EditVendedor2)
        ui::PesquisaVendedor(QStringLiteral("TfrmCadVendedores"), codigo, registro);
    else if (edit == EditPagto)
        ui::PesquisaFormaPagamento(QStringLiteral("TfrmCadFormaPagto"), codigo, registro);
    // A search closed without a choice leaves the edit and its description unchanged.
    if (codigo.isEmpty())
        return;
    edit->setText(codigo);
    if (edit == EditPedido && inserindo()) {
        // The order's client, operation, sellers and payment term come with it.
        if (const int pv = pedidoPorNumero(codigo); pv > 0)
            if (const auto c = codigosDoPedido(pv))
                mostrarCodigos(SaidaAvulsa{0, EditDocumento->text(), MaskEditEmissao->text(), c->pedido, c->operacao,
                                           c->cliente, c->vendedor1, c->vendedor2, c->pagto, {}});
        sairPedido();
    }
    // The client's own seller is only a suggestion: it is filled in for a new exit while the first
    // seller is still blank, so a seller already chosen is not overwritten.
    if (edit == EditCliente && inserindo() && EditVendedor1->text().trimmed().isEmpty())
        EditVendedor1->setText(vendedorDoCliente(codigo));
    descrever(edit);
    // Choosing a client may have changed the first seller too, so that description is refreshed as
    // well.
    if (edit == EditCliente)
        descrever(EditVendedor1);
}

void TfrmSaidaAvulsa::sairPedido()
{
    descrever(EditPedido);
    if (!editando() || EditPedido->text().trimmed().isEmpty())
        return;
    const int pv = pedidoPorNumero(EditPedido->text());
    // An unknown order leaves the item grid alone; its label has already been blanked by
    // descrever().
    if (pv <= 0)
        return;
    for (const SaidaAvulsaItem& i : itensDoPedido(pv))
        acrescentarLinha(i);
    mostrarTotal();
}

// Replaces the product of an existing line. Quantity, unit value and total are left alone, and so
// is the item number, because celulaSaida reuses the product cell. A saved line thus keeps its
// identity when its product changes.
void TfrmSaidaAvulsa::definirProduto(int linha, const SaidaAvulsaItem& p)
{
    preenchendo_ = true;
    celulaSaida(DBGridItens, linha, saProduto, p.codigo);
    DBGridItens->item(linha, saProduto)->setData(kChaveProdutoSaida, p.produto);
    celulaSaida(DBGridItens, linha, saDescricao, p.descricao, false);
    celulaSaida(DBGridItens, linha, saUnidade, p.unidade);
    preenchendo_ = false;
}

void TfrmSaidaAvulsa::pesquisarProduto()
{
    const int r = DBGridItens->currentRow();
    // The product goes into the current row, so there must be one; F2 in an empty grid does
    // nothing.
    if (!editando() || r < 0)
        return;
    QString codigo, registro;
    ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), codigo, QStringLiteral("P"), empresaAtual(), QString(),
                        registro);
    // The line is filled from the key the search returns, not from the code. After a hit the
    // cursor moves on to the quantity.
    if (const auto p = produtoDaSaidaPorChave(registro.toInt())) {
        definirProduto(r, *p);
        DBGridItens->setCurrentCell(r, saQuantidade);
    }
}

// Reacts to what the user types in the grid. A new code refreshes the product of the line, while a
// new quantity or unit value refreshes the line total and then the grand total.
void TfrmSaidaAvulsa::itemAlterado(int r, int c)
{
    if (preenchendo_)
        return;
    if (c == saProduto) {
        const auto p = produtoDaSaida(textoCelulaSaida(DBGridItens, r, saProduto));
        preenchendo_ = true;
        // An unknown code sets the key to 0 instead of keeping the former one. Otherwise the line
        // would show one code and be saved with the product of another.
        DBGridItens->item(r, saProduto)->setData(kChaveProdutoSaida, p ? p->produto : 0);
        preenchendo_ = false;
        if (p)
            definirProduto(r, *p);
    }
    if (c == saQuantidade || c == saUnitario) {
        const Decimal q = lerValorDigitado(textoCelulaSaida(DBGridItens, r, saQuantidade));
        const Decimal u = lerValorDigitado(textoCelulaSaida(DBGridItens, r, saUnitario));
        preenchendo_ = true;
        // For example, quantity 3 at unit value 2 writes 6 here. The guard is up because this
        // write would emit cellChanged again.
        celulaSaida(DBGridItens, r, saTotal, ui::formatNumber(u * q, kMascaraSaida), false);
        preenchendo_ = false;
        mostrarTotal();
    }
}

// QObject drops its connections in its own destructor, which runs after QWidget has deleted the
// children. Without the disconnect here, a focus change in between would call sairDaGrade on a
// form whose own part is already gone.
TfrmSaidaAvulsa::~TfrmSaidaAvulsa()
{
    // The children lose their focus while they are destroyed: not ours to see.
    disconnect(qApp, nullptr, this, nullptr);
}

// Reads a line back from the grid. The product key and item number come from the hidden data and
// the rest from the visible text, so a line without a product cell gives 0 for both.
SaidaAvulsaItem TfrmSaidaAvulsa::itemDaLinha(int r) const
{
    SaidaAvulsaItem i;
    const QTableWidgetItem* p = DBGridItens->item(r, saProduto);
    i.produto = p ? p->data(kChaveProdutoSaida).toInt() : 0;
    i.registro = p ? p->data(kNumeroItemSaida).toInt() : 0;
    i.codigo = textoCelulaSaida(DBGridItens, r, saProduto);
    i.descricao = textoCelulaSaida(DBGridItens, r, saDescricao);
    i.unidade = textoCelulaSaida(DBGridItens, r, saUnidade);
    i.quantidade = lerValorDigitado(textoCelulaSaida(DBGridItens, r, saQuantidade)).toDouble();
    i.unitario = lerValorDigitado(textoCelulaSaida(DBGridItens, r, saUnitario));
    return i;
}

void TfrmSaidaAvulsa::sairDaGrade(QWidget* antes, QWidget* agora)
{
    // Cell editors are descendants of the grid and count as being inside it, so moving from cell
    // to cell is not leaving. A null widget, as when the application loses the focus, counts as
    // outside.
    const auto naGrade = [this](QWidget* w) { return w && (w == DBGridItens || DBGridItens->isAncestorOf(w)); };
    // Cancel is left out because it clears or reloads the whole grid anyway.
    if (!editando() || !naGrade(antes) || naGrade(agora) || agora == BtnCancelar)
        return;
    // The line being edited is dropped when it holds nothing to sell.
    const int r = DBGridItens->currentRow();
    // Just the current line is examined here. Other lines with nothing to sell are passed over by
    // coletar(), which applies the same destinoDoItem test.
    if (r < 0 || destinoDoItem(itemDaLinha(r), true) != DestinoItem::Descartar)
        return;
    DBGridItens->removeRow(r);
    mostrarTotal();
}

// Fills s from the form and returns false once a line is refused, after telling the user and
// selecting its product cell. On false, s holds only the lines before that one and must not be
// used.
bool TfrmSaidaAvulsa::coletar(SaidaAvulsa& s)
{
    s = SaidaAvulsa();
    // Key 0 marks an exit that does not exist yet; a changed one carries the key it was loaded
    // with.
    s.registro = inserindo() ? 0 : registro_;
    s.documento = EditDocumento->text().trimmed().toUpper();
    s.emissao = MaskEditEmissao->text();
    s.pedido = EditPedido->text().trimmed();
    s.operacao = EditOper->text().trimmed();
    s.cliente = EditCliente->text().trimmed();
    s.vendedor1 = EditVendedor1->text().trimmed();
    s.vendedor2 = EditVendedor2->text().trimmed();
    s.pagto = EditPagto->text().trimmed();
    for (int r = 0; r < DBGridItens->rowCount(); ++r) {
        const SaidaAvulsaItem i = itemDaLinha(r);
        switch (destinoDoItem(i, true)) {
        case DestinoItem::Descartar:
            // This continue acts on the loop over the rows, so the line is skipped, while the
            // break below merely leaves the switch.
            continue;
        case DestinoItem::Recusar:
            MessageService::error(legendaDaSaida(), QStringLiteral("Produto não encontrado."));
            DBGridItens->setFocus();
            DBGridItens->setCurrentCell(r, saProduto);
            return false;
        case DestinoItem::Gravar:
            s.itens << i;
            break;
        }
    }
    return true;
}

void TfrmSaidaAvulsa::BtnGravarClick()
{
    if (!editando())
        return;
    SaidaAvulsa s;
    if (!coletar(s))
        return;
    ChavesSaida chaves;
    // Besides checking the exit, verificarSaida receives chaves to fill in. The steps after it use
    // those keys, so they cannot run before it.
    if (const auto falha = verificarSaida(s, QTime::currentTime(), &chaves)) {
        const QString legenda = falha->legenda.isEmpty() ? legendaDaSaida() : falha->legenda;
        if (falha->aviso)
            MessageService::warning(legenda, falha->mensagem);
        else
            MessageService::error(legenda, falha->mensagem);
        // The edits and the item grid are on the first tab, which is brought forward so that the
        // focus lands on something visible.
        PageControl->setCurrentIndex(0);
        // A failure that names none of the header edits sends the focus to the item grid.
        if (QLineEdit* e = campo(falha->foco))
            e->setFocus();
        else
            DBGridItens->setFocus();
        return;
    }
    std::optional<InstalmentDialogResult> parcelas;
    if (saidaGeraTitulos(s, chaves)) {
        // The instalments are agreed before anything is written, so giving up in the dialog leaves
        // nothing to undo. A missing callable, an empty result and an unconfirmed one all count as
        // giving up.
        parcelas = dialogoParcelas ? dialogoParcelas(pedidoDeParcelas(s, chaves)) : std::nullopt;
        if (!parcelas || !parcelas->confirmado)
            return;  // the new exit stays as typed, still being inserted
    }
    int registro = 0;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor restores the cursor however the block is left. On an exception it runs
        // before the handler, so the error message appears without the wait cursor.
        struct Restaurar {
            ~Restaurar() { QApplication::restoreOverrideCursor(); }
        } restaurar;
        registro = gravarSaida(s, chaves, parcelas);
    } catch (const db::DatabaseError& e) {
        MessageService::error(legendaDaSaida(), textoFalhaGravacao(QString::fromUtf8(e.what())));
        return;
    } catch (const std::exception& e) {
        MessageService::error(legendaDaSaida(), QString::fromUtf8(e.what()));
        return;
    }
    // Reading the exit back shows what was stored, titles included, and returns the form to
    // consultation.
    MostrarSaida(registro);
}

void TfrmSaidaAvulsa::BtnCancelarClick()
{
    // Taken before modo_ changes, because inserindo() would no longer tell a new exit from a
    // changed one afterwards.
    const bool novo = inserindo();
    modo_ = Modo::Consulta;
    if (novo || registro_ <= 0) {
        registro_ = 0;
        limparCampos();
        habilitar();
    } else {
        // A changed exit is read again from the database, which discards the edits made on screen.
        MostrarSaida(registro_);
    }
}

// Handles F2, Enter and loss of focus for the header edits and both grids. Keys acted on here
// return true and stop, whereas focus events are passed on so that the widget can finish its own
// handling.
bool TfrmSaidaAvulsa::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F2) {
            if (watched == DBGridItens)
                pesquisarProduto();
            else if (auto* e = qobject_cast<QLineEdit*>(watched))
                pesquisar(e);
            // F2 is consumed in any mode; the search routines themselves refuse to act when the
            // form is not being edited.
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched != DBGridItens) {
            // In the titles grid as everywhere else but the items: to the next field.
            kv::ui::avancarCampo(this);
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched == DBGridItens && editando()) {
            // From the unit value a new line starts at the code column.
            const int r = DBGridItens->currentRow(), c = DBGridItens->currentColumn();
            // Enter walks through the columns to be typed: from product, description or unit to
            // the quantity, from the quantity to the unit value, and from there to a new line.
            // With no current row it opens the first line. From the total it goes back to the unit
            // value.
            if (c == saUnitario || r < 0) {
                acrescentarLinha(SaidaAvulsaItem());
                DBGridItens->setCurrentCell(DBGridItens->rowCount() - 1, saProduto);
            } else {
                DBGridItens->setCurrentCell(r, c < saQuantidade ? saQuantidade : saUnitario);
            }
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut && editando()) {
        // The order has its own exit routine because it also brings items. The document and the
        // date are passed over below, having no description to refresh.
        if (watched == EditPedido)
            sairPedido();
        else if (auto* e = qobject_cast<QLineEdit*>(watched); e && e != EditDocumento && e != MaskEditEmissao) {
            // The same seller suggestion as after a search, for a client code typed by hand. A
            // blank client is excluded, as it has no seller to offer.
            if (e == EditCliente && inserindo() && EditVendedor1->text().trimmed().isEmpty() &&
                !e->text().trimmed().isEmpty()) {
                EditVendedor1->setText(vendedorDoCliente(e->text()));
                descrever(EditVendedor1);
            }
            descrever(e);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::sales
