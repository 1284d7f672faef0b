/*
 * Returns fixed captions; the two user manager ones differ only in one letter's case, so keep
 * both.
 */
#include "users/Captions.h"

namespace kv::users {

QString userManagerCaption()
{
    return QStringLiteral("Gerenciador de Usuários");
}

QString userManagerQuestionCaption()
{
    return QStringLiteral("Gerenciador de usuários");
}

QString korvaneCaption()
{
    return QStringLiteral("Korvane");
}

}  // namespace kv::users
