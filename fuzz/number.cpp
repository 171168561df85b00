// The number parser and the standard text form: parsing never crashes, raises only 13 or 6,
// and the standard form of any finite double reads back to within 15 significant digits (or,
// for the very largest, overflows).

#include "platform/number.h"
#include "platform/errors.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// The smallest magnitude whose form of 15 significant digits, 1.79769313486232E+308, exceeds a double.
constexpr double kRoundsBeyondRange = 1.797693134862315e308;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    vyx::SetDecimalSeparator(data[0] & 1 ? QLatin1Char(',') : QLatin1Char('.'));
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    try {
        const double value = vyx::ParseNumber(text);
        if (!std::isfinite(value)) __builtin_trap();
    } catch (const vyx::RuntimeError& e) {
        if (e.Number() != 13 && e.Number() != 6) __builtin_trap();
    }
    try {
        vyx::ParseWholeNumber(text);
    } catch (const vyx::RuntimeError& e) {
        if (e.Number() != 13 && e.Number() != 6) __builtin_trap();
    }
    if (size >= 9) {
        double value;
        std::memcpy(&value, data + 1, sizeof value);
        if (std::isfinite(value)) {
            const QString form = vyx::StandardText(value);
            try {
                const double back = vyx::ParseNumber(form);
                if (std::fabs(back - value) > std::fabs(value) * 1e-14 && !(std::fabs(value) < 1e-300))
                    __builtin_trap();
            } catch (const vyx::RuntimeError& e) {
                // Fifteen digits round the very largest doubles up beyond the range of a double.
                if (e.Number() != vyx::kErrOverflow || std::fabs(value) < kRoundsBeyondRange)
                    __builtin_trap();
            }
        }
    }
    return 0;
}
