/*
 * Lists approved requisition items through a filter and hands them to the object the dialog was
 * opened for, either a quotation participant or an order. LocalizarClick turns the filter fields
 * into a FiltroImportacao and stores the result in linhas_, which mostrarLinhas draws so that grid
 * row r is linhas_[r]. Marks live in linhas_, and the "X" column only mirrors them. ImportarClick
 * picks the import function by Chamador and the matching pointer, empties the list and accepts the
 * dialog. An import therefore needs a successful search first.
 */
#include "purchasing/forms/TfrmImpRequisicao.h"

#include "common/Formatting.h"
#include "common/MessageBoxes.h"
#include "db/DatabaseError.h"
#include "purchasing/EntradaCompras.h"
#include "purchasing/forms/CamposCompras.h"
#include "ui/NumberMask.h"
#include "ui/forms/CampoPesquisa.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::purchasing {

// The participant is held by pointer and changed in place by ImportarClick, so the caller must
// keep it alive for as long as the dialog can import. pedido_ stays null on this path.
TfrmImpRequisicao::TfrmImpRequisicao(ParticipanteCotacao& participante, const QString& empresa,
                                     QWidget* parent)
    : TfrmImpRequisicao(empresa, parent)
{
    Chamador = QStringLiteral("Cotacao");
    participante_ = &participante;
}

// Same contract as for the participant: the order is referenced, not copied, and participante_
// stays null.
TfrmImpRequisicao::TfrmImpRequisicao(PedidoCompra& pedido, const QString& empresa, QWidget* parent)
    : TfrmImpRequisicao(empresa, parent)
{
    Chamador = QStringLiteral("Pedido");
    pedido_ = &pedido;
}

// Builds the widgets and connections shared by both public constructors, which delegate here first
// and set Chamador and their pointer afterwards. Nothing in this body may rely on those two.
TfrmImpRequisicao::TfrmImpRequisicao(const QString& empresa, QWidget* parent)
    : QDialog(parent), empresa_(empresa)
{
    setObjectName(QStringLiteral("frmImpRequisicao"));
    setWindowTitle(QString::fromUtf8("Itens aprovados - Requisição "));
    auto* raiz = new QVBoxLayout(this);
    auto* filtro = new QGridLayout;
    EdReqInicial = campoCompras(this, "EdReqInicial", 80);
    EdReqFinal = campoCompras(this, "EdReqFinal", 80);
    // Only digits, or nothing, can be typed, so the zero padding on exit works on plain numbers.
    for (QLineEdit* e : {EdReqInicial, EdReqFinal})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    EdDataInicial = campoCompras(this, "EdDataInicial", 90);
    EdDataFinal = campoCompras(this, "EdDataFinal", 90);
    EdProduto = campoCompras(this, "EdProduto");
    CkDataAprovacao = new QCheckBox(QString::fromUtf8("Data da Aprovação"), this);
    CkDataAprovacao->setObjectName(QStringLiteral("CkDataAprovacao"));
    CkDataAprovacao->setChecked(true);
    CkTodos = new QCheckBox(QStringLiteral("Todos os itens"), this);
    CkTodos->setObjectName(QStringLiteral("CkTodos"));
    filtro->addWidget(new QLabel(QString::fromUtf8(" Requisição "), this), 0, 0);
    filtro->addWidget(new QLabel(QStringLiteral("Inicial"), this), 0, 1);
    filtro->addWidget(EdReqInicial, 0, 2);
    filtro->addWidget(new QLabel(QStringLiteral("Final"), this), 0, 3);
    filtro->addWidget(EdReqFinal, 0, 4);
    filtro->addWidget(CkDataAprovacao, 1, 0);
    filtro->addWidget(new QLabel(QStringLiteral("Inicial"), this), 1, 1);
    filtro->addWidget(EdDataInicial, 1, 2);
    filtro->addWidget(new QLabel(QStringLiteral("Final"), this), 1, 3);
    filtro->addWidget(EdDataFinal, 1, 4);
    filtro->addWidget(new QLabel(QStringLiteral("Produto"), this), 2, 0);
    filtro->addWidget(EdProduto, 2, 1, 1, 4);
    BtnLocalizar = botaoCompras(this, "BtnLocalizar", QStringLiteral("Localizar"));
    filtro->addWidget(BtnLocalizar, 2, 5);
    raiz->addLayout(filtro);
    grid = new QTableWidget(0, 7, this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Filial"),
                                     QString::fromUtf8("Requisição"), QString::fromUtf8("Data Requisição"),
                                     QStringLiteral("Produto"), QStringLiteral("Qtde aprovada"),
                                     QString::fromUtf8("Data Aprovação")});
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    // The space bar has to be caught before the table handles it as its own key.
    grid->installEventFilter(this);
    raiz->addWidget(grid, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(CkTodos);
    rodape->addStretch();
    BtnImportar = botaoCompras(this, "BtnImportar", QStringLiteral("Importar Itens Marcados"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addWidget(BtnImportar);
    rodape->addWidget(BtnSair);
    raiz->addLayout(rodape);

    connect(BtnLocalizar, &QPushButton::clicked, this, &TfrmImpRequisicao::LocalizarClick);
    connect(BtnImportar, &QPushButton::clicked, this, &TfrmImpRequisicao::ImportarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int linha) { AlternarMarca(linha); });
    // The caption tells which date the two date fields apply to, and LocalizarClick reads the same
    // state into porAprovacao. The box starts checked with the matching text, before this
    // connection exists.
    connect(CkDataAprovacao, &QCheckBox::toggled, this, [this](bool aprovacao) {
        CkDataAprovacao->setText(aprovacao ? QString::fromUtf8("Data da Aprovação")
                                           : QString::fromUtf8("Data da Requisição"));
    });
    // The current row is read before the redraw and selected again afterwards; it is -1 when no
    // row is current, hence the range test.
    connect(CkTodos, &QCheckBox::toggled, this, [this](bool todos) {
        const int atual = grid->currentRow();
        MarcarTodos(linhas_, todos);
        mostrarLinhas();
        if (atual >= 0 && atual < grid->rowCount())
            grid->setCurrentCell(atual, 0);
    });
    // EdDataFinal is left out because leaving it neither pads nor copies anything.
    for (QLineEdit* e : {EdReqInicial, EdReqFinal, EdDataInicial})
        e->installEventFilter(this);
    ui::enterAvancaCampo(this);
    resize(820, 520);
}

// Pads the number to six digits and copies it over the final one, so "123" gives "000123" in both
// fields and a single requisition is searched by default. This happens on every exit and replaces
// a final number typed earlier; an empty field changes neither.
void TfrmImpRequisicao::ReqInicialExit()
{
    const QString t = EdReqInicial->text().trimmed();
    if (t.isEmpty())
        return;
    EdReqInicial->setText(PreencherZerosEsquerda(t, 6));
    EdReqFinal->setText(EdReqInicial->text());
}

void TfrmImpRequisicao::ReqFinalExit()
{
    const QString t = EdReqFinal->text().trimmed();
    if (!t.isEmpty())
        EdReqFinal->setText(PreencherZerosEsquerda(t, 6));
}

// Unlike the number, the date is copied even when empty, so clearing the first date also clears
// the last.
void TfrmImpRequisicao::DataInicialExit()
{
    EdDataFinal->setText(EdDataInicial->text());
}

void TfrmImpRequisicao::LocalizarClick()
{
    FiltroImportacao f;
    f.empresa = empresa_;
    // A field that cannot be read ends the search with a warning before linhas_ is touched, so the
    // previous result stays listed.
    try {
        f.numeroInicial = lerInteiroCampo(EdReqInicial->text(), QStringLiteral("Inicial"));
        f.numeroFinal = lerInteiroCampo(EdReqFinal->text(), QStringLiteral("Final"));
        f.inicio = lerDataCampo(EdDataInicial->text(), QStringLiteral("Inicial")).date();
        f.fim = lerDataCampo(EdDataFinal->text(), QStringLiteral("Final")).date();
    } catch (const EntradaInvalida& e) {
        Aviso(e.mensagem());
        return;
    }
    f.porAprovacao = CkDataAprovacao->isChecked();
    f.produto = EdProduto->text();
    // Qt stacks override cursors, so this call needs one restore on either way out. The error path
    // restores before showing its message, which would otherwise appear under the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        linhas_ = PesquisarItensAprovados(f);
    } catch (const db::DatabaseError& e) {
        QApplication::restoreOverrideCursor();
        Erro(e.message());
        return;
    }
    QApplication::restoreOverrideCursor();
    // Set only after a search succeeded; ImportarClick tests it and resets it.
    aberta_ = true;
    mostrarLinhas();
    if (!linhas_.isEmpty())
        grid->setCurrentCell(0, 0);
}

// Redraws the whole grid from linhas_. The order of the texts in c must follow the seven headers
// set in the constructor, and column 0 must stay the mark, since AlternarMarca writes to it
// directly.
void TfrmImpRequisicao::mostrarLinhas()
{
    const auto data = [](const QDateTime& d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    grid->setRowCount(int(linhas_.size()));
    for (int r = 0; r < linhas_.size(); ++r) {
        const ItemAprovadoImportacao& l = linhas_[r];
        const QStringList c{l.marcado ? QStringLiteral("X") : QStringLiteral(" "),
                            l.CECODEMP,
                            StrZero(l.RQ_NUMERO, 6),
                            data(l.RQ_DTSOLITICAO),
                            l.PR_DESCRICAO,
                            ui::formatNumber(l.TOTAL(), QStringLiteral("#,##0.00")),
                            data(l.IA_DATAAPROVACAO)};
        for (int k = 0; k < c.size(); ++k) {
            auto* item = new QTableWidgetItem(c[k]);
            if (k == 0) {
                item->setForeground(QColor(0x80, 0, 0));
                QFont negrito = item->font();
                negrito.setBold(true);
                item->setFont(negrito);
            }
            grid->setItem(r, k, item);
        }
    }
}

// Changes the mark in linhas_ and then just the one cell, which mostrarLinhas has already created.
// The range test also covers -1, which currentRow gives when the space bar is pressed with no
// current row.
void TfrmImpRequisicao::AlternarMarca(int linha)
{
    if (linha < 0 || linha >= linhas_.size())
        return;
    linhas_[linha].marcado = !linhas_[linha].marcado;
    grid->item(linha, 0)->setText(linhas_[linha].marcado ? QStringLiteral("X") : QStringLiteral(" "));
}

// Passes the full list, marks included, to the import function. Chamador is public, so the pointer
// is tested as well; if the two do not match, the dialog stays open and nothing is imported. For
// an order the current row goes along too, with -1 raised to 0.
void TfrmImpRequisicao::ImportarClick()
{
    if (!aberta_ || linhas_.isEmpty())
        return;
    if (Chamador == QLatin1String("Cotacao") && participante_)
        ImportarParaCotacao(linhas_, *participante_);
    else if (Chamador == QLatin1String("Pedido") && pedido_)
        ImportarParaPedido(linhas_, std::max(grid->currentRow(), 0), *pedido_);
    else
        return;
    // Once imported, the list is emptied, so linhas() returns nothing after the dialog is accepted
    // and a second import needs a new search.
    linhas_.clear();
    aberta_ = false;
    accept();
}

// The space bar is consumed so that the table does not act on it too. Focus changes are only
// observed: the field's exit method runs first and the event then goes on to the field.
bool TfrmImpRequisicao::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        AlternarMarca(grid->currentRow());
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == EdReqInicial)
            ReqInicialExit();
        else if (watched == EdReqFinal)
            ReqFinalExit();
        else if (watched == EdDataInicial)
            DataInicialExit();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kv::purchasing
