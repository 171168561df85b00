#include "startup/application.h"

#include "platform/messagebox.h"
#include "platform/number.h"
#include "startup/first_start.h"
#include "startup/startup.h"
#include "ui/common/artwork.h"
#include "ui/common/qt_services.h"
#include "ui/windows.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace vyx {
namespace {

// Qt aborts without a display; say plainly what is missing instead.
bool DisplayAvailable() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

constexpr char kNoDisplay[] = "vyx-unit-converter: no display to show the window on.\n"
                              "Start it from a desktop session (DISPLAY or WAYLAND_DISPLAY must be set),\n"
                              "or set QT_QPA_PLATFORM=offscreen to run it without a screen.\n";

// Qt's messages while it connects to the display: held back, and shown only once the connection
// stands. A display that is named but cannot be reached ends in a fatal message and an abort inside
// Qt, with advice to reinstall; the program says plainly what is wrong instead.
QStringList* heldMessages = nullptr;

void HoldWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (heldMessages) heldMessages->append(qFormatLogMessage(type, context, message));
        return;
    }
    QByteArray named;
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"})
        if (const QByteArray value = qgetenv(name); !value.isEmpty())
            named += (named.isEmpty() ? "" : ", ") + QByteArray(name) + '=' + value;
    std::fprintf(stderr,
                 "vyx-unit-converter: the display cannot be reached (%s).\n"
                 "Start it from a running desktop session, or set QT_QPA_PLATFORM=offscreen to run it\n"
                 "without a screen.\n",
                 named.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

int RunProgram(int argc, char** argv, const std::function<void()>& whenShown) {
    if (!DisplayAvailable()) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    // The windows draw their own colours; the desktop's theme would only slow the start.
    QApplication::setDesktopSettingsAware(false);
    QStringList held;
    heldMessages = &held;
    const QtMessageHandler qtHandler = qInstallMessageHandler(HoldWhileConnecting);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    heldMessages = nullptr;
    for (const QString& message : held)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    QApplication::setApplicationName(QStringLiteral("Vyx Unit Converter"));
    QApplication::setWindowIcon(ui::art::LazyIcon([] { return ui::art::AppIcon(64); }));

    SetDecimalSeparator(LocaleDecimalSeparator());
    ui::QtMessageBoxes boxes;
    ui::QtDesktop desktop;
    SetMessageBoxService(&boxes);
    SetDesktopService(&desktop);
    const FirstStartMark mark(FirstStartMark::DefaultPath());
    SetFirstStartMark(&mark);

    Main();
    if (whenShown) QTimer::singleShot(0, &app, whenShown);
    const int status = QApplication::exec();
    // The windows go while the application still stands: left to the end of the process, a
    // window whose drop-down list was once shown is destroyed after Qt's own state and crashes.
    ui::DestroyWindows();
    SetMessageBoxService(nullptr);
    SetDesktopService(nullptr);
    SetFirstStartMark(nullptr);
    return status;
}

} // namespace vyx
