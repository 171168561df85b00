#include "startup/first_start.h"

#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vyx {

QString FirstStartMark::DefaultPath() {
    return UserConfigFolder() + QStringLiteral("started");
}

bool FirstStartMark::IsFirstStart() const {
    return !QFileInfo::exists(path_);
}

void FirstStartMark::Remember() const {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QFile file(path_);
    if (file.open(QIODevice::WriteOnly)) file.write("1\n");
}

} // namespace vyx
