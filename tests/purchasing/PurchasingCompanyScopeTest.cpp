/*
 * Stores an order, a requisition and a quotation for each of two companies, limits user 7 to
 * company 0001, and checks that no search returns anything of 0002, whatever company is typed in
 * the filter. SetUp keeps the keys in three lists filled in the same company order, and the test
 * turns each key found back into its position there. The logged user is shared state, so it is
 * saved before the change and restored in TearDown.
 */
#include "OrderFollowUpFixture.h"
#include "purchasing/AprovacaoPedidoCompra.h"
#include "purchasing/CarteiraPedidoCompra.h"
#include "purchasing/ConsultaRequisicoes.h"
#include "purchasing/GeracaoPedidosCotacao.h"
#include "purchasing/RequisitionAnalysisReport.h"
#include "purchasing/TDmCotacao.h"
#include "users/LoggedUser.h"

namespace kv::purchasing {
namespace {

// An order, a requisition and a quotation of each company, 0001 and 0002,
// stored by their own saves; user 7 limited to company 0001.
class PurchasingCompanyScopeTest : public test::OrderFollowUpFixture {
protected:
    void SetUp() override
    {
        OrderFollowUpFixture::SetUp();
        // Must come before the loop: requisicaoGravada stores its requisitions under reason 50,
        // which is inserted here.
        dadosDeRequisicao();
        antes_ = users::loggedUser().state();
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_PEDIDO, CO_PRODFORN) VALUES (2, '0002', 0, 'S')");
        exec("UPDATE EMPRESAS SET CO_REGISTRO = 2 WHERE CECODEMP = '0002'");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA) "
             "VALUES (34, '0002', '00017', 'DA FILIAL LTDA', 'DA FILIAL')");
        // novoPedido names buyer 3 for either company, so 0002 needs a buyer with that code of its
        // own.
        exec("INSERT INTO COMPRADORES (CO_REGISTRO, CECODEMP, CO_CODIGO, CO_DESCRICAO) VALUES (42, '0002', 3, 'JOAO')");
        for (const char* empresa : {"0001", "0002"}) {
            // Set before the models are created, since the requisition and the quotation are given
            // no company here and take it from the configuration.
            configuracaoEmpresa().CECODEMP = QString::fromLatin1(empresa);
            TDmPedidoCompra dm;
            dm.ExecutarDataServer();
            novoPedido(dm);
            const bool primeira = QLatin1String(empresa) == QLatin1String("0001");
            dm.pedido.CECODEMP = QString::fromLatin1(empresa);
            dm.pedido.FO_REDUZIDO = primeira ? QStringLiteral("00007") : QStringLiteral("00017");
            dm.pedido.OC_DTACOMPRA = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
            dm.pedido.OC_DTAPREVISAO = QDateTime(QDate(2024, 3, 15), QTime(0, 0));
            QString aviso;
            EXPECT_EQ(ValidarCabecalho(dm.pedido, true, aviso), 0) << aviso.toStdString();
            dm.Gravar(true, 0, 7);
            // Position 0 of each list belongs to company 0001 and position 1 to 0002; the test
            // relies on this order.
            pedidos_ << dm.pedido.OC_REGISTRO;
            requisicoes_ << requisicaoGravada({{91, 3}});
            TDmCotacao c;
            c.NovaCotacao(7);
            c.cotacao.CO_CODIGO = "3";
            const int k = c.NovoParticipante();
            c.DefinirFornecedor(k, primeira ? "7" : "17");
            ItemCotacao i;
            i.CO_ITEM = 1;
            i.PR_REGISTRO = 92;
            i.PR_TIPO = "S";
            i.IT_QTDE = Decimal(1);
            i.IT_VLRUNIT = Decimal(5);
            // Called once quantity and price are set, as the item's amounts come from them.
            i.Calcular();
            c.cotacao.participantes[size_t(k)].itens = {i};
            c.Gravar();
            cotacoes_ << c.cotacao.CO_REGISTRO;
        }
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        // The limit and the login come last, after the rows of both companies are stored, so they
        // affect the searches and not the saves.
        exec("INSERT INTO USUARIOS_EMP (USU_EMPCOD, US_REGISTRO, CECODEMP) VALUES (1, 7, '0001')");
        users::loggedUser().setId(7);
    }
    void TearDown() override
    {
        // Restored before the base class tears down, so that later tests do not run as the limited
        // user.
        users::loggedUser().restore(antes_);
        OrderFollowUpFixture::TearDown();
    }
    users::LoggedUser::State antes_;
    QList<int> pedidos_, requisicoes_, cotacoes_;
};

TEST_F(PurchasingCompanyScopeTest, EveryListOfOrdersRequisitionsAndQuotationsKeepsToTheUsersCompanies)
{
    struct Caso {
        const char* digitada;
        bool daPrimeira;  // company 0001's rows listed; 0002's never are
    };
    // An empty company means all those the user may see, and "1" is the same as "0001". Typing
    // 0002 must give an empty list, not fall back to 0001.
    const Caso casos[] = {{"", true}, {"0001", true}, {"1", true}, {"0002", false}, {"2", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("typed '") + c.digitada + "'");
        const QList<int> esperados = c.daPrimeira ? QList<int>{0} : QList<int>{};
        // Turns keys into company positions: 0 for 0001, 1 for 0002, -1 for a key SetUp did not
        // store. Comparing with {0} therefore fails on a foreign, unknown or repeated row, and
        // sorting makes the search's own order irrelevant.
        const auto deQual = [&](const QList<int>& chaves, const QList<int>& dasEmpresas) {
            QList<int> l;
            for (int chave : chaves)
                l << int(dasEmpresas.indexOf(chave));
            std::sort(l.begin(), l.end());
            return l;
        };

        FiltroPedidos f;
        f.empresa = QString::fromLatin1(c.digitada);
        QList<int> chaves;
        for (const PedidoListado& p : PesquisarCarteiraPedidos(f, kCarteiraAberto))
            chaves << p.OC_REGISTRO;
        EXPECT_EQ(deQual(chaves, pedidos_), esperados) << "portfolio";
        chaves.clear();
        // The same filter serves the approval list, so both order searches are held to the same
        // typed company.
        for (const PedidoListado& p : PesquisarPedidosAprovacao(f, kAprovacaoTodos))
            chaves << p.OC_REGISTRO;
        EXPECT_EQ(deQual(chaves, pedidos_), esperados) << "approval";

        FiltroRequisicoes r;
        r.empresa = QString::fromLatin1(c.digitada);
        chaves.clear();
        for (const RequisicaoListada& l : PesquisarRequisicoes(r))
            chaves << l.RQ_REGISTRO;
        EXPECT_EQ(deQual(chaves, requisicoes_), esperados) << "requisitions";

        FiltroGeracaoPedidos g;
        g.empresa = QString::fromLatin1(c.digitada);
        chaves.clear();
        for (const CotacaoParaPedido& q : PesquisarCotacoesParaPedido(g))
            chaves << q.CO_REGISTRO;
        EXPECT_EQ(deQual(chaves, cotacoes_), esperados) << "quotations to order";

        RequisitionAnalysisFilter a;
        a.filtroData = RequisitionAnalysisFilter::Datas::Nenhum;
        a.empresa = QString::fromLatin1(c.digitada);
        QVariantMap p;
        // The report is not run; its query is only built, and the values it would bind are looked
        // at. Even with 0002 typed, that company must not be among them.
        const QString sql = RequisitionAnalysisReport::consulta(a, p);
        for (const QVariant& v : p)
            EXPECT_NE(v.toString(), "0002") << "analysis bound " << sql.toStdString();
    }
}

}  // namespace
}  // namespace kv::purchasing
