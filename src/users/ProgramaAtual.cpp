#include "users/ProgramaAtual.h"

#include "platform/AppPaths.h"

namespace kv::users {

namespace {
QString& programaSlot()
{
    static QString programa;
    return programa;
}
}  // namespace

void setProgramaAtual(const QString& programa)
{
    programaSlot() = programa.trimmed().toUpper();
}

QString programaAtual()
{
    const QString& programa = programaSlot();
    return programa.isEmpty() ? moduleCode() : programa;
}

}  // namespace kv::users
