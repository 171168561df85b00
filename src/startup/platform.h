#pragma once
// The window system the program asks Qt for, and what it says when Qt can use none.

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace vyx {

// The environment: a variable's value by name, empty when unset.
using Environment = std::function<QByteArray(const char*)>;

// The window systems to ask Qt for, from the environment: "xcb;wayland" when the user named none
// in QT_QPA_PLATFORM and both a Wayland session and an X server are there, since only X lets the
// pop-up windows place themselves, and Wayland serves where the X server cannot be reached;
// otherwise empty, Qt's own choice.
QByteArray ChoosePlatform(const Environment& environment);

// The platforms Qt is asked for, and who asked.
struct PlatformRequest {
    enum Source {
        kQt,      // nobody: Qt's default
        kUser,    // the user's QT_QPA_PLATFORM
        kOption,  // Qt's -platform option on the command line
        kProgram, // the program's own choice (ChoosePlatform)
    };
    Source source = kQt;
    QByteArray names; // as asked, "xcb;wayland"; empty for Qt's default
};

// Who names the platforms for this command line and environment, as Qt weighs them: its
// -platform option (one dash or two, the last one counts) over QT_QPA_PLATFORM, that over the
// program's own choice, and that over Qt's default.
PlatformRequest RequestPlatform(int argc, const char* const* argv, const Environment& environment);

// One platform Qt tried and could not use.
struct PlatformAttempt {
    QByteArray name;
    // false: Qt has no plugin of this name; true: the plugin is there but could not start.
    bool installed = false;
    // Why the plugin's own file could not be loaded, as the system's loader says ("libxcb-cursor.so.0:
    // cannot open shared object file: ..."); empty where it was loaded, or where Qt did not say.
    QByteArray loadFailure{};
    // For X and Wayland, whether their display takes a connection: one that does refuses the
    // program (an X server that does not authorize this user), one that does not cannot be reached.
    bool displayAnswers = false;
};

// The attempt that one of Qt's messages of the category "qt.qpa.plugin" tells of, if any.
std::optional<PlatformAttempt> ReadPlatformAttempt(const QString& message);

// The loader's reason from one of Qt's messages of a platform plugin's file that could not be
// loaded (the categories "qt.core.library" and "qt.core.plugin.loader"), if the message is one.
std::optional<QByteArray> ReadLibraryFailure(const QString& message);

// Whether the display of a platform ("xcb", "wayland") takes a connection on its socket, as the
// environment names it; false for other platforms. Only the socket is tried: nothing is sent.
bool DisplayAnswers(const QByteArray& platform, const Environment& environment);

// The program's message when no platform could be used: who asked for which platforms, each
// platform tried with the reason it failed, and how to choose one. Without attempts told by Qt,
// the platforms asked for are named without a reason.
QByteArray NoPlatformMessage(const PlatformRequest& request, const QList<PlatformAttempt>& attempts,
                             const Environment& environment);

} // namespace vyx
