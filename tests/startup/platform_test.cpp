// The window system the program asks Qt for, decided from the environment.

#include "startup/application.h"

#include <QByteArray>
#include <QMap>
#include <gtest/gtest.h>

namespace vyx::test {
namespace {

TEST(PlatformChoice, XcbFirstWhenBothSessionsArePresentAndTheUserNamedNone) {
    const struct {
        const char* what;
        QMap<QByteArray, QByteArray> environment;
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
        const auto lookup = [&](const char* name) { return c.environment.value(QByteArray(name)); };
        EXPECT_EQ(ChoosePlatform(lookup), c.expected);
    }
}

} // namespace
} // namespace vyx::test
