/*
 * Keeps the first start as the mere existence of a file: IsFirstStart never looks at its content,
 * and Remember creates it along with its folder.
 */
#include "startup/first_start.h"

#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vyx {

QString FirstStartMark::DefaultPath() {
    const QString folder = UserConfigFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("started");
}

bool FirstStartMark::IsFirstStart() const {
    return path_.isEmpty() || !QFileInfo::exists(path_);
}

bool FirstStartMark::Remember() const {
    if (path_.isEmpty()) return false;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QFile file(path_);
    // Flushed here because the write is buffered, and a full disk may show only now.
    return file.open(QIODevice::WriteOnly) && file.write("1\n") == 2 && file.flush();
}

} // namespace vyx
