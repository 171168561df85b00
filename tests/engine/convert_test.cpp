/*
 * Converts amounts through eight unit slots and checks both the raw double and the formatted text.
 * A source in slot 0 with a temperature scale takes a formula to the scale in slot 4; any other
 * source goes by the factors of all eight slots. ConvertValue raises numbered errors, while
 * ConvertAndFormat turns them into a message box and an empty text. The tests share State(), whose
 * unit table, slots and result type they change as they go. Tests of texts run once for each
 * decimal separator, tests of raw doubles only once.
 */
#include "engine/convert.h"
#include "platform/errors.h"
#include "state/state.h"
#include "support/fakes.h"
#include "unit_table.h"

#include <cmath>
#include <limits>

namespace vyx {
namespace {

// The engine's unit table under both separators.
class ConvertTest : public test::EngineTest {};

// Calls ConvertValue directly, so the error arrives here as a number and no message box is
// involved.
int ErrorOf(double amount, const SlotArray& units) {
    return test::ErrorOf([&] { ConvertValue(amount, units); });
}

TEST_P(ConvertTest, AllTwentyFivePairsOfScales) {
    using namespace test;
    // 100 degrees of the row's scale in each scale, rounded to two decimals.
    const std::int16_t scales[] = {kCelsius, kFahrenheit, kKelvin, kRankine, kReaumur};
    // Rows are the source and columns the target, both in the order of scales. Row 1, column 0 is
    // 100 Fahrenheit in Celsius: (100 - 32) x 5 / 9 = 37.777..., shown as 37,78. The diagonal must
    // give 100 back.
    const char* expected[5][5] = {
        {"100", "212", "373,15", "671,67", "80"},        {"37,78", "100", "310,93", "559,67", "30,22"},
        {"-173,15", "-279,67", "100", "180", "-138,52"}, {"-217,59", "-359,67", "55,56", "100", "-174,08"},
        {"125", "257", "398,15", "716,67", "100"},
    };
    // No answer is scripted, since none of these conversions is meant to show a box.
    test::ScriptedMessageBoxes boxes;
    for (int from = 0; from < 5; ++from) {
        for (int to = 0; to < 5; ++to) {
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            EXPECT_EQ(ConvertAndFormat(100, Easy(scales[from], scales[to])), L(expected[from][to]));
        }
    }
}

TEST_P(ConvertTest, TemperatureEdgeCases) {
    using namespace test;
    // The source decides the path. With a scale on the source but none on the target the result is
    // 0, not an error; without one on the source the factors are used even if the target is a
    // temperature.
    const struct {
        double amount;
        std::int16_t from, to;
        const char* text;
    } cases[] = {
        {-40, kCelsius, kFahrenheit, "-40"},
        {0, kKelvin, kCelsius, "-273,15"},
        {100, kFahrenheit, kCelsius, "37,78"},
        {37, kCelsius, kFahrenheit, "98,6"},
        {0, kRankine, kKelvin, "0"},
        // a target without a scale letter
        {25, kCelsius, kMetre, "0"},
        {25, kKelvin, kShortFlags, "0"},
        {25, kFahrenheit, kLowerCaseC, "0"},
        {25, kCelsius, kUnused, "0"},
        // a source without one goes by factors: 10 x 10 / 2
        {10, kPrefixable, kFahrenheit, "50"},
        {10, kLowerCaseC, kCelsius, "50"},
        {10, kShortFlags, kKelvin, "50"},
    };
    test::ScriptedMessageBoxes boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " " << c.from << " -> " << c.to);
        EXPECT_EQ(ConvertAndFormat(c.amount, Easy(c.from, c.to)), L(c.text));
    }
    // Set after the loop, because the texts in the table hold for the result type the test starts
    // with. A zero keeps one decimal and a two-digit exponent here.
    State().settings.resultType = kResultScientific;
    EXPECT_EQ(ConvertAndFormat(25, Easy(kCelsius, kMetre)), L("0,0E00"));
}

TEST_P(ConvertTest, TemperaturesLookAtSlotsZeroAndFourOnly) {
    using namespace test;
    test::ScriptedMessageBoxes boxes;
    // Out-of-range and zero-factor units elsewhere play no part.
    const SlotArray units = {kCelsius, -1, kNothing, 1501, kFahrenheit, 5000, kNothing, -32768};
    // By the factor path slots 1, 3, 5 and 7 would raise error 9 and the zero factors in 2 and 6 a
    // division error. The temperature path must therefore be chosen before those slots are looked
    // up.
    EXPECT_EQ(ConvertAndFormat(100, units), L("212"));
}

TEST(ConvertValue, FormulasRunLeftToRightAsWritten) {
    using namespace test;
    // This suite has no fixture to fill the table, so each of its tests does it first.
    test::FillUnitTable();
    // Each amount is one where a rearranged formula (x * 1.8 + 32, (x - 32) / 1.8, ...) gives
    // another double.
    const struct {
        double amount;
        std::int16_t from, to;
        // Hexadecimal literals give the exact bits, and the comparison allows no tolerance. The
        // first one is 37: (98.6 - 32) x 5 / 9, taken strictly in that order.
        double value;
    } cases[] = {
        {98.6, kFahrenheit, kCelsius, 0x1.2800000000000p+5},
        {451, kCelsius, kFahrenheit, 0x1.a5e6666666666p+9},
        {100, kRankine, kKelvin, 0x1.bc71c71c71c6cp+5},
        {100, kFahrenheit, kKelvin, 0x1.36ed82d82d82dp+8},
        {100, kKelvin, kFahrenheit, -0x1.17ab851eb851ep+8},
        {77.7, kReaumur, kFahrenheit, 0x1.9da6666666666p+7},
        {100, kCelsius, kRankine, 0x1.4fd5c28f5c290p+9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " " << c.from << " -> " << c.to);
        EXPECT_EQ(ConvertValue(c.amount, Easy(c.from, c.to)), c.value);
    }
}

TEST(ConvertValue, FactorsCombineInTheFixedOrder) {
    test::FillUnitTable();
    // Each slot gets a unit of its own factor. The values are those of ((F0 F1) / (F2 F3)) x amount
    // over (F4 F5) / (F6 F7); the same factors in another order end one bit away.
    const struct {
        double amount;
        // Index k is the factor for slot k: 0, 1, 4 and 5 stand above the fraction lines, 2, 3, 6
        // and 7 below them.
        double factors[8];
        double value;
    } cases[] = {
        {12.5, {1000.0, 3600.0, 60.0, 0.9144, 0.001, 0.9144, 60.0, 0.001}, 0x1.9a9c500ab1b89p+25},
        {0.3, {0.0254, 86400.0, 1.0, 3600.0, 0.001, 0.003785411784, 0.0254, 0.0254}, 0x1.f2b3884fcace3p+4},
        {3.0, {0.001, 0.001, 1000.0, 1.0, 0.001, 0.9144, 0.003785411784, 0.9144}, 0x1.863280a659415p-27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        SlotArray units{};
        for (int k = 0; k < 8; ++k) {
            // Table entries 100 to 107 are overwritten for each case, so slot k finds exactly
            // factors[k].
            units[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(100 + k);
            State().database.units[static_cast<std::size_t>(100 + k)].Factor = c.factors[k];
        }
        EXPECT_EQ(ConvertValue(c.amount, units), c.value);
    }
    using namespace test;
    // 100 km/h in m/s: 1000 / 3600 x 100 = 27.777..., with unused slots counting as a factor of 1.
    EXPECT_EQ(ConvertValue(100, {kKilometre, kUnused, kHour, kUnused, kMetre, kUnused, kSecond, kUnused}),
              0x1.bc71c71c71c72p+4);
}

TEST(ConvertValue, Failures) {
    using namespace test;
    FillUnitTable();
    constexpr double kMax = std::numeric_limits<double>::max();
    const struct {
        double amount;
        SlotArray units;
        // 9 is a unit index outside the table, in whichever slot the factor path reads, and 11 a
        // nonzero number over a zero product. 6 covers 0/0, NaN, infinity and overflow, even in an
        // intermediate step: 1e308 Fahrenheit would fit as Celsius, but (x - 32) x 5 does not. NaN
        // fails even from Celsius to Celsius, so equal scales are no shortcut past the check.
        int error;
    } cases[] = {
        {1, Easy(-1, kMetre), 9},
        {1, Easy(kMetre, 1501), 9},
        {1, {kMetre, kMetre, kMetre, kMetre, kMetre, kMetre, kMetre, 1501}, 9},
        {1, Easy(kCelsius, -1), 9},
        {1, Easy(kMetre, kNothing), 11},                                                  // u = 0
        {1, {kMetre, kUnused, kNothing, kUnused, kMetre, kUnused, kUnused, kUnused}, 11}, // q = 0
        {1, {kMetre, kUnused, kUnused, kUnused, kMetre, kUnused, kNothing, kUnused}, 11}, // t = 0
        {0, Easy(kMetre, kNothing), 6},                                                   // 0 / 0
        {1, Easy(kNothing, kNothing), 6},
        {1e308, Easy(kKilometre, kMetre), 6},
        {kMax, Easy(kHour, kUnused), 6},
        {1e308, Easy(kFahrenheit, kCelsius), 6}, // (x - 32) x 5
        {-1e308, Easy(kCelsius, kRankine), 6},   // c x 9
        {std::numeric_limits<double>::infinity(), Easy(kMetre, kMetre), 6},
        {std::numeric_limits<double>::quiet_NaN(), Easy(kCelsius, kCelsius), 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " " << c.units[0] << " -> " << c.units[4]);
        EXPECT_EQ(ErrorOf(c.amount, c.units), c.error);
    }
}

TEST_P(ConvertTest, FailuresShowTheOopsBoxAndGiveAnEmptyText) {
    using namespace test;
    const struct {
        double amount;
        SlotArray units;
        // Overflow has an opening line of its own and leaves out the "Something went wrong" part.
        // The third case overflows in the last division: the target is 1 / 1000 = 0.001, and 1e308
        // / 0.001 = 1e311.
        const char* text;
    } cases[] = {
        {1, Easy(kMetre, 1501),
         "Nothing is foolproof to a talented fool\r\n\r\nSomething went wrong :-(\r\n\r\n"
         "Subscript out of range\r\nError code 9"},
        {5, Easy(kMetre, kNothing),
         "Nothing is foolproof to a talented fool\r\n\r\nSomething went wrong :-(\r\n\r\n"
         "Division by zero\r\nError code 11"},
        {1e308,
         {kUnused, kUnused, kUnused, kUnused, kMetre, kUnused, kKilometre, kUnused},
         "Do you think it's funny to overdo?\r\n\r\nOverflow\r\nError code 6"},
        // the rounded value, 1.79769313486232E+308, is beyond a double
        {std::numeric_limits<double>::max(), Easy(kUnused, kUnused),
         "Do you think it's funny to overdo?\r\n\r\nOverflow\r\nError code 6"},
    };
    // Type 3 is no known result type, yet the box must still appear. In the last case only the
    // rounding fails, so rounding has to come before the type is looked at.
    for (int type : {0, 1, 2, 3}) {
        State().settings.resultType = static_cast<std::int16_t>(type);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << type << " " << c.text);
            // A new object for each case, so that shown holds the box of this conversion alone.
            test::ScriptedMessageBoxes boxes;
            boxes.Expect(MsgResult::Ok);
            // The advanced style converts its own slots: a failure leaves them as they were.
            State().unitSlots = c.units;
            EXPECT_EQ(ConvertAndFormat(c.amount, State().unitSlots), QString());
            // An assertion rather than an expectation, because the lines below index shown[0].
            ASSERT_EQ(boxes.shown.size(), 1);
            EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(c.text));
            EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Oops!"));
            EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
            EXPECT_EQ(boxes.shown[0].icon, MsgIcon::None);
            EXPECT_EQ(State().unitSlots, c.units);
        }
    }
    // The slots are shared state, and the next test starts by expecting all of them unused.
    State().unitSlots.fill(UNUSED_UNIT);
}

TEST_P(ConvertTest, TheNineArgumentFormAndTheAdvancedSlots) {
    using namespace test;
    test::ScriptedMessageBoxes boxes;
    EXPECT_EQ(State().unitSlots, Easy(kUnused, kUnused));
    // 90 km/h in m/s
    State().unitSlots = {kKilometre, kUnused, kHour, kUnused, kMetre, kUnused, kSecond, kUnused};
    EXPECT_EQ(ConvertAndFormat(90, State().unitSlots), L("25"));
    // The amount and eight separate units must give the same text as the slot array: 90 x 1000 /
    // 3600 = 25.
    EXPECT_EQ(ConvertAndFormat(90, kKilometre, kUnused, kHour, kUnused, kMetre, kUnused, kSecond, kUnused),
              L("25"));
    // With every slot unused all factors are 1, and the amount comes back unchanged.
    EXPECT_EQ(ConvertAndFormat(1.5, kUnused, kUnused, kUnused, kUnused, kUnused, kUnused, kUnused, kUnused),
              L("1,5"));
    State().unitSlots.fill(UNUSED_UNIT);
    EXPECT_EQ(State().unitSlots, Easy(kUnused, kUnused));
}

TEST_P(ConvertTest, AnUnknownResultTypeGivesAnEmptyTextWithoutAMessage) {
    test::ScriptedMessageBoxes boxes;
    // The conversion itself succeeds for each of these, which is why nothing is shown. 3 is the
    // first value past the known types; the others try a negative one and the largest 16-bit one.
    for (int type : {3, -1, 32767}) {
        State().settings.resultType = static_cast<std::int16_t>(type);
        EXPECT_EQ(ConvertAndFormat(1234.5, test::Easy(test::kMetre, test::kMetre)), QString());
    }
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// Runs each TEST_P above twice; the plain ConvertValue tests are not affected.
INSTANTIATE_TEST_SUITE_P(BothSeparators, ConvertTest, ::testing::Values(',', '.'), test::SeparatorName);

} // namespace
} // namespace vyx
