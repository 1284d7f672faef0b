#pragma once

#include <QString>

namespace kv::app {

// The main window's delete of a user or a group: the question it asks, the
// statement it runs and the sentence it shows when the database refuses.
// Only the user's or group's own row is deleted; memberships and rights go
// with it through the database's cascades.
namespace UserAdminDelete {

// Caption of the delete question (lower-case "u", as the program has always shown it).
inline const QString kQuestionCaption = QStringLiteral("Gerenciador de usuários");
// Caption of the failure box.
inline const QString kErrorCaption = QStringLiteral("Gerenciador de Usuários");

QString userQuestion(const QString& usNome);
QString groupQuestion(const QString& guNome);

inline const QString kUserFailure = QStringLiteral("Não foi possível excluir o usuário.");
inline const QString kGroupFailure = QStringLiteral("Não foi possível excluir o grupo.");

// Run on the main connection; a database error throws db::DatabaseError.
void deleteUser(int usRegistro);
void deleteGroup(int guRegistro);

}  // namespace UserAdminDelete

}  // namespace kv::app
