#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace kv::db {
class DataSet;
class UnitOfWork;
}  // namespace kv::db

namespace kv::users {

// The writing of a new user group: its GRUPOUSUARIOS row, its members
// (USUARIOSGRUPOS) and one rights row per menu of the catalogue
// (GRUPOUSUARIOSITENS) with the default rights of the item's kind.
class GroupCreation {
public:
    // The form's three cached data sets: the group row (bound to its edits),
    // and the member and rights rows, which fetch none of the stored rows.
    GroupCreation(db::DataSet& grupo, db::DataSet& membros, db::DataSet& itens);

    // Gives the data sets their statements and the new row its defaults
    // (priority 3, no client authorisation, invoice number editable).
    void prepare();

    // Writes the posted or edited group row as `nome` with a key drawn from
    // SP_GENERATOR_GRUPOUSUARIOS, its members and its rights over
    // `catalogoMenus` (left open or closed as found) inside `work`, and
    // returns the key. `progress` hears (done, total) per catalogue item.
    // The rows are marked stored once the unit commits. Throws on failure;
    // the group row then stays pending with what was typed and the member
    // and rights rows are dropped.
    int create(db::UnitOfWork& work, const QString& nome, const QList<int>& membros,
               db::DataSet& catalogoMenus, const std::function<void(int, int)>& progress = {});

    // Drops the member and rights rows not yet stored, and closes them.
    void discardChildren();

private:
    void writeGroup(db::UnitOfWork& work, const QString& nome, int registro);
    void writeMembers(db::UnitOfWork& work, int registro, const QList<int>& membros);
    void writeRights(db::UnitOfWork& work, int registro, db::DataSet& catalogoMenus,
                     const std::function<void(int, int)>& progress);

    db::DataSet& grupo_;
    db::DataSet& membros_;
    db::DataSet& itens_;
};

}  // namespace kv::users
