#pragma once
// The program started on the sample database with its main window active, for the keyboard and
// accessibility tests.

#include "support/window_fixture.h"
#include "ui/main/mainwindow.h"
#include "ui/windows.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

namespace vyx::test {

class ReadyTest : public UiTest {
protected:
    // Starts in the easy style, or in the advanced one through the settings file.
    void Start(bool advanced = false) {
        WriteSampleDatabase();
        if (advanced) folder.Write(QStringLiteral("Qorb4.ini"), "[main]\r\nstartadvanced=1\r\n");
        RunMain();
        Activate(ui::GetMainWindow());
    }
    // Makes a window the active one; the offscreen platform delivers activation as events.
    static void Activate(QWidget& window) {
        window.show();
        window.raise();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        Pump();
    }
    // The control that has the keyboard, or nullptr.
    static QWidget* Focus() { return QApplication::focusWidget(); }
    static QString FocusName() { return Focus() ? Focus()->objectName() : QStringLiteral("<none>"); }
    // Presses a key where the keyboard is, as a user does.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = Focus() ? Focus() : QApplication::activeWindow();
        ASSERT_TRUE(target) << "no window has the keyboard";
        QTest::keyClick(target, key, modifiers);
        Pump();
    }
    // The names of the controls that Tab visits from the one that has the keyboard, that one
    // first, until the walk comes back to it (at most `limit` steps).
    static QStringList TabWalk(int limit = 40) {
        QStringList names{FocusName()};
        for (int i = 0; i < limit; ++i) {
            Press(Qt::Key_Tab);
            if (FocusName() == names.front()) break;
            names << FocusName();
        }
        return names;
    }
};

} // namespace vyx::test
