/*
 * Moves the titles of one client to another on a seeded database and checks who owns them
 * afterwards. SetUp leaves client 1 with one title in each of three companies, the second one
 * settled. The tests ask ClientTitleMove for the count, the candidates or the refusal text, then
 * read the owners back through donos().
 */
#include "finance/receivables/ClientTitleMove.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/TitlesFixture.h"

#include <stdexcept>

namespace kv::finance::receivables {
namespace {

class ClientTitleMoveTest : public test::TitlesTest {
protected:
    void SetUp() override
    {
        TitlesTest::SetUp();
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA) VALUES (2, '0009', "
             "'00002', 'BAR')");
        // Client 3 sits under registry 0005 while client 1 is under 0009, which makes it the
        // target that must be refused.
        exec(
            "INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA) VALUES (3, '0005', '00003', "
            "'DE OUTRO CADASTRO')");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD, EM_RECDESPCOD) VALUES ('0003', "
             "'EMPRESA TRES', "
             "'0009', '0009')");
        titulo(1, "10", {}, "0001");
        titulo(2, "20", {}, "0002");
        titulo(3, "30", {}, "0003");  // a company the user may not use
        receber(2, QDate(2026, 4, 10));
    }
    // Owners come in title order, so "2,2,1" reads as titles 1 and 2 moved and title 3 left with
    // client 1.
    QString donos()
    {
        return scalar(
                   "select list(CFCODIGO, ',') from (select CFCODIGO from CLITITULOS order by TI_REGISTRO)")
            .toString();
    }
};

TEST_F(ClientTitleMoveTest, TheTitlesOfTheUsersCompaniesMoveOpenOrSettled)
{
    const QStringList empresas{QStringLiteral("0001"), QStringLiteral("0002")};
    EXPECT_EQ(ClientTitleMove::titulos(1, empresas).size(), 2);
    {
        // The strict guard ends with this block, so of the calls here just the move runs under it.
        db::UnitOfWork::GuardScope estrito(db::Guard::Strict);
        EXPECT_EQ(ClientTitleMove::mover(1, 2, empresas), 2);
    }
    EXPECT_EQ(donos(), "2,2,1");
    EXPECT_EQ(ClientTitleMove::mover(1, 2, {}), 0);  // no company: nothing
}

TEST_F(ClientTitleMoveTest, TheNewClientComesFromTheOldOnesRegistry)
{
    const auto novos = ClientTitleMove::clientesNovos(1);
    ASSERT_EQ(novos.size(), 1);
    EXPECT_EQ(novos[0].chave, 2);
    EXPECT_EQ(novos[0].fantasia, "BAR");
    EXPECT_EQ(ClientTitleMove::empresaCadastro(1), "0009");

    EXPECT_EQ(ClientTitleMove::recusa(1, 0), QString::fromUtf8("É necessário informar o novo cliente."));
    EXPECT_EQ(ClientTitleMove::recusa(1, 1),
              QString::fromUtf8("Você está tentando transferir os Títulos para o mesmo cliente"));
    EXPECT_FALSE(ClientTitleMove::recusa(1, 3).isEmpty());
    EXPECT_TRUE(ClientTitleMove::recusa(1, 2).isEmpty());
    // mover() throws for the same pairs recusa() answers with a text, and the owners read below
    // show that nothing was changed before the throw.
    EXPECT_THROW(ClientTitleMove::mover(1, 3, {QStringLiteral("0001")}), std::invalid_argument);
    EXPECT_THROW(ClientTitleMove::mover(1, 1, {QStringLiteral("0001")}), std::invalid_argument);
    EXPECT_EQ(donos(), "1,1,1");
}

}  // namespace
}  // namespace kv::finance::receivables
