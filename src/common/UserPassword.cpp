#include "common/UserPassword.h"

#include "common/ConversionError.h"
#include "common/PasswordHash.h"
#include "common/PasswordScrambler.h"
#include "platform/Secrets.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace kv {

bool UserPassword::matches(const QString& stored, const QString& typed, quint16 scramblingKey)
{
    if (isPasswordHash(stored))
        return verifyPasswordHash(stored, typed);
    // The older form: the scrambled trimmed password.
    try {
        return DecodificarSenha(stored.trimmed(), scramblingKey) == typed;
    } catch (const ConversionError&) {
        return false;
    }
}

bool UserPassword::store(QSqlDatabase db, int usRegistro, const QString& plain, QString* error)
{
    QSqlQuery q(db);
    q.prepare("UPDATE USUARIOS SET US_SENHA = :senha WHERE US_REGISTRO = :registro");
    q.bindValue(":senha", hashPassword(plain.trimmed()));
    q.bindValue(":registro", usRegistro);
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    return true;
}

bool UserPassword::verify(QSqlDatabase db, int usRegistro, const QString& typed, QString* error)
{
    QSqlQuery q(db);
    q.prepare("SELECT US_SENHA FROM USUARIOS WHERE US_REGISTRO = :registro");
    q.bindValue(":registro", usRegistro);
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    if (!q.next())
        return false;
    const QString stored = q.value(0).toString();
    if (!matches(stored, typed, Secrets::scramblingKey()))
        return false;
    if (!isPasswordHash(stored))
        return store(db, usRegistro, typed, error);
    return true;
}

}  // namespace kv
