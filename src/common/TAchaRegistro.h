#pragma once

#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv {

// The record finder: whether Tabela holds a row whose key columns have the
// given values. The caller owns Query; the finder replaces its statement and
// leaves it open on the rows found. Every search empties the columns and
// values afterwards, so each one starts from blank keys.
class TAchaRegistro {
public:
    db::DataSet* Query = nullptr;
    QString Tabela;
    QString Campo1;
    QString Valor1;
    QString Tipo1;  // "D": Valor1 is a date typed dd/mm/yyyy; reset to "S" by every search
    QString Campo2;
    QString Valor2;
    QString Campo3;
    QString Valor3;

    // True when at least one row was found. An error while opening gives
    // false; a Valor1 that is no date (Tipo1 "D") throws ConversionError and
    // leaves the keys as they were.
    bool Achar();
    // The caller owns the object (on the stack or in its own holder): this
    // puts it back to its empty state and frees nothing.
    void Liberar() { *this = TAchaRegistro{}; }
};

}  // namespace kv
