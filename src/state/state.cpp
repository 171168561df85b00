#include "state/state.h"

#include <memory>

namespace vyx {

namespace {
// Constant-initialised: no start-up code runs for it and the pages of its tables stay untouched
// until the loaders fill them; and no other static's construction can find it unmade.
constinit ProgramState state;
} // namespace

ProgramState& State() {
    return state;
}

void ResetState() {
    PlatformState::Services services = std::move(state.platform.services);
    // Rebuilt in place: a fresh copy of the tables would be too large for the stack.
    std::destroy_at(&state);
    std::construct_at(&state);
    state.platform.services = std::move(services);
}

PlatformState& PlatformPart() {
    return State().platform;
}
UnitDatabase& DatabasePart() {
    return State().database;
}
ProgramSettings& SettingsPart() {
    return State().settings;
}
SlotArray& SlotsPart() {
    return State().unitSlots;
}

} // namespace vyx
