#pragma once
// The program's one state: the unit and category tables, the settings in memory, the decimal
// separator, the advanced style's slots and the pending failure. Code above the core reaches it
// through State(); each core layer reaches its own part through its part accessor, defined here,
// so that no include points up.

#include "database/database.h"
#include "engine/convert.h"
#include "platform/platform_state.h"
#include "settings/settings.h"

namespace vyx {

struct ProgramState {
    PlatformState platform;
    UnitDatabase database;
    ProgramSettings settings;
    SlotArray unitSlots = {UNUSED_UNIT, UNUSED_UNIT, UNUSED_UNIT, UNUSED_UNIT,
                           UNUSED_UNIT, UNUSED_UNIT, UNUSED_UNIT, UNUSED_UNIT};
};

ProgramState& State();

// Everything back to its value at program start, as each test begins; the services installed
// stay, as they belong to whoever installed them.
void ResetState();

} // namespace vyx
