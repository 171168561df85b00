/*
 * Runs tens of thousands of pseudo-random conversions through ConvertAndFormat and checks each
 * text against a value worked out without the formatting step. ExtremeDoubles supplies the amounts
 * and unit factors, Compute gives the rounded value or the error number to expect, and Shapes
 * holds the pattern each format's text must match. A text must also read back to the expected
 * value where the format keeps enough digits, while a failure must give one message and no text.
 * Separator, decimals and unit factors are shared program state, so each trial sets them before
 * Compute and ConvertAndFormat read them.
 */
#include "engine/convert.h"
#include "platform/errors.h"
#include "state/state.h"
#include "support/fakes.h"
#include "unit_table.h"

#include <QRegularExpression>
#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace vyx {
namespace {

using Limits = std::numeric_limits<double>;

// Doubles from every corner: any bit pattern (NaN, infinities and subnormals included), the
// edges of the range and of the formats, and ordinary decimals of any size.
class ExtremeDoubles {
public:
    explicit ExtremeDoubles(std::uint64_t seed) : random_(seed) {}

    double Next() {
        // Limits::max() is here because its fifteen-digit form, 1.79769313486232E+308, is already
        // beyond the largest double. The nextafter entries lie just under the points where Normal
        // changes to exponent form.
        static const double edges[] = {0.0,
                                       -0.0,
                                       Limits::max(),
                                       -Limits::max(),
                                       Limits::min(),
                                       Limits::denorm_min(),
                                       Limits::infinity(),
                                       -Limits::infinity(),
                                       Limits::quiet_NaN(),
                                       1e15,
                                       std::nextafter(1e15, 0.0),
                                       0.0001,
                                       std::nextafter(0.0001, 0.0),
                                       1e18,
                                       0.5,
                                       -0.5e-18,
                                       1.797693134862315e308};
        // Cases 2 and 3 both fall to the default, so half the draws are decimals and a quarter
        // each are raw bits and edges.
        switch (random_() % 4) {
        case 0:
            return std::bit_cast<double>(random_());
        case 1:
            return edges[random_() % std::size(edges)];
        default: {
            // The mantissa runs from -1000 to 1000 in steps of 0.001: a draw of 1234567 gives
            // 234.567. The exponent runs from -320 to 319, so products may be subnormal or
            // infinite, and a zero mantissa times an infinite power is NaN.
            const double mantissa = static_cast<double>(random_() % 2000001) / 1000 - 1000;
            return mantissa * std::pow(10.0, static_cast<int>(random_() % 640) - 320);
        }
        }
    }
    // Gives 0 to n - 1; n must not be 0. It draws from the same generator as Next(), so an added
    // or removed call changes all later values of the run.
    std::uint64_t Below(std::uint64_t n) { return random_() % n; }

private:
    std::mt19937_64 random_;
};

// What a result text may look like, per format, under a separator.
struct Shapes {
    explicit Shapes(QChar separator) {
        // Escaped because a bare point would match any character. The patterns write the separator
        // as S, so they can use no other capital S.
        const QString s = QRegularExpression::escape(QString(separator));
        // Refuses "-0" and trailing zeros such as "1,50". The exponent carries its sign either
        // way, as in "1,5E+15".
        normal.setPattern(
            QStringLiteral("^(0|-?[1-9]\\d*(S\\d*[1-9])?|-?0S\\d*[1-9]|-?[1-9](S\\d*[1-9])?E[+-]\\d{2,3})$")
                .replace(QLatin1Char('S'), s));
        // Here the separator is required, as in "1,0E03", and only a negative exponent has a sign.
        scientific.setPattern(
            QStringLiteral("^(0S0E00|-?[1-9]S(0|\\d*[1-9])E-?\\d{2,3})$").replace(QLatin1Char('S'), s));
        // At most five groups follow the leading digits, so 1e20 is "100000 000 000 000 000 000".
        // The fraction allows five full groups and three more digits, eighteen in all, and cannot
        // end in zero.
        thousands.setPattern(
            QStringLiteral("^-?(\\d{1,3}( \\d{3}){0,5}|\\d+( \\d{3}){5})(S(\\d{3} ){0,5}\\d{0,2}[1-9])?$")
                .replace(QLatin1Char('S'), s));
    }
    QRegularExpression normal, scientific, thousands;
};

// The rounded value the text must read back to, or the failure that must have been shown.
struct Expected {
    // Meaningful only while error is 0.
    double rounded = 0;
    int error = 0;
};

Expected Compute(double amount, const SlotArray& units) {
    try {
        return {RoundToDecimals(ConvertValue(amount, units), State().settings.decimalPattern), 0};
    } catch (const RuntimeError& e) {
        return {0, e.Number()};
    }
}

TEST(ConvertAndFormatProperty, AnyDoublesGiveAWellFormedTextOrOneMessage) {
    test::FillUnitTable();
    ExtremeDoubles random(20240611);
    const std::int16_t extremeUnits[] = {100, 101, 102, 103};
    const std::int16_t choices[] = {test::kUnused,
                                    test::kMetre,
                                    test::kKilometre,
                                    test::kHour,
                                    test::kNothing,
                                    test::kCelsius,
                                    test::kFahrenheit,
                                    test::kKelvin,
                                    test::kRankine,
                                    test::kReaumur,
                                    100,
                                    101,
                                    102,
                                    103,
                                    -1,
                                    1501};
    const int decimalChoices[] = {0, 1, 2, 5, 15, 40};
    // No scale letter in the flags, so these units convert by their factor and not by a
    // temperature formula.
    for (std::int16_t index : extremeUnits)
        State().database.units[static_cast<std::size_t>(index)].Flags = QStringLiteral("-----");

    for (const char separator : {',', '.'}) {
        SetDecimalSeparator(QLatin1Char(separator));
        const QChar foreign = QLatin1Char(separator == ',' ? '.' : ',');
        const Shapes shapes(DecimalSeparator());
        for (int trial = 0; trial < 20000; ++trial) {
            for (std::int16_t index : extremeUnits)
                State().database.units[static_cast<std::size_t>(index)].Factor = random.Next();
            const double amount = random.Next();
            SlotArray units{};
            // About a third of the slots draw from choices; the rest stay unused, which keeps most
            // fractions short.
            for (auto& slot : units)
                slot = random.Below(3) == 0 ? choices[random.Below(std::size(choices))] : UNUSED_UNIT;
            const int decimals = random.Below(4) == 0
                                     ? static_cast<int>(random.Below(61))
                                     : decimalChoices[random.Below(std::size(decimalChoices))];
            test::SetDecimals(decimals);
            State().settings.resultType = static_cast<std::int16_t>(random.Below(4));
            const Expected expected = Compute(amount, units);

            test::ScriptedMessageBoxes boxes;
            boxes.AllowAny();
            QString text;
            // Failures have to end in a message box, so no exception may leave the call.
            EXPECT_NO_THROW(text = ConvertAndFormat(amount, units));
            SCOPED_TRACE(testing::Message() << "amount " << amount << ", type " << State().settings.resultType
                                            << ", decimals " << decimals << ": " << text.toStdString());

            EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
            EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
            EXPECT_FALSE(text.contains(foreign));
            if (expected.error != 0) {
                // An ASSERT, since the next check reads shown[0].
                ASSERT_EQ(boxes.shown.size(), 1);
                EXPECT_TRUE(
                    boxes.shown[0].text.endsWith(QStringLiteral("Error code %1").arg(expected.error)));
                EXPECT_TRUE(text.isEmpty());
                continue;
            }
            EXPECT_TRUE(boxes.shown.isEmpty());
            // Zero decimals still show one: 2.25 gives "2,3".
            const int places = std::max(1, decimals);
            QString digits = text;
            digits.remove(QLatin1Char(' '));
            switch (State().settings.resultType) {
            case kResultNormal:
                EXPECT_TRUE(shapes.normal.match(text).hasMatch());
                EXPECT_EQ(ParseNumber(text), expected.rounded);
                break;
            // With fewer places the mantissa is rounded again: 1235 with 2 decimals shows
            // "1,24E03", which reads back as 1240.
            case kResultScientific:
                EXPECT_TRUE(shapes.scientific.match(text).hasMatch());
                // with room for fifteen significant digits nothing more is rounded
                if (places >= 14) {
                    EXPECT_EQ(ParseNumber(text), expected.rounded);
                }
                break;
            case kResultThousands:
                EXPECT_TRUE(shapes.thousands.match(text).hasMatch());
                // Beyond eighteen decimals the text drops digits the expected value keeps: 4e-19
                // with 40 decimals shows "0".
                if (places <= 18) {
                    EXPECT_EQ(ParseNumber(digits), expected.rounded);
                }
                // The pattern alone would let "-0" pass, so a signed text is checked for a value
                // other than zero.
                if (text.startsWith(QLatin1Char('-'))) {
                    EXPECT_NE(ParseNumber(digits), 0.0);
                }
                break;
            // The type is drawn from 0 to 3, and one that is none of the three formats must give
            // an empty text without a message.
            default:
                EXPECT_TRUE(text.isEmpty());
            }
            if (HasFailure()) return; // one well-described case is enough
        }
    }
    SetDecimalSeparator(QLatin1Char('.'));
}

} // namespace
} // namespace vyx
