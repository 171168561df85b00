#include "engine/convert.h"
#include "state/state.h"
#include "support/fakes.h"
#include "unit_table.h"

#include <cmath>

namespace vyx {
namespace {

// The amount itself, through all eight unused slots, in each result format.
class FormatTest : public test::EngineTest {
protected:
    QString Show(double value, int type) {
        State().settings.resultType = static_cast<std::int16_t>(type);
        return ConvertAndFormat(value, test::Easy(test::kUnused, test::kUnused));
    }

    struct Row {
        double value;
        int decimals;
        const char* normal;
        const char* scientific;
        const char* thousands;
    };
    void Check(std::initializer_list<Row> rows) {
        test::ScriptedMessageBoxes boxes;
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << r.value << " with " << r.decimals << " decimals");
            test::SetDecimals(r.decimals);
            EXPECT_EQ(Show(r.value, kResultNormal), L(r.normal));
            EXPECT_EQ(Show(r.value, kResultScientific), L(r.scientific));
            EXPECT_EQ(Show(r.value, kResultThousands), L(r.thousands));
        }
    }
};

TEST_P(FormatTest, WorkedExamples) {
    Check({
        {1234.5678, 2, "1234,57", "1,23E03", "1 234,57"},
        {1234, 2, "1234", "1,23E03", "1 234"},
        {-1234567.891, 2, "-1234567,89", "-1,23E06", "-1 234 567,89"},
        {0.5, 2, "0,5", "5,0E-01", "0,5"},
        {0.004, 2, "0", "0,0E00", "0"},
        {1e20, 2, "1E+20", "1,0E20", "100000 000 000 000 000 000"},
        {1234.567891, 5, "1234,56789", "1,23457E03", "1 234,567 89"},
        {0.000123, 2, "0", "0,0E00", "0"},
        // The rule writes exponent form only below 0.0001.
        {0.000123, 5, "0,00012", "1,2E-04", "0,000 12"},
        {2.25, 0, "2,3", "2,3E00", "2,3"},
        {2.25, 1, "2,3", "2,3E00", "2,3"},
    });
}

TEST_P(FormatTest, NumberOfDecimals) {
    const double v = 1234.5678901234567;
    const double small = 1.23456789012345e-10;
    Check({
        {v, 0, "1234,6", "1,2E03", "1 234,6"},
        {v, 1, "1234,6", "1,2E03", "1 234,6"},
        {v, 2, "1234,57", "1,23E03", "1 234,57"},
        {v, 5, "1234,56789", "1,23457E03", "1 234,567 89"},
        {v, 15, "1234,56789012346", "1,23456789012346E03", "1 234,567 890 123 46"},
        {v, 40, "1234,56789012346", "1,23456789012346E03", "1 234,567 890 123 46"},
        {small, 2, "0", "0,0E00", "0"},
        {small, 15, "1,23457E-10", "1,23457E-10", "0,000 000 000 123 457"},
        // Thousand separators show eighteen decimals at most.
        {small, 40, "1,23456789012345E-10", "1,23456789012345E-10", "0,000 000 000 123 456 789"},
        {9.99999999999999e-19, 40, "9,99999999999999E-19", "9,99999999999999E-19",
         "0,000 000 000 000 000 001"},
        {5e-19, 40, "5E-19", "5,0E-19", "0,000 000 000 000 000 001"},
        {4e-19, 40, "4E-19", "4,0E-19", "0"},
        {1e-35, 40, "1E-35", "1,0E-35", "0"},
    });
}

TEST_P(FormatTest, ExponentAndGroupingBoundaries) {
    const std::string googol = "-1" + std::string(85, '0') + " 000 000 000 000 000";
    Check({
        {0.0001, 15, "0,0001", "1,0E-04", "0,000 1"},
        {0.00009999, 15, "9,999E-05", "9,999E-05", "0,000 099 99"},
        {0.0000999999999999999, 15, "0,0001", "1,0E-04", "0,000 1"}, // rounds across the boundary
        {0.00005, 5, "5E-05", "5,0E-05", "0,000 05"},
        {999999999999999, 2, "999999999999999", "1,0E15", "999 999 999 999 999"},
        {999999999999999, 15, "999999999999999", "9,99999999999999E14", "999 999 999 999 999"},
        {999999999999999.4, 2, "999999999999999", "1,0E15", "999 999 999 999 999"},
        {999999999999999.6, 2, "1E+15", "1,0E15", "1 000 000 000 000 000"},
        {1e15, 2, "1E+15", "1,0E15", "1 000 000 000 000 000"},
        {1.5e15, 2, "1,5E+15", "1,5E15", "1 500 000 000 000 000"},
        {1e17, 2, "1E+17", "1,0E17", "100 000 000 000 000 000"},
        {1e18, 2, "1E+18", "1,0E18", "1000 000 000 000 000 000"},
        {123456789012345678.0, 2, "1,23456789012346E+17", "1,23E17", "123 456 789 012 346 000"},
        {-1e100, 2, "-1E+100", "-1,0E100", googol.c_str()},
        {1, 2, "1", "1,0E00", "1"},
        {0, 2, "0", "0,0E00", "0"},
    });
}

// Rounding works on the value's fifteen-digit decimal form, halves away from zero, so a value
// stored just below a half still rounds up.
TEST_P(FormatTest, HalvesRoundAwayFromZeroOnTheDecimalForm) {
    Check({
        {2.675, 2, "2,68", "2,68E00", "2,68"},
        {-2.675, 2, "-2,68", "-2,68E00", "-2,68"},
        {1.005, 2, "1,01", "1,01E00", "1,01"},
        {1.015, 2, "1,02", "1,02E00", "1,02"},
        {0.285, 2, "0,29", "2,9E-01", "0,29"},
        {0.1449999999999999, 2, "0,15", "1,5E-01", "0,15"},
        {0.125, 2, "0,13", "1,3E-01", "0,13"},
        {0.15, 1, "0,2", "2,0E-01", "0,2"},
        {0.25, 0, "0,3", "3,0E-01", "0,3"},
        {9.995, 2, "10", "1,0E01", "10"},
        {0.012345, 5, "0,01235", "1,235E-02", "0,012 35"},
        // Scientific rounds the mantissa once more, the same way.
        {1235, 2, "1235", "1,24E03", "1 235"},
        {-1235, 2, "-1235", "-1,24E03", "-1 235"},
        {1234.5, 2, "1234,5", "1,23E03", "1 234,5"},
        {9996, 2, "9996", "1,0E04", "9 996"},
        // Exact halves in the sixteenth digit go away from zero too; a value that only reads as
        // a half to sixteen digits (1.00000000000000488...) does not.
        {std::ldexp(1.0, -22), 40, "2,38418579101563E-07", "2,38418579101563E-07",
         "0,000 000 238 418 579 102"},
        {1000000000000005, 2, "1,00000000000001E+15", "1,0E15", "1 000 000 000 000 010"},
        {1.0000000000000049, 15, "1", "1,0E00", "1"},
    });
}

// A negative value that rounds to zero is shown as 0 in every format.
TEST_P(FormatTest, NegativeValuesThatRoundToZeroHaveNoSign) {
    Check({
        {-0.004, 2, "0", "0,0E00", "0"},
        {-0.04, 1, "0", "0,0E00", "0"},
        {-1e-300, 15, "0", "0,0E00", "0"},
        {-0.0, 2, "0", "0,0E00", "0"},
        // Only Thousand separators stops at eighteen decimals.
        {-4e-19, 40, "-4E-19", "-4,0E-19", "0"},
    });
    EXPECT_FALSE(std::signbit(RoundToDecimals(-0.004, QStringLiteral("#"))));
}

// A whole number loses its separator and zero under a point as under a comma.
TEST_P(FormatTest, WholeNumbersInThousandSeparatorsEndWithoutSeparator) {
    test::ScriptedMessageBoxes boxes;
    for (double v : {1234.0, 1234.0004, -1000000.0, 7.0}) {
        const QString text = Show(v, kResultThousands);
        EXPECT_FALSE(text.contains(DecimalSeparator())) << text.toStdString();
    }
    EXPECT_EQ(Show(1234, kResultThousands), QStringLiteral("1 234"));
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, FormatTest, ::testing::Values(',', '.'), test::SeparatorName);

} // namespace
} // namespace vyx
