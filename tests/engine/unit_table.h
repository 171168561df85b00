#pragma once
// A tiny unit table and both decimal separators for the engine's tests.

#include "database/database.h"
#include "engine/convert.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "state/state.h"
#include "support/checks.h"

#include <gtest/gtest.h>

namespace vyx::test {

// Indexes of the table's units.
enum TestUnit : std::int16_t {
    kMetre = 0,
    kKilometre = 1,
    kSecond = 2,
    kHour = 3,
    kNothing = 4, // factor 0
    kCelsius = 5,
    kFahrenheit = 6,
    kKelvin = 7,
    kRankine = 8,
    kReaumur = 9,
    kShortFlags = 10, // flags too short to hold a scale letter
    kLowerCaseC = 11, // "c" is not a scale letter
    kPrefixable = 12, // the prefix mark "1" in the fourth place
    kUnused = UNUSED_UNIT,
};

// Fresh program state with the test units.
inline void FillUnitTable() {
    ResetState();
    auto unit = [](int index, double factor, const char* flags) {
        State().database.units[static_cast<std::size_t>(index)].Factor = factor;
        State().database.units[static_cast<std::size_t>(index)].Flags = QString::fromLatin1(flags);
    };
    unit(kMetre, 1, "MS-1-");
    unit(kKilometre, 1000, "M--1-");
    unit(kSecond, 1, "MS-1-");
    unit(kHour, 3600, "M----");
    unit(kNothing, 0, "-----");
    // Temperature factors are never read; 2 shows it where a scale is the target.
    unit(kCelsius, 2, "M--C-");
    unit(kFahrenheit, 2, "O--F-");
    unit(kKelvin, 2, "M-SK-");
    unit(kRankine, 2, "O--A-");
    unit(kReaumur, 2, "U--E-");
    unit(kShortFlags, 10, "M-");
    unit(kLowerCaseC, 10, "M--c-");
    unit(kPrefixable, 10, "M--1-");
    State().database.units[UNUSED_UNIT].Factor = 1;
}

inline void SetDecimals(int decimals) {
    State().settings.decimals = static_cast<std::int16_t>(decimals);
    State().settings.decimalPattern = MakeDecimalPattern(decimals);
}

// The easy style's slots: from-unit in slot 0, to-unit in slot 4.
inline SlotArray Easy(std::int16_t from, std::int16_t to) {
    return {from, kUnused, kUnused, kUnused, to, kUnused, kUnused, kUnused};
}

// Runs each test under a comma and under a point; expected texts are written with a comma.
class EngineTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override {
        FillUnitTable();
        SetDecimalSeparator(QLatin1Char(GetParam()));
        SetDecimals(2);
        State().settings.resultType = 0;
    }
    void TearDown() override { SetDecimalSeparator(QLatin1Char('.')); }

    // A text of the examples (comma) in the separator under test.
    QString L(const char* text) const {
        QString s = QString::fromUtf8(text);
        s.replace(QLatin1Char(','), QLatin1Char(GetParam()));
        return s;
    }
};

inline std::string SeparatorName(const ::testing::TestParamInfo<char>& info) {
    return info.param == ',' ? "Comma" : "Point";
}

} // namespace vyx::test
