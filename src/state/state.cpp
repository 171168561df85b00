#include "state/state.h"

#include <memory>

namespace vyx {

namespace {
// No other static's construction reads it, so the order in which files are initialised does not
// matter; a plain object spares every access the check a function's static would cost.
ProgramState state;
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
