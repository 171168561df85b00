// The window system the program asks Qt for, decided from the command line and the environment,
// and what it says when Qt can use none.

#include "startup/platform.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QTemporaryDir>
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace vyx::test {
namespace {

using Variables = QMap<QByteArray, QByteArray>;

// Turns a map into the lookup function that the tested calls take, so the rows never touch the
// process's real environment. A name that is not in the map gives a null QByteArray and one mapped
// to "" gives an empty one; both answer true to isEmpty().
Environment Lookup(const Variables& variables) {
    // The map is captured by copy, because the returned function outlives this call and the
    // reference it was given.
    return [variables](const char* name) { return variables.value(QByteArray(name)); };
}

// Checks that a platform list comes back only when three things hold together: QT_QPA_PLATFORM is
// unset or empty, DISPLAY is not empty, and either WAYLAND_DISPLAY is set or XDG_SESSION_TYPE is
// "wayland". In the other rows the result is empty, which means the program asks for nothing and
// leaves the choice as it was.
TEST(PlatformChoice, XcbFirstWhenBothSessionsArePresentAndTheUserNamedNone) {
    // Each row changes one condition at a time. WAYLAND_DISPLAY=wayland-0 with DISPLAY=:0 gives
    // "xcb;wayland", while the same row with an empty DISPLAY gives "", so being set is not enough
    // for DISPLAY.
    const struct {
        const char* what;
        Variables environment;
        QByteArray expected;
    } cases[] = {
        {"nothing", {}, ""},
        {"X alone", {{"DISPLAY", ":0"}}, ""},
        {"Wayland alone", {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}}, ""},
        {"Wayland with XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, "xcb;wayland"},
        {"a Wayland session type with XWayland",
         {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}},
         "xcb;wayland"},
        {"an X session", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, ""},
        {"an empty DISPLAY", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}}, ""},
        {"the user's Wayland",
         {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
         ""},
        {"the user's offscreen",
         {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}},
         ""},
        {"an empty choice counts as none, as for Qt",
         {{"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
         "xcb;wayland"},
    };
    for (const auto& c : cases) {
        // The row's description goes into any failure message, as the rows share the one EXPECT
        // below.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChoosePlatform(Lookup(c.environment)), c.expected);
    }
}

// Qt's -platform option over the user's variable, that over the program's choice, that over Qt's
// default; the message that follows a failure names whoever asked.
TEST(PlatformChoice, TheRequestNamesWhoAsked) {
    // With this environment the program itself picks "xcb;wayland", as the test above shows. Rows
    // that use it therefore prove that a stronger request really replaced that choice.
    const Variables both{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};
    Variables usersChoice = both;
    usersChoice.insert("QT_QPA_PLATFORM", "wayland");
    // The arguments leave out the program's name, which the loop puts in front. An empty name list
    // belongs to the kQt row, where neither the option, the user nor the program asked for
    // anything.
    const struct {
        const char* what;
        std::vector<const char*> arguments;
        Variables environment;
        PlatformRequest::Source source;
        QByteArray names;
    } cases[] = {
        {"nobody", {}, {{"DISPLAY", ":0"}}, PlatformRequest::kQt, ""},
        {"the program", {}, both, PlatformRequest::kProgram, "xcb;wayland"},
        {"the user", {}, usersChoice, PlatformRequest::kUser, "wayland"},
        {"the option", {"-platform", "offscreen"}, usersChoice, PlatformRequest::kOption, "offscreen"},
        {"the option over the program's choice",
         {"-platform", "wayland"},
         both,
         PlatformRequest::kOption,
         "wayland"},
        {"the option with two dashes", {"--platform", "xcb"}, {}, PlatformRequest::kOption, "xcb"},
        {"the last option",
         {"-platform", "xcb", "-platform", "wayland"},
         {},
         PlatformRequest::kOption,
         "wayland"},
        {"an option with no value is none", {"-platform"}, both, PlatformRequest::kProgram, "xcb;wayland"},
        {"another argument", {"-platformtheme", "gtk3"}, usersChoice, PlatformRequest::kUser, "wayland"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Element 0 stands for the program's name, as in main's argv, so {"-platform", "xcb"}
        // becomes three entries.
        std::vector<const char*> argv{"vyx-unit-converter"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        // The vector has no closing null pointer, unlike main's argv, so the count is the only
        // bound. For a lone "-platform" the count is 2, and there is no argv[2] to read a value
        // from.
        const PlatformRequest request =
            RequestPlatform(static_cast<int>(argv.size()), argv.data(), Lookup(c.environment));
        // Source and names are checked apart because the same name can come from different askers:
        // "wayland" is expected from kUser in one row and from kOption in another.
        EXPECT_EQ(request.source, c.source);
        EXPECT_EQ(request.names, c.names);
    }
}

// Qt tells of each platform it could not use in one sentence of two kinds.
TEST(PlatformChoice, QtsMessagesTellWhichPluginsItTriedAndFound) {
    // Where attempt is false the message is not about a platform plugin, and the row's name and
    // installed are placeholders that the loop doesn't reach. "Could not find" means not
    // installed; "could not load ... even though it was found" means installed.
    const struct {
        const char* message;
        bool attempt;
        QByteArray name;
        bool installed;
    } cases[] = {
        {R"(Could not find the Qt platform plugin "wayland" in "")", true, "wayland", false},
        {R"(Could not find the Qt platform plugin "vyx-bogus" in "/opt/plugins")", true, "vyx-bogus", false},
        {R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)", true, "xcb", true},
        {"could not connect to display :77", false, "", false},
        {"Failed to create wl_display (No such file or directory)", false, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::optional<PlatformAttempt> attempt = ReadPlatformAttempt(QString::fromLatin1(c.message));
        // ASSERT rather than EXPECT, because the lines below dereference the optional. A mismatch
        // ends the whole test, so later rows are not run.
        ASSERT_EQ(attempt.has_value(), c.attempt);
        // Reached with no value only when the row expected none, so there is nothing further to
        // compare.
        if (!attempt) continue;
        EXPECT_EQ(attempt->name, c.name);
        EXPECT_EQ(attempt->installed, c.installed);
    }
}

// A platform plugin's file that the system cannot load is told in Qt's messages of its libraries,
// before Qt says that the platform, found, could not be loaded.
TEST(PlatformChoice, QtsMessagesTellWhyAPlatformPluginsFileCannotBeLoaded) {
    // The reason is what follows the library's path, without the enclosing parentheses or the
    // closing quote where the message has them. The rows cover both wordings, each with and
    // without parentheses. The imageformats row has the same form as the first but expects
    // nullopt, since only files in a platforms folder count. The one literal with the delimiter m
    // needs it because its text contains )" and would otherwise end early.
    const struct {
        const char* message;
        std::optional<QByteArray> reason;
    } cases[] = {
        {R"("/usr/lib/qt6/plugins/platforms/libqxcb.so" cannot load: Cannot load library )"
         R"(/usr/lib/qt6/plugins/platforms/libqxcb.so: (libxcb-cursor.so.0: cannot open shared object )"
         R"(file: No such file or directory))",
         "libxcb-cursor.so.0: cannot open shared object file: No such file or directory"},
        {R"(QLibraryPrivate::loadPlugin failed on "/opt/plugins/platforms/libqxcb.so" : "Cannot load )"
         R"(library /opt/plugins/platforms/libqxcb.so: (/opt/plugins/platforms/libqxcb.so: undefined )"
         R"m(symbol: xcb_foo)")m",
         "/opt/plugins/platforms/libqxcb.so: undefined symbol: xcb_foo"},
        // Qt 6.8 gives the reason without parentheses.
        {R"("/tmp/b/platforms/libqxcb.so" cannot load: Cannot load library /tmp/b/platforms/libqxcb.so: )"
         R"(libQt6XcbQpX.so.6: cannot open shared object file: No such file or directory)",
         "libQt6XcbQpX.so.6: cannot open shared object file: No such file or directory"},
        {R"(QLibraryPrivate::loadPlugin failed on "/tmp/b/platforms/libqxcb.so" : "Cannot load library )"
         R"(/tmp/b/platforms/libqxcb.so: libQt6XcbQpX.so.6: cannot open shared object file: No such )"
         R"(file or directory")",
         "libQt6XcbQpX.so.6: cannot open shared object file: No such file or directory"},
        {R"("/usr/lib/qt6/plugins/imageformats/libqsvg.so" cannot load: Cannot load library )"
         R"(/usr/lib/qt6/plugins/imageformats/libqsvg.so: (libQt6Svg.so.6: cannot open shared object )"
         R"(file: No such file or directory))",
         std::nullopt},
        {R"(loaded library "/usr/lib/qt6/plugins/platforms/libqxcb.so")", std::nullopt},
        {R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Compares two optionals, so a message that should be ignored has to give nullopt; an
        // empty reason would not match.
        EXPECT_EQ(ReadLibraryFailure(QString::fromLatin1(c.message)), c.reason);
    }
}

// Who asked, each platform tried and why it failed: a plugin that is not installed, one whose own
// library is missing, a display that cannot be reached, or one that refuses the program;
// QT_QPA_PLATFORM is named as the cause only where the user set it.
TEST(PlatformChoice, TheMessageNamesWhatWasTriedAndWhyEachFailed) {
    // The same list is asked for once by the program and once by the user, so rows that differ
    // only in the request show that the heading depends on the source and not on the names.
    const PlatformRequest program{PlatformRequest::kProgram, "xcb;wayland"};
    const PlatformRequest user{PlatformRequest::kUser, "xcb;wayland"};
    const PlatformRequest option{PlatformRequest::kOption, "wayland"};
    // The members left out keep their defaults: no load failure and no refusal. An installed xcb
    // or wayland plugin with neither is reported as a display that cannot be reached.
    const PlatformAttempt deadX{"xcb", true};
    const PlatformAttempt deadWayland{"wayland", true};
    const PlatformAttempt noWayland{"wayland", false};
    // The empty third member means that the plugin's file did load; the last one marks a display
    // that answered but refused the program. With the same DISPLAY=:77, deadX gives "cannot be
    // reached" and refusingX gives "refuses the connection".
    const PlatformAttempt refusingX{"xcb", true, {}, true};
    const PlatformAttempt refusingWayland{"wayland", true, {}, true};
    // The text before the first colon is the library the message names as missing. Only
    // libxcb-cursor.so.0 is expected with a package hint; the rows for libwayland-cursor.so.0 and
    // libEGL.so.1 end at "is missing".
    const QByteArray noCursor =
        "libxcb-cursor.so.0: cannot open shared object file: No such file or directory";
    // The values are repeated in the expected lines, so a change here has to be made in xLine,
    // waylandLine and the lines written out in the rows too.
    const Variables displays{{"DISPLAY", ":77"}, {"WAYLAND_DISPLAY", "wayland-9"}};
    const QByteArray xLine = "  xcb: the X display cannot be reached (DISPLAY=:77)\n";
    const QByteArray waylandLine =
        "  wayland: the Wayland display cannot be reached (WAYLAND_DISPLAY=wayland-9)\n";
    const QByteArray missingLine =
        "  wayland: the Wayland platform plugin is not installed (package qt6-wayland)\n";
    // The expected lines follow the order of the attempts, not of the request: the row for Qt's
    // default lists wayland before xcb. A load failure that names no missing library, such as an
    // undefined symbol, is quoted whole in parentheses. With no attempts at all, the requested
    // names are split at the semicolon and listed without a reason.
    const struct {
        const char* what;
        PlatformRequest request;
        QList<PlatformAttempt> attempts;
        Variables environment;
        QByteArray asked;
        QByteArray lines;
    } cases[] = {
        {"the program's choice, both displays dead",
         program,
         {deadX, deadWayland},
         displays,
         "as the program chooses for a Wayland session with X beside it:",
         xLine + waylandLine},
        {"the program's choice, X dead, no Wayland plugin",
         program,
         {deadX, noWayland},
         displays,
         "as the program chooses for a Wayland session with X beside it:",
         xLine + missingLine},
        {"the user's list, both displays dead",
         user,
         {deadX, deadWayland},
         displays,
         "as QT_QPA_PLATFORM=xcb;wayland asks:",
         xLine + waylandLine},
        {"the user's list, X dead, no Wayland plugin",
         user,
         {deadX, noWayland},
         displays,
         "as QT_QPA_PLATFORM=xcb;wayland asks:",
         xLine + missingLine},
        {"the option, Wayland dead",
         option,
         {deadWayland},
         displays,
         "as -platform wayland asks:",
         waylandLine},
        {"the option, no Wayland plugin",
         option,
         {noWayland},
         displays,
         "as -platform wayland asks:",
         missingLine},
        {"Qt's default, no display named",
         {},
         {deadWayland, deadX},
         {},
         "as Qt chooses by default:",
         "  wayland: the Wayland display cannot be reached (WAYLAND_DISPLAY is not set)\n"
         "  xcb: the X display cannot be reached (DISPLAY is not set)\n"},
        {"a name no plugin has",
         {PlatformRequest::kUser, "vyx-bogus"},
         {{"vyx-bogus", false}},
         displays,
         "as QT_QPA_PLATFORM=vyx-bogus asks:",
         "  vyx-bogus: no platform of this name is installed\n"},
        {"no X plugin",
         {PlatformRequest::kOption, "xcb"},
         {{"xcb", false}},
         displays,
         "as -platform xcb asks:",
         "  xcb: the X11 platform plugin is not installed\n"},
        {"another platform that is there but cannot start",
         {PlatformRequest::kOption, "eglfs"},
         {{"eglfs", true}},
         displays,
         "as -platform eglfs asks:",
         "  eglfs: installed, but it could not be started\n"},
        {"Qt's default, the X plugin's cursor library missing",
         {},
         {{"xcb", true, noCursor}},
         displays,
         "as Qt chooses by default:",
         "  xcb: the X11 platform plugin cannot be loaded: the library libxcb-cursor.so.0 is missing "
         "(package libxcb-cursor0)\n"},
        {"the program's choice, a library of the Wayland plugin missing, X refusing",
         program,
         {refusingX,
          {"wayland", true, "libwayland-cursor.so.0: cannot open shared object file: No such file"}},
         displays,
         "as the program chooses for a Wayland session with X beside it:",
         "  xcb: the X display refuses the connection (DISPLAY=:77; is XAUTHORITY right?)\n"
         "  wayland: the Wayland platform plugin cannot be loaded: the library libwayland-cursor.so.0 is "
         "missing\n"},
        {"the X plugin's file unreadable for another reason",
         {PlatformRequest::kOption, "xcb"},
         {{"xcb", true, "/p/platforms/libqxcb.so: undefined symbol: xcb_foo"}},
         displays,
         "as -platform xcb asks:",
         "  xcb: the X11 platform plugin cannot be loaded (/p/platforms/libqxcb.so: undefined symbol: "
         "xcb_foo)\n"},
        {"another platform's file missing a library",
         {PlatformRequest::kOption, "eglfs"},
         {{"eglfs", true, "libEGL.so.1: cannot open shared object file: No such file or directory"}},
         displays,
         "as -platform eglfs asks:",
         "  eglfs: its plugin cannot be loaded: the library libEGL.so.1 is missing\n"},
        {"the user's list, both displays refusing",
         user,
         {refusingX, refusingWayland},
         displays,
         "as QT_QPA_PLATFORM=xcb;wayland asks:",
         "  xcb: the X display refuses the connection (DISPLAY=:77; is XAUTHORITY right?)\n"
         "  wayland: the Wayland display refuses the connection (WAYLAND_DISPLAY=wayland-9)\n"},
        {"Qt told of no attempt: the names asked for",
         user,
         {},
         displays,
         "as QT_QPA_PLATFORM=xcb;wayland asks:",
         "  xcb\n  wayland\n"},
    };
    // This ending is the same for every row, whoever asked and whatever failed.
    const QByteArray advice =
        "Start it from a running desktop session, or choose a platform with "
        "QT_QPA_PLATFORM:\nxcb (X11), wayland, or offscreen to run it without a screen.\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray message = NoPlatformMessage(c.request, c.attempts, Lookup(c.environment));
        // The whole text is compared, so a missing or doubled line break fails too. The heading
        // gets its line break here, while each entry in lines already ends with its own.
        EXPECT_EQ(message, "vyx-unit-converter: no platform can show the window. Tried, " + c.asked + '\n' +
                               c.lines + advice);
    }
}

// A listening stream socket, closed with the object.
class Listening {
public:
    // The object owns its descriptor; a copy would close the same number a second time, perhaps
    // after the system had given it to something else.
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() {
        // The descriptor is negative when socket() failed, and then there is nothing to close.
        // Closing does not remove the file of a socket bound to a path; in the probe test the
        // temporary folder takes it away.
        if (socket_ >= 0) ::close(socket_);
    }
    // At a path, or at that name in Linux's abstract namespace; false where it is taken.
    static bool Local(const QByteArray& path, bool abstract, std::unique_ptr<Listening>& made) {
        // Zeroed because both forms rely on it: a path gets its terminator from here, and an
        // abstract name its leading null byte.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Linux takes a name as abstract when the first byte of sun_path is null, so the text then
        // starts at index 1.
        const std::size_t skip = abstract ? 1 : 0;
        // The path together with its one null byte has to fit into sun_path, which is 108 bytes on
        // Linux.
        std::memcpy(address.sun_path + skip, path.constData(), static_cast<std::size_t>(path.size()));
        // In an abstract name every byte within the length counts, so the length must end exactly
        // after the text; trailing zeros would make it a different name. For
        // "/tmp/.X11-unix/X5900", 20 characters, it is the offset of sun_path plus 1 plus 20. A
        // path adds its terminator instead of the leading byte.
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + skip +
                                   static_cast<std::size_t>(path.size()) + (abstract ? 0 : 1));
        // The constructor is private, so std::make_unique cannot be used. The reset closes
        // whatever socket the caller's pointer held before, so a retry loop keeps at most one from
        // its failed tries.
        made.reset(new Listening(::socket(AF_UNIX, SOCK_STREAM, 0)));
        return made->Listen(reinterpret_cast<const sockaddr*>(&address), length);
    }
    // On the loopback address, at a port the system picks.
    static std::unique_ptr<Listening> Tcp() {
        // Held by the unique_ptr from the start, so the early return below closes the socket as
        // well.
        std::unique_ptr<Listening> made(new Listening(::socket(AF_INET, SOCK_STREAM, 0)));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0 from the initialisation, which asks the system to pick a free one.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (!made->Listen(reinterpret_cast<const sockaddr*>(&address), sizeof address)) return nullptr;
        // getsockname reads this as the buffer's size and then writes the real length. The call is
        // needed because the picked port is known only after the bind.
        socklen_t length = sizeof address;
        ::getsockname(made->socket_, reinterpret_cast<sockaddr*>(&address), &length);
        // The port is stored in network byte order and has to be converted before it is used as a
        // number.
        made->port = ntohs(address.sin_port);
        return made;
    }
    // Filled in by Tcp() only; it stays 0 for a socket made by Local().
    int port = 0;

private:
    explicit Listening(int socket) : socket_(socket) {}
    // Nothing ever accepts: the system completes a connection to a listening socket by itself and
    // queues it, which is all that a probe needs. Since the queue is not emptied, the backlog of 4
    // matters when rows are added; four rows that expect an answer already aim at the same local X
    // socket.
    bool Listen(const sockaddr* address, socklen_t length) {
        return socket_ >= 0 && ::bind(socket_, address, length) == 0 && ::listen(socket_, 4) == 0;
    }
    int socket_;
};

// An X server's socket where the program looks for one, a Wayland compositor's, and none: the
// display that takes a connection is one that refused the program, the other one cannot be
// reached.
TEST(PlatformChoice, TheProbeTellsADisplayThatAnswersFromOneThatCannotBeReached) {
    // The first display number from 5900 whose abstract socket is free is listened on; the next
    // free one has no server.
    std::unique_ptr<Listening> x;
    int listened = 5900;
    // A failed try leaves its unusable socket in x, and the next try replaces it. After the loop x
    // holds the listening socket and has to live until the rows are done, or "here" would have no
    // server.
    while (!Listening::Local("/tmp/.X11-unix/X" + QByteArray::number(listened), true, x))
        ++listened;
    int silent = listened + 1;
    // A number is skipped if a socket file exists for it or its abstract name is taken, so neither
    // way leads to a real server. With 5900 listened on, the search starts at 5901. The probe
    // takes the name only to prove it free; being declared in the for statement, it is destroyed
    // when the loop ends, and the name is silent again.
    for (std::unique_ptr<Listening> probe;
         QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(silent)) ||
         !Listening::Local("/tmp/.X11-unix/X" + QByteArray::number(silent), true, probe);)
        ++silent;
    const std::unique_ptr<Listening> tcp = Listening::Tcp();
    // Checks for null before reading the port. The port has to be above 6000 for the subtraction
    // below to give a usable display number.
    ASSERT_TRUE(tcp && tcp->port > 6000);
    const QByteArray tcpDisplay = "127.0.0.1:" + QByteArray::number(tcp->port - 6000);

    // Declared before the two listeners inside it: locals are destroyed in reverse order, so the
    // sockets are closed first and then the folder is removed with their files.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray folder = QFile::encodeName(runtime.path());
    // One socket has a name that a row must give in WAYLAND_DISPLAY, the other the name expected
    // when that variable is unset. Both listen throughout, so the rows differ only in their
    // environment.
    std::unique_ptr<Listening> named, byDefault;
    ASSERT_TRUE(Listening::Local(folder + "/vyx-wl", false, named));
    ASSERT_TRUE(Listening::Local(folder + "/wayland-0", false, byDefault));

    const QByteArray here = ":" + QByteArray::number(listened);
    const QByteArray nobody = ":" + QByteArray::number(silent);
    // The negative rows fail for different reasons. "vyx-wl" without XDG_RUNTIME_DIR is not found
    // although its socket is listening, as a bare name needs the folder. 99999999999 is larger
    // than a 32-bit int can hold, so it must be rejected, not wrapped round to some other display.
    // "offscreen" is given a DISPLAY that does answer and still expects false, since that platform
    // uses no display server.
    const struct {
        const char* what;
        QByteArray platform;
        Variables environment;
        bool answers;
    } cases[] = {
        {"X on its local socket", "xcb", {{"DISPLAY", here}}, true},
        {"X with a screen", "xcb", {{"DISPLAY", here + ".1"}}, true},
        {"X named as a local host", "xcb", {{"DISPLAY", "unix" + here + ".0"}}, true},
        {"X with its protocol named", "xcb", {{"DISPLAY", "unix/" + here}}, true},
        {"X over TCP", "xcb", {{"DISPLAY", tcpDisplay}}, true},
        {"no X server", "xcb", {{"DISPLAY", nobody}}, false},
        {"no DISPLAY", "xcb", {}, false},
        {"a DISPLAY that is no display", "xcb", {{"DISPLAY", "nonsense"}}, false},
        {"a display number past any port", "xcb", {{"DISPLAY", ":99999999999"}}, false},
        {"Wayland by name in the runtime folder",
         "wayland",
         {{"WAYLAND_DISPLAY", "vyx-wl"}, {"XDG_RUNTIME_DIR", folder}},
         true},
        {"Wayland by path", "wayland", {{"WAYLAND_DISPLAY", folder + "/vyx-wl"}}, true},
        {"Wayland's default name", "wayland", {{"XDG_RUNTIME_DIR", folder}}, true},
        {"no compositor", "wayland", {{"WAYLAND_DISPLAY", "vyx-none"}, {"XDG_RUNTIME_DIR", folder}}, false},
        {"no runtime folder", "wayland", {{"WAYLAND_DISPLAY", "vyx-wl"}}, false},
        {"another platform", "offscreen", {{"DISPLAY", here}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DisplayAnswers(c.platform, Lookup(c.environment)), c.answers);
    }
}

} // namespace
} // namespace vyx::test
