// The line cutter over arbitrary text: every field either cuts or fails with error 5.

#include "database/database.h"
#include "platform/errors.h"
#include "platform/textfile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView line(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vyx::LineCutter cutter;
    cutter.Scan(line);
    for (int n = 1; n <= 5; ++n) {
        try {
            const QString field = cutter.Field(n);
            if (field.size() > line.size()) __builtin_trap();
        } catch (const vyx::RuntimeError& e) {
            if (e.Number() != 5 && e.Number() != 6) __builtin_trap();
        }
    }
    return 0;
}
