#include "users/UserSave.h"

#include "db/DataSet.h"
#include "db/Transaction.h"
#include "users/Membership.h"
#include "users/UserScopes.h"

namespace kv::users {

void saveUser(db::DataSet& usuario, UserScopes* scopes, db::DataSet& memberships, int codUsuario,
              const QStringList& grupos)
{
    try {
        db::Transaction transaction;
        usuario.applyUpdates(transaction);
        if (scopes)
            scopes->applyUpdates(transaction);

        memberships.close();
        memberships.setParam(QStringLiteral("Usuario"), codUsuario);
        memberships.open();
        applyMembership(memberships, QStringLiteral("US_REGISTRO"), codUsuario, QStringLiteral("GU_REGISTRO"),
                        grupos);
        memberships.applyUpdates(transaction);

        transaction.commit();
        usuario.commitUpdates();
        if (scopes)
            scopes->commitUpdates();
        memberships.close();
    } catch (...) {
        memberships.close();
        throw;
    }
}

}  // namespace kv::users
