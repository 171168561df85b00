/*
 * Checks the conversion of text to doubles and back, the rounding of text to 16-bit whole numbers,
 * and the reporting of a pending error. The decimal separator and the pending error are shared
 * settings that outlive a single call, so tests set or clear them before relying on them. The
 * conversion tables are written with a point and translated to the separator under test. Failures
 * are compared by number: 13 for text that is not a number, 6 for a number out of range.
 */
#include "platform/errors.h"
#include "platform/messagebox.h"
#include "platform/number.h"

#include <QList>
#include <cmath>
#include <gtest/gtest.h>

namespace vyx {
namespace {

class SeparatorTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { SetDecimalSeparator(QLatin1Char(GetParam())); }
    // Puts the point back so that a run with the comma doesn't affect tests outside this fixture.
    void TearDown() override { SetDecimalSeparator(QLatin1Char('.')); }
    // Writes a number text with the separator under test in place of '.'.
    QString L(const char* text) const {
        QString s = QString::fromLatin1(text);
        // Replaces every point, so "1.2.3" becomes "1,2,3" and stays malformed under either
        // separator.
        s.replace(QLatin1Char('.'), QLatin1Char(GetParam()));
        return s;
    }
};

// Returns 0 when the text parses, so a row expecting an error fails if none is raised. Exceptions
// of another type pass through and fail the test.
int ErrorOf(const QString& text) {
    try {
        ParseNumber(text);
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

TEST_P(SeparatorTest, ParsesNumbersInTheLocaleForm) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12", 12},   {" 12 ", 12},    {"-2.5", -2.5},     {"+2.5", 2.5},     {".5", 0.5},
        {"5.", 5},    {"1.5E3", 1500}, {"1.5e-3", 0.0015}, {"1E+308", 1e308}, {"0", 0},
        {"\t7\t", 7}, {"1e-400", 0},   {"000123", 123},    {"-0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The comparison is exact. "1e-400" is too small for a double and gives 0 without an
        // error, unlike "1E309", which overflows. Since -0 equals 0, the sign of zero isn't
        // checked.
        EXPECT_EQ(ParseNumber(L(c.text)), c.value);
    }
}

TEST_P(SeparatorTest, RefusesOtherText) {
    const struct {
        const char* text;
        int error;
    } cases[] = {
        {"", 13},   {" ", 13},   {".", 13},   {"-", 13},     {"-.", 13},  {"12a", 13},  {"1.2.3", 13},
        {"1E", 13}, {"1E+", 13}, {"- 5", 13}, {"1 000", 13}, {"2*3", 13}, {"1E309", 6}, {"-1E309", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf(L(c.text)), c.error);
    }
    // Four hundred digits are beyond a double.
    EXPECT_EQ(ErrorOf(QString(400, QLatin1Char('9'))), 6);
}

TEST_P(SeparatorTest, TheOtherSeparatorIsNotANumber) {
    // With the point set, "0,54" must raise 13; the comma is neither skipped as a grouping mark
    // nor accepted as a second separator.
    const QString other = GetParam() == '.' ? QStringLiteral("0,54") : QStringLiteral("0.54");
    EXPECT_EQ(ErrorOf(other), 13);
}

TEST_P(SeparatorTest, StandardTextForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1234.5, "1234.5"},
        {-1234567.891, "-1234567.891"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00005, "5E-05"},
        {1e20, "1E+20"},
        {1.5e20, "1.5E+20"},
        {1e15, "1E+15"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {1e100, "1E+100"},
        {1e-100, "1E-100"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {14, "14"},
        {-0.25, "-0.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Texts carry at most 15 significant digits, so 0.1 + 0.2 gives "0.3" and
        // 999999999999999.9 rounds up to "1E+15". Exponents start at 1E+15 and below 0.0001, with
        // at least two digits.
        EXPECT_EQ(StandardText(c.value), L(c.text));
    }
}

TEST_P(SeparatorTest, StandardTextReadsBack) {
    for (double v : {1234.5678, 3.14159265358979, 2.5e-7, 6.02214076e23, -42.0}) {
        const double back = ParseNumber(StandardText(v));
        // Rounding to 15 digits moves a value by at most 5 parts in 1E15, which is inside this
        // tolerance. fabs keeps the tolerance positive for -42.
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, SeparatorTest, ::testing::Values('.', ','));

// Rounding comes before the range check: "32767.5" rounds to the even 32768, which no longer fits,
// and gives error 6. Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
TEST(WholeNumber, RoundsHalvesToEvenInto16Bits) {
    SetDecimalSeparator(QLatin1Char('.'));
    const struct {
        const char* text;
        int value;
        int error;
    } cases[] = {
        {"2.5", 2, 0},       {"3.5", 4, 0},         {"-2.5", -2, 0},   {"2.51", 3, 0},  {" 10 ", 10, 0},
        {"32767", 32767, 0}, {"-32768", -32768, 0}, {"32767.5", 0, 6}, {"32768", 0, 6}, {"-32769", 0, 6},
        {"1E10", 0, 6},      {"abc", 0, 13},        {"", 0, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            EXPECT_EQ(ParseWholeNumber(QString::fromLatin1(c.text)), c.value);
            // Reached only when nothing was thrown, so it fails a row that expected an error.
            EXPECT_EQ(c.error, 0);
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), c.error);
        }
    }
}

// A section report shows opening, number, " - " and description, and the next section starts
// with nothing pending, even when a handler run by the box's own event loop failed meanwhile.
TEST(PendingError, AReportShowsTheFailureThenClearsIt) {
    struct FailingWhileShown final : MessageBoxService {
        FailingWhileShown() { SetMessageBoxService(this); }
        ~FailingWhileShown() override { SetMessageBoxService(nullptr); }
        MsgResult Show(const MsgRequest& request) override {
            shown.append(request);
            // Raises a second error while the first is being shown. If the report cleared the
            // pending error before showing the box, this one would still be set afterwards.
            TryStep([] { Raise(kErrInvalidCall); });
            return MsgResult::Ok;
        }
        QList<MsgRequest> shown;
    } boxes;
    ClearPendingError();
    // TryStep catches the raised error and leaves it pending, so the test goes on to the report.
    TryStep([] { Raise(kErrFileNotFound); });
    ReportPendingError(QStringLiteral("Error in section 1-5, error "));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Error in section 1-5, error 53 - File not found"));
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Vyx Unit Converter"));
    EXPECT_FALSE(PendingError().IsSet());
    ReportPendingError(QStringLiteral("Error in section 1-7, error "));
    EXPECT_EQ(boxes.shown.size(), 1) << "nothing was pending";
}

} // namespace
} // namespace vyx
