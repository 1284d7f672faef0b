#include "purchasing/forms/TfrmConsultaPedidoCompra.h"

#include "common/MessageBoxes.h"
#include "db/DatabaseError.h"
#include "platform/gui/ModalRunner.h"
#include "purchasing/PedidoCompra.h"
#include "purchasing/forms/CamposCompras.h"
#include "purchasing/forms/GradePedidos.h"
#include "purchasing/forms/PainelFiltroPedidos.h"
#include "purchasing/forms/TfrmPedidoCompra.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::purchasing {

TfrmConsultaPedidoCompra::TfrmConsultaPedidoCompra(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmConsultaPedidoCompra"));
    setWindowTitle(QStringLiteral("Carteira de Pedidos"));
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    Filtro = new PainelFiltroPedidos(true, this);
    topo->addWidget(Filtro, 1);
    auto* lado = new QVBoxLayout;
    auto* status = new QGroupBox(QStringLiteral(" Status "), this);
    auto* vs = new QVBoxLayout(status);
    RbAberto = new QRadioButton(QStringLiteral("Aberto"), status);
    RbLiquidados = new QRadioButton(QStringLiteral("Liquidados"), status);
    RbAberto->setChecked(true);
    vs->addWidget(RbAberto);
    vs->addWidget(RbLiquidados);
    lado->addWidget(status);
    BtnLocalizar = botaoCompras(this, "BtnLocalizar", QStringLiteral("&Localizar"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    lado->addWidget(BtnLocalizar);
    lado->addWidget(BtnSair);
    lado->addStretch(1);
    topo->addLayout(lado);
    layout->addLayout(topo);
    LbTotal = new QLabel(this);
    LbTotal->setObjectName(QStringLiteral("LbTotal"));
    layout->addWidget(LbTotal);
    GridPedido = gradePedidos(this, "GridPedido",
                              {QString::fromUtf8("Nº Pedido"), QStringLiteral("Comprador"), QStringLiteral("Filial"),
                               QString::fromUtf8("Emissão"), QStringLiteral("Entrega"),
                               QStringLiteral("Fornecedor")});
    layout->addWidget(GridPedido, 2);
    GridItens = gradePedidos(this, "GridItens",
                             {QString::fromUtf8("Cód Produto"), QString::fromUtf8("Descrição"),
                              QStringLiteral("Qtde"), QString::fromUtf8("Vlr. Unitário"), QStringLiteral("Vlr Total"),
                              QString::fromUtf8("Nº N.Fiscal")});
    layout->addWidget(GridItens, 1);
    ordenarPorTitulo(GridPedido);
    ordenarPorTitulo(GridItens);

    connect(BtnLocalizar, &QPushButton::clicked, this, &TfrmConsultaPedidoCompra::LocalizarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(GridPedido, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
        if (!preenchendo_ && linha != anterior)
            mostrarItens();
    });
    connect(GridPedido, &QTableWidget::cellDoubleClicked, this, [this](int, int) { AbrirPedido(); });

    Filtro->IniciarEmissao(DataDoServidor().date());
    resize(1000, 700);
}

const PedidoListado* TfrmConsultaPedidoCompra::pedidoAtual() const
{
    const QVariant chave = chaveDaLinha(GridPedido, GridPedido->currentRow());
    return chave.isValid() ? &pedidos_[chave.toInt()] : nullptr;
}

void TfrmConsultaPedidoCompra::LocalizarClick()
{
    FiltroPedidos f;
    if (!Filtro->Ler(f))
        return;
    status_ = RbLiquidados->isChecked() ? kCarteiraLiquidados : kCarteiraAberto;
    GridPedido->setRowCount(0);
    GridItens->setRowCount(0);
    itens_.clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        pedidos_ = PesquisarCarteiraPedidos(f, status_);
    } catch (const db::DatabaseError& e) {
        QApplication::restoreOverrideCursor();
        pedidos_.clear();
        Erro(e.message());
        return;
    }
    QApplication::restoreOverrideCursor();
    LbTotal->setText(QStringLiteral("Total de Pedidos: ") + QString::number(pedidos_.size()));
    preenchendo_ = true;
    GridPedido->setProperty("kvOrdemColuna", QVariant());
    GridItens->setProperty("kvOrdemColuna", QVariant());
    GridPedido->setRowCount(int(pedidos_.size()));
    for (int i = 0; i < pedidos_.size(); ++i) {
        const PedidoListado& p = pedidos_[i];
        linhaPedidos(GridPedido, i,
                     {NumeroSeisDigitos(p.OC_CODIGO), p.CO_DESCRICAO, p.EM_RAZAO, DataCompras(p.OC_DTACOMPRA),
                      DataCompras(p.OC_DTAPREVISAO), p.FO_FANTASIA},
                     {p.OC_CODIGO, {}, {}, p.OC_DTACOMPRA, p.OC_DTAPREVISAO, {}}, i);
    }
    // The list stays on the last order copied, whose items show.
    if (!pedidos_.isEmpty())
        GridPedido->setCurrentCell(int(pedidos_.size()) - 1, 0);
    preenchendo_ = false;
    mostrarItens();
}

void TfrmConsultaPedidoCompra::mostrarItens()
{
    GridItens->setProperty("kvOrdemColuna", QVariant());
    const PedidoListado* p = pedidoAtual();
    try {
        itens_ = p ? ItensDaCarteira(status_, p->OC_REGISTRO) : QList<ItemListadoPedido>();
    } catch (const db::DatabaseError& e) {
        itens_.clear();
        Erro(e.message());
    }
    GridItens->setRowCount(int(itens_.size()));
    for (int k = 0; k < itens_.size(); ++k) {
        const ItemListadoPedido& i = itens_[k];
        linhaPedidos(GridItens, k,
                     {i.IT_PRODUTO, i.IT_DESCRICAO, QuantidadeCompras(i.IT_QUANTIDADE),
                      QuantidadeCompras(i.IT_VLRUNITARIO), QuantidadeCompras(i.IT_VLRTOTAL),
                      i.NF_NUMERO ? NumeroSeisDigitos(i.NF_NUMERO) : QString()},
                     {{}, {}, i.IT_QUANTIDADE.toDouble(), i.IT_VLRUNITARIO.toDouble(), i.IT_VLRTOTAL.toDouble(),
                      i.NF_NUMERO},
                     k);
    }
}

void TfrmConsultaPedidoCompra::AbrirPedido()
{
    const PedidoListado* p = pedidoAtual();
    if (!p)
        return;
    QDialog janela(this);
    janela.setObjectName(QStringLiteral("DlgPedidoCompra"));
    auto* layout = new QVBoxLayout(&janela);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pedido = new TfrmPedidoCompra(&janela);
    layout->addWidget(pedido);
    janela.setWindowTitle(pedido->windowTitle());
    // The form's own Sair closes it (unless an edit is pending), then the window.
    connect(pedido->BtnSair, &QPushButton::clicked, &janela, [&janela, pedido] {
        if (pedido->isHidden())
            janela.accept();
    });
    if (!pedido->AbrirPedido(p->OC_CODIGO))
        return;
    janela.resize(pedido->size());
    ModalRunner::exec(janela);
}

}  // namespace kv::purchasing
