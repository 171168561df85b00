#pragma once
// A started program whose main window is the active one, as after a user's first click.

#include "support/window_fixture.h"
#include "ui/main/mainwindow.h"
#include "ui/windows.h"

#include <QApplication>

namespace vyx::test {

class InfoTest : public UiTest {
protected:
    // Starts from the sample database unless the test wrote its own.
    void StartActive() {
        if (!folder.Exists(QStringLiteral("file1.dat"))) WriteSampleDatabase();
        RunMain();
        Activate(ui::GetMainWindow());
    }
    // Makes a window the active one; the offscreen platform delivers activation as events.
    static void Activate(QWidget& window) {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        Pump();
    }
};

} // namespace vyx::test
