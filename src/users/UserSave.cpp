#include "users/UserSave.h"

#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "users/Membership.h"
#include "users/UserScopes.h"

namespace kv::users {

void saveUser(db::UnitOfWork& work, db::DataSet& usuario, UserScopes* scopes, db::DataSet& memberships,
              int codUsuario, const QStringList& grupos)
{
    try {
        usuario.applyUpdates(work.transaction());
        if (scopes)
            scopes->applyUpdates(work.transaction());

        memberships.close();
        memberships.setParam(QStringLiteral("Usuario"), codUsuario);
        memberships.open();
        applyMembership(memberships, QStringLiteral("US_REGISTRO"), codUsuario, QStringLiteral("GU_REGISTRO"),
                        grupos);
        memberships.applyUpdates(work.transaction());

        work.afterCommit([&usuario, scopes, &memberships] {
            usuario.commitUpdates();
            if (scopes)
                scopes->commitUpdates();
            memberships.close();
        });
    } catch (...) {
        memberships.close();
        throw;
    }
}

}  // namespace kv::users
