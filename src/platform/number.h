#pragma once
// The system's number parser and the standard text form of a double, over the user's decimal
// separator. The separator is a value of this layer: read from the locale at start, injected in
// tests.

#include <QLatin1String>
#include <QString>
#include <cstdint>

namespace vyx {

// ',' or '.'; every other locale separator is taken as '.'.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);
// The separator of the user's locale, normalised as above.
QChar LocaleDecimalSeparator();

// Text to double: blanks around, an optional sign, digits with at most one decimal separator,
// an optional exponent. Raises 13 for any other text, 6 beyond the range of a double.
double ParseNumber(const QString& text);
// The same over Latin-1 text, as the data files' fields are read.
double ParseNumber(QLatin1String text);
// The same without raising; false where ParseNumber would raise.
bool TryParseNumber(const QString& text, double* value);
// Numeric: ParseNumber accepts the whole text (the empty text is not numeric).
inline bool IsNumeric(const QString& text) {
    double ignored;
    return TryParseNumber(text, &ignored);
}

// Nearest integer, halves to the even neighbour, into 16 bits; 6 beyond -32768..32767.
std::int16_t RoundToInt16(double value);
// ParseNumber followed by RoundToInt16.
std::int16_t ParseWholeNumber(const QString& text);

// The standard text form: at most 15 significant digits, no trailing zeros, exponent form
// (1E+20, 5E-05) below 0.0001 and from 10^15 on, "0" for zero. Raises 6 for a non-finite value.
QString StandardText(double value);

// A value held in a 16-bit variable: 6 beyond range.
std::int16_t Store16(long long value);

} // namespace vyx
