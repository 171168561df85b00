// The window system the program asks Qt for, decided from the command line and the environment,
// and what it says when Qt can use none.

#include "startup/platform.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <gtest/gtest.h>
#include <vector>

namespace vyx::test {
namespace {

using Variables = QMap<QByteArray, QByteArray>;

Environment Lookup(const Variables& variables) {
    return [variables](const char* name) { return variables.value(QByteArray(name)); };
}

TEST(PlatformChoice, XcbFirstWhenBothSessionsArePresentAndTheUserNamedNone) {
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
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChoosePlatform(Lookup(c.environment)), c.expected);
    }
}

// Qt's -platform option over the user's variable, that over the program's choice, that over Qt's
// default; the message that follows a failure names whoever asked.
TEST(PlatformChoice, TheRequestNamesWhoAsked) {
    const Variables both{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};
    Variables usersChoice = both;
    usersChoice.insert("QT_QPA_PLATFORM", "wayland");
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
        std::vector<const char*> argv{"vyx-unit-converter"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const PlatformRequest request =
            RequestPlatform(static_cast<int>(argv.size()), argv.data(), Lookup(c.environment));
        EXPECT_EQ(request.source, c.source);
        EXPECT_EQ(request.names, c.names);
    }
}

// Qt tells of each platform it could not use in one sentence of two kinds.
TEST(PlatformChoice, QtsMessagesTellWhichPluginsItTriedAndFound) {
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
        ASSERT_EQ(attempt.has_value(), c.attempt);
        if (!attempt) continue;
        EXPECT_EQ(attempt->name, c.name);
        EXPECT_EQ(attempt->installed, c.installed);
    }
}

// Who asked, each platform tried and why it failed: a plugin that is not installed, or a display
// that cannot be reached; QT_QPA_PLATFORM is named as the cause only where the user set it.
TEST(PlatformChoice, TheMessageNamesWhatWasTriedAndWhyEachFailed) {
    const PlatformRequest program{PlatformRequest::kProgram, "xcb;wayland"};
    const PlatformRequest user{PlatformRequest::kUser, "xcb;wayland"};
    const PlatformRequest option{PlatformRequest::kOption, "wayland"};
    const PlatformAttempt deadX{"xcb", true};
    const PlatformAttempt deadWayland{"wayland", true};
    const PlatformAttempt noWayland{"wayland", false};
    const Variables displays{{"DISPLAY", ":77"}, {"WAYLAND_DISPLAY", "wayland-9"}};
    const QByteArray xLine = "  xcb: the X display cannot be reached (DISPLAY=:77)\n";
    const QByteArray waylandLine =
        "  wayland: the Wayland display cannot be reached (WAYLAND_DISPLAY=wayland-9)\n";
    const QByteArray missingLine =
        "  wayland: the Wayland platform plugin is not installed (package qt6-wayland)\n";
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
        {"Qt told of no attempt: the names asked for",
         user,
         {},
         displays,
         "as QT_QPA_PLATFORM=xcb;wayland asks:",
         "  xcb\n  wayland\n"},
    };
    const QByteArray advice =
        "Start it from a running desktop session, or choose a platform with "
        "QT_QPA_PLATFORM:\nxcb (X11), wayland, or offscreen to run it without a screen.\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray message = NoPlatformMessage(c.request, c.attempts, Lookup(c.environment));
        EXPECT_EQ(message, "vyx-unit-converter: no platform can show the window. Tried, " + c.asked + '\n' +
                               c.lines + advice);
    }
}

} // namespace
} // namespace vyx::test
