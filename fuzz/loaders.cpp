// Arbitrary bytes as file1.dat and file2.dat (split at the first NUL byte): the loaders must
// store what fits, count on, and never crash or hang.

#include "database/database.h"
#include "platform/errors.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "state/state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

class Box final : public vyx::ListControl {
public:
    void AddItem(const QString&) override { ++count; }
    int ListCount() const override { return count; }
    void ChooseEntry(int index) override {
        if (index < 0 || index >= count) vyx::Raise(vyx::kErrInvalidProperty);
    }
    int count = 0;
};

void WriteFile(const QString& path, const uint8_t* data, size_t size) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Memory-backed where possible: the disk would make each execution wait for its writes.
    static QTemporaryDir dir(
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/vyx-fuzz-XXXXXX"));
    const uint8_t* split = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t first = split ? static_cast<size_t>(split - data) : size;
    WriteFile(dir.filePath(QStringLiteral("file1.dat")), data, first);
    WriteFile(dir.filePath(QStringLiteral("file2.dat")), split ? split + 1 : data,
              split ? size - first - 1 : 0);
    vyx::ResetState();
    vyx::State().settings.appFolder = dir.path() + QDir::separator();
    vyx::SetDecimalSeparator(size > 0 && (data[0] & 1) ? QLatin1Char('.') : QLatin1Char(','));
    Box box;
    vyx::LoadUnits(box);
    if (box.count > vyx::kCategoryTableSize) __builtin_trap();
    if (vyx::State().database.units[vyx::UNUSED_UNIT].Factor != 1) __builtin_trap();
    // Descriptions are decoded when read, from the file's bytes they keep: every one must still
    // read after the loader has closed its files.
    for (int i = 0; i <= std::min<int>(vyx::State().database.unitCount, vyx::kUnitTableSize - 1); ++i) {
        const vyx::FileText& description = vyx::State().database.units[static_cast<size_t>(i)].Description;
        if (description.Text().isEmpty() != description.IsEmpty()) __builtin_trap();
    }
    return 0;
}
