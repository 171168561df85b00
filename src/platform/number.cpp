/*
 * Converts between text and double using the decimal separator held in the platform state, and
 * narrows numbers to 16 bits with a range check. Reading goes through ParseChars, which reports a
 * status; ParseNumber turns a bad status into a raised error, TryParseNumber into false.
 * StandardText goes the other way with the same separator, so "1,5" written under a comma no
 * longer parses once the separator is a point.
 */
#include "platform/number.h"

#include "platform/errors.h"
#include "platform/platform_state.h"

#include <QLocale>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vyx {
namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

enum class ParseStatus { Ok, NotANumber, Overflow };

// One body serves both QString's 16-bit units and Latin-1 bytes. The shape is checked here and
// std::from_chars does the conversion, which keeps the C locale out of it. `*value` is written
// only when the status is Ok.
template <class Char> ParseStatus ParseChars(const Char* s, qsizetype size, double* value) {
    qsizetype begin = 0;
    qsizetype end = size;
    while (begin < end && IsBlank(s[begin]))
        ++begin;
    while (end > begin && IsBlank(s[end - 1]))
        --end;

    // Copy into an ASCII buffer with '.' as the decimal point, checking the shape on the way.
    constexpr qsizetype kStackBuffer = 128;
    std::array<char, kStackBuffer> small;
    std::string large;
    char* out = small.data();
    // The output is never longer than the trimmed input, so this size is enough; only long texts
    // need the heap.
    if (end - begin + 1 > kStackBuffer) {
        large.resize(static_cast<size_t>(end - begin + 1));
        out = large.data();
    }
    qsizetype n = 0;
    qsizetype i = begin;
    bool negative = false;
    // The sign stays out of the buffer, since from_chars rejects a leading plus, and is applied to
    // the result at the end.
    if (i < end && (s[i] == Char('+') || s[i] == Char('-'))) {
        negative = s[i] == Char('-');
        ++i;
    }
    const auto sep = static_cast<Char>(DecimalSeparator().unicode());
    int mantissaDigits = 0;
    bool seenSignificant = false;
    bool seenSeparator = false;
    long long integerDigits = 0;
    long long leadingFractionZeros = 0;
    for (; i < end; ++i) {
        const Char c = s[i];
        if (IsDigit(c)) {
            ++mantissaDigits;
            if (!seenSeparator) ++integerDigits;
            if (c != Char('0')) seenSignificant = true;
            if (!seenSignificant && seenSeparator) ++leadingFractionZeros;
            if (!seenSignificant && !seenSeparator) --integerDigits; // leading zeros do not count
            out[n++] = static_cast<char>(c);
        } else if (c == sep && !seenSeparator) {
            seenSeparator = true;
            out[n++] = '.';
        } else {
            // A second separator or a foreign character ends the mantissa. With ',' in force,
            // "1.5" stops at the point and the end-of-text check below rejects it.
            break;
        }
    }
    // At least one digit is required on either side of the separator: "5." and ".5" pass, while
    // "", "-" and "." do not.
    if (mantissaDigits == 0) return ParseStatus::NotANumber;
    long long exponent = 0;
    if (i < end && (s[i] == Char('e') || s[i] == Char('E'))) {
        out[n++] = 'e';
        ++i;
        bool expNegative = false;
        if (i < end && (s[i] == Char('+') || s[i] == Char('-'))) {
            expNegative = s[i] == Char('-');
            out[n++] = static_cast<char>(s[i]);
            ++i;
        }
        int expDigits = 0;
        for (; i < end && IsDigit(s[i]); ++i) {
            ++expDigits;
            out[n++] = static_cast<char>(s[i]);
            // Growth stops past a billion so that a long row of exponent digits cannot overflow
            // the variable; the digits themselves are still copied.
            if (exponent < 1000000000LL) exponent = exponent * 10 + (static_cast<int>(s[i]) - '0');
        }
        // An exponent mark without digits, as in "1e" or "1e+", makes the whole text invalid.
        if (expDigits == 0) return ParseStatus::NotANumber;
        if (expNegative) exponent = -exponent;
    }
    if (i != end) return ParseStatus::NotANumber;

    double result = 0;
    const auto [ptr, ec] = std::from_chars(out, out + n, result);
    if (ptr != out + n) return ParseStatus::NotANumber;
    // from_chars gives the same error for too large and too small and leaves `result` unset, so
    // the digit counts decide which it was.
    if (ec == std::errc::result_out_of_range) {
        if (!seenSignificant) {
            result = 0;
        } else {
            // decimal exponent of the leading significant digit, give or take one
            const long long firstSignificant = integerDigits > 0 ? integerDigits : -leadingFractionZeros;
            // "1e400" gives 1 + 400 = 401, an overflow; "0.001e-400" gives -2 - 400 = -402 and
            // reads as zero.
            if (firstSignificant + exponent > 0) return ParseStatus::Overflow;
            result = 0; // too small for a double: it reads as zero
        }
    } else if (ec != std::errc()) {
        return ParseStatus::NotANumber;
    }
    if (!std::isfinite(result)) return ParseStatus::Overflow;
    *value = negative ? -result : result;
    return ParseStatus::Ok;
}

ParseStatus Parse(const QString& text, double* value) {
    return ParseChars(reinterpret_cast<const char16_t*>(text.constData()), text.size(), value);
}

// The parsed value, or the failure ParseNumber raises for the parser's outcome: 6 beyond the
// range of a double, 13 for any other text.
double ValueOrRaise(ParseStatus status, double value) {
    switch (status) {
    case ParseStatus::Ok:
        return value;
    case ParseStatus::Overflow:
        // Raise does not return, so control cannot fall into the next case.
        Raise(kErrOverflow);
    case ParseStatus::NotANumber:
        break;
    }
    Raise(kErrTypeMismatch);
}

} // namespace

QChar DecimalSeparator() {
    return PlatformPart().decimalSeparator;
}

void SetDecimalSeparator(QChar c) {
    PlatformPart().decimalSeparator = c == QLatin1Char(',') ? QLatin1Char(',') : QLatin1Char('.');
}

QChar LocaleDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point == QStringLiteral(",") ? QLatin1Char(',') : QLatin1Char('.');
}

double ParseNumber(const QString& text) {
    double value = 0;
    const ParseStatus status = Parse(text, &value);
    return ValueOrRaise(status, value);
}

// On failure `*value` keeps what it held before the call.
bool TryParseNumber(const QString& text, double* value) {
    return Parse(text, value) == ParseStatus::Ok;
}

double ParseNumber(QLatin1String text) {
    double value = 0;
    const ParseStatus status =
        ParseChars(reinterpret_cast<const unsigned char*>(text.data()), text.size(), &value);
    return ValueOrRaise(status, value);
}

std::int16_t RoundToInt16(double value) {
    // NaN must be stopped here: both range comparisons below are false for it, and the cast would
    // be undefined.
    if (!std::isfinite(value)) Raise(kErrOverflow);
    const double rounded = std::nearbyint(value); // the default rounding mode sends halves to even
    // Tested after rounding: 32767.5 becomes 32768 and raises, while -32768.5 becomes -32768 and
    // passes.
    if (rounded < -32768.0 || rounded > 32767.0) Raise(kErrOverflow);
    return static_cast<std::int16_t>(rounded);
}

std::int16_t ParseWholeNumber(const QString& text) {
    return RoundToInt16(ParseNumber(text));
}

std::int16_t Store16(long long value) {
    if (value < -32768 || value > 32767) Raise(kErrOverflow);
    return static_cast<std::int16_t>(value);
}

QString StandardText(double value) {
    if (!std::isfinite(value)) Raise(kErrOverflow);
    if (value == 0) return QStringLiteral("0");
    // Fifteen significant digits, correctly rounded.
    char buf[40];
    // Precision 14 means one digit before the point and 14 after it. The sign is dropped here and
    // written separately below.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    // buf: d.dddddddddddddde[+-]xx
    char digits[16];
    int count = 0;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits[count++] = *p;
    int exponent = 0;
    if (p < res.ptr && p[1] == '+') ++p; // from_chars takes no plus sign
    std::from_chars(p + 1, res.ptr, exponent);
    while (count > 1 && digits[count - 1] == '0')
        --count;

    QString text;
    text.reserve(24);
    if (value < 0) text += QLatin1Char('-');
    const QChar sep = DecimalSeparator();
    // The exponent is that of the rounded digits, so 999999999999999.9 has already become 1 with
    // exponent 15 and prints as "1E+15".
    if (exponent < -4 || exponent >= 15) {
        text += QLatin1Char(digits[0]);
        if (count > 1) {
            text += sep;
            for (int k = 1; k < count; ++k)
                text += QLatin1Char(digits[k]);
        }
        text += QLatin1Char('E');
        text += exponent < 0 ? QLatin1Char('-') : QLatin1Char('+');
        const int e = std::abs(exponent);
        // The exponent has at least two digits.
        if (e < 10) text += QLatin1Char('0');
        text += QString::number(e);
        return text;
    }
    if (exponent >= 0) {
        // Puts back zeros trimmed from the integer part: 1200 has digits "12" and exponent 3, so
        // two zeros are added.
        for (int k = 0; k <= exponent; ++k)
            text += QLatin1Char(k < count ? digits[k] : '0');
        // Digits left over form the fraction: for 12.5, "125" with exponent 1, "12" is written
        // above and "5" here. A whole number gets no separator.
        if (count > exponent + 1) {
            text += sep;
            for (int k = exponent + 1; k < count; ++k)
                text += QLatin1Char(digits[k]);
        }
    } else {
        text += QLatin1Char('0');
        text += sep;
        // 0.0012 has digits "12" and exponent -3, so two zeros go between the separator and the
        // digits.
        for (int k = 0; k < -exponent - 1; ++k)
            text += QLatin1Char('0');
        for (int k = 0; k < count; ++k)
            text += QLatin1Char(digits[k]);
    }
    return text;
}

} // namespace vyx
