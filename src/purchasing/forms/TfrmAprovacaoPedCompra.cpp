/*
 * Finds purchase orders, shows the items of the selected one and stores its approval or rejection.
 * LocalizarClick() fills pedidos_, and each row of GridPedido carries the index of its order in
 * that list as its key. mostrarItens() and mudarSituacao() go from the current row through that
 * key to the order, so they do not depend on the row's position. After a change the order in the
 * list is updated and its row redrawn.
 */
#include "purchasing/forms/TfrmAprovacaoPedCompra.h"

#include "common/MessageBoxes.h"
#include "db/DatabaseError.h"
#include "purchasing/PedidoCompra.h"
#include "purchasing/forms/CamposCompras.h"
#include "purchasing/forms/GradePedidos.h"
#include "purchasing/forms/PainelFiltroPedidos.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::purchasing {

TfrmAprovacaoPedCompra::TfrmAprovacaoPedCompra(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAprovacaoPedCompra"));
    setWindowTitle(QString::fromUtf8("Aprovação de Compra"));
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    Filtro = new PainelFiltroPedidos(false, this);
    topo->addWidget(Filtro, 1);
    auto* status = new QGroupBox(QStringLiteral(" Status "), this);
    auto* vs = new QVBoxLayout(status);
    RbEmAprovacao = new QRadioButton(QString::fromUtf8("Em Aprovação"), status);
    RbAprovado = new QRadioButton(QStringLiteral("Aprovado"), status);
    RbRejeitado = new QRadioButton(QStringLiteral("Rejeitado"), status);
    RbTodos = new QRadioButton(QStringLiteral("Todos"), status);
    RbEmAprovacao->setChecked(true);
    for (QRadioButton* r : {RbEmAprovacao, RbAprovado, RbRejeitado, RbTodos})
        vs->addWidget(r);
    topo->addWidget(status);
    layout->addLayout(topo);

    auto* botoes = new QHBoxLayout;
    BtnLocalizar = botaoCompras(this, "BtnLocalizar", QStringLiteral("&Localizar"));
    BtnAprovar = botaoCompras(this, "BtnAprovar", QStringLiteral("&Aprovar "));
    BtnRejeitar = botaoCompras(this, "BtnRejeitar", QStringLiteral("&Rejeitar "));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {BtnLocalizar, BtnAprovar, BtnRejeitar, BtnSair})
        botoes->addWidget(b);
    botoes->addStretch(1);
    layout->addLayout(botoes);
    GridPedido = gradePedidos(this, "GridPedido",
                              {QString::fromUtf8("Nº Pedido"), QStringLiteral("Data Pedido"),
                               QStringLiteral("Fornecedor"), QStringLiteral("Filial"), QStringLiteral("Status"),
                               QStringLiteral("Total")});
    layout->addWidget(GridPedido, 2);
    GridItens = gradePedidos(this, "GridItens",
                             {QString::fromUtf8("Produto/Serviço"), QStringLiteral("Qtde"),
                              QStringLiteral("Valor Unit."), QStringLiteral("Valor Total")});
    layout->addWidget(GridItens, 1);

    connect(BtnLocalizar, &QPushButton::clicked, this, &TfrmAprovacaoPedCompra::LocalizarClick);
    connect(BtnAprovar, &QPushButton::clicked, this, &TfrmAprovacaoPedCompra::AprovarClick);
    connect(BtnRejeitar, &QPushButton::clicked, this, &TfrmAprovacaoPedCompra::RejeitarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(GridPedido, &QTableWidget::currentCellChanged, this, [this] { mostrarItens(); });

    // The server's date is read once: it starts the issue-date filter and is also passed with each
    // approval or rejection, even if the form stays open past midnight.
    dataServidor_ = DataDoServidor().date();
    Filtro->IniciarEmissao(dataServidor_);
    setDireitos(direitosDoFormulario(QStringLiteral("frmAprovacaoPedCompra")));
    resize(1000, 700);
}

// Approving follows the right to insert and rejecting the right to edit; searching and leaving
// need neither.
void TfrmAprovacaoPedCompra::setDireitos(const users::Rights& direitos)
{
    BtnAprovar->setEnabled(direitos.Incluir);
    BtnRejeitar->setEnabled(direitos.Editar);
}

// The numbers match the situations mudarSituacao() passes on as text, 1 for approved and 2 for
// rejected; 0 stands for orders still awaiting approval.
int TfrmAprovacaoPedCompra::situacaoDoFiltro() const
{
    if (RbAprovado->isChecked())
        return 1;
    if (RbRejeitado->isChecked())
        return 2;
    return RbTodos->isChecked() ? kAprovacaoTodos : 0;
}

// pedidos_ is replaced only when the search succeeds, so after an invalid filter or a database
// error the old list still matches the rows on screen. The wait cursor is restored on both ways
// out, before the error message opens.
void TfrmAprovacaoPedCompra::LocalizarClick()
{
    FiltroPedidos f;
    if (!Filtro->Ler(f))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        pedidos_ = PesquisarPedidosAprovacao(f, situacaoDoFiltro());
    } catch (const db::DatabaseError& e) {
        QApplication::restoreOverrideCursor();
        Erro(e.message());
        return;
    }
    QApplication::restoreOverrideCursor();
    GridItens->setRowCount(0);
    GridPedido->setRowCount(int(pedidos_.size()));
    for (int i = 0; i < pedidos_.size(); ++i)
        mostrarPedido(i, i);
    if (!pedidos_.isEmpty())
        GridPedido->setCurrentCell(0, 0);
    // Needed even after selecting a cell: if the current cell was already 0,0 no signal comes, and
    // an empty result must also clear the items.
    mostrarItens();
}

void TfrmAprovacaoPedCompra::mostrarPedido(int i, int linha)
{
    const PedidoListado& p = pedidos_[i];
    linhaPedidos(GridPedido, linha,
                 {NumeroSeisDigitos(p.OC_CODIGO), DataCompras(p.OC_DTACOMPRA), p.FO_FANTASIA, p.EM_RAZAO,
                  SituacaoPedido(p.OC_STATUS, true), p.OC_VLRTOTAL.toString(2).replace(u'.', u',')},
                 {p.OC_CODIGO, p.OC_DTACOMPRA, {}, {}, {}, p.OC_VLRTOTAL.toDouble()}, i);
}

// Without a valid key the list stays empty and the grid is cleared. Otherwise the items are
// fetched again at each call.
void TfrmAprovacaoPedCompra::mostrarItens()
{
    const QVariant chave = chaveDaLinha(GridPedido, GridPedido->currentRow());
    QList<ItemListadoPedido> itens;
    if (chave.isValid())
        itens = ItensDoPedidoAprovacao(pedidos_[chave.toInt()].OC_REGISTRO);
    GridItens->setRowCount(int(itens.size()));
    for (int k = 0; k < itens.size(); ++k) {
        const ItemListadoPedido& i = itens[k];
        linhaPedidos(GridItens, k,
                     {i.IT_DESCRICAO, QuantidadeCompras(i.IT_QUANTIDADE), QuantidadeCompras(i.IT_VLRUNITARIO),
                      QuantidadeCompras(i.IT_VLRTOTAL)},
                     {{}, i.IT_QUANTIDADE.toDouble(), i.IT_VLRUNITARIO.toDouble(), i.IT_VLRTOTAL.toDouble()},
                     i.IT_CODIGO);
    }
}

// Situation 1 approves; the other caller passes 2 to reject. An order already approved is left as
// it is without a question, while one already rejected can be rejected again.
void TfrmAprovacaoPedCompra::mudarSituacao(const QString& situacao)
{
    const bool aprovar = situacao == QLatin1String("1");
    const QVariant chave = chaveDaLinha(GridPedido, GridPedido->currentRow());
    if (!chave.isValid()) {
        Aviso(QString::fromUtf8(aprovar ? "Selecione a Compra a ser Aprovada!!!"
                                        : "Não Existem Compras Selecionadas!!!"));
        BtnLocalizar->setFocus();
        return;
    }
    // A reference, not a copy, so the new OC_STATUS set at the end lands in pedidos_ and the
    // redrawn row shows it.
    PedidoListado& p = pedidos_[chave.toInt()];
    const QString recebido = QString::fromUtf8("Nota de entrada já existente para este pedido!!!");
    try {
        if (PedidoRecebido(p.OC_REGISTRO)) {
            Aviso(recebido);
            return;
        }
        if (aprovar && p.OC_STATUS == QLatin1String("1"))
            return;
        if (!Confirma(QStringLiteral("Deseja %1 o Pedido Nº %2 ?")
                          .arg(aprovar ? QStringLiteral("Aprovar") : QStringLiteral("Rejeitar"),
                               NumeroSeisDigitos(p.OC_CODIGO))))
            return;
        // A false answer is treated like the check above: an invoice may have arrived while the
        // question was open.
        if (!MudarSituacaoPedido(p.OC_REGISTRO, situacao, dataServidor_, users::configModulos().Usuario)) {
            Aviso(recebido);
            return;
        }
    } catch (const db::DatabaseError& e) {
        Erro(e.message());
        return;
    }
    // The row shows what was stored; the list is not searched again.
    p.OC_STATUS = situacao;
    // The order keeps its row even when its new situation no longer fits the chosen filter, until
    // the next search.
    mostrarPedido(chave.toInt(), GridPedido->currentRow());
}

void TfrmAprovacaoPedCompra::AprovarClick()
{
    mudarSituacao(QStringLiteral("1"));
}

void TfrmAprovacaoPedCompra::RejeitarClick()
{
    mudarSituacao(QStringLiteral("2"));
}

}  // namespace kv::purchasing
