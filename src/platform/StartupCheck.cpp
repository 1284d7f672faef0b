/*
 * Loads the registry as a trial and turns a RegistryError into its text; only then is the key
 * checked.
 */
#include "platform/StartupCheck.h"

#include "platform/Registry.h"
#include "platform/Secrets.h"

namespace kv {

QString startupSettingsProblem()
{
    try {
        Registry().load();
    } catch (const RegistryError& e) {
        return QString::fromStdString(e.what());
    }
    return Secrets::scramblingKeyProblem();
}

}  // namespace kv
