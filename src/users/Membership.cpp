/*
 * Turns the difference between stored and listed keys into appended and deleted rows.
 * applyMembership() reads the keys in row order, lets compareMembership() work out the changes,
 * and carries them out on the cached rows; the positions are valid only while that row order
 * holds. setUpMembershipRows() prepares the data set, which must be open before applyMembership()
 * runs.
 */
#include "users/Membership.h"

#include "db/DataSet.h"

#include <QSet>

namespace kv::users {

MembershipChanges compareMembership(const QStringList& stored, const QStringList& listed)
{
    MembershipChanges changes;
    QSet<QString> present(stored.begin(), stored.end());
    for (const QString& key : listed) {
        if (present.contains(key))
            continue;
        changes.add << key;
        // Marks the key as present so a repeat is skipped: stored 3, listed 5, 5 adds 5 once.
        present.insert(key);
    }
    const QSet<QString> kept(listed.begin(), listed.end());
    // Ascending row order matters: applyMembership() walks this list backwards to delete.
    for (int row = 0; row < stored.size(); ++row)
        if (!kept.contains(stored[row]))
            changes.remove << row;
    return changes;
}

void setUpMembershipRows(db::DataSet& rows, const QString& ownerColumn, const QString& parameter)
{
    rows.sql() = QStringList{QStringLiteral("select * from UsuariosGrupos"),
                             QStringLiteral("where %1 = :%2").arg(ownerColumn, parameter)};
    rows.setCachedUpdates(true);
    rows.setInsertSql(
        QStringLiteral("insert into UsuariosGrupos (UG_REGISTRO, US_REGISTRO, GU_REGISTRO) values "
                       "(:UG_REGISTRO, :US_REGISTRO, :GU_REGISTRO)"));
    rows.setDeleteSql(QStringLiteral("delete from UsuariosGrupos where UG_REGISTRO = "
                                     ":OLD_UG_REGISTRO and US_REGISTRO = :OLD_US_REGISTRO"));
}

void applyMembership(db::DataSet& rows, const QString& ownerColumn, int owner, const QString& keyColumn,
                     const QStringList& listed)
{
    rows.checkBrowseMode();
    QStringList stored;
    for (rows.first(); !rows.eof(); rows.next())
        stored << rows.value(keyColumn).toString();
    const MembershipChanges changes = compareMembership(stored, listed);

    for (const QString& key : changes.add) {
        rows.append();
        rows.setValue(ownerColumn, owner);
        rows.setValue(keyColumn, key.toInt());
        rows.post();
    }
    // From the last row back, so the numbers of the rows still to go hold.
    for (int i = int(changes.remove.size()) - 1; i >= 0; --i) {
        // Record numbers start at 1, rows at 0: for remove 1, 3 this deletes record 4, then record
        // 2.
        rows.setRecNo(changes.remove[i] + 1);
        rows.deleteRecord();
    }
}

}  // namespace kv::users
