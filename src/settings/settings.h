#pragma once
// The program's shared settings and paths, and the reading of the settings file.

#include "platform/profile.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace vyx {

// The program's folder and settings in memory: a part of the one ProgramState (state/state.h),
// which defines SettingsPart().
struct ProgramSettings {
    QString programVersion; // "4.25"
    QString appFolder;      // the executable's folder, ending in one separator
    QString path;           // the settings file read at start (LocateSettings)
    QString savePath;       // the settings file the Options dialog writes
    std::int16_t decimals = 0;
    std::int16_t resultType = 0; // 0 Normal, 1 Scientific, 2 Thousand separators
    QString decimalPattern;      // decimals - 1 characters "#"
    // Whether this copy is treated as installed for the system, as a build for installation always
    // is: it never writes beside the program.
    bool installedCopy = false;
    // The settings file as read at start: read once however many keys are read.
    std::shared_ptr<const ProfileSnapshot> readBack;
};
ProgramSettings& SettingsPart();

inline const QString kSettingsSection = QStringLiteral("main");
inline const QString kSettingsFileName = QStringLiteral("Qorb4.ini");

// The release this build is, "4.25": the project's version, which the package carries too.
QString ReleaseVersion();
// Whether this build was made for installation into a system prefix.
bool BuiltForInstallation();
// Whether this copy never writes beside the program: built for installation, or treated so.
bool InstalledCopy();

// The user's own configuration folder of the program, ending in a separator:
// $XDG_CONFIG_HOME/vyx-unit-converter/, ~/.config/vyx-unit-converter/ by default. Empty where
// there is none: a relative XDG_CONFIG_HOME is ignored, as the XDG rules say, and a home that is
// unset, relative or the filesystem's root is none, so that nothing is written at the root or
// below the current folder.
QString UserConfigFolder();

// Sets the settings path and save path for the program in its folder. A program folder this user
// may write keeps the file beside the program, as a portable copy does. Elsewhere (an installation
// owned by root, and any copy built for installation) the user's copy in UserConfigFolder() is
// read when it exists, else the one in the program folder, an administrator's default; and the
// user's copy is written.
void LocateSettings();

// The value of key in section of the settings file, or the default; at most 63 characters.
// Reports a failure as section 4-1.
QString ReadSetting(const QString& key, const QString& defaultValue, const QString& section);

// Writes one key of section "main" to the save path; false when the file could not be written.
bool WriteSetting(const QString& key, const QString& value);
// Writes keys of section "main" in order, in one replacement of the file: all or none. A user's
// copy written for the first time starts as the file read at start, with every key and section.
bool WriteSettings(const QList<ProfileEntry>& entries);

// The decimal pattern for a number of decimals: one "#" for each decimal beyond the first.
QString MakeDecimalPattern(int decimals);

// A path below the program folder, written with "\" as in "high\title.vyx".
QString AppPath(const QString& relative);

} // namespace vyx
