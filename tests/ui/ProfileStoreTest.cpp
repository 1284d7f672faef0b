/*
 * Checks that ProfileStore keeps named sets of form values apart by form and by user, updates them
 * in place and saves a set completely or not at all. Values are read back through the store, while
 * rows are counted with direct queries on its tables.
 */
#include "ui/ProfileStore.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "support/TestEnvironment.h"

namespace kv::test {
namespace {

class ProfileStoreTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
    }
    // The table name is put straight into the statement, because SQL cannot bind a name as a
    // parameter.
    int count(const char* table)
    {
        db::DataSet ds(QString("select count(*) as n from %1").arg(table));
        ds.open();
        return int(ds.field("n").asInteger());
    }
};

TEST_F(ProfileStoreTest, AProfileWrittenByOneUserIsUnseenByAnother)
{
    ui::ProfileStore ana("frmParamRel", 1), bia("frmParamRel", 2);
    ana.gravar(ui::ProfileStore::kDefault, {{"edData", "01/02/2024"}, {"ckTodas", "-1"}});
    EXPECT_EQ(ana.carregar("DEFAULT").value("ckTodas"), "-1");
    EXPECT_TRUE(bia.carregar("DEFAULT").isEmpty());
    bia.gravar("DEFAULT", {{"ckTodas", "0"}});
    EXPECT_EQ(ana.carregar("DEFAULT").value("ckTodas"), "-1");  // not overwritten
    EXPECT_EQ(bia.carregar("DEFAULT").value("ckTodas"), "0");
    EXPECT_NE(ana.chave("DEFAULT"), bia.chave("DEFAULT"));
    // Another form of the same user is another profile.
    EXPECT_TRUE(ui::ProfileStore("frmOutro", 1).carregar("DEFAULT").isEmpty());

    // A second write updates the rows, it adds none.
    ana.gravar("DEFAULT", {{"edData", ""}});
    EXPECT_EQ(ana.carregar("DEFAULT").value("edData"), "");
    // Two rows of user 1, edData and ckTodas, and one of user 2.
    EXPECT_EQ(count("PERFILDT"), 3);
}

TEST_F(ProfileStoreTest, NamedProfilesAreAddedOnceAndListed)
{
    ui::ProfileStore s("frmParamRel", 1);
    // A key of 0 means that the profile does not exist yet.
    EXPECT_EQ(s.chave("Mensal"), 0);
    EXPECT_TRUE(s.adicionar("Mensal"));
    EXPECT_FALSE(s.adicionar("Mensal"));  // "Perfil já existe!"
    EXPECT_TRUE(s.adicionar("Anual"));
    EXPECT_EQ(s.perfis().size(), 2);
    EXPECT_TRUE(ui::ProfileStore("frmParamRel", 2).perfis().isEmpty());
}

TEST_F(ProfileStoreTest, AFailedSaveLeavesNothingWritten)
{
    ui::ProfileStore s("frmParamRel", 1);
    const QString tooLong(60, 'x');  // PDT_VALOR holds 50
    // edA alone would fit, so both counts of 0 show that one bad value also undoes the valid one
    // and the profile's PERFILMT row.
    EXPECT_THROW(s.gravar("DEFAULT", {{"edA", "1"}, {"edB", tooLong}}), db::DatabaseError);
    EXPECT_EQ(count("PERFILDT"), 0);
    EXPECT_EQ(count("PERFILMT"), 0);
}

}  // namespace
}  // namespace kv::test
