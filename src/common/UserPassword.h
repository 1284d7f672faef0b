#pragma once

#include <QSqlDatabase>
#include <QString>

namespace kv {

// The one pair of routines that read and write a user's login password
// (USUARIOS.US_SENHA). Everything else goes through them.
class UserPassword {
public:
    // Stores the hash of the trimmed password for the user. False on a database error.
    static bool store(QSqlDatabase db, int usRegistro, const QString& plain, QString* error = nullptr);

    // Whether the typed text (exact, not trimmed) is the user's password. A value
    // still held in the older scrambled form is accepted once, when it matches,
    // and replaced by its hash at that moment.
    static bool verify(QSqlDatabase db, int usRegistro, const QString& typed, QString* error = nullptr);

    // The check on a stored value alone (no database): hash or scrambled form.
    static bool matches(const QString& stored, const QString& typed, quint16 scramblingKey);
};

}  // namespace kv
