#pragma once

#include <QMetaType>
#include <QString>

namespace kv::db {

// What a data set knows about one of its fields.
struct FieldDef {
    QString name;     // as the server names it (upper case unless quoted); repeated names get _1, _2 ...
    QMetaType type;   // the type the driver returns (NUMERIC: double, although values are exact text)
    int sqlType = 0;  // the server's type code, nullable bit cleared (452 CHAR, 448 VARCHAR ...)
    int size = 0;     // CHAR/VARCHAR: declared length in characters; other types: bytes
    int scale = 0;    // digits after the point of NUMERIC/DECIMAL
    bool required = false;  // NOT NULL
    bool calculated = false;

    bool isChar() const { return sqlType == 452; }
    bool isText() const { return sqlType == 452 || sqlType == 448; }
    bool isNumeric() const;
    // NUMERIC/DECIMAL with decimals: a scaled integer on the server.
    bool isExactNumeric() const;
};

}  // namespace kv::db
