/*
 * Settles batches of payable titles through B::baixar and reads FORTITULOS and BANCOMOV back to
 * see what was done. The helper pedido() builds one common request, and most tests change only the
 * field they are about. The result keeps settled titles apart from warnings: a title that may not
 * be settled is left out while the batch goes on, but an exception undoes the entire batch. The
 * last tests cover the checks made on the request itself and the date already tied to a cheque.
 */
#include "SettlementFixture.h"

#include "finance/payables/PortfolioBatchSettlement.h"
#include "support/LoggedUserSession.h"

#include <gtest/gtest.h>

namespace kv::finance::payables::test {
namespace {

using B = PortfolioBatchSettlement;

class PortfolioBatchTest : public SettlementFixture {
protected:
    // Account code 70 is the account with CT_REGISTRO 7, which is the number the tests look for in
    // the titles and bank movements.
    B::Pedido pedido(QList<int> titulos)
    {
        B::Pedido p;
        p.titulos = titulos;
        p.dataBaixa = QDate(2026, 4, 15);
        p.conta = "70";
        p.cheque = "000777";
        p.empresa = "0001";
        return p;
    }
    QString baixado(int t) { return scalar(QStringLiteral("select TI_BAIXADO from FORTITULOS where TI_REGISTRO = %1").arg(t)).toString(); }
};

TEST_F(PortfolioBatchTest, APendingWithholdingSkipsOnlyItsTitle)
{
    aberto(101, "100.00");
    aberto(103, "300.00");
    // The tax title withheld from supplier 1's open document, as the save wrote them.
    const InclusionResult documento = documentoComRetencao("1000");
    ASSERT_EQ(documento.titulosImposto.size(), 1);
    const int imposto = documento.titulosImposto[0];
    // The tax title stands between two ordinary ones, so finding 103 settled proves that the batch
    // goes on after a refusal.
    const auto r = B::baixar(pedido({101, imposto, 103}));
    EXPECT_EQ(r.baixados, (QList<int>{101, 103}));
    EXPECT_EQ(r.avisos, (QStringList{QString::fromUtf8("Título(s) referente a retenção ainda PENDENTE, baixa do título "
                                                       "%1 não permitida !")
                                         .arg(imposto)}));
    EXPECT_EQ(baixado(101), "S");
    EXPECT_EQ(baixado(imposto), "N");
    EXPECT_EQ(baixado(103), "S");
    // The request carries no amount: each title is settled for its full value, here 300.
    EXPECT_EQ(valor("select TI_VLRBAIXADO from FORTITULOS where TI_REGISTRO = 103"), d("300"));
    EXPECT_EQ(contar("select CT_REGISTRO from FORTITULOS where TI_REGISTRO = 101"), 7);
    EXPECT_EQ(scalar("select TI_CHEQUE from FORTITULOS where TI_REGISTRO = 101").toString(), "000777");
}

TEST_F(PortfolioBatchTest, TitlesOfTwoCompaniesAreEachSettledInTheirOwnCompany)
{
    aberto(101, "100.00");
    aberto(102, "250.00", {}, "0002");
    const auto r = B::baixar(pedido({101, 102}));  // from company 0001
    EXPECT_EQ(r.baixados, (QList<int>{101, 102}));
    EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join(" | ").toStdString();
    for (int t : {101, 102}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(baixado(t), "S");
        // Each title's bank movement, on the panel's account, for its own value.
        EXPECT_EQ(valor(QStringLiteral("select M.MB_VALOR from BANCOMOV M join FORTITULOS T on T.MB_REGISTRO = "
                                       "M.MB_REGISTRO where T.TI_REGISTRO = %1 and M.CT_REGISTRO = 7")
                            .arg(t)),
                  d(t == 101 ? "100" : "250"));
    }
    // The request came from company 0001, yet the title keeps its own company after the
    // settlement.
    EXPECT_EQ(scalar("select CECODEMP from FORTITULOS where TI_REGISTRO = 102").toString(), "0002");
}

TEST_F(PortfolioBatchTest, ATitleOfACompanyTheUserMayNotUseIsSkipped)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'CAIXA')");
    // User 7 is linked to company 0001 alone, so title 102 of company 0002 is out of reach.
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, '0001')");
    // The session object lives until the end of the test, so the batch below runs as user 7.
    kv::test::LoggedUserSession sessao(7);
    aberto(101, "100.00");
    aberto(102, "250.00", {}, "0002");
    const auto r = B::baixar(pedido({101, 102}));
    EXPECT_EQ(r.baixados, QList<int>{101});
    EXPECT_EQ(r.avisos, QStringList{QString::fromUtf8("Este Usuário não tem direito de acessar esta empresa!")});
    EXPECT_EQ(baixado(102), "N");
}

TEST_F(PortfolioBatchTest, AnErrorRollsTheWholeBatchBack)
{
    aberto(101, "100.00");
    aberto(102, "200.00");
    auto p = pedido({101, 102});
    p.cheque = QString(40, QLatin1Char('9'));  // longer than the title's cheque column
    EXPECT_ANY_THROW(B::baixar(p));
    // Title 101 comes first in the request and must read N again as well, so no part of a failed
    // batch may stay in the database.
    EXPECT_EQ(baixado(101), "N");
    EXPECT_EQ(baixado(102), "N");
}

TEST_F(PortfolioBatchTest, NothingSelectedSettlesNothingAndSettledTitlesAreSkipped)
{
    EXPECT_TRUE(B::baixar(pedido({})).baixados.isEmpty());
    aberto(101, "100.00");
    B::baixar(pedido({101}));
    // The second request names a title that the first one has just settled. It must neither settle
    // it again nor report it.
    const auto r = B::baixar(pedido({101}));
    EXPECT_TRUE(r.baixados.isEmpty());
    EXPECT_TRUE(r.avisos.isEmpty()) << "settled before: skipped without a word";
}

TEST_F(PortfolioBatchTest, FieldChecks)
{
    // The limits move with the current year. In 2026, for example, 31/12/2015 is refused and
    // 01/01/2016 is the earliest date accepted.
    const int ano = QDate::currentDate().year();
    struct Caso {
        QDate data;
        const char* conta;
        const char* texto;
    } casos[] = {
        {QDate(), "70", "Favor informar a data da baixa."},
        {QDate(ano - 11, 12, 31), "70", "Data de Baixa inválida."},
        {QDate(ano - 10, 1, 1), "70", ""},
        {QDate(ano, 1, 1), " ", "Favor informar a conta."},
    };
    for (const auto& c : casos) {
        // The request lists no titles, since these checks look at the date and the account only. A
        // blank account counts as missing, and an empty text means that the fields are in order.
        auto p = pedido({});
        p.dataBaixa = c.data;
        p.conta = c.conta;
        EXPECT_EQ(B::verificarCampos(p), QString::fromUtf8(c.texto)) << c.data.toString().toStdString();
    }
    EXPECT_TRUE(B::contaDaEmpresa("70", "0001"));
    EXPECT_FALSE(B::contaDaEmpresa("90", "0001"));
    // The text must be looked up as an account code. As part of the SQL statement, its
    // or-condition would make it match.
    EXPECT_FALSE(B::contaDaEmpresa("70' or '1'='1", "0001"));
}

TEST_F(PortfolioBatchTest, TheChequesEarlierDateCorrectsTheBatch)
{
    aberto(101, "100.00");
    aberto(102, "50.00");
    auto p = pedido({101});
    p.dataBaixa = QDate(2026, 4, 10);
    // This settlement ties cheque 000777 to 10 April, which the questions below depend on.
    B::baixar(p);
    p.dataBaixa = QDate(2026, 4, 15);
    // The cheque was already used on 10 April, so a batch dated 15 April gets the earlier date
    // back.
    EXPECT_EQ(B::dataDoCheque(p), QDate(2026, 4, 10));
    p.dataBaixa = QDate(2026, 4, 10);
    // No date comes back when the batch already has the cheque's date, nor further down for cheque
    // 000778, which has paid nothing.
    EXPECT_FALSE(B::dataDoCheque(p));
    p.cheque = "000778";
    p.dataBaixa = QDate(2026, 4, 15);
    EXPECT_FALSE(B::dataDoCheque(p));
}

}  // namespace
}  // namespace kv::finance::payables::test
