#pragma once

namespace kv::db {
class DataSet;
class UnitOfWork;
}  // namespace kv::db

namespace kv::users {

// The writes of the menu catalogue form, one MENUS row at a time through a
// cached data set that reads "select * from menus".

// Gives the data set its insert, modify and delete statements.
void prepareMenuEntry(db::DataSet& row);

// Posts the row being typed and writes it inside `work`; the row is marked
// stored once the unit commits. On failure the row stays pending.
void saveMenuEntry(db::UnitOfWork& work, db::DataSet& row);

// Deletes the current row inside `work`. On failure the row is back as it
// was and the error is thrown.
void deleteMenuEntry(db::UnitOfWork& work, db::DataSet& row);

}  // namespace kv::users
