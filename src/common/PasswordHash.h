#pragma once

#include <QString>

namespace kv {

// Login passwords are kept as salted, slow one-way hashes, never in a form
// that can be turned back into the password:
//   "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>"
QString hashPassword(const QString& plain, int iterations = 120000);

// Whether a stored value is in the hash form above.
bool isPasswordHash(const QString& stored);

// Whether the typed password is the one the hash was made from (exact:
// case and blanks count).
bool verifyPasswordHash(const QString& stored, const QString& typed);

}  // namespace kv
