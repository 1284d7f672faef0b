/*
 * Lets the user decide on the items of one requisition, to approve, buy, reject or attend
 * according to modo_, and saves the decisions together. linhas_ holds the state, the grid shows
 * it, and a panel below edits the row numbered atual_. Panel text reaches linhas_ through
 * lerPainel, which runs before a row change, a mark or a save, while mostrarPainel goes the other
 * way. BtnGravarClick hands all rows to GravarDecisoes, and the dialog refuses to be left while a
 * row is still marked.
 */
#include "purchasing/forms/TfrmItensAprovados.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/MessageBoxes.h"
#include "db/DatabaseError.h"
#include "purchasing/CodigosDaEmpresa.h"
#include "purchasing/EntradaCompras.h"
#include "purchasing/PedidoCompra.h"
#include "purchasing/TDmRequisicao.h"
#include "purchasing/forms/CamposCompras.h"
#include "ui/ExitCheckScope.h"
#include "ui/forms/IgnorarValidacao.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::purchasing {

namespace {

// Wording that changes with the mode: the window title, the header of the last grid column and the
// label of the quantity field. The pointers refer to string literals, so copies of the struct stay
// valid.
struct TextosDoModo {
    const char* janela;
    const char* coluna;
    const char* rotulo;
};

// The modes not named in the switch fall through to the approval wording at the end.
TextosDoModo textosDoModo(ModoDecisao modo)
{
    switch (modo) {
    case ModoDecisao::Comprar:
        return {"Itens Comprados", "Qtde a comprar", "Qtde Comprada"};
    case ModoDecisao::Rejeitar:
        return {"Itens Rejeitados", "Qtde a rejeitar", "Qtde Rejeitada"};
    case ModoDecisao::Atender:
        return {"Itens Atendidos", "Qtde a atender", "Qtde Atendida"};
    }
    return {"Itens Aprovados", "Qtde Aprovar", "Qtde Aprovada"};
}

// The number of decimals is the length of casasEntrada, not its content: with two characters
// there, 12.5 becomes "12,50". The 'f' format has no thousands separator, so the replacement
// touches only the decimal point.
QString quantidadeTexto(double q)
{
    return QString::number(q, 'f', int(configuracaoEmpresa().casasEntrada.size())).replace(u'.', u',');
}

}  // namespace

TfrmItensAprovados::TfrmItensAprovados(int rqRegistro, ModoDecisao modo, std::vector<LinhaDecisao> linhas,
                                       QWidget* parent)
    : QDialog(parent), rq_(rqRegistro), modo_(modo), linhas_(std::move(linhas))
{
    // Sorted once, before anything is drawn, because grid row r stands for linhas_[r] from here
    // on. Lines with the same IT_ITEM keep the order they came in.
    std::stable_sort(linhas_.begin(), linhas_.end(),
                     [](const LinhaDecisao& a, const LinhaDecisao& b) { return a.IT_ITEM < b.IT_ITEM; });
    const TextosDoModo t = textosDoModo(modo);
    setObjectName(QStringLiteral("frmItensAprovados"));
    setWindowTitle(QString::fromUtf8(t.janela));
    auto* layout = new QVBoxLayout(this);
    auto* cabecalho = new QHBoxLayout;
    EdRequisicao = campoCompras(this, "EdRequisicao", 80, true);
    EdDataSolicitada = campoCompras(this, "EdDataSolicitada", 100, true);
    EdDataEntrega = campoCompras(this, "EdDataEntrega", 100, true);
    const std::pair<const char*, QLineEdit*> doCabecalho[] = {{"Nº Requisição", EdRequisicao},
                                                              {"Data Solicitada", EdDataSolicitada},
                                                              {"Data Entrega", EdDataEntrega}};
    for (const auto& [rotulo, campo] : doCabecalho) {
        cabecalho->addWidget(new QLabel(QString::fromUtf8(rotulo), this));
        cabecalho->addWidget(campo);
    }
    cabecalho->addStretch(1);
    layout->addLayout(cabecalho);
    grid = new QTableWidget(0, 6, this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Item"), QStringLiteral("Produto"),
                                     QStringLiteral("Und"), QStringLiteral("Qtde Requisitada"),
                                     QString::fromUtf8(t.coluna)});
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid, 1);
    ChTodos = new QCheckBox(QStringLiteral("Todos os itens"), this);
    ChTodos->setObjectName(QStringLiteral("ChTodos"));
    layout->addWidget(ChTodos);
    auto* painel = new QFormLayout;
    EdOperacao = campoCompras(this, "EdOperacao", 80);
    EdDescOperacao = campoCompras(this, "EdDescOperacao", 0, true);
    EdQuantidade = campoCompras(this, "EdQuantidade", 120);
    EdData = campoCompras(this, "EdData", 100, true);
    EdProduto = campoCompras(this, "EdProduto", 0, true);
    LbQuantidade = new QLabel(QString::fromUtf8(t.rotulo), this);
    auto* operacao = new QHBoxLayout;
    operacao->addWidget(EdOperacao);
    operacao->addWidget(EdDescOperacao, 1);
    painel->addRow(QString::fromUtf8("Operação"), operacao);
    painel->addRow(LbQuantidade, EdQuantidade);
    painel->addRow(QStringLiteral("Data Aprovada"), EdData);
    painel->addRow(QStringLiteral("Produto"), EdProduto);
    EdOperacao->installEventFilter(this);
    layout->addLayout(painel);
    auto* botoes = new QHBoxLayout;
    BtnGravar = botaoCompras(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = botaoCompras(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    botoes->addStretch(1);
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair})
        botoes->addWidget(b);
    layout->addLayout(botoes);
    BtnGravar->setEnabled(!linhas_.empty());
    BtnCancelar->setEnabled(!linhas_.empty());

    connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int linha) { AlternarMarca(linha); });
    // The order matters: lerPainel still writes to the row being left, and only then does atual_
    // move. Changing atual_ first would store the old row's text in the new one. The signal also
    // comes when only the column changes, and then the same row is read and shown again.
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int linha) {
        lerPainel();
        atual_ = linha;
        mostrarPainel();
    });
    // Uses clicked rather than toggled, so only the user's action, not a setChecked in code, marks
    // or unmarks the rows.
    connect(ChTodos, &QCheckBox::clicked, this, &TfrmItensAprovados::TodosClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmItensAprovados::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmItensAprovados::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &TfrmItensAprovados::reject);
    resize(640, 420);
    mostrar();
    // Selecting the first row fires currentCellChanged, which fills the panel, so this has to come
    // after the connections and after mostrar has created the rows.
    if (!linhas_.empty())
        grid->setCurrentCell(0, 1);
}

// Redraws only the grid; callers follow it with mostrarPainel when the panel must change too. The
// last column shows QtdeAprovar, the proposed quantity, while the quantity the user decides on
// appears in the panel.
void TfrmItensAprovados::mostrar()
{
    grid->setRowCount(int(linhas_.size()));
    for (int r = 0; r < int(linhas_.size()); ++r) {
        const LinhaDecisao& l = linhas_[size_t(r)];
        const QStringList c{
            l.marcada ? QStringLiteral("X") : QString(), QString::number(l.IT_ITEM),    l.Produto, l.Und,
            quantidadeTexto(l.QtdeRequisitada),          quantidadeTexto(l.QtdeAprovar)};
        for (int k = 0; k < c.size(); ++k)
            grid->setItem(r, k, new QTableWidgetItem(c[k]));
    }
}

void TfrmItensAprovados::mostrarPainel()
{
    if (atual_ < 0 || atual_ >= int(linhas_.size()))
        return;
    const LinhaDecisao& l = linhas_[size_t(atual_)];
    EdOperacao->setText(l.CodOperacao);
    EdDescOperacao->setText(l.Operacao);
    EdProduto->setText(l.Produto);
    // A zero is shown only on a marked row; on an unmarked one the field stays blank, which
    // lerPainel takes as no entry.
    EdQuantidade->setText(l.marcada || l.QtdeAprovada != 0 ? quantidadeTexto(l.QtdeAprovada) : QString());
    EdData->setText(l.DataAprovada.isValid() ? l.DataAprovada.toString(QStringLiteral("dd/MM/yyyy"))
                                             : QString());
}

// Moves the panel's code and quantity into the current row. Returns false, after a warning, when
// the quantity cannot be read, and true when no row is current, since there is nothing to store.
bool TfrmItensAprovados::lerPainel()
{
    if (atual_ < 0 || atual_ >= int(linhas_.size()))
        return true;
    LinhaDecisao& l = linhas_[size_t(atual_)];
    try {
        const QString codigo = EdOperacao->text().trimmed();
        // The stored description belongs to the old code, so it goes when the code differs. After
        // OperacaoExit has found a code, field and row agree and the description survives.
        if (codigo != l.CodOperacao) {
            l.CodOperacao = codigo;
            l.Operacao.clear();
        }
        // An empty field leaves the row's quantity as it was instead of setting it to zero.
        if (!EdQuantidade->text().trimmed().isEmpty())
            l.QtdeAprovada = lerValorCampo(EdQuantidade->text(), LbQuantidade->text()).toDouble();
        return true;
    } catch (const EntradaInvalida& e) {
        Aviso(e.mensagem());
        return false;
    }
}

// The panel is read first because the redraw at the end would overwrite what was typed, and an
// unreadable quantity cancels the toggle. Marking takes the date from ExecutarDataServer and
// proposes the quantity: with QtdeAprovar 10, an empty decision becomes 10 while a typed 4 stays
// 4. Unmarking keeps both quantity and date.
void TfrmItensAprovados::AlternarMarca(int linha)
{
    if (linha < 0 || linha >= int(linhas_.size()) || !lerPainel())
        return;
    LinhaDecisao& l = linhas_[size_t(linha)];
    l.marcada = !l.marcada;
    if (l.marcada) {
        TDmRequisicao dm;
        l.DataAprovada = dm.ExecutarDataServer();
        if (l.QtdeAprovada == 0)
            l.QtdeAprovada = l.QtdeAprovar;
    }
    mostrar();
    // The toggled row becomes the panel's row even when the caller passes one that is not current
    // in the grid.
    atual_ = linha;
    mostrarPainel();
}

void TfrmItensAprovados::TodosClick(bool todos)
{
    if (!lerPainel())
        return;
    // Read once, so the rows marked by this click share the same time. Rows already marked keep
    // their own date and quantity.
    const QDateTime agora = TDmRequisicao().ExecutarDataServer();
    for (LinhaDecisao& l : linhas_) {
        if (todos && !l.marcada) {
            l.marcada = true;
            l.DataAprovada = agora;
            if (l.QtdeAprovada == 0)
                l.QtdeAprovada = l.QtdeAprovar;
        } else if (!todos) {
            l.marcada = false;  // the quantities stay
        }
    }
    mostrar();
    mostrarPainel();
}

// When the save is refused or the database fails, the message is shown and the dialog stays open
// with marks and quantities intact, so the user can correct and try again.
void TfrmItensAprovados::BtnGravarClick()
{
    if (!lerPainel())
        return;
    try {
        GravarDecisoes(rq_, modo_, linhas_, users::configModulos().Usuario);
    } catch (const RequisicaoRecusada& e) {
        Aviso(e.texto());
        return;
    } catch (const db::DatabaseError& e) {
        Erro(e.message());
        return;
    }
    // The marks are dropped because the decisions are saved, and reject would otherwise still
    // count them as pending. The dialog ends as rejected even after a save, so its result code
    // does not tell the caller whether anything was written.
    for (LinhaDecisao& l : linhas_)
        l.marcada = false;
    QDialog::reject();  // the portfolio reloads in every case
}

// Resets the marked rows only; a quantity kept on an unmarked row stays. The panel is not read
// first, so text typed there and not yet stored is replaced by the row's values.
void TfrmItensAprovados::BtnCancelarClick()
{
    for (LinhaDecisao& l : linhas_)
        if (l.marcada) {
            l.marcada = false;
            l.QtdeAprovada = 0;
            l.CodOperacao.clear();
            l.Operacao.clear();
        }
    mostrar();
    mostrarPainel();
}

// Fills the read-only header and touches no row. An invalid date is shown as blank.
void TfrmItensAprovados::MostrarRequisicao(int numero, const QDateTime& solicitada, const QDateTime& entrega)
{
    const auto data = [](const QDateTime& d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    EdRequisicao->setText(NumeroSeisDigitos(numero));
    EdDataSolicitada->setText(data(solicitada));
    EdDataEntrega->setText(data(entrega));
}

// An empty code is accepted as it stands. A code that is found is written back, in the form the
// lookup returned, to both the field and the current row; an unknown one clears the description,
// returns the focus to the field and gives false.
bool TfrmItensAprovados::OperacaoExit()
{
    if (EdOperacao->text().trimmed().isEmpty())
        return true;
    const std::optional<CodigoEncontrado> o =
        OperacaoDeQualquerEmpresa(EdOperacao->text(), modo_ == ModoDecisao::Atender);
    if (!o) {
        Aviso(QString::fromUtf8("A Operação informada é inválida!"));
        EdDescOperacao->clear();
        EdOperacao->setFocus();
        return false;
    }
    EdOperacao->setText(o->codigo);
    EdDescOperacao->setText(o->descricao);
    if (atual_ >= 0 && atual_ < int(linhas_.size())) {
        linhas_[size_t(atual_)].CodOperacao = o->codigo;
        linhas_[size_t(atual_)].Operacao = o->descricao;
    }
    return true;
}

bool TfrmItensAprovados::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EdOperacao && event->type() == QEvent::FocusOut && !ui::IgnorarValidacao(EdOperacao)) {
        // The warning and the setFocus inside OperacaoExit move the focus themselves, so an exit
        // that arrives while a check is still running is skipped instead of starting another
        // lookup and warning.
        ui::ExitCheckScope escopo;
        if (!escopo.nested())
            OperacaoExit();
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog also routes Escape and the window's close button through reject, so this check covers
// them as well as BtnSair. BtnGravarClick calls the base version directly and passes it by.
void TfrmItensAprovados::reject()
{
    if (std::any_of(linhas_.begin(), linhas_.end(), [](const LinhaDecisao& l) { return l.marcada; })) {
        Aviso(QString::fromUtf8("Para sair, salve ou cancele a operação"));
        return;
    }
    QDialog::reject();
}

}  // namespace kv::purchasing
