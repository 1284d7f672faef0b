#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kv::ui {

// The saved parameter profiles of the report forms (PERFILMT, PERFILDT) on
// the second connection. A profile belongs to one user and one form; a user
// who has no profile of that name reads nothing and gets the profile row
// created by the first write ("DEFAULT" when the form shows no profile bar),
// so no user ever reads or overwrites another's values.
class ProfileStore {
public:
    static constexpr const char* kDefault = "DEFAULT";

    ProfileStore(QString form, int usuario);

    // The user's profile names for the form, in the database's order.
    QStringList perfis() const;
    // The profile's key; 0 when the user has no profile of that name.
    int chave(const QString& nome) const;
    // Adds a profile; false (nothing added) when the user already has one of that name.
    bool adicionar(const QString& nome) const;
    // The stored values of the profile by component name; empty when it does not exist.
    QMap<QString, QString> carregar(const QString& nome) const;
    // Writes the values (component name, value) in one transaction, creating
    // the profile when it does not exist; a failure rolls back every row and
    // reaches the caller.
    void gravar(const QString& nome, const QList<QPair<QString, QString>>& valores) const;

private:
    QString form_;
    int usuario_;
};

}  // namespace kv::ui
