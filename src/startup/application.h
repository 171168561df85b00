#pragma once
// The program as a process runs it: the application object, the desktop's services, the start-up
// and the event loop, until the last window is closed.

#include <functional>

namespace vyx {

// Runs the program and returns its exit status: 1, with a plain message, when there is no
// display to show it on. `whenShown` runs once the shown main window has had its first pass of
// events: the probes of the start-up benchmark and of the memory check leave from there.
int RunProgram(int argc, char** argv, const std::function<void()>& whenShown = {});

} // namespace vyx
