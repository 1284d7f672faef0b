#pragma once

#include "app/AccountIcon.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::app {

struct UserListRow {
    QString usNome;
    QString usNomeCompleto;
    QString usDescricao;
    int usRegistro = 0;
    AccountState state = AccountState::Active;
};

struct GroupListRow {
    QString guNome;
    QString guDescricao;
    int guRegistro = 0;
};

// The rows of the main window's lists, read on the main connection. A
// database error throws db::DatabaseError; the query is closed either way.
//
// Every user ordered by US_NOME, with the icon state as of `today`.
QList<UserListRow> readUserList(const QDate& today);
// Every group ordered by GU_NOME.
QList<GroupListRow> readGroupList();

}  // namespace kv::app
