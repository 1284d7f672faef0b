/*
 * Checks the rows a database has right after it is filled with reference data: states, capitals,
 * countries, interstate ICMS rates and the menu catalogue. Some checks read the tables with plain
 * SQL. Others go through the program's own lookups, so that the data and the code reading it are
 * tested together. The tests only read, and none depends on another having run.
 */
#include "common/BusinessLookups.h"
#include "platform/Decimal.h"
#include "registries/PartyAddressLookups.h"
#include "support/TestEnvironment.h"
#include "users/MunicipioEstado.h"

#include <QSqlQuery>

namespace kv::test {
namespace {

// What a fresh database brings: the states with their IBGE codes, the state
// capitals' municipality codes, the countries by the central bank's code and
// the interstate ICMS rates.
class ReferenceDataTest : public DatabaseTest {
protected:
    // The flag is set before the base SetUp runs, so it is already in place while the base
    // prepares the database.
    void SetUp() override
    {
        withReferenceData_ = true;
        DatabaseTest::SetUp();
    }
};

TEST_F(ReferenceDataTest, StatesAndTheirCapitalsCarryTheIbgeCodes)
{
    // The 26 states and the Federal District make 27. The EX row, for abroad, is counted apart, so
    // the table holds 28 rows in all.
    EXPECT_EQ(scalar("select count(*) from UF where UF_UF <> 'EX'").toInt(), 27);
    EXPECT_EQ(scalar("select count(*) from UF where UF_UF = 'EX'").toInt(), 1);
    const struct {
        const char* uf;
        const char* codigo;
    } estados[] = {{"RO", "11"}, {"AM", "13"}, {"MA", "21"}, {"SE", "28"}, {"MG", "31"}, {"ES", "32"},
                   {"SP", "35"}, {"RS", "43"}, {"MS", "50"}, {"GO", "52"}, {"DF", "53"}};
    for (const auto& e : estados)
        EXPECT_EQ(scalar(QStringLiteral("select UF_CD from UF where UF_UF = '%1'").arg(QLatin1String(e.uf)))
                      .toString(),
                  QLatin1String(e.codigo))
            << e.uf;
    // Every capital's code begins with its state's code.
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec("select MU_CODIGOMUNICIPIO from CODMUN"));
    QStringList estadosDasCapitais;
    while (q.next())
        estadosDasCapitais << users::estadoDoMunicipio(q.value(0).toLongLong());
    estadosDasCapitais.sort();
    EXPECT_EQ(estadosDasCapitais.size(), 27);
    // removeDuplicates returns how many entries it dropped. With a size of 27, a 0 here and no
    // empty string, the capitals belong to 27 different states.
    EXPECT_EQ(estadosDasCapitais.removeDuplicates(), 0);
    EXPECT_FALSE(estadosDasCapitais.contains(QString()));
    const auto sp = registries::PartyAddressLookups::doCodigo(3550308);
    ASSERT_TRUE(sp.has_value());
    EXPECT_EQ(sp->descricao, QString::fromUtf8("São Paulo"));
}

TEST_F(ReferenceDataTest, CountriesByTheCentralBanksCode)
{
    EXPECT_EQ(scalar("select CODIGO from TABELA_PAISES where SIGLA = 'BRA'").toInt(), 1058);
    // The row holds 'BRA' and the lookup is given "bra", so this also checks that the case typed
    // does not matter.
    EXPECT_TRUE(registries::PartyAddressLookups::paisExiste("bra"));
    EXPECT_EQ(scalar("select SIGLA from TABELA_PAISES where CODIGO = 2496").toString(), "USA");
    EXPECT_EQ(scalar("select SIGLA from TABELA_PAISES where CODIGO = 639").toString(), "ARG");
    EXPECT_EQ(scalar("select count(*) from TABELA_PAISES where SIGLA is null or NOME is null").toInt(), 0);
}

// 7% from the South and Southeast (Espírito Santo apart) to the other
// regions and Espírito Santo, 12% otherwise; a state's own rate is left blank.
TEST_F(ReferenceDataTest, InterstateIcmsRatesFollowTheRule)
{
    const struct {
        const char* origem;
        const char* destino;
        int aliquota;
    } cases[] = {
        {"SP", "BA", 7},  {"SP", "ES", 7},  {"RS", "AM", 7},  {"MG", "DF", 7},  {"PR", "GO", 7},
        {"SP", "RJ", 12}, {"SC", "MG", 12}, {"ES", "SP", 12}, {"ES", "BA", 12}, {"BA", "SP", 12},
        {"AM", "PE", 12}, {"DF", "GO", 12}, {"SP", "SP", 0},  {"BA", "BA", 0},
    };
    // The last two pairs have the same state on both sides: their blank rate must come back as 0.
    for (const auto& c : cases)
        EXPECT_EQ(AliquotaICMS(QLatin1String(c.origem), QLatin1String(c.destino)), Decimal(c.aliquota))
            << c.origem << " -> " << c.destino;
    EXPECT_EQ(scalar("select count(*) from ALQICMS").toInt(), 27);
}

TEST_F(ReferenceDataTest, TheRegistryWindowsAreItemsOfTheMenuCatalogue)
{
    EXPECT_EQ(scalar("select count(*) from MENUS where ME_SISTEMA = 'KVMARLO' and ME_NIVEL1 = '999' "
                     "and ME_NOME_FORM = 'FRMCADCLIENT' and ME_TIPO = 1")
                  .toInt(),
              1);
    EXPECT_EQ(scalar("select ME_DESCRICAO from MENUS where ME_NOME_FORM = 'FRMCADPRODUTOS'").toString(),
              "Produtos");
    EXPECT_EQ(scalar("select count(*) from MENUS where ME_NOME_FORM = 'FRMCONSULTACLIENTE' and ME_TIPO = 2")
                  .toInt(),
              1);
    // Zero means that no ME_NIVEL2 is repeated or null under '999'. With five rows and one value
    // used twice, the result would be 4 - 5 = -1.
    EXPECT_EQ(scalar("select count(distinct ME_NIVEL2) - count(*) from MENUS where ME_NIVEL1 = '999'").toInt(),
              0);
    // The payables and bank registries too, under the names their forms load their rights by.
    for (const char* form : {"FRMTIPOS", "FRMCADDESPESAS", "FRMBANCOS", "FRMCADCCORRENTE", "FRMTROCADESPESATITULOS"})
        EXPECT_EQ(scalar(QString("select count(*) from MENUS where ME_SISTEMA = 'KVMARLO' and ME_NOME_FORM = '%1'")
                             .arg(form))
                      .toInt(),
                  1)
            << form;
}

}  // namespace
}  // namespace kv::test
