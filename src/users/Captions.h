#pragma once

#include <QString>

namespace kv::users {

// The captions the user manager's windows and boxes carry, each written once.

// "Gerenciador de Usuários": the program's title and its boxes' caption.
QString userManagerCaption();
// "Gerenciador de usuários" (lower-case "u"): the caption of the delete
// questions and of the password dialog's own boxes, as the program has always
// shown them.
QString userManagerQuestionCaption();
// "Korvane": the login's and the supervisor authorisation's caption.
QString korvaneCaption();

}  // namespace kv::users
