#pragma once
// What the platform layer keeps of the program state. The one ProgramState (state/state.h) holds
// it beside the tables, the settings and the slots, and defines PlatformPart(): the layer reaches
// its part without an include pointing up.

#include "platform/errors.h"

#include <QChar>
#include <functional>
#include <memory>

namespace vyx {

class MessageBoxService;
class DesktopService;
enum class WriteStep;

struct PlatformState {
    // The system's decimal separator, ',' or '.': the number parser's and everybody's.
    QChar decimalSeparator = QLatin1Char('.');
    PendingFailure pendingError;

    // What the program or a test installed at the desktop's edge; nullptr for the silent
    // stand-ins. The state's reset leaves them: they belong to whoever installed them.
    struct Services {
        MessageBoxService* messageBoxes = nullptr;
        DesktopService* desktop = nullptr;
        // None in production. Held by pointer, so that the state can be constant-initialised: its
        // tables then cost nothing until they are filled.
        std::unique_ptr<const std::function<bool(WriteStep)>> writeFault;
    } services;
};

PlatformState& PlatformPart();

} // namespace vyx
