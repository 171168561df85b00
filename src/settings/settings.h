#pragma once
// The program's shared settings and paths, and the reading of the settings file.

#include "platform/profile.h"

#include <QString>
#include <cstdint>

namespace vyx {

extern QString ProgramVersion; // "4.25"
extern QString AppFolder;      // the executable's folder, ending in one separator
extern bool PointDecimal;      // the system's decimal separator is a point
extern QString SettingsPath;   // AppFolder + "Qorb4.ini"
extern std::int16_t Decimals;
extern std::int16_t ResultType; // 0 Normal, 1 Scientific, 2 Thousand separators
extern QString DecimalPattern;  // Decimals - 1 characters "#"

inline const QString kSettingsSection = QStringLiteral("main");
inline const QString kSettingsFileName = QStringLiteral("Qorb4.ini");

// The value of key in section of the settings file, or the default; at most 63 characters.
// Reports a failure as section 4-1.
QString ReadSetting(const QString& key, const QString& defaultValue, const QString& section);

// Writes one key of section "main"; false when the file could not be written.
bool WriteSetting(const QString& key, const QString& value);
// Writes keys of section "main" in order, in one replacement of the file: all or none.
bool WriteSettings(const QList<ProfileEntry>& entries);

// DecimalPattern for a number of decimals: one "#" for each decimal beyond the first.
QString MakeDecimalPattern(int decimals);

// A path below AppFolder, written with "\" as in "high\title.vyx".
QString AppPath(const QString& relative);

// Resets the shared settings to their values at program start (tests).
void ResetSettings();

} // namespace vyx
