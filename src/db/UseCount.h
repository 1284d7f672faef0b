#pragma once

#include <QString>

#include <functional>

namespace kv::db {

class DataSet;

// Shares a lookup data set between the forms that are open at the same time.
// The number of users is the data set's tag: mode 1 adds a user (the first
// one opens the data set, after `prepare` has set it up), mode 2 removes one
// (the last one closes it); any other mode does nothing.
//
// Only an open that succeeded counts, and the count never goes below zero: a
// release without a use changes nothing, so a later use still opens.
//
// Returns false with the error's text when opening or closing failed; the
// count is then what it was before the call.
bool applyUseCount(DataSet& dataSet, int mode, const std::function<void(DataSet&)>& prepare, QString* error);

}  // namespace kv::db
