#include "startup/platform.h"

#include <QRegularExpression>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vyx {
namespace {

// The library a loader's reason says is missing ("libxcb-cursor.so.0: cannot open shared object
// file: ..."); empty for any other reason.
QByteArray MissingLibrary(const QByteArray& reason) {
    const qsizetype colon = reason.indexOf(':');
    return colon > 0 && reason.mid(colon).startsWith(": cannot open shared object file") ? reason.left(colon)
                                                                                         : QByteArray();
}

// Why a platform failed. A plugin that is there may not load for a library of its own that is
// missing (X's plugin from Qt 6.5 on needs libxcb-cursor0); X and Wayland then fail on a display
// that cannot be reached, or that refuses the program. Naming the variable that points at the
// display tells the user where to look.
QByteArray Reason(const PlatformAttempt& attempt, const Environment& environment) {
    const bool x = attempt.name == "xcb";
    const bool wayland = attempt.name.startsWith("wayland");
    const QByteArray plugin = x ? "the X11 platform plugin" : wayland ? "the Wayland platform plugin" : "";
    if (!attempt.installed) {
        if (x) return plugin + " is not installed";
        // The program's Debian package only recommends it.
        if (wayland) return plugin + " is not installed (package qt6-wayland)";
        return "no platform of this name is installed";
    }
    if (!attempt.loadFailure.isEmpty()) {
        const QByteArray opening =
            (plugin.isEmpty() ? QByteArray("its plugin") : plugin) + " cannot be loaded";
        const QByteArray library = MissingLibrary(attempt.loadFailure);
        if (library.isEmpty()) return opening + " (" + attempt.loadFailure + ')';
        return opening + ": the library " + library + " is missing" +
               (library == "libxcb-cursor.so.0" ? " (package libxcb-cursor0)" : "");
    }
    if (!x && !wayland) return "installed, but it could not be started";
    const QByteArray variable = x ? "DISPLAY" : "WAYLAND_DISPLAY";
    const QByteArray value = environment(variable.constData());
    const QByteArray named = value.isEmpty() ? variable + " is not set" : variable + '=' + value;
    const QByteArray display = x ? "the X display" : "the Wayland display";
    if (!attempt.displayAnswers) return display + " cannot be reached (" + named + ')';
    return display + " refuses the connection (" + named + (x ? "; is XAUTHORITY right?)" : ")");
}

// Whether a stream socket at the address takes a connection within a second.
bool Connects(const sockaddr* address, socklen_t length, int family) {
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) return false;
    bool connected = ::connect(socket, address, length) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd wait{socket, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        connected = ::poll(&wait, 1, 1000) == 1 &&
                    ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    ::close(socket);
    return connected;
}

// A local socket by its path, or in Linux's abstract namespace.
bool LocalSocketAnswers(const QByteArray& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t skip = abstract ? 1 : 0;
    const auto size = static_cast<std::size_t>(path.size());
    if (path.isEmpty() || skip + size >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + skip, path.constData(), size);
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + skip + size + (abstract ? 0 : 1));
    return Connects(reinterpret_cast<const sockaddr*>(&address), length, AF_UNIX);
}

bool TcpAnswers(const QByteArray& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return false;
    bool answers = false;
    for (const addrinfo* each = found; each && !answers; each = each->ai_next)
        answers = Connects(each->ai_addr, each->ai_addrlen, each->ai_family);
    ::freeaddrinfo(found);
    return answers;
}

// DISPLAY as X's libraries read it: [protocol/][host]:display[.screen]; no host, or "unix", is the
// local socket of that number.
bool XDisplayAnswers(const QByteArray& display) {
    static const QRegularExpression form(QStringLiteral(R"re(^(?:(\w+)/)?([^:/]*):(\d+)(?:\.\d+)?$)re"));
    const QRegularExpressionMatch match = form.match(QString::fromLocal8Bit(display));
    if (!match.hasMatch()) return false;
    const QByteArray protocol = match.captured(1).toLocal8Bit();
    const QByteArray host = match.captured(2).toLocal8Bit();
    bool read = false;
    const int number = match.captured(3).toInt(&read);
    if (!read || number > 65535 - 6000) return false;
    if (host.isEmpty() || host == "unix" || protocol == "unix") {
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(number);
        return LocalSocketAnswers(socket, true) || LocalSocketAnswers(socket, false);
    }
    return TcpAnswers(host, 6000 + number);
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

std::optional<QByteArray> ReadLibraryFailure(const QString& message) {
    // "Cannot load library /…/platforms/libqxcb.so: (libxcb-cursor.so.0: cannot open shared object
    // file: No such file or directory)", within a longer message; Qt 6.8 gives the reason without
    // the parentheses. Other plugins than the platforms may fail to load meanwhile; they are not
    // the platform's reason.
    static const QRegularExpression failure(
        QStringLiteral(R"re(Cannot load library .*?/platforms/[^/]*?\.so: (?:\((.*)\)|(.*?))"?$)re"));
    const QRegularExpressionMatch match = failure.match(message);
    if (!match.hasMatch()) return std::nullopt;
    return (match.hasCaptured(1) ? match.captured(1) : match.captured(2)).toLocal8Bit();
}

bool DisplayAnswers(const QByteArray& platform, const Environment& environment) {
    if (platform == "xcb") return XDisplayAnswers(environment("DISPLAY"));
    if (!platform.startsWith("wayland")) return false;
    // Wayland's own rule: the socket named, wayland-0 by default, in XDG_RUNTIME_DIR unless the
    // name is a path.
    QByteArray socket = environment("WAYLAND_DISPLAY");
    if (socket.isEmpty()) socket = "wayland-0";
    if (!socket.startsWith('/')) {
        const QByteArray runtime = environment("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) return false;
        socket = runtime + '/' + socket;
    }
    return LocalSocketAnswers(socket, false);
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
