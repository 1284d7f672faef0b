#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kv::db {
class DataSet;
}

namespace kv::users {

// How the stored membership rows of a user or a group must change to match
// the keys the form lists.
struct MembershipChanges {
    QStringList add;    // listed keys with no stored row, in listed order, each once
    QList<int> remove;  // rows (0-based, as stored) whose key is not listed
};

MembershipChanges compareMembership(const QStringList& stored, const QStringList& listed);

// Makes `rows` the cached USUARIOSGRUPOS rows of one owner: those whose
// `ownerColumn` is the parameter `parameter`, inserted and deleted by key.
void setUpMembershipRows(db::DataSet& rows, const QString& ownerColumn, const QString& parameter);

// Brings the open, cached USUARIOSGRUPOS data set `rows` of one owner (the
// user or group `owner` in `ownerColumn`) to the listed keys of `keyColumn`:
// appends a row for each missing key, then deletes the rows whose key is not
// listed. Nothing reaches the database until the caller applies the updates.
void applyMembership(db::DataSet& rows, const QString& ownerColumn, int owner, const QString& keyColumn,
                     const QStringList& listed);

}  // namespace kv::users
