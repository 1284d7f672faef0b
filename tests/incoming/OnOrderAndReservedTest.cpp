// What a product has on order and what is reserved of it, as the balance
// query shows them: from a purchase order saved and approved by the
// program, partly received by an incoming invoice and a goods entry, and
// from sales orders saved and approved at a level that reserves stock.

#include "NotaEntradaFixture.h"

#include "common/ConfiguracaoGlobal.h"
#include "incoming/EntradaAvulsa.h"
#include "purchasing/AprovacaoPedidoCompra.h"
#include "purchasing/TDmPedidoCompra.h"
#include "sales/OrderApproval.h"
#include "sales/SalesOrderStore.h"
#include "stock/forms/TfrmEstoqueConsultaSaldo.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "ui/forms/TKvDBGrid.h"
#include "users/TConfigModulos.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace kv::test {
namespace {

// Product 5 (BOMBA); sales levels 1 "VENDEDOR", which reserves stock, and 2
// "GERENTE"; client 1; division 1 of company 0001.
class OnOrderAndReservedTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        openSecondConnection();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
        configuracaoEmpresa().campoCodigoCompras = QStringLiteral("Pr_Codigo");
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
        session_.emplace(7);
        users::configModulos().Usuario = 7;
        exec("update PRODUTOS set CECODEMP = '0001' where PR_REGISTRO = 1");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO, PR_UNDVENDA, "
             "PR_UNDCOMPRA) values (5, '0001', '000005', 'BOMBA', 'P', 'UN', 'UN')");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 1, 'LOJA')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_EST) "
             "values (1, '0001', '00012', 'CLIENTE UM', 'SP')");
        exec("insert into PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO, "
             "NV_RESERVA_ESTOQUE) "
             "values (4, 1, 'VENDEDOR', 'M', 'S')");
        exec("insert into PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO, "
             "NV_RESERVA_ESTOQUE) "
             "values (3, 2, 'GERENTE', 'M', 'N')");
    }
    void TearDown() override
    {
        session_.reset();
        NotaEntradaTest::TearDown();
    }

    // A purchase order of supplier 3 for 10 pumps at 8,00, as the order form
    // saves it (awaiting approval); its key.
    int pedidoDeCompra()
    {
        purchasing::PedidoCompra p;
        p.CECODEMP = QStringLiteral("0001");
        p.OC_DTACOMPRA = QDateTime(QDate(2026, 3, 2), QTime(0, 0));
        p.CFCODIGO = 3;
        p.FO_REGISTRO = 1;
        p.OE_REGISTRO = 3;
        purchasing::ItemPedidoCompra i;
        i.IT_CODIGO = 1;
        i.PR_REGISTRO = 5;
        i.IT_PRODUTO = QStringLiteral("000005");
        i.IT_DESCRICAO = QStringLiteral("BOMBA");
        i.OC_UNIDADE = QStringLiteral("UN");
        i.IT_QUANTIDADE = dec("10");
        i.IT_VLRUNITARIO = dec("8");
        i.IT_VLRTOTAL = i.Total();
        p.itens.push_back(i);
        purchasing::GravacaoPedido g;
        g.insercao = true;
        g.usuario = 7;
        db::UnitOfWork work;
        purchasing::GravarPedidoNaUnidade(work, p, g);
        work.commit();
        return p.OC_REGISTRO;
    }
    // A sales order of client 1 at the seller's level for `qtde` pumps
    // reserved for `dias` days from its issue on `emissao`, as the order
    // form saves it; its key.
    int pedidoDeVenda(double qtde, int dias, const QDate& emissao)
    {
        sales::SalesOrder o;
        o.header.insert("PV_TIPO", "PV");
        o.header.insert("CFCODIGO", 1);
        o.header.insert("PV_DTAEMISSAO", emissao);
        o.header.insert("NV_REGISTRO", 4);
        sales::OrderRow item;
        item.insert("IT_NUMERO", 1);
        item.insert("IT_PRODUTO", "000005");
        item.insert("PR_REGISTRO", 5);
        item.insert("IT_DESCRICAO", "BOMBA");
        item.insert("IT_QUANTIDADE", qtde);
        sales::setDecimal(item, "IT_VLRUNITARIO", dec("20"));
        item.insert("IT_DIAS_RESERVA", dias);
        o.produtos << item;
        db::UnitOfWork work;
        sales::OrderSaveContext c;
        c.empresa = QStringLiteral("0001");
        const sales::OrderSaveResult r = sales::gravarPedido(work, o, c);
        work.commit();
        return r.registro;
    }
    // Approves the order at the seller's level, as the approval window does:
    // it moves up to the manager's.
    static void aprovar(int pv)
    {
        sales::OrderApproval::Aprovacao a;
        a.pvRegistro = pv;
        a.nivelEscolhido = 1;
        a.registroNivel = 4;
        a.data = QDate::currentDate();
        a.usuario = 7;
        a.produtos = sales::OrderApproval::lerPedido(pv)->produtos;
        EXPECT_FALSE(sales::OrderApproval::aprovar(a).aprovado) << "one level to go";
    }
    QString comprada()
    {
        return scalar("select cast(QTDE as varchar(30)) from ESTOQUE_OBTER_QTDE_COMPRADA(5)").toString();
    }
    double reservada() { return scalar("select QTDE from ESTOQUE_OBTER_RESERVA(5)").toDouble(); }

    std::optional<LoggedUserSession> session_;
};

TEST_F(OnOrderAndReservedTest, TheBalanceQueryShowsWhatIsOnOrderAndWhatIsReserved)
{
    // Ordered: 10, counted once the order is approved.
    const int oc = pedidoDeCompra();
    EXPECT_EQ(comprada(), "0.0000") << "awaiting approval";
    ASSERT_TRUE(purchasing::MudarSituacaoPedido(oc, QStringLiteral("1"), QDate(2026, 3, 3), 7));
    EXPECT_EQ(comprada(), "10.0000");

    // Received in part: 4 on an incoming invoice, 1 on a goods entry copied
    // from the order; 10 - 4 - 1 = 5 still on order.
    ItemDeNota recebido;
    recebido.produto = 5;
    recebido.qtde = "4";
    recebido.unitario = "8";
    recebido.pedido = oc;
    recebido.itemPedido = 1;
    ASSERT_GT(gravarNotaEntrada(501, QDateTime(QDate(2026, 3, 9), QTime(10, 0)),
                                QDateTime(QDate(2026, 3, 8), QTime(10, 0)), "3", {recebido}, {}, "2"),
              0);
    EXPECT_EQ(comprada(), "6.0000");
    incoming::EntradaAvulsa e;
    e.EN_DATA = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
    e.EN_DOCUMENTO = QStringLiteral("77");
    const QString numeroPedido =
        scalar(QString("select OC_CODIGO from ORDCOMPRA where OC_REGISTRO = %1").arg(oc)).toString();
    ASSERT_TRUE(incoming::copiarPedidoEntradaAvulsa(e, numeroPedido).encontrado);
    ASSERT_EQ(e.itens.size(), 1);
    e.itens[0].IT_QUANTIDADE = dec("1");
    e.itens[0].IT_VLRTOTAL = incoming::totalItemEntradaAvulsa(dec("1"), e.itens[0].IT_VLRUNITARIO);
    // The goods entry types the operation's code with its four digits.
    exec("update OPENTRADA set OE_CODIGO = '0002' where OE_REGISTRO = 3");
    incoming::CodigosEntradaAvulsa codigos;
    codigos.operacao = QStringLiteral("2");
    codigos.fornecedor = QStringLiteral("3");
    codigos.formaPagto = QStringLiteral("1");
    const incoming::ResultadoEntradaAvulsa r = incoming::gravarEntradaAvulsa(e, codigos, true, {});
    ASSERT_TRUE(r.gravada()) << r.recusa.texto.toStdString();
    EXPECT_EQ(comprada(), "5.0000");

    // Reserved: an order of 3 once approved at the level that reserves, for
    // 5 days from today; an order of 2 approved there 10 days ago for 5 days
    // no longer holds; one of 7 not yet approved reserves nothing.
    const QDate hoje = QDate::currentDate();
    const int reserva = pedidoDeVenda(3, 5, hoje);
    EXPECT_EQ(reservada(), 0) << "not approved at the reserving level yet";
    aprovar(reserva);
    aprovar(pedidoDeVenda(2, 5, hoje.addDays(-10)));
    pedidoDeVenda(7, 5, hoje);
    EXPECT_EQ(reservada(), 3);

    // The window, product 5 of company 0001, division 1.
    stock::TfrmEstoqueConsultaSaldo f;
    f.show();
    for (auto [campo, texto] :
         {std::pair{f.edtCodEmp, "1"}, {f.edtCodDivisao, "1"}, {f.edtCodProduto, "000005"}}) {
        typeInto(campo, QString::fromLatin1(texto));
        emit campo->editingFinished();
    }
    f.MaData->setText(hoje.toString("dd/MM/yyyy"));
    ASSERT_TRUE(f.btnConsultarClick());
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    EXPECT_EQ(f.lblRegistros->text(), "1 registro(s)");
    const ui::TKvDBGrid* g = f.dbGridMovimento;
    const auto celula = [g](const char* campo) {
        const int coluna = g->indexOfField(QString::fromLatin1(campo));
        return g->model()->index(0, g->horizontalHeader()->logicalIndex(coluna)).data().toString();
    };
    // On hand: 4 received on the invoice + 1 on the goods entry, at 8,00.
    EXPECT_EQ(celula("QTDE"), "5,000");
    EXPECT_EQ(celula("CUSTO_MEDIO"), "8,00");
    EXPECT_EQ(celula("QTDE_RESERVADA"), "3,000");
    EXPECT_EQ(celula("QTDE_COMPRADA"), "5,000");
    takeShot(f, "estoque_consulta_saldo_compra_reserva");
}

}  // namespace
}  // namespace kv::test
