#pragma once

#include "db/DataSet.h"

namespace kv {

// A form's data set of the second connection. Forms create these as children
// and call ConectarSQLQueries once, which attaches them all; the form's other
// data sets stay on the main connection.
class TSQLQuery : public db::DataSet {
    Q_OBJECT
public:
    explicit TSQLQuery(QObject* parent = nullptr);
};

// Attaches every TSQLQuery owned by owner (at any depth) to the second connection.
void ConectarSQLQueries(QObject* owner);

}  // namespace kv
