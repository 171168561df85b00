#pragma once
// A double as the decimal digits the result formats work on: its form of 15 significant digits,
// rounded to a number of places, halves away from zero throughout.

#include <array>
#include <cstdint>

namespace vyx {

struct DecimalDigits {
    bool negative = false;
    int count = 0;    // significant digits held, no trailing zeros; 0 for zero
    int exponent = 0; // power of ten of the first digit
    std::array<std::uint8_t, 16> digits{};

    bool IsZero() const { return count == 0; }
    // The digit standing at a power of ten; 0 outside the digits held.
    int DigitAt(int power) const {
        const int index = exponent - power;
        return index >= 0 && index < count ? digits[static_cast<std::size_t>(index)] : 0;
    }
};

// A finite value to 15 significant digits. Halves are judged on the exact binary value, so
// 2.675 (stored a little below) becomes 2.675 and 2^-22 (exactly ...015625) rounds up.
DecimalDigits Decimal15(double value);

// Rounds to `places` digits after the decimal point (negative: before it). A value below half a
// unit of the last place becomes zero.
void RoundToPlaces(DecimalDigits& d, int places);

// Keeps at most `digits` significant digits.
inline void RoundToSignificant(DecimalDigits& d, int digits) {
    if (!d.IsZero()) RoundToPlaces(d, digits - 1 - d.exponent);
}

// The double nearest to the digits. Raises 6 beyond the range of a double; below it, 0.
double ToDouble(const DecimalDigits& d);

} // namespace vyx
