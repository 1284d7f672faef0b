#pragma once

#include <QStringList>

class QObject;

namespace kv::db {
class DataSet;
class UnitOfWork;
}  // namespace kv::db

namespace kv::users {

// The data behind the group properties: the group's row, its memberships and
// its rights rows (with their menu items), all cached, and the save that
// writes them together. The data sets are children of `owner` (the form).
class GroupProperties {
public:
    explicit GroupProperties(QObject* owner);

    db::DataSet* const QuGrupo;           // the group rows; the form edits the one of its group
    db::DataSet* const QuUsuariosGrupos;  // the group's memberships, opened by save()
    db::DataSet* const QuMenuAlteracao;   // the group's rights rows joined to MENUS (parameter Grupo)

    // Writes, inside `work`, the group row, the
    // memberships brought to `membros` (the listed users' US_REGISTRO) and
    // the rights edits; then carries the rights of the row `selectedRights`
    // (GI_REGISTRO, 0 for none) to the items that must follow it. The rows
    // are marked stored once the unit commits. On failure the edits stay
    // pending and the error is thrown (db::DatabaseError, or db::Abort from
    // an event handler).
    void save(db::UnitOfWork& work, int codGrupo, const QStringList& membros, int selectedRights);

private:
    void propagateSelected(int selectedRights);
};

}  // namespace kv::users
