// The display loss check's probe: the program, asked to quit as a session's end asks it once a modal
// window of its own opens over the main window (the script opens it as a user does). Where the
// program leaves through a quick exit, the probe returns from main, so that every static's
// destructor runs after it as well. It leaves with the program's status, or 2 when no modal window
// was seen or a window outlived the run.

#include "startup/application.h"
#include "ui/windows.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace vyx::probe {
namespace {

bool modalSeen = false;

void QuitInModalWindow() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll] {
        const QWidget* modal = QApplication::activeModalWidget();
        if (!ui::ShownMainWindow() || !modal || !modal->isVisible()) return;
        std::printf("quitting while \"%s\" is open\n", qPrintable(modal->windowTitle()));
        modalSeen = true;
        poll->stop();
        QCoreApplication::quit();
    });
    poll->start(50);
}
Q_COREAPP_STARTUP_FUNCTION(QuitInModalWindow)

} // namespace
} // namespace vyx::probe

int main(int argc, char** argv) {
    const int status = vyx::RunProgram(argc, argv);
    if (!vyx::probe::modalSeen) std::puts("no modal window was seen");
    if (vyx::ui::MainWindowExists()) std::puts("the main window outlived the run");
    std::printf("the program's status: %d\n", status);
    std::fflush(nullptr);
    return vyx::probe::modalSeen && !vyx::ui::MainWindowExists() ? status : 2;
}
