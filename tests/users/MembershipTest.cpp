/*
 * Checks how a stored list of member keys is brought in line with a listed one, first as a plain
 * comparison and then on database rows. The comparison answers with the keys to add and the row
 * positions to remove. The second test opens a data set on the rows of one group, hands it the
 * listed users and writes the result with applyUpdates.
 */
#include "users/Membership.h"

#include "db/DataSet.h"

#include "UsersFixture.h"

namespace kv::test {
namespace {

using users::compareMembership;

TEST(MembershipTest, StoredRowsFollowTheListedKeys)
{
    const struct {
        const char* name;
        QStringList stored;
        QStringList listed;
        QStringList add;
        // Positions in stored, not keys: with stored 1, 2, 5 and listed 5, 7, 1 only "2" is
        // unlisted, so the answer is {1}.
        QList<int> remove;
    } cases[] = {
        {"nothing either side", {}, {}, {}, {}},
        {"all new", {}, {"3", "1"}, {"3", "1"}, {}},
        {"all kept", {"1", "2"}, {"2", "1"}, {}, {}},
        {"all gone", {"1", "2"}, {}, {}, {0, 1}},
        {"add, remove and keep", {"1", "2", "5"}, {"5", "7", "1"}, {"7"}, {1}},
        {"a key listed twice is added once", {}, {"4", "4"}, {"4"}, {}},
        {"a key stored twice and listed stays twice", {"4", "4"}, {"4"}, {}, {}},
        {"a key stored twice and not listed goes twice", {"4", "2", "4"}, {"2"}, {}, {0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const users::MembershipChanges changes = compareMembership(c.stored, c.listed);
        EXPECT_EQ(changes.add, c.add);
        EXPECT_EQ(changes.remove, c.remove);
    }
}

class ApplyMembershipTest : public UsersFixture {};

TEST_F(ApplyMembershipTest, AppliedChangesLeaveExactlyTheListedMembers)
{
    for (int id : {10, 11, 12})
        addUser(id, QStringLiteral("u%1").arg(id));
    addGroup(2, "Caixa", 1);
    addMember(10, 2);
    addMember(11, 2);

    db::DataSet rows;
    users::setUpMembershipRows(rows, "GU_REGISTRO", "Grupo");
    rows.setParam("Grupo", 2);
    rows.open();
    users::applyMembership(rows, "GU_REGISTRO", 2, "US_REGISTRO", {"12", "10"});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USUARIOSGRUPOS").toInt(), 2) << "nothing written before applying";
    rows.applyUpdates();

    // User 10 keeps its row, 11 goes and 12 comes, so 10,11 turns into 10,12. The inner ORDER BY
    // hands LIST its rows in key order.
    EXPECT_EQ(scalar("SELECT LIST(US_REGISTRO, ',') FROM (SELECT US_REGISTRO FROM USUARIOSGRUPOS "
                     "WHERE GU_REGISTRO = 2 ORDER BY US_REGISTRO)")
                  .toString(),
              "10,12");
}

}  // namespace
}  // namespace kv::test
