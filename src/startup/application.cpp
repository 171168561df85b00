#include "startup/application.h"

#include "platform/messagebox.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "startup/first_start.h"
#include "startup/startup.h"
#include "ui/common/qt_services.h"
#include "ui/controls/artwork.h"
#include "ui/windows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vyx {
namespace {

// Qt aborts without a display; say plainly what is missing instead. Qt's own -platform option
// names one as well as the environment does.
bool DisplayAvailable(int argc, char** argv) {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

constexpr char kNoDisplay[] = "vyx-unit-converter: no display to show the window on.\n"
                              "Start it from a desktop session (DISPLAY or WAYLAND_DISPLAY must be set),\n"
                              "or set QT_QPA_PLATFORM=offscreen to run it without a screen.\n";

// Qt's messages while it connects to the display: held back, and shown only once the connection
// stands. A display that is named but cannot be reached ends in a fatal message and an abort inside
// Qt, with advice to reinstall; the program says plainly what is wrong instead.
QStringList* heldMessages = nullptr;

// The platforms Qt was asked for: the environment's list, or Qt's own default.
QByteArray PlatformsTried() {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    return chosen.isEmpty() ? QByteArrayLiteral("xcb") : QByteArray(chosen).replace(';', ", ");
}

void HoldWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (heldMessages) heldMessages->append(qFormatLogMessage(type, context, message));
        return;
    }
    const bool unknown =
        heldMessages && std::any_of(heldMessages->cbegin(), heldMessages->cend(), [](const QString& m) {
            return m.contains(QLatin1String("Could not find the Qt platform plugin"));
        });
    if (unknown) {
        std::fprintf(stderr,
                     "vyx-unit-converter: no platform of this name is installed (QT_QPA_PLATFORM=%s).\n"
                     "Choose xcb (X11), wayland or offscreen.\n",
                     qgetenv("QT_QPA_PLATFORM").constData());
    } else {
        QByteArray named;
        for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"})
            if (const QByteArray value = qgetenv(name); !value.isEmpty())
                named += (named.isEmpty() ? "" : ", ") + QByteArray(name) + '=' + value;
        std::fprintf(stderr,
                     "vyx-unit-converter: the display cannot be reached (%s; tried: %s).\n"
                     "Start it from a running desktop session, or choose a platform with QT_QPA_PLATFORM:\n"
                     "xcb (X11), wayland, or offscreen to run it without a screen.\n",
                     named.constData(), PlatformsTried().constData());
    }
    std::fflush(stderr);
    std::_Exit(1);
}

// Answers --help and --version on standard output, with no display needed; returns false for any
// other command line, which the program goes on to ignore as it always has (Qt takes its own options).
bool AnswerCommandLine(int argc, char** argv) {
    if (argc < 2) return false; // the usual start, from a menu: nothing to parse
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    // One dash or two, as Qt's own options (-platform) take one; no short options run together.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.parse(arguments);
    if (parser.isSet(version)) {
        std::printf("vyx-unit-converter %s\n", qPrintable(ReleaseVersion()));
        return true;
    }
    if (!parser.isSet(help)) return false;
    parser.setApplicationDescription(
        QStringLiteral("Vyx Unit Converter %1: converts amounts between units of length, mass, temperature "
                       "and many more.\nSettings and the unit database: see vyx-unit-converter(1).")
            .arg(ReleaseVersion()));
    // The usage line names the program as the application object's first argument.
    QByteArray name = QFileInfo(arguments.value(0)).fileName().toLocal8Bit();
    int count = 1;
    char* names[] = {name.data(), nullptr};
    const QCoreApplication core(count, names);
    std::fputs(qPrintable(parser.helpText()), stdout);
    return true;
}

} // namespace

QByteArray ChoosePlatform(const std::function<QByteArray(const char*)>& environment) {
    if (!environment("QT_QPA_PLATFORM").isEmpty()) return {};
    const bool wayland = !environment("WAYLAND_DISPLAY").isEmpty() ||
                         environment("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    const bool x = !environment("DISPLAY").isEmpty();
    return wayland && x ? QByteArrayLiteral("xcb;wayland") : QByteArray();
}

int RunProgram(int argc, char** argv, const std::function<void()>& whenShown) {
    if (AnswerCommandLine(argc, argv)) return 0;
    if (!DisplayAvailable(argc, argv)) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    // The windows draw their own colours; the desktop's theme would only slow the start.
    QApplication::setDesktopSettingsAware(false);
    QStringList held;
    heldMessages = &held;
    const QtMessageHandler qtHandler = qInstallMessageHandler(HoldWhileConnecting);
    const QByteArray platform = ChoosePlatform([](const char* name) { return qgetenv(name); });
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    // Programs started from here (the calculator) make their own choice.
    if (!platform.isEmpty()) qunsetenv("QT_QPA_PLATFORM");
    qInstallMessageHandler(qtHandler);
    heldMessages = nullptr;
    for (const QString& message : held)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    QApplication::setApplicationName(QStringLiteral("Vyx Unit Converter"));
    QApplication::setWindowIcon(ui::art::LazyIcon([] { return ui::art::AppIcon(64); }));

    SetDecimalSeparator(LocaleDecimalSeparator());
    ui::QtMessageBoxes boxes(&ui::ShownMainWindow);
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
