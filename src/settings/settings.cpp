/*
 * Decides which settings file is read and which is written, and passes keys to and from it.
 * LocateSettings has to run first, as it sets the two paths in the shared ProgramSettings that
 * ReadSetting and WriteSettings work on. Reads share one snapshot of the file, dropped when the
 * paths are set again or a write begins.
 */
#include "settings/settings.h"

#include "platform/errors.h"
#include "platform/profile.h"

#include <QDir>
#include <QFileInfo>

namespace vyx {

QString ReleaseVersion() {
    return QStringLiteral(VYX_VERSION);
}

bool BuiltForInstallation() {
#ifdef VYX_INSTALLED_COPY
    return true;
#else
    return false;
#endif
}

bool InstalledCopy() {
    return SettingsPart().installedCopy || BuiltForInstallation();
}

QString UserConfigFolder() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(config)) {
        // Cleaned before the tests, so that a home such as "/home/.." becomes "/" and is refused
        // as the root.
        const QString home = QDir::cleanPath(qEnvironmentVariable("HOME"));
        if (!QDir::isAbsolutePath(home) || QDir(home).isRoot()) return QString();
        config = home + QStringLiteral("/.config");
    }
    return QDir::cleanPath(config + QStringLiteral("/vyx-unit-converter")) + QLatin1Char('/');
}

void LocateSettings() {
    ProgramSettings& settings = SettingsPart();
    const QString beside = settings.appFolder + kSettingsFileName;
    settings.path = settings.savePath = beside;
    settings.readBack.reset();
    // An installed copy goes on to the user's folder even where the program folder could be
    // written.
    if (!InstalledCopy() && CanReplaceProfile(beside)) return;
    // Without a configuration folder there is nowhere to keep the user's own copy.
    const QString config = UserConfigFolder();
    settings.savePath = config.isEmpty() ? QString() : config + kSettingsFileName;
    if (!config.isEmpty() && QFileInfo::exists(settings.savePath)) settings.path = settings.savePath;
}

QString ReadSetting(const QString& key, const QString& defaultValue, const QString& section) {
    ClearPendingError();
    QString result;
    TryStep([&] {
        ProgramSettings& settings = SettingsPart();
        // A snapshot of another path is stale and is replaced; otherwise further keys cost no
        // reading.
        if (!settings.readBack || settings.readBack->Path() != settings.path)
            settings.readBack = std::make_shared<const ProfileSnapshot>(settings.path);
        result = settings.readBack->Read(section, key, defaultValue, 64);
    });
    ReportPendingError(QStringLiteral("Error in section 4-1, error "));
    return result;
}

bool WriteSetting(const QString& key, const QString& value) {
    return WriteSettings({ProfileEntry{key, value}});
}

bool WriteSettings(const QList<ProfileEntry>& entries) {
    ProgramSettings& settings = SettingsPart();
    if (settings.savePath.isEmpty()) return false;
    if (settings.savePath != settings.path) QDir().mkpath(QFileInfo(settings.savePath).absolutePath());
    // Dropped before the write, so that the next ReadSetting takes a new snapshot.
    settings.readBack.reset();
    return WriteProfileStrings(kSettingsSection, entries, settings.savePath, settings.path);
}

QString MakeDecimalPattern(int decimals) {
    QString pattern;
    // Counting from 2 leaves out the first decimal: 3 gives "##", while 1, 0 or less gives an
    // empty pattern.
    for (int i = 2; i <= decimals; ++i)
        pattern += QLatin1Char('#');
    return pattern;
}

QString AppPath(const QString& relative) {
    QString native = relative;
    // Where the separator is "/", "high\title.vyx" becomes "high/title.vyx"; appFolder already
    // ends in a separator.
    native.replace(QLatin1Char('\\'), QDir::separator());
    return SettingsPart().appFolder + native;
}

} // namespace vyx
