#pragma once
// The main window's bottom bar: Exit, the status field, Help and Menu, told apart by where the
// mouse presses, with the status line over the status field and a keyboard stop over each other
// field. The status line shows hints and, after start, a short report.

#include "ui/controls/controlarray.h"
#include "ui/controls/label.h"
#include "ui/controls/picture.h"
#include "ui/controls/timer.h"

namespace vyx::ui {

class BottomBar : public Picture {
    Q_OBJECT
public:
    explicit BottomBar(QWidget* parent);

    Label* statusLine;
    Timer* reportTimer; // one step of the start-up report a tick, its step in the Tag
    // Keyboard stops over the bar's fields: 0 Exit, 1 Help, 2 Menu.
    ControlArray<Picture> keyStops;

    // Writes the status line only when it does not read so already.
    void SetStatus(const QString& text);
    // Writes a warning into the status line and has screen readers say it, unless the keyboard is
    // on the status line, where they read it anyway.
    void Tell(const QString& text);
    // A notice that the start-up report ends with, after its greeting, where it stays readable
    // until the next hint; screen readers say it.
    void EndReportWith(const QString& notice);
    // Acts as a click in the middle of a field with a keyboard stop: 0 Exit, 1 Help, 2 Menu.
    void ClickField(int index);

signals:
    // Menu was clicked; fromKeyboard when a key chose it, so that the menu starts on its first item.
    void menuWanted(bool fromKeyboard);
    // The status line was clicked.
    void aboutWanted();

private:
    void onPressed(int xTw, bool fromKeyboard = false);
    void onHovered(int xTw);
    void onReportTimerTick();

    QString reportNotice_;
};

} // namespace vyx::ui
