#pragma once
// How the program's own controls are announced to assistive technology (screen readers on the
// accessibility bus): with the role a sighted user sees, and with a press action that does what a
// click does. Qt's own widgets announce themselves.

namespace vyx::ui {

// Teaches Qt the program's controls; once, however often it is called (each window calls it).
void InstallAccessibility();

} // namespace vyx::ui
