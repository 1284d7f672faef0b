#pragma once

namespace kv::db {
class DataSet;
}

namespace kv::ui {

// The optimistic guard of a registry form's edit. When the form shows one
// record of an audited query keyed by one column, the row's version is read
// and kept on the data set; the edit's save claims the row with it inside the
// save's transaction, so a record another workstation has saved since it was
// shown is refused with the data layer's conflict sentence (a
// db::ServerFailureError) instead of being written over. A data set of any
// other kind (several rows, a view, no single key) is not guarded.
class RegistryRowVersion {
public:
    // After the data set was opened on a record: keep its row's version.
    static void remember(db::DataSet& dataSet);
    // Inside the save's transaction, before the edited row is written.
    static void claim(db::DataSet& dataSet);
};

}  // namespace kv::ui
