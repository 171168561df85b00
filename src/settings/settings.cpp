#include "settings/settings.h"

#include "platform/errors.h"
#include "platform/profile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vyx {

QString ReleaseVersion() {
    return QStringLiteral(VYX_VERSION);
}

QString UserConfigFolder() {
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/vyx-unit-converter")) +
           QLatin1Char('/');
}

void LocateSettings() {
    ProgramSettings& settings = SettingsPart();
    const QString beside = settings.appFolder + kSettingsFileName;
    settings.path = settings.savePath = beside;
    if (CanReplaceProfile(beside)) return;
    settings.savePath = UserConfigFolder() + kSettingsFileName;
    if (QFileInfo::exists(settings.savePath)) settings.path = settings.savePath;
}

QString ReadSetting(const QString& key, const QString& defaultValue, const QString& section) {
    ClearPendingError();
    QString result;
    TryStep([&] { result = ReadProfileString(section, key, defaultValue, SettingsPart().path, 64); });
    ReportPendingError(QStringLiteral("Error in section 4-1, error "));
    return result;
}

bool WriteSetting(const QString& key, const QString& value) {
    return WriteSettings({ProfileEntry{key, value}});
}

bool WriteSettings(const QList<ProfileEntry>& entries) {
    const ProgramSettings& settings = SettingsPart();
    if (settings.savePath != settings.path) QDir().mkpath(QFileInfo(settings.savePath).absolutePath());
    return WriteProfileStrings(kSettingsSection, entries, settings.savePath, settings.path);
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
    return SettingsPart().appFolder + native;
}

} // namespace vyx
