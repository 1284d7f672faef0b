#pragma once

#include <QString>

namespace kv {

// Login passwords are kept as salted, slow one-way hashes, never in a form
// that can be turned back into the password:
//   "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>"
// The iteration count new hashes get.
inline constexpr int kPasswordHashIterations = 600000;

QString hashPassword(const QString& plain, int iterations = kPasswordHashIterations);

// The iteration count of a stored hash (0 when it is not one).
int passwordHashIterations(const QString& stored);

// Whether a stored value is in the hash form above.
bool isPasswordHash(const QString& stored);

// Whether the typed password is the one the hash was made from (exact:
// case and blanks count).
bool verifyPasswordHash(const QString& stored, const QString& typed);

}  // namespace kv
