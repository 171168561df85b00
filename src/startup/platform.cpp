#include "startup/platform.h"

#include <QRegularExpression>
#include <cstring>

namespace vyx {
namespace {

// Why a platform failed. X and Wayland fail on a display they cannot reach; naming the variable
// that points at it tells the user where to look.
QByteArray Reason(const PlatformAttempt& attempt, const Environment& environment) {
    const bool x = attempt.name == "xcb";
    const bool wayland = attempt.name.startsWith("wayland");
    if (!attempt.installed) {
        if (x) return "the X11 platform plugin is not installed";
        // The program's Debian package only recommends it.
        if (wayland) return "the Wayland platform plugin is not installed (package qt6-wayland)";
        return "no platform of this name is installed";
    }
    if (!x && !wayland) return "installed, but it could not be started";
    const QByteArray variable = x ? "DISPLAY" : "WAYLAND_DISPLAY";
    const QByteArray value = environment(variable.constData());
    return QByteArray(x ? "the X display" : "the Wayland display") + " cannot be reached (" +
           (value.isEmpty() ? variable + " is not set" : variable + '=' + value) + ')';
}

} // namespace

QByteArray ChoosePlatform(const Environment& environment) {
    if (!environment("QT_QPA_PLATFORM").isEmpty()) return {};
    const bool wayland = !environment("WAYLAND_DISPLAY").isEmpty() ||
                         environment("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    const bool x = !environment("DISPLAY").isEmpty();
    return wayland && x ? QByteArrayLiteral("xcb;wayland") : QByteArray();
}

PlatformRequest RequestPlatform(int argc, const char* const* argv, const Environment& environment) {
    std::optional<QByteArray> option;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            option = QByteArray(argv[++i]);
    if (option) return {PlatformRequest::kOption, *option};
    if (const QByteArray user = environment("QT_QPA_PLATFORM"); !user.isEmpty())
        return {PlatformRequest::kUser, user};
    if (const QByteArray own = ChoosePlatform(environment); !own.isEmpty())
        return {PlatformRequest::kProgram, own};
    return {};
}

std::optional<PlatformAttempt> ReadPlatformAttempt(const QString& message) {
    // "Could not find the Qt platform plugin "wayland" in """, or for a plugin that is there,
    // "Could not load the Qt platform plugin "xcb" in "" even though it was found."
    static const QRegularExpression attempt(
        QStringLiteral(R"re(^Could not (find|load) the Qt platform plugin "([^"]*)")re"));
    const QRegularExpressionMatch match = attempt.match(message);
    if (!match.hasMatch()) return std::nullopt;
    return PlatformAttempt{match.captured(2).toLocal8Bit(), match.captured(1) == QLatin1String("load")};
}

QByteArray NoPlatformMessage(const PlatformRequest& request, const QList<PlatformAttempt>& attempts,
                             const Environment& environment) {
    QByteArray text = "vyx-unit-converter: no platform can show the window. Tried, ";
    switch (request.source) {
    case PlatformRequest::kUser:
        text += "as QT_QPA_PLATFORM=" + request.names + " asks:\n";
        break;
    case PlatformRequest::kOption:
        text += "as -platform " + request.names + " asks:\n";
        break;
    case PlatformRequest::kProgram:
        text += "as the program chooses for a Wayland session with X beside it:\n";
        break;
    case PlatformRequest::kQt:
        text += "as Qt chooses by default:\n";
        break;
    }
    for (const PlatformAttempt& attempt : attempts)
        text += "  " + attempt.name + ": " + Reason(attempt, environment) + '\n';
    if (attempts.isEmpty())
        for (const QByteArray& name : request.names.split(';'))
            if (!name.isEmpty()) text += "  " + name + '\n';
    return text + "Start it from a running desktop session, or choose a platform with QT_QPA_PLATFORM:\n"
                  "xcb (X11), wayland, or offscreen to run it without a screen.\n";
}

} // namespace vyx
