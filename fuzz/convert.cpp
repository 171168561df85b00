// ConvertAndFormat over arbitrary amounts, factors, flags, slots and settings: it never throws,
// never writes an infinity or a NaN, writes only the system's decimal separator, and returns an
// empty text exactly when it showed its box or the result format is unknown.

#include "engine/convert.h"
#include "database/database.h"
#include "platform/errors.h"
#include "platform/messagebox.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "state/state.h"

#include <cstdint>
#include <cstring>

namespace {

class CountingBoxes final : public vyx::MessageBoxService {
public:
    vyx::MsgResult Show(const vyx::MsgRequest& request) override {
        ++shown;
        if (request.buttons != vyx::MsgButtons::Ok || request.title != QStringLiteral("Oops!"))
            __builtin_trap();
        return vyx::MsgResult::Ok;
    }
    int shown = 0;
};

// Reads the input front to back; zeros once it runs out.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    template <class T> T Take() {
        T value{};
        const size_t n = sizeof value < size_ - pos_ ? sizeof value : size_ - pos_;
        std::memcpy(&value, data_ + pos_, n);
        pos_ += n;
        return value;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

constexpr int kUnitsInPlay = 8;

// Mostly a unit in play, sometimes the unused unit or an index at or beyond the table's ends.
std::int16_t SlotIndex(std::uint8_t choice, std::int16_t raw) {
    if (choice < 200) return static_cast<std::int16_t>(choice % kUnitsInPlay);
    if (choice < 230) return vyx::UNUSED_UNIT;
    return raw;
}

QString FlagsOf(std::uint8_t choice) {
    static const char* const kFlags[] = {"",      "M",     "MS-",   "MS-C-", "MS-F-", "O-EK-",
                                         "O--A-", "MS-E-", "MS-1-", "O-E-/", "MS-c-", "---K"};
    return QString::fromLatin1(kFlags[choice % (sizeof kFlags / sizeof kFlags[0])]);
}

bool IsAllowed(QChar c, QChar separator) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
           c == QLatin1Char('+') || c == QLatin1Char('E') || c == QLatin1Char(' ') || c == separator;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CountingBoxes boxes;
    vyx::SetMessageBoxService(&boxes);
    boxes.shown = 0;

    Input in(data, size);
    const auto settings = in.Take<std::uint8_t>();
    const QChar separator = settings & 1 ? QLatin1Char(',') : QLatin1Char('.');
    vyx::SetDecimalSeparator(separator);
    // Mostly the choices the Options dialog offers, sometimes whatever a file written by hand holds.
    const auto decimals = in.Take<std::int16_t>();
    vyx::State().settings.decimals = settings & 2 ? decimals : static_cast<std::int16_t>(decimals & 15);
    vyx::State().settings.decimalPattern = vyx::MakeDecimalPattern(vyx::State().settings.decimals);
    const auto resultType = in.Take<std::int16_t>();
    vyx::State().settings.resultType = settings & 4 ? resultType : static_cast<std::int16_t>(resultType & 3);

    const double amount = in.Take<double>();
    for (int i = 0; i < kUnitsInPlay; ++i) {
        vyx::State().database.units[static_cast<std::size_t>(i)].Factor = in.Take<double>();
        vyx::State().database.units[static_cast<std::size_t>(i)].Flags = FlagsOf(in.Take<std::uint8_t>());
    }
    vyx::SlotArray units{};
    for (auto& slot : units) {
        const auto choice = in.Take<std::uint8_t>();
        slot = SlotIndex(choice, in.Take<std::int16_t>());
    }

    QString result;
    try {
        result = vyx::ConvertAndFormat(amount, units);
    } catch (...) {
        __builtin_trap();
    }

    const bool knownFormat = vyx::State().settings.resultType >= 0 && vyx::State().settings.resultType <= 2;
    if (boxes.shown > 1) __builtin_trap();
    if (result.isEmpty() != (boxes.shown == 1 || !knownFormat)) __builtin_trap();
    if (result.contains(QStringLiteral("inf"), Qt::CaseInsensitive) ||
        result.contains(QStringLiteral("nan"), Qt::CaseInsensitive))
        __builtin_trap();
    for (QChar c : result)
        if (!IsAllowed(c, separator)) __builtin_trap();
    // Normal reads back with the system's own parser; Scientific has its shape, though its
    // rounding may carry the largest values beyond a double (1,8E308).
    if (!result.isEmpty() && vyx::State().settings.resultType != vyx::kResultThousands) {
        try {
            vyx::ParseNumber(result);
        } catch (const vyx::RuntimeError& e) {
            if (e.Number() != vyx::kErrOverflow || vyx::State().settings.resultType != vyx::kResultScientific)
                __builtin_trap();
        }
    }
    return 0;
}
