// Inputs on which the fuzz targets stopped, fed through the same code. Both found the top of the
// range of a double, where fifteen significant digits (and the Scientific format's rounding) carry
// a value beyond the largest double: the text is right, only reading it back overflows.

#include "engine/convert.h"
#include "platform/number.h"
#include "state/state.h"
#include "support/fakes.h"
#include "unit_table.h"

#include <bit>
#include <cstdint>

namespace vyx {
namespace {

class FuzzInputTest : public test::EngineTest {};

// fuzz/number: the standard form of a double read back.
TEST_P(FuzzInputTest, StandardFormsAtTheTopOfTheRange) {
    const struct {
        std::uint64_t bits;
        const char* text;
        int readBack; // the failure reading the text back raises, 0 for none
    } cases[] = {
        {0xFFEFFFFFFFFFFFFF, "-1,79769313486232E+308", kErrOverflow}, // -DBL_MAX
        {0x7FEFFFFFFFFFFFFF, "1,79769313486232E+308", kErrOverflow},
        {0x7FEFFFFFFFFA0000, "1,79769313478384E+308", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const double value = std::bit_cast<double>(c.bits);
        EXPECT_EQ(StandardText(value), L(c.text));
        EXPECT_EQ(test::ErrorOf([&] { ParseNumber(StandardText(value)); }), c.readBack);
    }
}

// fuzz/convert: a temperature formula near the bottom of the range, every format, no box.
TEST_P(FuzzInputTest, KelvinToKelvinNearTheLargestNegativeDouble) {
    test::ScriptedMessageBoxes boxes;
    const double amount = std::bit_cast<double>(std::uint64_t{0xFFEFFFFFFFFA0000});
    // 309 integer digits: all but the last five groups stand together, as 10^20 gives 100000 000 ...
    const QString thousands = QStringLiteral("-179769313478384") + QString(279, QLatin1Char('0')) +
                              QStringLiteral(" 000 000 000 000 000");
    const struct {
        int type;
        QString text;
    } cases[] = {
        {kResultNormal, L("-1,79769313478384E+308")},
        {kResultScientific, L("-1,8E308")},
        {kResultThousands, thousands},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        State().settings.resultType = static_cast<std::int16_t>(c.type);
        EXPECT_EQ(ConvertAndFormat(amount, test::Easy(test::kKelvin, test::kKelvin)), c.text);
    }
    EXPECT_TRUE(boxes.shown.isEmpty());
    State().settings.resultType = kResultScientific;
    EXPECT_EQ(test::ErrorOf(
                  [&] { ParseNumber(ConvertAndFormat(amount, test::Easy(test::kKelvin, test::kKelvin))); }),
              kErrOverflow);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, FuzzInputTest, ::testing::Values(',', '.'), test::SeparatorName);

} // namespace
} // namespace vyx
