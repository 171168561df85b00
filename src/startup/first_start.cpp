#include "startup/first_start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vyx {

QString FirstStartMark::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vyx-unit-converter/started");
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
