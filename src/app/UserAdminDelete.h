#pragma once

#include <QString>

namespace kv::db {
class UnitOfWork;
}

namespace kv::app {

// The main window's delete of a user or a group: the question it asks, the
// statement it runs and the sentence it shows when the database refuses.
// Only the user's or group's own row is deleted; memberships and rights go
// with it through the database's cascades.
namespace UserAdminDelete {

// The question is captioned users::userManagerQuestionCaption(), the failure
// box users::userManagerCaption().
QString userQuestion(const QString& usNome);
QString groupQuestion(const QString& guNome);

QString userFailure();
QString groupFailure();

// Run inside `work`; a database error throws db::DatabaseError.
void deleteUser(db::UnitOfWork& work, int usRegistro);
void deleteGroup(db::UnitOfWork& work, int guRegistro);

}  // namespace UserAdminDelete

}  // namespace kv::app
