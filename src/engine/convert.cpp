#include "engine/convert.h"

#include "database/database.h"
#include "engine/checked.h"
#include "engine/decimal.h"
#include "platform/errors.h"
#include "platform/messagebox.h"
#include "platform/number.h"
#include "settings/settings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vyx {

namespace {

// Every step of a conversion is checked: doubles overflow to infinity silently.
double Mul(double a, double b) {
    return CheckedResult(a * b);
}
double Add(double a, double b) {
    return CheckedResult(a + b);
}
double Sub(double a, double b) {
    return CheckedResult(a - b);
}
double Div(double a, double b) {
    return CheckedDivide(a, b);
}

bool IsScaleLetter(char16_t c) {
    return c == u'C' || c == u'F' || c == u'K' || c == u'A' || c == u'E';
}

// The temperature scale of a unit, 0 for a unit that is none; 9 for an index outside the table.
char16_t ScaleOf(std::int16_t index) {
    const char16_t letter = FlagAt(UnitAt(index).Flags, 4);
    return IsScaleLetter(letter) ? letter : 0;
}

// The formulas are evaluated left to right as written, so their roundings are part of the result.
double ToCelsius(char16_t scale, double x) {
    switch (scale) {
    case u'F':
        return Div(Mul(Sub(x, 32), 5), 9);
    case u'K':
        return Sub(x, 273.15);
    case u'A':
        return Div(Mul(Sub(x, 491.67), 5), 9);
    case u'E':
        return Mul(x, 1.25);
    default: // Celsius
        return x;
    }
}

double FromCelsius(char16_t scale, double c) {
    switch (scale) {
    case u'F':
        return Add(Div(Mul(c, 9), 5), 32);
    case u'K':
        return Add(c, 273.15);
    case u'A':
        return Add(Div(Mul(c, 9), 5), 491.67);
    case u'E':
        return Div(c, 1.25);
    default: // Celsius
        return Div(c, 1);
    }
}

double FactorOf(std::int16_t index) {
    return UnitAt(index).Factor;
}

int PlacesOf(const QString& decimalPattern) {
    return 1 + static_cast<int>(decimalPattern.size());
}

// Results are assembled in ASCII with the separator the caller passes; both separators are
// Latin-1, so the last step is a plain widening.
class TextBuffer {
public:
    void Put(char c) { buf_[static_cast<std::size_t>(size_++)] = c; }
    void PutDigit(int digit) { Put(static_cast<char>('0' + digit)); }
    // At least two digits, as exponents are written.
    void PutExponentDigits(int value) {
        if (value < 10) Put('0');
        size_ = static_cast<int>(std::to_chars(buf_ + size_, buf_ + sizeof buf_, value).ptr - buf_);
    }
    QString Text() const { return QString::fromLatin1(buf_, size_); }

private:
    // A double has at most 309 integer digits; with groups, sign and 18 decimals this suffices.
    char buf_[400];
    int size_ = 0;
};

QString ScientificText(double rounded, int places, char separator) {
    DecimalDigits d = Decimal15(rounded);
    RoundToSignificant(d, places + 1);
    TextBuffer out;
    if (d.IsZero()) {
        for (char c : {'0', separator, '0', 'E', '0', '0'})
            out.Put(c);
        return out.Text();
    }
    if (d.negative) out.Put('-');
    out.PutDigit(d.digits[0]);
    out.Put(separator);
    if (d.count == 1) out.Put('0');
    for (int i = 1; i < d.count; ++i)
        out.PutDigit(d.digits[static_cast<std::size_t>(i)]);
    out.Put('E');
    if (d.exponent < 0) out.Put('-');
    out.PutExponentDigits(std::abs(d.exponent));
    return out.Text();
}

// Groups of three each side of the separator, six at most: integer digits beyond the eighteenth
// stand ungrouped in front of the first group. Only significant decimals are written, so a whole
// number ends without separator and zero under either separator.
QString ThousandsText(double rounded, char separator) {
    constexpr int kFractionPlaces = 18;
    constexpr int kGroupedIntegerDigits = 18;
    DecimalDigits d = Decimal15(rounded);
    RoundToPlaces(d, kFractionPlaces);
    TextBuffer out;
    if (d.IsZero()) {
        out.Put('0');
        return out.Text();
    }
    if (d.negative) out.Put('-');
    const int highest = d.exponent > 0 ? d.exponent : 0;
    for (int power = highest; power >= 0; --power) {
        if (power != highest && power < kGroupedIntegerDigits - 3 && power % 3 == 2) out.Put(' ');
        out.PutDigit(d.DigitAt(power));
    }
    const int lowest = d.exponent - (d.count - 1); // power of the last significant digit
    if (lowest < 0) {
        out.Put(separator);
        for (int place = 1; place <= -lowest; ++place) {
            if (place > 1 && place % 3 == 1) out.Put(' ');
            out.PutDigit(d.DigitAt(-place));
        }
    }
    return out.Text();
}

} // namespace

double ConvertValue(double amount, const SlotArray& units) {
    const char16_t source = ScaleOf(units[0]);
    const char16_t target = ScaleOf(units[4]);
    if (source != 0) {
        const double celsius = ToCelsius(source, amount);
        return target != 0 ? FromCelsius(target, celsius) : 0.0;
    }
    const double p = Mul(FactorOf(units[0]), FactorOf(units[1]));
    const double q = Mul(FactorOf(units[2]), FactorOf(units[3]));
    double r = Div(p, q);
    r = Mul(r, amount);
    const double s = Mul(FactorOf(units[4]), FactorOf(units[5]));
    const double t = Mul(FactorOf(units[6]), FactorOf(units[7]));
    const double u = Div(s, t);
    return Div(r, u);
}

double RoundToDecimals(double value, const QString& decimalPattern) {
    CheckedResult(value);
    DecimalDigits d = Decimal15(value);
    RoundToPlaces(d, PlacesOf(decimalPattern));
    return ToDouble(d); // a value rounded to zero comes back as +0
}

QString FormatResult(double rounded, int resultType, const QString& decimalPattern) {
    const char separator = static_cast<char>(DecimalSeparator().unicode());
    switch (resultType) {
    case kResultNormal:
        return StandardText(rounded);
    case kResultScientific:
        return ScientificText(rounded, PlacesOf(decimalPattern), separator);
    case kResultThousands:
        return ThousandsText(rounded, separator);
    default:
        return QString();
    }
}

QString OopsText(int number, const QString& description) {
    const QString code = QStringLiteral("Error code ") + QString::number(number);
    if (number == kErrOverflow)
        return QStringLiteral("Do you think it's funny to overdo?") + kCrLf + kCrLf + description + kCrLf +
               code;
    return QStringLiteral("Nothing is foolproof to a talented fool") + kCrLf + kCrLf +
           QStringLiteral("Something went wrong :-(") + kCrLf + kCrLf + description + kCrLf + code;
}

QString ConvertAndFormat(double amount, const SlotArray& units) {
    try {
        const double value = ConvertValue(amount, units);
        const ProgramSettings& settings = SettingsPart();
        const double rounded = RoundToDecimals(value, settings.decimalPattern);
        return FormatResult(rounded, settings.resultType, settings.decimalPattern);
    } catch (const RuntimeError& e) {
        MessageBox(OopsText(e.Number(), e.Description()), MsgButtons::Ok, MsgIcon::None,
                   QStringLiteral("Oops!"));
        return QString();
    }
}

QString ConvertAndFormat(double amount, std::int16_t s0, std::int16_t s1, std::int16_t s2, std::int16_t s3,
                         std::int16_t s4, std::int16_t s5, std::int16_t s6, std::int16_t s7) {
    return ConvertAndFormat(amount, SlotArray{s0, s1, s2, s3, s4, s5, s6, s7});
}

} // namespace vyx
