/*
 * These tests record buying, rejecting and serving decisions on a stored requisition and undo them
 * again, checking the three running quantities of the item, the situation of the requisition, the
 * approval rows and the stock. GravarDecisoes takes the marked rows and writes them together or
 * not at all; EstornarAprovacao takes the key of one approval row and gives its quantities back.
 * The helper linha reads the item as it stands at that moment, so rows must be built after the
 * decisions they follow. The expected numbers come from 10 and 5 requested units, and 10 units of
 * product 91 in stock.
 */
#include "PurchasingFixture.h"
#include "db/DatabaseError.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/TDmRequisicao.h"
#include "stock/TdmEstoque.h"

namespace kv::purchasing {
namespace {

// One requisition of company 0001 with item 1 (product 91, 10 requested)
// and item 2 (product 92, 5 requested), stored by the requisition's own
// save; 10 of product 91 in stock (division 1); an outgoing operation 0020
// and an incoming one 0010 (the fixture's).
class RequisitionDecisionTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        dadosDeRequisicao();
        rq_ = requisicaoGravada({{91, 10}, {92, 5}});
        entradaEstoque(91, 10);
    }
    // The decision list row of an item as the portfolio fills it.
    LinhaDecisao linha(int item, double quantidade, const char* operacao = "")
    {
        // The row comes back as one text with blanks between the columns, so the split below needs
        // a value in each of them; COALESCE turns the empty quantities of a fresh item into 0.
        const QStringList v =
            linhas(QString("SELECT PR_REGISTRO, IT_QTDREQUISITADA, COALESCE(IT_QTDAPROVADA, 0), "
                           "COALESCE(IT_QTDBAIXADA, 0), COALESCE(IT_QTDATENDIMENTO, 0) FROM REQUISICAO_ITENS "
                           "WHERE RQ_REGISTRO = %1 AND IT_ITEM = %2")
                       .arg(rq_)
                       .arg(item))
                .first()
                .split(' ');
        LinhaDecisao l;
        l.IT_ITEM = item;
        l.PR_REGISTRO = v[0].toInt();
        l.QtdeRequisitada = v[1].toDouble();
        l.IT_QTDAPROVADA = v[2].toDouble();
        l.IT_QTDBAIXADA = v[3].toDouble();
        l.IT_QTDATENDIMENTO = v[4].toDouble();
        // The open quantity is what was requested less what is already resolved: after a purchase
        // of 8 out of 10, 2 remain open.
        l.QtdeAprovar = l.QtdeRequisitada - l.IT_QTDBAIXADA;
        l.QtdeAprovada = quantidade;
        l.DataAprovada = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
        l.CodOperacao = operacao;
        l.marcada = true;
        return l;
    }
    // The item's quantities as approved, resolved and served, in that order: "4 4 0" means 4
    // bought and nothing served yet.
    QString item(int n)
    {
        return linhas(QString("SELECT IT_QTDAPROVADA, IT_QTDBAIXADA, IT_QTDATENDIMENTO FROM REQUISICAO_ITENS "
                              "WHERE RQ_REGISTRO = %1 AND IT_ITEM = %2")
                          .arg(rq_)
                          .arg(n))
            .first();
    }
    int situacao()
    {
        return scalar(QString("SELECT RQ_SITUACAO FROM REQUISICAO WHERE RQ_REGISTRO = %1").arg(rq_)).toInt();
    }
    QString saldo()
    {
        return scalar("SELECT CAST(SALDO AS VARCHAR(30)) FROM ESTOQUE_OBTER_SALDO_EMPRESA('0001', 91)")
            .toString();
    }
    // The newest approval row with this status. Without such a row MAX gives NULL, which becomes
    // 0.
    int aprovacao(int status)
    {
        return scalar(QString("SELECT MAX(IA_REGISTRO) FROM ITENSAPROVADOS_REQ WHERE IA_STATUS = %1")
                          .arg(status))
            .toInt();
    }
    int rq_ = 0;
};

TEST_F(RequisitionDecisionTest, ABuyRecordsItsRowAndQuantitiesAndItsReversalGivesThemBack)
{
    GravarDecisoes(rq_, ModoDecisao::Comprar, {linha(1, 4, "0010")}, 7);
    EXPECT_EQ(
        linhas(
            "SELECT IT_ITEM, PR_REGISTRO, IA_STATUS, IA_QUANTIDADE, IA_QTDEREJEITA, US_REGISTRO, OE_REGISTRO "
            "FROM ITENSAPROVADOS_REQ"),
        QStringList{"1 91 2 4 0 7 61"});
    // A purchase raises approved and resolved by its 4 units and leaves served alone.
    EXPECT_EQ(item(1), "4 4 0");
    EXPECT_EQ(situacao(), 1) << "4 approved of 15 requested";

    // Reversing the only purchase leaves nothing approved: "Stand By".
    EXPECT_TRUE(EstornarAprovacao(aprovacao(2), 7));
    // The reversed row is kept and marked: status 2 becomes 52, and its quantity leaves both
    // counters again.
    EXPECT_EQ(scalar("SELECT IA_STATUS FROM ITENSAPROVADOS_REQ").toInt(), 52);
    EXPECT_EQ(item(1), "0 0 0");
    EXPECT_EQ(situacao(), 0);
    EXPECT_FALSE(EstornarAprovacao(aprovacao(52), 7)) << "a reversed row has no reversal";
}

TEST_F(RequisitionDecisionTest, BuyingAndRejectingEverythingGiveTheirSituations)
{
    // 10 and 5 make up all 15 requested units, so the situation goes to 2 and not to 1.
    GravarDecisoes(rq_, ModoDecisao::Comprar, {linha(1, 10), linha(2, 5)}, 7);
    EXPECT_EQ(situacao(), 2) << "everything requested is being bought";
    // Nothing marked writes nothing.
    LinhaDecisao solta = linha(1, 1);
    solta.marcada = false;
    GravarDecisoes(rq_, ModoDecisao::Rejeitar, {solta}, 7);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ITENSAPROVADOS_REQ").toInt(), 2);
    EXPECT_EQ(situacao(), 2);
}

TEST_F(RequisitionDecisionTest, ARejectionAndItsReversal)
{
    GravarDecisoes(rq_, ModoDecisao::Rejeitar, {linha(2, 5)}, 7);
    // A rejection resolves the 5 units without approving them, so only the middle number moves,
    // and its reversal turns status 1 into 51.
    EXPECT_EQ(item(2), "0 5 0");
    EXPECT_EQ(situacao(), 1) << "the approved balance (0) is not the requested total";
    EXPECT_TRUE(EstornarAprovacao(aprovacao(1), 7));
    EXPECT_EQ(item(2), "0 0 0");
    EXPECT_EQ(scalar("SELECT IA_STATUS FROM ITENSAPROVADOS_REQ").toInt(), 51);
}

TEST_F(RequisitionDecisionTest, AServiceLowersTheStockAndItsReversalRestoresIt)
{
    // Serving from stock without an earlier purchase raises resolved and served by 4 but not
    // approved, and takes 4 from the 10 in stock.
    GravarDecisoes(rq_, ModoDecisao::Atender, {linha(1, 4, "0020")}, 7);
    EXPECT_EQ(item(1), "0 4 4");
    EXPECT_EQ(situacao(), 5) << "4 served of 10";
    EXPECT_EQ(saldo(), "6.0000") << "the goods left the branch";
    // The service shows in the stock as an outgoing movement, type S, which carries the item
    // number and the key 70 of the operation typed as 0020.
    EXPECT_EQ(linhas("SELECT EMT_REGISTRO, EMT_TIPO, CAST(EM_QTDE AS VARCHAR(20)), TRIM(NF_TIPO), IT_NUMERO, "
                     "OP_REGISTRO "
                     "FROM ESTOQUE_MOVIMENTO_DETALHE WHERE NF_TIPO = 'A'"),
              QStringList{"2 S 4.0000 A 1 70"});

    EXPECT_TRUE(EstornarAprovacao(aprovacao(4), 7));
    EXPECT_EQ(item(1), "0 4 0") << "served shrinks; resolved is the purchase reversal's";
    // The balance is restored by an incoming movement, type E, which the count below looks for.
    EXPECT_EQ(saldo(), "10.0000") << "the goods came back";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ESTOQUE_MOVIMENTO_DETALHE WHERE NF_TIPO = 'A' AND EMT_TIPO = 'E'")
                  .toInt(),
              1);
}

TEST_F(RequisitionDecisionTest, ServingEverythingOrBeyondTheRequest)
{
    GravarDecisoes(rq_, ModoDecisao::Comprar, {linha(1, 8)}, 7);
    // 4 served on top of 8 resolved goes past the 10 requested: served grows,
    // resolved does not.
    GravarDecisoes(rq_, ModoDecisao::Atender, {linha(1, 2, "0020"), linha(2, 5, "0020")}, 7);
    // Item 1 had 8 bought, so 2 were open; serving them brings resolved to 10 and served to 2.
    EXPECT_EQ(item(1), "8 10 2");
    EXPECT_EQ(item(2), "0 5 5");
    LinhaDecisao alem = linha(1, 4, "0020");
    // Nothing of item 1 is open any more, 10 requested less 10 resolved, so the row is given 4 by
    // hand. Resolved would reach 14, past the 10 requested, and stays put, while served goes from
    // 2 to 6.
    alem.QtdeAprovar = 4;
    GravarDecisoes(rq_, ModoDecisao::Atender, {alem}, 7);
    EXPECT_EQ(item(1), "8 10 6") << "served grows, resolved stays";

    // A service of the whole requested quantity over the marked rows: "Atendida".
    exec("UPDATE REQUISICAO SET RQ_SITUACAO = 0");
    // Cleared before linha is called again, so the new rows see 10 and 5 open. The approvals and
    // stock movements of the earlier steps stay in place.
    exec("UPDATE REQUISICAO_ITENS SET IT_QTDAPROVADA = 0, IT_QTDBAIXADA = 0, IT_QTDATENDIMENTO = 0");
    GravarDecisoes(rq_, ModoDecisao::Atender, {linha(1, 10, "0020"), linha(2, 5, "0020")}, 7);
    EXPECT_EQ(situacao(), 4);
}

// A purchase whose goods have arrived, status 6, is already waiting to be handed out. Serving the
// same 3 units turns that row into status 4 instead of adding another.
TEST_F(RequisitionDecisionTest, AnItemReceivedIntoStockIsServedByItsOwnRow)
{
    GravarDecisoes(rq_, ModoDecisao::Comprar, {linha(1, 3)}, 7);
    exec("UPDATE ITENSAPROVADOS_REQ SET IA_STATUS = 6");  // received on an incoming invoice
    GravarDecisoes(rq_, ModoDecisao::Atender, {linha(1, 3, "0020")}, 7);
    EXPECT_EQ(linhas("SELECT IA_STATUS, IA_QUANTIDADE FROM ITENSAPROVADOS_REQ"), QStringList{"4 3"})
        << "no new approval row";
    // Resolved stays at 3, because the purchase had counted these units; only served grows. The
    // arrival was set by status alone, without a receipt, so the stock goes from 10 to 7.
    EXPECT_EQ(item(1), "3 3 3");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ESTOQUE_MOVIMENTO_DETALHE WHERE NF_TIPO = 'A'").toInt(), 1);
    EXPECT_EQ(saldo(), "7.0000");
}

TEST_F(RequisitionDecisionTest, RefusalsWriteNothing)
{
    LinhaDecisao demais = linha(1, 11);
    // Changed in the row passed in, not in the database. With 1 already approved, 11 is held
    // against the 10 open units and refused; the same 11 on an untouched item passes the check
    // below.
    demais.IT_QTDAPROVADA = 1;  // something was bought already: no room beyond the open quantity
    EXPECT_THROW(GravarDecisoes(rq_, ModoDecisao::Comprar, {demais}, 7), RequisicaoRecusada);
    EXPECT_FALSE(QuantidadeAcimaDoAberto(linha(1, 11)))
        << "a fresh item may take more while served stays below";
    EXPECT_THROW(GravarDecisoes(rq_, ModoDecisao::Atender, {linha(1, 2)}, 7), RequisicaoRecusada)
        << "serving needs an operation";
    // An unknown operation on the second row undoes the first one's writes.
    try {
        // Operation 0020 exists and 9999 does not, so the refusal comes only at the second row. If
        // no exception is thrown, the next line fails the test.
        GravarDecisoes(rq_, ModoDecisao::Atender, {linha(1, 2, "0020"), linha(2, 1, "9999")}, 7);
        ADD_FAILURE() << "saved";
    } catch (const RequisicaoRecusada& e) {
        EXPECT_EQ(e.texto(), "A Operação informada é inválida!");
    }
    // Approval rows, item quantities and stock must all be as before, which shows that the first
    // row's writes were rolled back in each place.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ITENSAPROVADOS_REQ").toInt(), 0);
    EXPECT_EQ(item(1), "0 0 0");
    EXPECT_EQ(saldo(), "10.0000");

    // A quoted row is not reversed.
    GravarDecisoes(rq_, ModoDecisao::Comprar, {linha(1, 2.125)}, 7);
    // Puts the approval into the quoted state directly, with a quotation key, so no quotation has
    // to be made for it.
    exec("UPDATE ITENSAPROVADOS_REQ SET IA_STATUS = 3, CO_REGISTRO = 1");
    try {
        EstornarAprovacao(aprovacao(3), 7);
        ADD_FAILURE() << "reversed";
    } catch (const RequisicaoRecusada& e) {
        EXPECT_EQ(e.texto(), "Item já cotado!!!");
    }
    // An odd quantity is given back exactly.
    exec("UPDATE ITENSAPROVADOS_REQ SET IA_STATUS = 2, CO_REGISTRO = NULL");
    EXPECT_TRUE(EstornarAprovacao(aprovacao(2), 7));
    // 2.125 has three decimals; rounding it to two on either way would leave a remainder here
    // instead of 0.
    EXPECT_EQ(item(1), "0 0 0");
}

}  // namespace
}  // namespace kv::purchasing
