#pragma once
// The program as a process runs it: the application object, the desktop's services, the start-up
// and the event loop, until the last window is closed.

#include <QByteArray>
#include <functional>

namespace vyx {

// Runs the program and returns its exit status: 1, with a plain message, when there is no
// display to show it on. `whenShown` runs once the shown main window has had its first pass of
// events: the probes of the start-up benchmark and of the memory check leave from there.
int RunProgram(int argc, char** argv, const std::function<void()>& whenShown = {});

// The window systems to ask Qt for, from the environment (name to value, empty when unset):
// "xcb;wayland" when the user named none in QT_QPA_PLATFORM and both a Wayland session and an X
// server are there, since only X lets the pop-up windows place themselves, and Wayland serves
// where the X server cannot be reached; otherwise empty, Qt's own choice.
QByteArray ChoosePlatform(const std::function<QByteArray(const char*)>& environment);

} // namespace vyx
