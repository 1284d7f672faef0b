#pragma once

#include <QString>

namespace kv {

// The settings a program cannot run without, checked before anything reads
// them: the registry file must be readable and shaped as one, and the
// scrambling key of the settings file a number from 0 to 255. Empty when
// all is well, else the message to show (it names the file and the fault).
QString startupSettingsProblem();

}  // namespace kv
