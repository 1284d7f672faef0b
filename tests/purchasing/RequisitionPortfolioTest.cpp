/*
 * Checks the portfolio's queries without a form, on eight requisitions brought into known states.
 * SetUp saves them and moves them with GravarDecisoes, the function that records a decision. The
 * tests then compare search results by position in rq_, item balances by arithmetic on the decided
 * quantities, and colours through CorDoItem.
 */
#include "PurchasingFixture.h"
#include "purchasing/ConsultaRequisicoes.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/TDmRequisicao.h"
#include "stock/TdmEstoque.h"

#include <QSet>

namespace kv::purchasing {
namespace {

// Requisitions in each state, stored by the requisition's save and moved by
// the portfolio's own decisions: 1 untouched, 2 partly bought, 3 bought
// whole, 4 rejected whole, 5 served whole, 6 partly rejected, 7 partly
// served, 8 received into stock. Product 91 has 6 in stock.
class RequisitionPortfolioTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        dadosDeRequisicao();
        entradaEstoque(91, 20);
        for (int n = 1; n <= 8; ++n)
            rq_ << requisicaoGravada({{n == 8 ? 92 : 91, 10}});
        // The first argument is an index into rq_ counted from 0, so this call moves requisition 2
        // and requisition 1 stays untouched.
        decidir(1, ModoDecisao::Comprar, 4);
        decidir(2, ModoDecisao::Comprar, 10);
        decidir(3, ModoDecisao::Rejeitar, 10);
        decidir(4, ModoDecisao::Atender, 10, "0020");
        decidir(5, ModoDecisao::Rejeitar, 3);
        decidir(6, ModoDecisao::Atender, 4, "0020");
        decidir(7, ModoDecisao::Comprar, 2);
        // The purchase just above gives requisition 8 an approval row; setting its status to 6
        // directly makes it count as received without an order or an invoice.
        exec(QString("UPDATE ITENSAPROVADOS_REQ SET IA_STATUS = 6 WHERE RQ_REGISTRO = %1").arg(rq_[7]));
    }
    void decidir(int n, ModoDecisao modo, double quantidade, const char* operacao = "")
    {
        LinhaDecisao l;
        l.IT_ITEM = 1;
        l.PR_REGISTRO = n == 7 ? 92 : 91;
        l.QtdeRequisitada = 10;
        // Fixed at the full 10, which holds because each requisition is decided at most once. A
        // second decision would need the remaining balance here.
        l.QtdeAprovar = 10;
        l.QtdeAprovada = quantidade;
        l.DataAprovada = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
        l.CodOperacao = operacao;
        l.marcada = true;
        GravarDecisoes(rq_[n], modo, {l}, 7);
    }
    // The positions (1 to 8) of the requisitions listed.
    QSet<int> listadas(const FiltroRequisicoes& f)
    {
        QSet<int> s;
        // An unknown record gives indexOf -1 and so position 0, which belongs to no requisition: a
        // stray result fails the comparison instead of vanishing. Being a set, the result says
        // nothing about order.
        for (const RequisicaoListada& r : PesquisarRequisicoes(f))
            s.insert(int(rq_.indexOf(r.RQ_REGISTRO)) + 1);
        return s;
    }
    QList<int> rq_;
};

TEST_F(RequisitionPortfolioTest, EachSituationListsItsRequisitions)
{
    // Balance left of product 91: 20 in, 10 and 4 served.
    const struct {
        int situacao;
        QSet<int> esperadas;
    } casos[] = {
        {0, {1}}, {1, {2}},  // bought 4 of 10; one received into stock is no longer being bought
        {2, {3}}, {3, {4}},
        {4, {5}}, {5, {6}},
        {6, {7}}, {7, {1, 2, 3, 4, 5, 6, 7}},  // product 91 has stock left; 92 has none
        {8, {8}}, {9, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : casos) {
        // A new filter for each case, so that the situation is the one limit applied.
        FiltroRequisicoes f;
        f.situacao = c.situacao;
        EXPECT_EQ(listadas(f), c.esperadas) << SituacaoDoFiltro(c.situacao).toStdString();
    }
}

TEST_F(RequisitionPortfolioTest, TheFilterIsBoundAndARangeTakesItsLastDayWhole)
{
    // The day comes from the data server, not from the local clock, so that it matches the day the
    // requisitions were saved on.
    const QDate hoje = TDmRequisicao().ExecutarDataServer().date();
    FiltroRequisicoes f;
    f.solicitadaInicio = hoje.addDays(-3);
    f.solicitadaFim = hoje;
    EXPECT_EQ(listadas(f).size(), 8) << "requested today, at any hour";
    // Ending the range a day earlier must empty it, which shows that the end date does limit the
    // search.
    f.solicitadaFim = hoje.addDays(-1);
    EXPECT_TRUE(listadas(f).isEmpty());

    FiltroRequisicoes outra;
    // Joined into the SQL text, this quote would make the condition true and list rows; bound as a
    // value, it is compared whole and matches no company.
    outra.empresa = "0001' or '1' = '1";
    EXPECT_TRUE(listadas(outra).isEmpty()) << "the code is a value, not SQL";
    outra.empresa = "0001";
    outra.numero =
        scalar(QString("SELECT RQ_NUMERO FROM REQUISICAO WHERE RQ_REGISTRO = %1").arg(rq_[2])).toInt();
    EXPECT_EQ(listadas(outra), QSet<int>{3});
    outra.numero = 0;
    outra.prioridade = PrioridadeBaixa;
    EXPECT_TRUE(listadas(outra).isEmpty()) << "every requisition was saved high";
}

TEST_F(RequisitionPortfolioTest, ItemsShowWhatIsLeftToBuyAndToServeAndTheirColour)
{
    // rq_[1] is requisition 2 and its item comes first: 10 - 4 = 6 left to buy and 4 to serve. The
    // stock of 6 is 20 in, less the 10 and 4 served.
    const std::vector<ItemListado> itens = ItensDasRequisicoes({rq_[1], rq_[0]});
    ASSERT_EQ(itens.size(), 2u) << "the listed requisitions only";
    EXPECT_EQ(itens[0].QTDEAPROVAR, 6) << "10 requested, 4 bought";
    EXPECT_EQ(itens[0].QTDEATENDER, 4) << "bought and not served";
    EXPECT_EQ(itens[0].QTDEESTOQUE, 6);
    EXPECT_EQ(itens[1].QTDEATENDER, 0) << "nothing decided yet";
    EXPECT_EQ(itens[1].QTDEAPROVAR, 10);

    // Stock equal to the quantity to serve still counts as full cover: 6 against 6 is SaldoTotal,
    // 3 against 6 is partial, and 0 is none.
    const struct {
        double estoque, atender;
        CorItemRequisicao cor;
    } cores[] = {{8, 6, CorItemRequisicao::SaldoTotal},
                 {6, 6, CorItemRequisicao::SaldoTotal},
                 {3, 6, CorItemRequisicao::SaldoParcial},
                 {0, 6, CorItemRequisicao::SemSaldo}};
    for (const auto& c : cores)
        EXPECT_EQ(CorDoItem(c.estoque, c.atender), c.cor) << c.estoque;
    EXPECT_EQ(LegendaDaCor(CorItemRequisicao::SaldoParcial), "Ítem com saldo para atendimento parcial");
}

}  // namespace
}  // namespace kv::purchasing
