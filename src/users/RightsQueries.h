#pragma once

#include "users/Rights.h"

#include <QString>

#include <functional>
#include <vector>

namespace kv::users {

// One row of the rights queries: the rights of one of the user's groups on one
// matching menu item. Flags are as stored ("S", "N", empty or anything else).
struct RightsRow {
    StoredRights flags;
    int meCodigo = 0;
    int guPrioridade = 0;
    QString meDescricao, meNome, meBotao;
    int meTipo = 0;
};

// The rights of a user on the menu items of a program named `menu` (compared
// with the upper-cased ME_NOME: pass it upper-cased), ordered by ME_CODIGO and
// then GU_PRIORIDADE descending, so that the last row decides. Parameters
// Programa, Menu, Usuario.
extern const QString kQuMenusPesq;
// The same over the upper-cased ME_NOME_FORM (parameter Form, upper-cased),
// without repeated rows.
extern const QString kQuMenusPesqForm;
// The same for every menu item of the program (parameters Programa, Usuario),
// for the places that need the rights of many items: one query instead of
// one per item.
extern const QString kQuMenusPesqModulo;

// All run on the main connection; a database error throws db::DatabaseError.
std::vector<RightsRow> menuRights(const QString& programa, const QString& menu, int usuario);
std::vector<RightsRow> formRights(const QString& programa, const QString& form, int usuario);
std::vector<RightsRow> moduleRights(const QString& programa, int usuario);

// One lookup of the rights on a named menu item or form, as it was asked.
struct RightsLookup {
    enum class Kind { Menu, Form } kind = Kind::Menu;
    QString programa;
    QString name;  // upper-cased, as compared
    int usuario = 0;
    std::size_t rows = 0;  // rights rows found
};
// Called after every menuRights and formRights lookup (a sweep learns which
// items a window asks for); none by default. Returns the observer replaced.
using RightsLookupObserver = std::function<void(const RightsLookup&)>;
RightsLookupObserver observeRightsLookups(RightsLookupObserver observer);

}  // namespace kv::users
