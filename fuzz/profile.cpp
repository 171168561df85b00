// The profile reader over arbitrary files, and a write followed by a read giving back the value.

#include "platform/profile.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Memory-backed where possible: the disk would make each execution wait for its writes.
    static QTemporaryDir dir(
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/vyx-fuzz-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("Qorb4.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const QString main = QStringLiteral("main");
    const QString value =
        vyx::ReadProfileString(main, QStringLiteral("decimals"), QStringLiteral("2"), path, 64);
    if (value.size() > 63) __builtin_trap();
    if (vyx::WriteProfileString(main, QStringLiteral("resulttype"), QStringLiteral("1"), path)) {
        if (vyx::ReadProfileString(main, QStringLiteral("resulttype"), QString(), path, 64) !=
            QStringLiteral("1"))
            __builtin_trap();
    }
    return 0;
}
