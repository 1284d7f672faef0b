#include "common/UserPassword.h"

#include "platform/ConversionError.h"
#include "db/Statement.h"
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

QString UserPassword::limitText()
{
    return QString::fromUtf8("Até %1 caracteres; letras maiúsculas e minúsculas e espaços contam.")
        .arg(kMaxLength);
}

QString UserPassword::lengthProblem(const QString& plain)
{
    if (plain.size() <= kMaxLength)
        return {};
    return QString::fromUtf8("A senha pode ter no máximo %1 caracteres (a digitada tem %2).")
        .arg(kMaxLength)
        .arg(plain.size());
}

bool UserPassword::store(QSqlDatabase db, int usRegistro, const QString& plain, QString* error)
{
    if (const QString problem = lengthProblem(plain); !problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    QSqlQuery q(db);
    q.prepare("UPDATE USUARIOS SET US_SENHA = :senha WHERE US_REGISTRO = :registro");
    q.bindValue(":senha", hashPassword(plain));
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
    if (!kv::db::nextRow(q))
        return false;
    const QString stored = q.value(0).toString();
    if (!matches(stored, typed, Secrets::scramblingKey()))
        return false;
    if (passwordHashIterations(stored) < kPasswordHashIterations)
        return store(db, usRegistro, typed, error);
    return true;
}

}  // namespace kv
