/*
 * Shows, adds, changes, deletes and finds one-off revenue entries, and holds the search dialog
 * that picks one. A code field shows text, while the key behind it sits in a member such as
 * cliente_ or servico_; the exit methods, run by the event filters on focus loss, turn one into
 * the other through FixedRevenueLookups. In the form, editando_, novo_ and registro_ hold the
 * state, and a change to them has to be followed by atualizarEstado, directly or through
 * MostrarLancamento. Saving gathers fields and keys into one Lancamento, which
 * ManualRevenueEntries checks and writes; the form then reloads the row from its key.
 */
#include "finance/recurring/forms/TfrmCadReceitaAvulsa.h"

#include "common/AmountText.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "finance/recurring/FixedRevenueLookups.h"
#include "finance/recurring/RecurringRuleError.h"
#include "finance/recurring/forms/AmountEdits.h"
#include "finance/recurring/forms/DateEdits.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/MessageCaption.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui/forms/UpperCaseEdit.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::recurring {

namespace {

// Builds a read-only grid with one column per title, where a click selects a whole row. Both users
// of it treat the row number as an index into their own list (linhas_ or fixos_), so turning on
// sorting here would make a row point at the wrong record.
QTableWidget* grade(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = ui::namedWidget<QTableWidget>(pai, nome);
    g->setColumnCount(int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

}  // namespace

TFRMConsultaAvulso::TFRMConsultaAvulso(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRMConsultaAvulso"));
    setWindowTitle(QString::fromUtf8("Consulta lançamento Avulso"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    raiz->addLayout(g);
    MaEmpresa = ui::namedWidget<QLineEdit>(this, "MaEmpresa");
    MaEmpresa->setMaxLength(4);
    MaEmpresa->setMaximumWidth(60);
    DtInicial = editData(this, "DtInicial");
    DtFinal = editData(this, "DtFinal");
    // Both ends of the period start at today, so a search run without touching the dates covers
    // the current day.
    mostrarData(DtInicial, QDate::currentDate());
    mostrarData(DtFinal, QDate::currentDate());
    MaCliente = ui::namedWidget<QLineEdit>(this, "MaCliente");
    MaCliente->setMaxLength(5);
    MaCliente->setMaximumWidth(70);
    LbCliente = ui::namedWidget<QLabel>(this, "LbCliente");
    LbEmpresa = ui::namedWidget<QLabel>(this, "LbEmpresa");
    g->addWidget(new QLabel(QStringLiteral("Empresa"), this), 0, 0);
    g->addWidget(MaEmpresa, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("DT. Inicial"), this), 1, 0);
    g->addWidget(DtInicial, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("DT. Final"), this), 1, 2);
    g->addWidget(DtFinal, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Cliente"), this), 2, 0);
    g->addWidget(MaCliente, 2, 1);
    g->addWidget(LbCliente, 2, 2, 1, 3);
    BtnLocalizar = ui::namedButton(this, "BtnLocalizar", QStringLiteral("&Localizar"));
    g->addWidget(BtnLocalizar, 0, 4);
    DBGrid1 = grade(this, "DBGrid1",
                    {QStringLiteral("DATA"), QString::fromUtf8("SERVIÇO"), QStringLiteral("VALOR"),
                     QStringLiteral("CLIENTE")});
    raiz->addWidget(DBGrid1, 1);
    raiz->addWidget(LbEmpresa);
    BtnSair = ui::namedButton(this, "BtnSair", QStringLiteral("&Sair"));
    raiz->addWidget(BtnSair, 0, Qt::AlignRight);
    connect(BtnLocalizar, &QPushButton::clicked, this, &TFRMConsultaAvulso::BtnLocalizarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    // The signal also carries the column, which Qt drops because the lambda takes the row alone.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int linha) { escolher(linha); });
    // The company of the highlighted row goes to the label under the grid. The signal can carry -1
    // when the grid loses its current cell, hence the range check before linhas_ is read.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int linha) {
        const QString e = linha >= 0 && linha < linhas_.size() ? linhas_[linha].empresa : QString();
        LbEmpresa->setText(e);
    });
    // Typing makes the resolved key stale, so key and name are dropped at once and stay empty
    // until MaClienteExit finds the new code. textEdited fires for the user's typing but not for
    // setText, so rewriting the code from the program does not clear the key.
    connect(MaCliente, &QLineEdit::textEdited, this, [this] {
        cliente_ = 0;
        LbCliente->clear();
    });
    // Leaving either code field is noticed through the filter; eventFilter tells the two apart by
    // their pointers.
    MaEmpresa->installEventFilter(this);
    MaCliente->installEventFilter(this);
    resize(640, 420);
}

// Normalises the company code and checks that it exists. An unknown code is cleared after the
// notice and the focus is free to move on, while MaClienteExit keeps the text and takes the focus
// back. A blank field is left alone.
void TFRMConsultaAvulso::MaEmpresaExit()
{
    if (MaEmpresa->text().trimmed().isEmpty())
        return;
    // The text passes through an int, so "12" and "012" end as the same code, and text that is no
    // number counts as 0.
    MaEmpresa->setText(StrZero(MaEmpresa->text().trimmed().toInt(), 4));
    if (!FixedRevenueLookups::razaoDaEmpresa(MaEmpresa->text())) {
        MessageService::error(ui::kMessageCaption, QString::fromUtf8("Empresa não cadastrada."));
        MaEmpresa->clear();
    }
}

// Puts the typed client code in its standard form, then resolves it into cliente_ and the name
// label. A code of no client leaves cliente_ at 0 and the label empty before the notice is shown.
void TFRMConsultaAvulso::MaClienteExit()
{
    if (MaCliente->text().trimmed().isEmpty())
        return;
    MaCliente->setText(FixedRevenueLookups::codigoCliente(MaCliente->text()));
    const auto c = FixedRevenueLookups::cliente(MaCliente->text());
    cliente_ = c ? c->chave : 0;
    LbCliente->setText(c ? c->descricao : QString());
    if (!c) {
        MessageService::information(ui::TKvRegistryForm::nomeModulo(), QString::fromUtf8("Registro não encontrado!"));
        MaCliente->setFocus();
    }
}

// Replaces linhas_ with the rows of the search and redraws the grid from it. The company goes as
// the text in the field, even when that field is hidden.
void TFRMConsultaAvulso::BtnLocalizarClick()
{
    const QDate de = dataDe(DtInicial);
    const QDate ate = dataDe(DtFinal);
    // A client code that gave no client filters by key 0.
    linhas_ = ManualRevenueEntries::consultarLinhas(MaEmpresa->text(), de, ate,
                                                    !MaCliente->text().trimmed().isEmpty(), cliente_);
    // The list is already the new one when the row count changes, so a current-cell signal raised
    // here is checked against the new size. The rows must also exist before setItem can place
    // cells in them.
    DBGrid1->setRowCount(int(linhas_.size()));
    for (int r = 0; r < linhas_.size(); ++r) {
        const auto& l = linhas_[r];
        // The table owns the items it is given and deletes the one that was in the cell, so
        // repeated searches need no clean-up.
        DBGrid1->setItem(r, 0, new QTableWidgetItem(l.data.toString(formatoData())));
        DBGrid1->setItem(r, 1, new QTableWidgetItem(l.servico));
        auto* v = new QTableWidgetItem(amountText(l.valor));
        v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DBGrid1->setItem(r, 2, v);
        DBGrid1->setItem(r, 3, new QTableWidgetItem(l.cliente));
    }
}

// Takes the row's key as the dialog's result and closes it as accepted. Leaving by BtnSair goes
// through reject and does not touch LancamentoEscolhido.
void TFRMConsultaAvulso::escolher(int linha)
{
    if (linha < 0 || linha >= linhas_.size())
        return;
    LancamentoEscolhido = QString::number(linhas_[linha].registro);
    accept();
}

// The exit method runs before the field handles its own loss of focus; the event is then passed to
// the base class instead of being swallowed.
bool TFRMConsultaAvulso::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == MaEmpresa)
            MaEmpresaExit();
        else if (watched == MaCliente)
            MaClienteExit();
    }
    return QDialog::eventFilter(watched, event);
}

TfrmCadReceitaAvulsa::TfrmCadReceitaAvulsa(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCadReceitaAvulsa"));
    setWindowTitle(QString::fromUtf8("Lançamento Avulso de Receitas"));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    raiz->addLayout(barra);
    // Buttons join the bar in the order of the calls, so that order is what the user sees.
    const auto botao = [this, barra](const char* nome, const QString& texto) {
        auto* b = ui::namedWidget<QToolButton>(this, nome);
        b->setText(texto);
        barra->addWidget(b);
        return b;
    };
    TBtnIncluir = botao("TBtnIncluir", QStringLiteral("&Incluir"));
    TBtnEditar = botao("TBtnEditar", QStringLiteral("&Editar"));
    TBtnExcluir = botao("TBtnExcluir", QStringLiteral("E&xcluir"));
    TBtnLocalizar = botao("TBtnLocalizar", QStringLiteral("  &Localizar  "));
    barra->addStretch();

    auto* g = new QGridLayout;
    raiz->addLayout(g);
    // Shared setup of the code fields: a length limit and upper-case entry. The limit is in
    // characters, 10 for client and service and 5 for the sellers.
    const auto codigo = [this](const char* nome, int largura) {
        auto* e = ui::namedWidget<QLineEdit>(this, nome);
        e->setMaxLength(largura);
        e->setMaximumWidth(90);
        ui::setUpperCase(e);
        return e;
    };
    DBEdLancamento = ui::namedWidget<QLineEdit>(this, "DBEdLancamento");
    DBEdLancamento->setReadOnly(true);
    DBEdLancamento->setMaximumWidth(90);
    EditCliente = codigo("EditCliente", 10);
    LbCliente = ui::namedWidget<QLabel>(this, "LbCliente");
    EditServico = codigo("EditServico", 10);
    LbServico = ui::namedWidget<QLabel>(this, "LbServico");
    EdValor = ui::namedWidget<QLineEdit>(this, "EdValor");
    EdValor->setMaximumWidth(120);
    MaData = editData(this, "MaData");
    EditVendedor1 = codigo("EditVendedor1", 5);
    LbVendedor1 = ui::namedWidget<QLabel>(this, "LbVendedor1");
    EdComissao1 = ui::namedWidget<QLineEdit>(this, "EdComissao1");
    EdComissao1->setMaximumWidth(70);
    EditVendedor2 = codigo("EditVendedor2", 5);
    LbVendedor2 = ui::namedWidget<QLabel>(this, "LbVendedor2");
    EdComissao2 = ui::namedWidget<QLineEdit>(this, "EdComissao2");
    EdComissao2->setMaximumWidth(70);
    EdComplemento = ui::namedWidget<QLineEdit>(this, "EdComplemento");
    EdComplemento->setMaxLength(30);
    CkContrato = ui::namedCheckBox(this, "CkContrato", QStringLiteral("Contrato"));
    // Places one label and field pair on row l. The buddy makes the label's Alt letter jump to the
    // field, and an extra widget spans columns 2 to 4.
    const auto linha = [this, g](int l, const QString& rotulo, QWidget* campo, QWidget* extra = nullptr) {
        auto* lb = new QLabel(rotulo, this);
        lb->setBuddy(campo);
        g->addWidget(lb, l, 0);
        g->addWidget(campo, l, 1);
        if (extra)
            g->addWidget(extra, l, 2, 1, 3);
    };
    linha(0, QString::fromUtf8("Lançamento:"), DBEdLancamento);
    linha(1, QStringLiteral("Clie&nte:"), EditCliente, LbCliente);
    linha(2, QString::fromUtf8("Servi&ço:"), EditServico, LbServico);
    linha(3, QStringLiteral("&Valor:"), EdValor);
    linha(4, QString::fromUtf8("Re&ferência Data):"), MaData);
    linha(5, QStringLiteral("Vendedor (&1):"), EditVendedor1, LbVendedor1);
    linha(6, QStringLiteral("Vendedor (&2):"), EditVendedor2, LbVendedor2);
    // The commission fields share rows 5 and 6 with the sellers. They are placed by hand from
    // column 5 on, because linha already fills columns 0 to 4 there.
    auto* c1 = new QLabel(QString::fromUtf8("C&omissão:"), this);
    c1->setBuddy(EdComissao1);
    auto* c2 = new QLabel(QString::fromUtf8("Co&missão:"), this);
    c2->setBuddy(EdComissao2);
    g->addWidget(c1, 5, 5);
    g->addWidget(EdComissao1, 5, 6);
    g->addWidget(new QLabel(QStringLiteral("%"), this), 5, 7);
    g->addWidget(c2, 6, 5);
    g->addWidget(EdComissao2, 6, 6);
    g->addWidget(new QLabel(QStringLiteral("%"), this), 6, 7);
    linha(7, QStringLiteral("Complemento"), EdComplemento, CkContrato);
    g->setColumnStretch(3, 1);

    raiz->addWidget(new QLabel(QStringLiteral("Fixos do Cliente"), this));
    // The titles are in the order in which carregarFixos fills the cells; change both together.
    GridFixos = grade(this, "GridFixos",
                      {QString::fromUtf8("Código"), QString::fromUtf8("Descrição"), QStringLiteral("Valor"),
                       QString::fromUtf8("Início"), QStringLiteral("Vencimento")});
    raiz->addWidget(GridFixos, 1);

    auto* rodape = new QHBoxLayout;
    raiz->addLayout(rodape);
    rodape->addStretch();
    BtnGravar = ui::namedButton(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = ui::namedButton(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = ui::namedButton(this, "BtnSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair})
        rodape->addWidget(b);

    connect(TBtnIncluir, &QToolButton::clicked, this, &TfrmCadReceitaAvulsa::TBtnIncluirClick);
    connect(TBtnEditar, &QToolButton::clicked, this, &TfrmCadReceitaAvulsa::TBtnEditarClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfrmCadReceitaAvulsa::TBtnExcluirClick);
    connect(TBtnLocalizar, &QToolButton::clicked, this, &TfrmCadReceitaAvulsa::TBtnLocalizarClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmCadReceitaAvulsa::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmCadReceitaAvulsa::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    // These four fields hold codes that need a look-up on exit. The amount, rates and date have no
    // exit step and are read from their text when saving.
    for (QLineEdit* e : {EditCliente, EditServico, EditVendedor1, EditVendedor2})
        e->installEventFilter(this);

    // The default search: runs the dialog and returns the chosen key. toInt gives 0 for text that
    // is no number, and TBtnLocalizarClick ignores anything not above 0.
    localizar = [this] {
        TFRMConsultaAvulso consulta(this);
        // The company is preset from the configuration and its field hidden, so the user cannot
        // change it, yet BtnLocalizarClick still reads it as a filter.
        consulta.MaEmpresa->setText(configuracaoEmpresa().CECODEMP);
        consulta.MaEmpresa->setVisible(false);
        ModalRunner::exec(consulta);
        return consulta.LancamentoEscolhido.toInt();
    };
    resize(720, 560);
    // Both calls touch the widgets created above, so they have to stay at the end of the
    // constructor.
    limpar();
    atualizarEstado();
}

QString TfrmCadReceitaAvulsa::legenda() const
{
    return ui::TKvRegistryForm::nomeModulo();
}

// Derives what is enabled from editando_ and registro_ alone. While editing, only the fields, the
// fixed-item grid, Gravar and Cancelar respond; otherwise Editar and Excluir also need a row on
// screen. The grid is locked outside editing because its current row is part of what gets saved.
void TfrmCadReceitaAvulsa::atualizarEstado()
{
    for (QWidget* w : std::initializer_list<QWidget*>{TBtnIncluir, TBtnLocalizar, BtnSair})
        w->setEnabled(!editando_);
    TBtnEditar->setEnabled(!editando_ && registro_ > 0);
    TBtnExcluir->setEnabled(!editando_ && registro_ > 0);
    BtnGravar->setEnabled(editando_);
    BtnCancelar->setEnabled(editando_);
    for (QWidget* w : std::initializer_list<QWidget*>{EditCliente, EditServico, EdValor, MaData, EditVendedor1,
                                                      EdComissao1, EditVendedor2, EdComissao2, EdComplemento,
                                                      CkContrato, GridFixos})
        w->setEnabled(editando_);
}

// Empties fields, names, keys and the fixed-item list together, so that no key outlives its text.
// It leaves MaData, CkContrato, registro_ and the state flags as they are; callers set those
// themselves.
void TfrmCadReceitaAvulsa::limpar()
{
    for (QLineEdit* e : {DBEdLancamento, EditCliente, EditServico, EdValor, EditVendedor1, EdComissao1,
                         EditVendedor2, EdComissao2, EdComplemento})
        e->clear();
    for (QLabel* l : {LbCliente, LbServico, LbVendedor1, LbVendedor2})
        l->clear();
    cliente_ = servico_ = vendedor1_ = vendedor2_ = 0;
    fixos_.clear();
    GridFixos->setRowCount(0);
}

// Lists the client's fixed items and selects the one matching fixo and item, or the first when
// none matches. With three items and the entry attached to the second, atual starts at 0, becomes
// 1 at r = 1, and that row is bold and selected. With no items atual stays -1 and nothing is
// selected. The selected row matters: BtnGravarClick attaches the entry to it.
void TfrmCadReceitaAvulsa::carregarFixos(int cliente, int fixo, int item)
{
    // Key 0 means no client, so the list is emptied without a query.
    fixos_ = cliente > 0 ? ManualRevenueEntries::fixosDoCliente(cliente) : QList<ManualRevenueEntries::Fixo>{};
    GridFixos->setRowCount(int(fixos_.size()));
    int atual = fixos_.isEmpty() ? -1 : 0;
    for (int r = 0; r < fixos_.size(); ++r) {
        const auto& f = fixos_[r];
        const bool ligado = f.fixo == fixo && f.item == item;
        if (ligado)
            atual = r;
        const QStringList t{f.codigo, f.descricao, amountText(f.valor), f.inicio.toString(formatoData()),
                            QString::number(f.vencimento)};
        for (int c = 0; c < t.size(); ++c) {
            auto* cel = new QTableWidgetItem(t[c]);
            // The item the entry is attached to, in bold navy.
            if (ligado) {
                QFont fonte = cel->font();
                fonte.setBold(true);
                cel->setFont(fonte);
                cel->setForeground(QColor(0, 0, 0x80));
            }
            GridFixos->setItem(r, c, cel);
        }
    }
    if (atual >= 0)
        GridFixos->selectRow(atual);
}

void TfrmCadReceitaAvulsa::TBtnIncluirClick()
{
    if (editando_)
        return;
    // The reference date keeps what it showed: the saved month and year
    // are the date's.
    limpar();
    registro_ = 0;
    // limpar does not touch this box, so without this line a new entry would inherit the mark of
    // the row shown before.
    CkContrato->setChecked(true);
    // novo_ goes with editando_: it makes the save send key 0, lets a seller's rate fill the
    // commission, and makes a cancel blank the form.
    editando_ = novo_ = true;
    atualizarEstado();
    EditCliente->setFocus();
}

void TfrmCadReceitaAvulsa::TBtnEditarClick()
{
    if (editando_ || registro_ <= 0)
        return;
    editando_ = true;
    novo_ = false;
    atualizarEstado();
    EditCliente->setFocus();
}

// Resolves the client when its field is left while editing, then reloads the fixed items that
// depend on it. An unknown code sets cliente_ to 0, empties the item list and returns the focus to
// the field.
void TfrmCadReceitaAvulsa::EditClienteExit()
{
    // The editando_ test matters beyond viewing: when atualizarEstado disables a field that has
    // the focus, that field loses it and the filter calls this method. By then editando_ is
    // already false, so nothing is looked up.
    if (!editando_ || EditCliente->text().trimmed().isEmpty())
        return;
    EditCliente->setText(FixedRevenueLookups::codigoCliente(EditCliente->text()));
    const auto c = FixedRevenueLookups::cliente(EditCliente->text());
    cliente_ = c ? c->chave : 0;
    LbCliente->setText(c ? c->descricao : QString());
    if (!c) {
        MessageService::warning(legenda(), QString::fromUtf8("Cliente não encontrado."));
        EditCliente->setFocus();
        carregarFixos(0, 0, 0);
        return;
    }
    // A new entry takes the client's seller and that seller's rate.
    if (novo_ && c->vendedor > 0) {
        // The client record holds the seller's key, while the field shows the seller's code, so
        // the seller is looked up by key and all four pieces are filled from that one result.
        if (const auto v = FixedRevenueLookups::vendedorPorChave(c->vendedor)) {
            vendedor1_ = v->chave;
            EditVendedor1->setText(v->codigo);
            LbVendedor1->setText(v->descricao);
            EdComissao1->setText(amountText(v->comissao));
        }
    }
    carregarFixos(cliente_, 0, 0);
}

// Resolves the service code into servico_ and its name. Text that is no number is treated as code
// 0. No notice is given here when nothing is found: the name just stays empty, and the check
// before saving decides.
void TfrmCadReceitaAvulsa::EditServicoExit()
{
    if (!editando_ || EditServico->text().trimmed().isEmpty())
        return;
    bool numero = false;
    const int n = EditServico->text().trimmed().toInt(&numero);
    EditServico->setText(FixedRevenueLookups::codigoServico(numero ? n : 0));
    servico_ = FixedRevenueLookups::chaveDoServico(numero ? n : 0);
    const auto s = servico_ > 0 ? FixedRevenueLookups::servico(servico_) : std::nullopt;
    LbServico->setText(s ? s->descricao : QString());
}

// Common exit step for both sellers; chave is a reference to the form's own member, so the result
// lands in vendedor1_ or vendedor2_. A blank field means no seller: key and name are cleared but
// the rate is left. When an existing entry is edited, its stored rate is kept even if the seller
// changes.
void TfrmCadReceitaAvulsa::vendedorExit(QLineEdit* edit, QLabel* nome, QLineEdit* comissao, int& chave)
{
    if (!editando_)
        return;
    if (edit->text().trimmed().isEmpty()) {
        chave = 0;
        nome->clear();
        return;
    }
    const auto v = FixedRevenueLookups::vendedor(edit->text().trimmed().toInt());
    chave = v ? v->chave : 0;
    nome->setText(v ? v->descricao : QString());
    // On a new entry the seller's own rate replaces the one shown.
    if (v && novo_)
        comissao->setText(amountText(v->comissao));
}

void TfrmCadReceitaAvulsa::EditVendedor1Exit()
{
    vendedorExit(EditVendedor1, LbVendedor1, EdComissao1, vendedor1_);
}

void TfrmCadReceitaAvulsa::EditVendedor2Exit()
{
    vendedorExit(EditVendedor2, LbVendedor2, EdComissao2, vendedor2_);
}

// Collects the form into one Lancamento, asks for a refusal and only then writes. A refusal or a
// failed write returns with editando_ still set, so the user goes on with what was typed.
void TfrmCadReceitaAvulsa::BtnGravarClick()
{
    if (!editando_)
        return;
    // The codes are resolved again; the client's seller is taken only when
    // the client is chosen, not here.
    if (!EditCliente->text().trimmed().isEmpty()) {
        // The button's keyboard shortcut can save without the client field losing the focus, in
        // which case EditClienteExit has not run for the latest text.
        const auto c = FixedRevenueLookups::cliente(FixedRevenueLookups::codigoCliente(EditCliente->text()));
        cliente_ = c ? c->chave : 0;
    }
    // With a blank code this returns at once and servico_ keeps its earlier key, which is why
    // servicoDigitado is sent along.
    EditServicoExit();
    ManualRevenueEntries::Lancamento l;
    l.registro = novo_ ? 0 : registro_;
    // Tells a blank field from a code that was not found: a typed but unknown client gives true
    // with key 0, a blank one gives false.
    l.clienteDigitado = !EditCliente->text().trimmed().isEmpty();
    l.cliente = cliente_;
    l.servicoDigitado = !EditServico->text().trimmed().isEmpty();
    l.servico = servico_;
    l.valor = valorDe(EdValor);
    l.data = dataDe(MaData);
    l.vendedor1 = vendedor1_;
    l.vendedor2 = vendedor2_;
    l.comissao1 = valorDe(EdComissao1);
    l.comissao2 = valorDe(EdComissao2);
    // The current row is -1 when the client has no fixed items; fixo and item then keep the
    // defaults of Lancamento.
    const int linha = GridFixos->currentRow();
    if (linha >= 0 && linha < fixos_.size()) {
        l.fixo = fixos_[linha].fixo;
        l.item = fixos_[linha].item;
    }
    l.complemento = EdComplemento->text();
    l.contrato = CkContrato->isChecked();
    // An empty text means the entry is accepted. Otherwise the focus follows the words of the
    // message, tested in the order service, amount, date, with the client field as fallback. A
    // message with "valor" but not "serviço" leads to EdValor, so rewording the refusals can send
    // the focus elsewhere.
    if (const QString recusa = ManualRevenueEntries::recusa(l); !recusa.isEmpty()) {
        MessageService::error(legenda(), recusa);
        QWidget* foco = EditCliente;
        if (recusa.contains(QString::fromUtf8("serviço"), Qt::CaseInsensitive))
            foco = EditServico;
        else if (recusa.contains(QStringLiteral("valor")))
            foco = EdValor;
        else if (recusa.contains(QStringLiteral("data")))
            foco = MaData;
        foco->setFocus();
        return;
    }
    int gravado = 0;
    try {
        gravado = ManualRevenueEntries::gravar(l);
    } catch (const std::exception&) {
        // Nothing was written; what was typed stays for another try.
        MessageService::error(ui::kMessageCaption,
                              QString::fromUtf8("Não foi possível gravar este registro no momento."));
        return;
    }
    // The flags are cleared before the reload because MostrarLancamento ends in atualizarEstado,
    // which would otherwise keep the form in editing mode.
    editando_ = novo_ = false;
    MostrarLancamento(gravado);
}

// Ends the edit without writing. A cancelled new entry leaves a blank form rather than the row
// shown before it, as TBtnIncluirClick has already set registro_ to 0; a cancelled change is
// undone by reading the row again.
void TfrmCadReceitaAvulsa::BtnCancelarClick()
{
    editando_ = false;
    const bool eraNovo = novo_;
    novo_ = false;
    if (eraNovo || registro_ <= 0) {
        limpar();
        registro_ = 0;
        atualizarEstado();
    } else
        MostrarLancamento(registro_);
}

// Shows the stored entry of that key and makes it the current one. For 0 or a key of no row the
// form is blanked and registro_ becomes 0, which disables Editar and Excluir.
void TfrmCadReceitaAvulsa::MostrarLancamento(int registro)
{
    // Loading comes before clearing, so an exception from the load leaves the fields as they were.
    const auto l = registro > 0 ? ManualRevenueEntries::carregar(registro) : std::nullopt;
    limpar();
    registro_ = l ? registro : 0;
    if (l) {
        DBEdLancamento->setText(QString::number(registro));
        // The stored key is kept even when the look-ups below find no code or name for it.
        cliente_ = l->cliente;
        EditCliente->setText(FixedRevenueLookups::reduzidoDoCliente(l->cliente));
        if (const auto c = FixedRevenueLookups::cliente(EditCliente->text()))
            LbCliente->setText(c->descricao);
        servico_ = l->servico;
        if (const auto s = FixedRevenueLookups::servico(l->servico)) {
            EditServico->setText(s->codigo);
            LbServico->setText(s->descricao);
        }
        EdValor->setText(amountText(l->valor));
        mostrarData(MaData, l->data);
        // Keeps the stored key first and fills code and name only if the seller is found, so a
        // seller who no longer resolves still keeps the key in memory.
        const auto vend = [](int chave, QLineEdit* e, QLabel* lb, int& guardado) {
            guardado = chave;
            if (const auto v = chave > 0 ? FixedRevenueLookups::vendedorPorChave(chave) : std::nullopt) {
                e->setText(v->codigo);
                lb->setText(v->descricao);
            }
        };
        vend(l->vendedor1, EditVendedor1, LbVendedor1, vendedor1_);
        vend(l->vendedor2, EditVendedor2, LbVendedor2, vendedor2_);
        // The rates are those stored with the entry, not the sellers' present ones.
        EdComissao1->setText(amountText(l->comissao1));
        EdComissao2->setText(amountText(l->comissao2));
        EdComplemento->setText(l->complemento);
        CkContrato->setChecked(l->contrato);
        carregarFixos(l->cliente, l->fixo, l->item);
    }
    atualizarEstado();
}

// Deletes the row on screen after a confirmation. If the database refuses, the row stays shown and
// registro_ is kept, so the user can try again; the form is blanked only once the delete has gone
// through.
void TfrmCadReceitaAvulsa::TBtnExcluirClick()
{
    if (editando_ || registro_ <= 0)
        return;
    if (MessageService::question(ui::kMessageCaption, QString::fromUtf8("Confirma exclusão?")) != MessageButton::Yes)
        return;
    try {
        ManualRevenueEntries::excluir(registro_);
    } catch (const db::DatabaseError&) {
        MessageService::error(ui::kMessageCaption,
                              QString::fromUtf8("Não foi possível Excluir este registro no momento."));
        return;
    }
    limpar();
    registro_ = 0;
    atualizarEstado();
}

void TfrmCadReceitaAvulsa::TBtnLocalizarClick()
{
    if (editando_ || !localizar)
        return;
    // A result of 0 or less means nothing was chosen, and the row on screen stays.
    if (const int r = localizar(); r > 0)
        MostrarLancamento(r);
}

// Runs the look-up that belongs to the field being left. The exit methods test editando_
// themselves, so no state check is needed here.
bool TfrmCadReceitaAvulsa::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == EditCliente)
            EditClienteExit();
        else if (watched == EditServico)
            EditServicoExit();
        else if (watched == EditVendedor1)
            EditVendedor1Exit();
        else if (watched == EditVendedor2)
            EditVendedor2Exit();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::finance::recurring
