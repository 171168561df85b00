#include "startup/application.h"

#include "platform/messagebox.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "startup/first_start.h"
#include "startup/platform.h"
#include "startup/startup.h"
#include "ui/common/qt_services.h"
#include "ui/controls/artwork.h"
#include "ui/windows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QLoggingCategory>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace vyx {
namespace {

// Qt aborts without a display; say plainly what is missing instead. A platform named by the user
// or by Qt's -platform option may need none.
bool DisplayAvailable(const PlatformRequest& request, const Environment& environment) {
    return request.source == PlatformRequest::kUser || request.source == PlatformRequest::kOption ||
           !environment("DISPLAY").isEmpty() || !environment("WAYLAND_DISPLAY").isEmpty();
}

constexpr char kNoDisplay[] = "vyx-unit-converter: no display to show the window on.\n"
                              "Start it from a desktop session (DISPLAY or WAYLAND_DISPLAY must be set),\n"
                              "or set QT_QPA_PLATFORM=offscreen to run it without a screen.\n";

// While Qt connects to the display, its messages are held back and shown only once the connection
// stands, and the platforms it tried are read from them. When none can be used, Qt ends in a fatal
// message and an abort, with advice to reinstall; the program says plainly what is wrong instead,
// followed by Qt's own messages.
//
// Qt tells of each platform it tries in the category "qt.qpa.plugin", of one that is there but
// cannot start at the info level; of a plugin's file that the system cannot load (a library of its
// own missing) in "qt.core.library" at the debug level. The program reads them whatever the user's
// logging rules say, and passes on only what those rules let through.
struct Connection {
    PlatformRequest request;
    Environment environment;
    QStringList held;
    QList<PlatformAttempt> attempts;
    // Why the last platform plugin's file could not be loaded, until Qt names that platform.
    QByteArray loadFailure{};
    QLoggingCategory::CategoryFilter usersFilter = nullptr;
    // What the user's rules let through of the categories read.
    bool pluginWarningsWanted = true;
    bool pluginInfoWanted = true;
    bool libraryDebugWanted = false;
};
Connection* connection = nullptr;

constexpr char kPluginCategory[] = "qt.qpa.plugin";
constexpr char kLibraryCategory[] = "qt.core.library";

void SeePlatformAttempts(QLoggingCategory* category) {
    if (connection->usersFilter) connection->usersFilter(category);
    if (std::strcmp(category->categoryName(), kPluginCategory) == 0) {
        connection->pluginWarningsWanted = category->isWarningEnabled();
        connection->pluginInfoWanted = category->isInfoEnabled();
        category->setEnabled(QtWarningMsg, true);
        category->setEnabled(QtInfoMsg, true);
    } else if (std::strcmp(category->categoryName(), kLibraryCategory) == 0) {
        connection->libraryDebugWanted = category->isDebugEnabled();
        category->setEnabled(QtDebugMsg, true);
    }
}

[[noreturn]] void SayNoPlatform(Connection& connecting) {
    // An X server or a Wayland compositor whose socket takes a connection refuses the program; one
    // whose socket does not cannot be reached.
    for (PlatformAttempt& attempt : connecting.attempts)
        if (attempt.installed && attempt.loadFailure.isEmpty())
            attempt.displayAnswers = DisplayAnswers(attempt.name, connecting.environment);
    std::fputs(NoPlatformMessage(connecting.request, connecting.attempts, connecting.environment).constData(),
               stderr);
    for (const QString& message : std::as_const(connecting.held))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    std::fflush(stderr);
    std::_Exit(1);
}

void HoldWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!connection) return;
    if (type == QtFatalMsg) SayNoPlatform(*connection);
    bool wanted = true;
    const char* category = context.category ? context.category : "";
    if (std::strcmp(category, kPluginCategory) == 0) {
        if (std::optional<PlatformAttempt> attempt = ReadPlatformAttempt(message)) {
            attempt->loadFailure = std::exchange(connection->loadFailure, {});
            connection->attempts.append(*attempt);
        }
        if (type == QtInfoMsg) wanted = connection->pluginInfoWanted;
        if (type == QtWarningMsg) wanted = connection->pluginWarningsWanted;
    } else if (std::strcmp(category, kLibraryCategory) == 0) {
        if (std::optional<QByteArray> failure = ReadLibraryFailure(message))
            connection->loadFailure = *failure;
        if (type == QtDebugMsg) wanted = connection->libraryDebugWanted;
    }
    if (wanted) connection->held.append(qFormatLogMessage(type, context, message));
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
    // Nothing of Qt's goes to standard error here: without a UTF-8 locale Qt 6.5 and later warn at
    // this construction that they switch to one, which a request for help need not hear.
    const QtMessageHandler qtHandler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QCoreApplication core(count, names);
    qInstallMessageHandler(qtHandler);
    std::fputs(qPrintable(parser.helpText()), stdout);
    return true;
}

} // namespace

int RunProgram(int argc, char** argv, const std::function<void()>& whenShown) {
    if (AnswerCommandLine(argc, argv)) return 0;
    const Environment environment = [](const char* name) { return qgetenv(name); };
    Connection connecting{RequestPlatform(argc, argv, environment), environment, {}, {}};
    if (!DisplayAvailable(connecting.request, environment)) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    // The windows draw their own colours; the desktop's theme would only slow the start.
    QApplication::setDesktopSettingsAware(false);
    connection = &connecting;
    const QtMessageHandler qtHandler = qInstallMessageHandler(HoldWhileConnecting);
    connecting.usersFilter = QLoggingCategory::installFilter(SeePlatformAttempts);
    const bool ownChoice = connecting.request.source == PlatformRequest::kProgram;
    if (ownChoice) qputenv("QT_QPA_PLATFORM", connecting.request.names);
    QApplication app(argc, argv);
    // Programs started from here (the calculator) make their own choice.
    if (ownChoice) qunsetenv("QT_QPA_PLATFORM");
    QLoggingCategory::installFilter(connecting.usersFilter);
    qInstallMessageHandler(qtHandler);
    connection = nullptr;
    for (const QString& message : std::as_const(connecting.held))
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
