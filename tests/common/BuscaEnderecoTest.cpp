/*
 * Builds a postcode database of six rows for every test and checks address searches by code and by
 * street, plus the splitting of a typed street into type and name. A search that matches one row
 * loads it straight into the fields of busca_; one that matches several calls the choice callback,
 * which the fixture answers from escolherLinha_ and counts in escolhas_. The CEP connection, the
 * query inside busca_ and the states data set live for one test and are taken down in TearDown.
 */
#include "common/BuscaEndereco.h"
#include "common/CepDatabase.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "support/TestEnvironment.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv {
namespace {

class BuscaEnderecoTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        const QString file = home() + "/cep.fdb";
        QString error;
        // A failed ASSERT here ends SetUp; googletest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(CriarBancoCep(file, &error)) << error.toStdString();
        ASSERT_TRUE(ConectarCep(&error, file)) << error.toStdString();
        const char* rows[][7] = {
            {"01310100", "AV", "PAULISTA", "lado par", "Bela Vista", "São Paulo", "SP"},
            {"01310200", "AV", "PAULISTA", "lado ímpar", "Bela Vista", "São Paulo", "SP"},
            {"20040002", "RUA", "RODOVIA X", "", "Centro", "Rio de Janeiro", "RJ"},
            {"20040003", "RUA", "ODOVIA X", "", "Centro", "Rio de Janeiro", "RJ"},
            {"70040010", "AV", "BRASIL", "", "Asa Sul", "Brasília", "DF"},
            {"30140071", "AV", "BRASIL", "", "Funcionários", "Belo Horizonte", "ZZ"},
        };
        for (const auto& r : rows) {
            QSqlQuery q(db::connection(kCepConnection));
            q.prepare("INSERT INTO CEP VALUES (?, ?, ?, ?, ?, ?, ?)");
            for (int i = 0; i < 7; ++i)
                q.addBindValue(QString(r[i]));
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        // RDB$DATABASE holds a single row, so each SELECT gives one state without a table. "df" is
        // lower case on purpose, and ZZ is left out so that one address has a state unknown here.
        estados_ = std::make_unique<db::DataSet>(
            "SELECT 'SP' AS UF_UF, 25 AS UF_REGISTRO FROM RDB$DATABASE UNION ALL "
            "SELECT 'df', 7 FROM RDB$DATABASE UNION ALL SELECT 'RJ', 19 FROM RDB$DATABASE");
        busca_.setEstados(estados_.get());
        // Stands in for the user: 0 cancels, any other number selects that row of the result,
        // counted from 1.
        busca_.setEscolha([this](db::DataSet& linhas) {
            ++escolhas_;
            if (escolherLinha_ == 0)
                return false;
            linhas.setRecNo(escolherLinha_);
            return true;
        });
    }
    void TearDown() override
    {
        // busca_ outlives TearDown as a member, so its query is closed by hand before the CEP
        // connection goes.
        busca_.query().close();
        estados_.reset();
        db::closeConnection(kCepConnection);
        DatabaseTest::TearDown();
    }

    BuscaEndereco busca_;
    std::unique_ptr<db::DataSet> estados_;
    int escolhas_ = 0;
    int escolherLinha_ = 0;
};

TEST_F(BuscaEnderecoTest, ACodeWithItsHyphenFindsTheExactRowAndSevenDigitsSearchInside)
{
    ASSERT_TRUE(BuscarCep(busca_, "70040-010"));
    EXPECT_EQ(busca_.Cep, "70040010");
    EXPECT_EQ(busca_.Logradouro, "AV BRASIL");
    EXPECT_EQ(busca_.Bairro, "Asa Sul");
    EXPECT_EQ(busca_.Cidade, "Brasília");
    EXPECT_EQ(busca_.Estado, "DF");
    EXPECT_EQ(busca_.RegistroEstado, 7);  // states compared without regard to case
    EXPECT_EQ(escolhas_, 0);

    // "0131010" is inside one code only; "1310" inside two: the user chooses.
    ASSERT_TRUE(BuscarCep(busca_, "0131010"));
    EXPECT_EQ(busca_.Cep, "01310100");
    escolherLinha_ = 2;
    ASSERT_TRUE(BuscarCep(busca_, "1310"));
    // One call in total, so neither the exact code nor "0131010" asked the user.
    EXPECT_EQ(escolhas_, 1);
    EXPECT_EQ(busca_.Cep, "01310200");
    EXPECT_FALSE(busca_.query().isOpen());
}

TEST_F(BuscaEnderecoTest, CancellingTheChoiceOrFindingNothingLeavesTheFieldsEmpty)
{
    // A successful search first fills the fields (SP gives RegistroEstado 25), so the empty values
    // below prove that a cancelled search clears them.
    ASSERT_TRUE(BuscarCep(busca_, "01310100"));
    EXPECT_FALSE(BuscarCep(busca_, "01310"));  // two rows, the choice cancelled
    EXPECT_EQ(escolhas_, 1);
    EXPECT_TRUE(busca_.Cep.isEmpty());
    EXPECT_TRUE(busca_.Logradouro.isEmpty());
    EXPECT_EQ(busca_.RegistroEstado, 0);
    EXPECT_FALSE(BuscarCep(busca_, "99999999"));
    EXPECT_FALSE(BuscarCep(busca_, "x' OR '1'='1"));  // a bound value, not SQL
}

// The type comes back as its abbreviation and the rest keeps its typed case, without the
// separating dot or blank. Without a known type, as in "Largo do Arouche", tipo is empty and the
// text stays whole.
TEST_F(BuscaEnderecoTest, TheStreetTypeIsTakenFromTheTypedStreet)
{
    struct Case {
        const char* typed;
        const char* tipo;
        const char* rua;
    };
    const Case cases[] = {
        {"Avenida Brasil", "AV", "Brasil"},
        {"AV.BRASIL", "AV", "BRASIL"},
        {"av brasil", "AV", "brasil"},
        {"Rodovia X", "RUA", "odovia X"},
        {"R. Augusta", "RUA", "Augusta"},
        {"Travessa B", "TV", "B"},
        {"Qua. 3", "QR", "3"},
        {"ESQUINA 4", "ESQ", "4"},
        {"Largo do Arouche", "", "Largo do Arouche"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TipoLogradouro t = SepararTipoLogradouro(c.typed);
        EXPECT_EQ(t.tipo, c.tipo);
        EXPECT_EQ(t.rua, c.rua);
    }
}

TEST_F(BuscaEnderecoTest, SearchByStreetUsesTypeStateAndAnUpperCasedContains)
{
    // Rodovia X searches type RUA for "ODOVIA X", which both rows contain.
    escolherLinha_ = 1;
    ASSERT_TRUE(BuscarCepPorLogradouro(busca_, "Rodovia X", ""));
    EXPECT_EQ(escolhas_, 1);
    EXPECT_EQ(busca_.Cep, "20040002");

    // Two rows are AV BRASIL; the state leaves one, so the choice count stays at 1.
    ASSERT_TRUE(BuscarCepPorLogradouro(busca_, "Avenida Brasil", "DF"));
    EXPECT_EQ(busca_.Cep, "70040010");
    EXPECT_EQ(escolhas_, 1);
    ASSERT_TRUE(BuscarCepPorLogradouro(busca_, "AV.BRASIL", "ZZ"));
    EXPECT_EQ(busca_.Cidade, "Belo Horizonte");
    EXPECT_EQ(busca_.RegistroEstado, 0);  // a state the states do not have
    // Both BRASIL rows are typed AV, and a street typed as Alameda finds neither.
    EXPECT_FALSE(BuscarCepPorLogradouro(busca_, "Alameda Brasil", ""));
}

}  // namespace
}  // namespace kv
