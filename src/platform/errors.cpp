/*
 * Failures travel as RuntimeError exceptions; where a step may fail, TryStep catches the exception
 * and SetPendingError copies it into one slot in the platform state. ReportPendingError later
 * shows that slot to the user and empties it. With a single slot, a later failure overwrites an
 * earlier one that was not yet reported.
 */
#include "platform/errors.h"

#include "platform/messagebox.h"
#include "platform/platform_state.h"

namespace vyx {

QString StandardDescription(int number) {
    switch (number) {
    case 3:
        return QStringLiteral("Return without GoSub");
    case 5:
        return QStringLiteral("Invalid procedure call or argument");
    case 6:
        return QStringLiteral("Overflow");
    case 7:
        return QStringLiteral("Out of memory");
    case 9:
        return QStringLiteral("Subscript out of range");
    case 11:
        return QStringLiteral("Division by zero");
    case 13:
        return QStringLiteral("Type mismatch");
    case 52:
        return QStringLiteral("Bad file name or number");
    case 53:
        return QStringLiteral("File not found");
    case 54:
        return QStringLiteral("Bad file mode");
    case 57:
        return QStringLiteral("Device I/O error");
    case 61:
        return QStringLiteral("Disk full");
    case 62:
        return QStringLiteral("Input past end of file");
    case 70:
        return QStringLiteral("Permission denied");
    case 75:
        return QStringLiteral("Path/File access error");
    case 76:
        return QStringLiteral("Path not found");
    case 340:
        return QStringLiteral("Control array element does not exist");
    case 380:
        return QStringLiteral("Invalid property value");
    case 481:
        return QStringLiteral("Invalid picture");
    // The program's own numbers, such as kErrPopEmpty, have no case above, so they get this text
    // unless Raise is given a description.
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

void Raise(int number) {
    throw RuntimeError(number);
}
void Raise(int number, const QString& description) {
    throw RuntimeError(number, description);
}

// The reference is to the live slot, not a copy: a later SetPendingError or ClearPendingError
// changes what the caller sees through it.
const PendingFailure& PendingError() {
    return PlatformPart().pendingError;
}

void ClearPendingError() {
    PlatformPart().pendingError = PendingFailure{};
}

void SetPendingError(const RuntimeError& e) {
    PendingFailure& pending = PlatformPart().pendingError;
    pending.number = e.Number();
    pending.description = e.Description();
}

void ReportPendingError(const QString& opening) {
    const PendingFailure& pending = PendingError();
    if (!pending.IsSet()) return;
    // Built before the box opens, because `pending` refers to the live slot. With the opening
    // "Error " and number 11 the text is "Error 11 - Division by zero".
    const QString text =
        opening + QString::number(pending.number) + QStringLiteral(" - ") + pending.description;
    MessageBox(text, MsgButtons::Ok, MsgIcon::None, QString());
    // Cleared once the box is gone: whatever failed while it was up is not the next section's.
    ClearPendingError();
}

} // namespace vyx
