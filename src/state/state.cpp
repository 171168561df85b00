#include "state/state.h"

#include <memory>

namespace vyx {

ProgramState& State() {
    // Made on first use, so that no other static's construction depends on the order of files.
    static ProgramState state;
    return state;
}

void ResetState() {
    ProgramState& state = State();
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
