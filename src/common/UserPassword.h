#pragma once

#include <QSqlDatabase>
#include <QString>

namespace kv {

// The one pair of routines that read and write a user's login password
// (USUARIOS.US_SENHA). Everything else goes through them.
class UserPassword {
public:
    // The longest password accepted: the column holds a hash, so the limit is
    // only there to keep the hashing of a pasted text bounded.
    static constexpr int kMaxLength = 128;

    // What a password box tells its user of the limit.
    static QString limitText();
    // Empty when the password is within kMaxLength, else the message saying so.
    static QString lengthProblem(const QString& plain);

    // Stores the hash of the password exactly as typed (letter case and blanks
    // count) for the user. False on a database error or a password longer
    // than kMaxLength (error says which).
    static bool store(QSqlDatabase db, int usRegistro, const QString& plain, QString* error = nullptr);

    // Whether the typed text (exact, not trimmed) is the user's password. A value
    // still held in the older scrambled form, or hashed with fewer iterations
    // than new hashes get, is accepted when it matches and replaced by a new
    // hash at that moment.
    static bool verify(QSqlDatabase db, int usRegistro, const QString& typed, QString* error = nullptr);

    // The check on a stored value alone (no database): hash or scrambled form.
    static bool matches(const QString& stored, const QString& typed, quint16 scramblingKey);
};

}  // namespace kv
