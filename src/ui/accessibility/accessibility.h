#pragma once
// The screen-reader side of the program, as the windows see it. The program's own controls are
// announced to assistive technology (screen readers on the accessibility bus) with the role a
// sighted user sees and a press action that does what a click does; what appears away from the
// keyboard (a result after Enter, a warning in the status line) is said aloud. Qt's own widgets
// announce themselves.

#include <functional>

class QString;
class QWidget;

namespace vyx::ui {

// Teaches Qt the program's controls; once, however often it is called (before each window is made).
void InstallAccessibility();

// Says the text through the active window, or the given widget's window where no window of the
// program is active: as an announcement where Qt sends them (6.8 and later), else as a
// notification, which readers speak as it shows.
void Announce(QWidget* near, const QString& text);

// Also hands each announcement, with the window it was made in, to the given function (none by
// default): what is said away from the keyboard can be followed without a screen reader.
void FollowAnnouncements(std::function<void(QWidget* window, const QString& text)> follower);

} // namespace vyx::ui
