#pragma once

#include "common/ScreenLog.h"

namespace kv {

// Names the screen of the activity log after the active window: its title,
// or its object name when the title is blank (the executable's file name
// when no window is active). Installed with the shared forms.
void InstalarNomeTelaLog();

}  // namespace kv
