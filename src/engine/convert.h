#pragma once
// The conversion over eight unit slots, the rounding to the user's decimals and the three result
// formats. Slots 0 and 1 over 2 and 3 are converted into 4 and 5 over 6 and 7; an unused slot
// holds UNUSED_UNIT, whose factor 1 leaves every product unchanged.

#include <QString>
#include <array>
#include <cstdint>

namespace vyx {

using SlotArray = std::array<std::int16_t, 8>;

// The advanced style's slots, one for each unit label of its fraction: a part of the one
// ProgramState (state/state.h), which defines SlotsPart().
SlotArray& SlotsPart();

enum ResultFormat : int { kResultNormal = 0, kResultScientific = 1, kResultThousands = 2 };

// The amount converted from the compound unit of slots 0-3 into that of slots 4-7: by formula
// when slot 0 is a temperature scale, by factors otherwise. Raises 9 for an index outside the
// table, 11 for a non-zero value over zero, 6 for zero over zero or a result beyond a double.
double ConvertValue(double amount, const SlotArray& units);

// Rounds to max(1, 1 + pattern length) decimals, halves away from zero, on the value's form of
// 15 significant digits. Never gives -0. Raises 6 when the rounded value is beyond a double.
double RoundToDecimals(double value, const QString& decimalPattern);

// A rounded value as the user reads it, with the system's decimal separator; an empty text for
// an unknown format.
QString FormatResult(double rounded, int resultType, const QString& decimalPattern);

// Converts, rounds to the settings' decimal pattern and formats by their result format. Shows any failure in
// the "Oops!" box and returns an empty text then; raises nothing.
QString ConvertAndFormat(double amount, std::int16_t s0, std::int16_t s1, std::int16_t s2, std::int16_t s3,
                         std::int16_t s4, std::int16_t s5, std::int16_t s6, std::int16_t s7);
QString ConvertAndFormat(double amount, const SlotArray& units);

// The text of the "Oops!" box for a failure.
QString OopsText(int number, const QString& description);

} // namespace vyx
