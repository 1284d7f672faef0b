#include "common/PasswordHash.h"

#include "common/CryptoLibrary.h"

#include <QByteArray>
#include <QStringList>

namespace kv {

namespace {

constexpr const char* kScheme = "pbkdf2-sha256";
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray derive(const QString& plain, const QByteArray& salt, int iterations)
{
    const QByteArray password = plain.toUtf8();
    QByteArray out(kHashBytes, '\0');
    const int ok = crypto::PKCS5_PBKDF2_HMAC(password.constData(), static_cast<int>(password.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()),
                                     static_cast<int>(salt.size()), iterations, crypto::EVP_sha256(), kHashBytes,
                                     reinterpret_cast<unsigned char*>(out.data()));
    return ok == 1 ? out : QByteArray();
}

}  // namespace

QString hashPassword(const QString& plain, int iterations)
{
    QByteArray salt(kSaltBytes, '\0');
    crypto::RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes);
    const QByteArray hash = derive(plain, salt, iterations);
    return QString("%1$%2$%3$%4")
        .arg(kScheme)
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

int passwordHashIterations(const QString& stored)
{
    const QStringList parts = stored.trimmed().split('$');
    if (parts.size() != 4 || parts[0] != kScheme)
        return 0;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    return ok && iterations > 0 ? iterations : 0;
}

bool isPasswordHash(const QString& stored)
{
    const QStringList parts = stored.trimmed().split('$');
    return parts.size() == 4 && parts[0] == kScheme;
}

bool verifyPasswordHash(const QString& stored, const QString& typed)
{
    const QStringList parts = stored.trimmed().split('$');
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    const QByteArray actual = derive(typed, salt, iterations);
    return actual.size() == expected.size() && !actual.isEmpty() &&
           crypto::CRYPTO_memcmp(actual.constData(), expected.constData(), static_cast<size_t>(actual.size())) == 0;
}

}  // namespace kv
