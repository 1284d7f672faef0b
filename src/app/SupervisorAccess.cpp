#include "app/SupervisorAccess.h"

namespace kv::app::SupervisorAccess {

bool applies(const QString& executableFileName)
{
    return !executableFileName.trimmed().toUpper().startsWith(QLatin1String("USUARIOS"));
}

}  // namespace kv::app::SupervisorAccess
