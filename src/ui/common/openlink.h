#pragma once
// The one way the program hands a web address, a mail link or a document to the desktop.

#include "platform/messagebox.h"

namespace vyx::ui {

// Opens the link with the desktop's default application without waiting for it. A link that
// cannot be opened is not reported to the user; the result only tells whether the desktop took it.
inline bool OpenLink(const QString& link) {
    return Desktop().OpenLink(link);
}

} // namespace vyx::ui
