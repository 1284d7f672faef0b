#pragma once

#include "platform/ParadoxTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <string>

#include <vector>

extern "C" {
#include <paradox.h>
}

namespace kv::bench {

// pxlib alone copying a table's rows by name into a new layout, as a
// conversion must leave it: the data file in key order with its primary
// index (.px), and a secondary index file (.XG0, .XG1, ...) per further
// entry of `indexes`, each the table of its fields and the record number in
// the order of its fields (texts without regard to case). Every file is
// built in memory and written once. `indexes` lists fields separated by ";",
// the first entry being the key (the new layout's first fields). `convert`,
// when set, gives a field's value where the old one has another type (a
// numeric code that became text); it answers false to leave the field empty.
struct BareCopyJob {
    QString from;                     // the old data file
    QString folder, base;             // where the new files go, and their name
    std::vector<pxfield_t> fields;    // the new layout
    QStringList indexes;              // key first, then the secondary indexes
    bool (*convert)(const pxfield_t& to, const pxval_t& from, std::string& text) = nullptr;
};

// A layout as pxlib describes it.
std::vector<pxfield_t> bareFields(const QList<paradox::FieldDef>& fields);

// Runs the copy; false when a file could not be written.
bool bareCopy(const BareCopyJob& job);

}  // namespace kv::bench
