/*
 * Supplies the refusal text and a name-prefix test: "usuarios.exe" gives false, an empty name
 * true.
 */
#include "app/SupervisorAccess.h"

namespace kv::app::SupervisorAccess {

QString deniedMessage()
{
    return QStringLiteral(
        "Somente usuários participantes do grupo 'Supervisores', possuem acesso ao módulo.");
}

bool applies(const QString& executableFileName)
{
    return !executableFileName.trimmed().toUpper().startsWith(QLatin1String("USUARIOS"));
}

}  // namespace kv::app::SupervisorAccess
