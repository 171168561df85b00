#include "settings/settings.h"

#include "platform/errors.h"
#include "platform/profile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vyx {

QString ProgramVersion;
QString AppFolder;
bool PointDecimal = false;
QString SettingsPath;
QString SettingsSavePath;
std::int16_t Decimals = 0;
std::int16_t ResultType = 0;
QString DecimalPattern;

QString ReleaseVersion() {
    return QStringLiteral(VYX_VERSION);
}

QString UserConfigFolder() {
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/vyx-unit-converter")) +
           QLatin1Char('/');
}

void LocateSettings() {
    const QString beside = AppFolder + kSettingsFileName;
    SettingsPath = SettingsSavePath = beside;
    if (CanReplaceProfile(beside)) return;
    SettingsSavePath = UserConfigFolder() + kSettingsFileName;
    if (QFileInfo::exists(SettingsSavePath)) SettingsPath = SettingsSavePath;
}

QString ReadSetting(const QString& key, const QString& defaultValue, const QString& section) {
    ClearPendingError();
    QString result;
    TryStep([&] { result = ReadProfileString(section, key, defaultValue, SettingsPath, 64); });
    ReportPendingError(QStringLiteral("Error in section 4-1, error "));
    return result;
}

bool WriteSetting(const QString& key, const QString& value) {
    return WriteSettings({ProfileEntry{key, value}});
}

bool WriteSettings(const QList<ProfileEntry>& entries) {
    if (SettingsSavePath != SettingsPath) QDir().mkpath(QFileInfo(SettingsSavePath).absolutePath());
    return WriteProfileStrings(kSettingsSection, entries, SettingsSavePath, SettingsPath);
}

QString MakeDecimalPattern(int decimals) {
    QString pattern;
    for (int i = 2; i <= decimals; ++i)
        pattern += QLatin1Char('#');
    return pattern;
}

QString AppPath(const QString& relative) {
    QString native = relative;
    native.replace(QLatin1Char('\\'), QDir::separator());
    return AppFolder + native;
}

void ResetSettings() {
    ProgramVersion.clear();
    AppFolder.clear();
    PointDecimal = false;
    SettingsPath.clear();
    SettingsSavePath.clear();
    Decimals = 0;
    ResultType = 0;
    DecimalPattern.clear();
}

} // namespace vyx
