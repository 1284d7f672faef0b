#pragma once

#include <QString>
#include <QStringList>

namespace kv::test {

// A Paradox table as the pxdump tool reads it back through pxlib alone.
struct PxDump {
    bool ok = false;      // false when the tool could not open the file
    QStringList fields;   // "name type size" ("CFcodigo + 0", "CFcnpj A 15")
    int key = 0;          // leading fields of the primary key
    QStringList indexes;  // index files, lower case ("cfa0001.px", "cfa0001.xg0")
    QList<QStringList> rows;

    QStringList fieldNames() const;
    // The column of every row under the field's name ("" for no such field).
    QStringList column(const QString& name) const;
};

PxDump pxdump(const QString& dbPath);

}  // namespace kv::test
