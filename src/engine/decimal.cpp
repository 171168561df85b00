#include "engine/decimal.h"

#include "platform/errors.h"

#include <charconv>
#include <cmath>

namespace vyx {
namespace {

// Drops trailing zero digits; an all-zero number becomes zero.
void Trim(DecimalDigits& d) {
    while (d.count > 0 && d.digits[static_cast<std::size_t>(d.count - 1)] == 0)
        --d.count;
    if (d.count == 0) d.exponent = 0;
}

// Keeps the first `kept` digits (1 <= kept <= count) and adds one unit in the last of them.
void KeepAndRoundUp(DecimalDigits& d, int kept) {
    d.count = kept;
    for (int i = kept - 1; i >= 0; --i) {
        auto& digit = d.digits[static_cast<std::size_t>(i)];
        if (digit < 9) {
            ++digit;
            Trim(d);
            return;
        }
        digit = 0;
    }
    // every kept digit was a 9: the number becomes the next power of ten
    d.digits[0] = 1;
    d.count = 1;
    ++d.exponent;
}

// Reads "d.ddd...e[+-]xx" as written by to_chars in scientific form into at most `limit` digits
// and returns the digit that follows the last one kept (0 when there is none).
int ReadScientific(const char* begin, const char* end, DecimalDigits& d, int limit) {
    const char* p = begin;
    d.count = 0;
    int next = 0;
    bool haveNext = false;
    for (; p < end && *p != 'e'; ++p) {
        if (*p < '0' || *p > '9') continue;
        if (d.count < limit) {
            d.digits[static_cast<std::size_t>(d.count++)] = static_cast<std::uint8_t>(*p - '0');
        } else if (!haveNext) {
            next = *p - '0';
            haveNext = true;
        }
    }
    if (p < end && p[1] == '+') ++p; // from_chars takes no plus sign
    int exponent = 0;
    if (p < end) std::from_chars(p + 1, end, exponent);
    d.exponent = exponent;
    return next;
}

constexpr int kSignificant = 15;

} // namespace

DecimalDigits Decimal15(double value) {
    DecimalDigits d;
    if (value == 0 || !std::isfinite(value)) return d;
    d.negative = value < 0;
    const double magnitude = std::fabs(value);

    // Sixteen correctly rounded digits decide the fifteenth unless the sixteenth reads 5: below
    // 5 the exact value lies below the half, above 5 beyond it (a carry into the fifteenth
    // leaves a 0 here and the digits already rounded up).
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, kSignificant);
    int next = ReadScientific(buf, res.ptr, d, kSignificant);
    if (next == 5) {
        // Near a half: the exact expansion (a double has at most 767 significant digits).
        char exact[800];
        res = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific, 770);
        next = ReadScientific(exact, res.ptr, d, kSignificant);
    }
    if (next >= 5) {
        KeepAndRoundUp(d, d.count);
    } else {
        Trim(d);
    }
    return d;
}

void RoundToPlaces(DecimalDigits& d, int places) {
    if (d.IsZero()) return;
    const long long kept = static_cast<long long>(d.exponent) + places + 1; // digits at or above the place
    if (kept >= d.count) return;
    if (kept < 0) {
        d.count = 0;
        d.exponent = 0;
        return;
    }
    const int first = d.digits[static_cast<std::size_t>(kept)];
    if (kept == 0) {
        // Only the first digit's half can reach the last place.
        if (first >= 5) {
            d.digits[0] = 1;
            d.count = 1;
            d.exponent = -places;
        } else {
            d.count = 0;
            d.exponent = 0;
        }
        return;
    }
    if (first >= 5) {
        KeepAndRoundUp(d, static_cast<int>(kept));
    } else {
        d.count = static_cast<int>(kept);
        Trim(d);
    }
}

double ToDouble(const DecimalDigits& d) {
    if (d.IsZero()) return 0;
    char buf[48];
    char* p = buf;
    if (d.negative) *p++ = '-';
    for (int i = 0; i < d.count; ++i)
        *p++ = static_cast<char>('0' + d.digits[static_cast<std::size_t>(i)]);
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf, d.exponent - (d.count - 1)).ptr;
    double value = 0;
    const auto res = std::from_chars(buf, p, value);
    if (res.ec == std::errc::result_out_of_range) {
        if (d.exponent > 0) Raise(kErrOverflow);
        return 0;
    }
    return value;
}

} // namespace vyx
