/*
 * Tests an arithmetic evaluator that works in two passes with a stack of numbers and texts between
 * them. The first pass rewrites an expression as postfix tokens, each followed by a space, or
 * stops at a syntax error; the second runs those tokens on the stack and raises arithmetic errors.
 * The helpers put each case through the first pass alone and then through Evaluate, so that text,
 * position and final result are all checked. The decimal separator is global, so tests set it
 * before evaluating and go back to the point afterwards.
 */
#include "engine/evaluator.h"
#include "platform/errors.h"
#include "platform/number.h"
#include "support/checks.h"

#include <gtest/gtest.h>

namespace vyx {

// The two passes of the evaluator, one at a time.
struct EvaluatorInternals {
    // Gives 0 on success, otherwise the one-based position of the error, with its message left in
    // eval.ErrorText. The tokens go to postfix in both cases.
    static std::int16_t ToPostfix(ExpressionEvaluator& eval, const QString& expression, QString& postfix) {
        return eval.ToPostfix(expression, postfix);
    }
    static std::int16_t Precedence(const QString& token) { return ExpressionEvaluator::Precedence(token); }
    static double EvaluatePostfix(const QString& postfix) {
        return ExpressionEvaluator::EvaluatePostfix(postfix);
    }
};

namespace {

using test::ErrorOf;

// The postfix text must end in a space, because the second pass does not read what follows the
// last one. The value is compared exactly.
struct PostfixCase {
    const char* expression;
    const char* postfix;
    double value;
};

// Positions count from 1 and may lie one past the end: "2+" lacks its operand at 3.
struct SyntaxCase {
    const char* expression;
    const char* message;
    int position;
};

// Each expression's postfix text, and its value through Evaluate.
void ExpectPostfix(ExpressionEvaluator& eval, std::initializer_list<PostfixCase> cases) {
    for (const PostfixCase& c : cases) {
        SCOPED_TRACE(c.expression);
        // UTF-8, as in the syntax helper below, where one case holds a multiplication sign that
        // must arrive as a single character.
        const QString expression = QString::fromUtf8(c.expression);
        QString postfix;
        EXPECT_EQ(EvaluatorInternals::ToPostfix(eval, expression, postfix), 0);
        EXPECT_EQ(postfix, QString::fromLatin1(c.postfix));
        EXPECT_EQ(eval.Evaluate(expression), c.value);
    }
}

// Each expression's message and position, and the failure Evaluate raises for it.
void ExpectSyntaxErrors(ExpressionEvaluator& eval, std::initializer_list<SyntaxCase> cases) {
    for (const SyntaxCase& c : cases) {
        SCOPED_TRACE(c.expression);
        const QString expression = QString::fromUtf8(c.expression);
        const QString message = QString::fromLatin1(c.message);
        QString postfix;
        // The first pass reports by its return value and ErrorText and raises nothing; only
        // Evaluate turns the same message into a RuntimeError.
        EXPECT_EQ(EvaluatorInternals::ToPostfix(eval, expression, postfix), c.position);
        EXPECT_EQ(eval.ErrorText, message);
        try {
            eval.Evaluate(expression);
            // Without this an Evaluate that returned normally would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), kErrExpressionSyntax);
            EXPECT_EQ(e.Description(), message);
        }
    }
}

TEST(EvaluationStack, PushPopAndPeek) {
    EvaluationStack stack;
    EXPECT_EQ(stack.Size(), 0);
    EXPECT_EQ(stack.Capacity(), 0);
    stack.Push(QStringLiteral("("));
    // An entry is either a text or a number. The reader must know which it is, since std::get
    // throws on the wrong kind.
    stack.Push(2.5);
    EXPECT_EQ(stack.Size(), 2);
    EXPECT_EQ(std::get<double>(stack.Peek()), 2.5);
    // Peek must leave the value in place, so the Pop after it returns the same 2.5.
    EXPECT_EQ(stack.Size(), 2);
    EXPECT_EQ(std::get<double>(stack.Pop()), 2.5);
    EXPECT_EQ(std::get<QString>(stack.Pop()), QStringLiteral("("));
    EXPECT_EQ(stack.Size(), 0);
}

// Pop and Peek fail with different numbers and texts, so a caller can tell them apart. Peek's text
// speaks of GetPopValue and is compared as it stands.
TEST(EvaluationStack, EmptyStackErrors) {
    EvaluationStack stack;
    try {
        stack.Pop();
        ADD_FAILURE() << "Pop on an empty stack";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), -2147220493);
        EXPECT_EQ(e.Description(), QStringLiteral("Pop method invoked on empty stack"));
    }
    try {
        stack.Peek();
        ADD_FAILURE() << "Peek on an empty stack";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), -2147220492);
        EXPECT_EQ(e.Description(), QStringLiteral("GetPopValue method invoked on empty stack"));
    }
    // Popping the last value empties it again.
    stack.Push(1.0);
    stack.Pop();
    EXPECT_EQ(ErrorOf([&] { stack.Pop(); }), kErrPopEmpty);
}

TEST(EvaluationStack, StorageGrowsByTenAndNeverShrinks) {
    EvaluationStack stack;
    stack.Push(0.0);
    EXPECT_EQ(stack.Capacity(), 10);
    // With the 0 pushed above this makes ten values, exactly the first block, so the capacity may
    // not move yet.
    for (int i = 1; i < 10; ++i)
        stack.Push(static_cast<double>(i));
    EXPECT_EQ(stack.Capacity(), 10);
    // The eleventh value forces the second block of ten.
    stack.Push(10.0);
    EXPECT_EQ(stack.Capacity(), 20);
    for (int i = 10; i >= 0; --i)
        EXPECT_EQ(std::get<double>(stack.Pop()), i); // contents survive the growth
    EXPECT_EQ(stack.Capacity(), 20);
    EXPECT_EQ(stack.Size(), 0);
}

TEST(ExpressionEvaluator, Precedence) {
    const struct {
        // "(-)" is the token for a sign, as opposed to the "-" of a subtraction. Its 10 puts it
        // above "^", so -2^2 is (-2)^2 = 4. Anything that is not an operator ranks 0, including
        // the open parenthesis and the empty text.
        const char* token;
        int precedence;
    } cases[] = {{"+", 1}, {"-", 1}, {"*", 2}, {"/", 2}, {"^", 3}, {"(-)", 10}, {"(", 0}, {"7", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(EvaluatorInternals::Precedence(QString::fromLatin1(c.token)), c.precedence) << c.token;
}

// Both separators: the cases hold no decimal mark, so they read the same under either.
class EvalTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { SetDecimalSeparator(QLatin1Char(GetParam())); }
    // Back to the point, so that the separator does not leak into tests that set none.
    void TearDown() override { SetDecimalSeparator(QLatin1Char('.')); }

    double Value(const char* expression) { return eval.Evaluate(QString::fromLatin1(expression)); }
    int ErrorOfExpression(const char* expression) {
        return ErrorOf([&] { Value(expression); });
    }

    // The framework builds a new fixture for each test, so ErrorText starts out empty in every
    // one, but it is kept between the cases of one test.
    ExpressionEvaluator eval;
};

TEST_P(EvalTest, PostfixTextsAndValues) {
    // Operators of equal rank go from left to right, powers too: 2^3^2 is 8^2 = 64, not 2^9. A
    // sign may follow an operator, as in 2^-2, and a leading plus leaves no token. Blank text
    // gives an empty postfix text and the value 0. Tabs and line breaks count as spaces.
    ExpectPostfix(eval, {
                            {"2+3*4", "2 3 4 * + ", 14},
                            {"(2+3)*4", "2 3 + 4 * ", 20},
                            {"10-4-3", "10 4 - 3 - ", 3},
                            {"2^3^2", "2 3 ^ 2 ^ ", 64},
                            {"-2^2", "2 (-) 2 ^ ", 4},
                            {"2*-3", "2 3 (-) * ", -6},
                            {"-(2+3)*4", "2 3 + (-) 4 * ", -20},
                            {"+5", "5 ", 5},
                            {"", "", 0},
                            {"   ", "", 0},
                            {"(-3)", "3 (-) ", -3},
                            {"-(3)", "3 (-) ", -3},
                            {"2^-2", "2 2 (-) ^ ", 0.25},
                            {" 7 ", "7 ", 7},
                            {"\t1\r\n+\n2", "1 2 + ", 3},
                            {"007", "007 ", 7},
                            {"8/2/2", "8 2 / 2 / ", 2},
                            {"2*(3+4)^2", "2 3 4 + 2 ^ * ", 98},
                        });
}

TEST_P(EvalTest, SyntaxErrorsAndTheirPositions) {
    // A misplaced character is reported where it stands, a missing one just after the end. A
    // second sign is refused, so "--2" fails at 2. An unfinished "(" alone asks for its closing
    // parenthesis, but after an operator or a sign the missing operand is reported first. There is
    // no exponent notation: in "1e5" the e is an unexpected character.
    ExpectSyntaxErrors(eval, {
                                 {"2+", "Operand expected", 3},
                                 {"2 3", "Operator expected", 3},
                                 {"(2+3", "Closing parenthesis expected", 5},
                                 {"2+3)", "Closing parenthesis without matching open parenthesis", 4},
                                 {"1.2.3", "Operand contains multiple decimal points", 4},
                                 {".", "Invalid operand", 1},
                                 {"2+x", "Unexpected character encountered", 3},
                                 {"--2", "Operand expected", 2},
                                 {"*2", "Operand expected", 1},
                                 {"()", "Operand expected", 2},
                                 {"2(3)", "Operator expected", 2},
                                 {"-", "Operand expected", 2},
                                 {"2*", "Operand expected", 3},
                                 {"(", "Closing parenthesis expected", 2},
                                 {"((1)", "Closing parenthesis expected", 5},
                                 {"-+2", "Operand expected", 2},
                                 {"2+*3", "Operand expected", 3},
                                 {"2+(", "Operand expected", 4},
                                 {"-(", "Operand expected", 3},
                                 {"(1)2", "Operator expected", 4},
                                 {"2 +.+ 3", "Invalid operand", 4},
                                 {"1e5", "Unexpected character encountered", 2},
                                 {"2\u00d73", "Unexpected character encountered", 2},
                             });
}

// A syntax error leaves in the postfix text only the tokens completed before it: a number cut
// short by the error is not part of it.
TEST_P(EvalTest, ASyntaxErrorLeavesOnlyCompleteTokens) {
    // Operators still waiting on the stack are missing as well: "2+x" leaves "2 " without the
    // plus. In "2*3+45.6.7" the plus has already pushed out the stronger "*", so that one is in
    // the text.
    const struct {
        const char* expression;
        const char* postfix;
    } cases[] = {
        {"1.2.3", ""}, {"2+1.2.3", "2 "}, {"2*3+45.6.7", "2 3 * "}, {"(7 8", "7 "}, {"2+x", "2 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        QString postfix;
        // Any nonzero position will do here; the exact ones are checked in the test above.
        EXPECT_NE(EvaluatorInternals::ToPostfix(eval, QString::fromLatin1(c.expression), postfix), 0);
        EXPECT_EQ(postfix, QString::fromLatin1(c.postfix));
    }
}

TEST_P(EvalTest, ErrorTextLastsUntilTheNextSyntaxError) {
    EXPECT_EQ(eval.ErrorText, QString());
    ErrorOfExpression("2+");
    // A success does not clear the old message, so ErrorText alone can't tell whether the last
    // call failed.
    EXPECT_EQ(Value("1+1"), 2);
    EXPECT_EQ(eval.ErrorText, QStringLiteral("Operand expected"));
    ErrorOfExpression("(");
    EXPECT_EQ(eval.ErrorText, QStringLiteral("Closing parenthesis expected"));
}

// The points in these cases are decimal marks under either separator. Errors are raised at the
// step that causes them: 9^999*0 overflows at the power, before the zero could make it harmless.
TEST_P(EvalTest, ArithmeticErrors) {
    const struct {
        const char* expression;
        int error;
    } cases[] = {
        {"1/0", 11},        {"1/(2-2)", 11}, {"0/0", 6},     {"0^-1", 11}, // zero to a negative power
        {"-8^0.5", 5}, // a negative base with a fractional exponent
        {"(0-8)^(1/3)", 5}, {"10^400", 6},   {"9^999*0", 6}, {"10^308*10", 6}, {"-(10^308)-10^308", 6},
        {"(0-10)^309", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(ErrorOfExpression(c.expression), c.error);
    }
    // A negative base is fine with a whole exponent, and 0^0 is 1. 2^-1074 is the smallest double
    // above zero, so very small results raise nothing.
    const struct {
        const char* expression;
        double value;
    } fine[] = {{"0^0", 1}, {"(0-2)^3", -8}, {"-8^2", 64}, {"0^2", 0}, {"4^0.5", 2}, {"2^-1074*0", 0}};
    for (const auto& c : fine) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(Value(c.expression), c.value);
    }
    // A number beyond a double is an overflow, not a bad token.
    EXPECT_EQ(ErrorOf([&] { eval.Evaluate(QStringLiteral("1") + QString(400, QLatin1Char('0'))); }), 6);
}

TEST_P(EvalTest, PostfixTokens) {
    // The text after the last space is not read.
    EXPECT_EQ(EvaluatorInternals::EvaluatePostfix(QStringLiteral("2 3 + 4")), 5);
    // The result is the top of the stack; the 2 left below it is no error.
    EXPECT_EQ(EvaluatorInternals::EvaluatePostfix(QStringLiteral("2 3 ")), 3);
    EXPECT_EQ(EvaluatorInternals::EvaluatePostfix(QString()), 0);
    try {
        // The 2 is accepted first, then the x is neither a number nor an operator, and the message
        // names it.
        EvaluatorInternals::EvaluatePostfix(QStringLiteral("2 x + "));
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), -2147220502);
        EXPECT_EQ(e.Description(), QStringLiteral("Bad token in Evaluate: x"));
    }
    // Two spaces in a row enclose an empty token, which is a bad token and is not skipped.
    EXPECT_EQ(ErrorOf([] { EvaluatorInternals::EvaluatePostfix(QStringLiteral("2  + ")); }), kErrBadToken);
    // A binary operator pops two values and finds one; the sign in the next line pops one and
    // finds none.
    EXPECT_EQ(ErrorOf([] { EvaluatorInternals::EvaluatePostfix(QStringLiteral("2 + ")); }), kErrPopEmpty);
    EXPECT_EQ(ErrorOf([] { EvaluatorInternals::EvaluatePostfix(QStringLiteral("(-) ")); }), kErrPopEmpty);
}

TEST_P(EvalTest, PositionsAreSixteenBit) {
    // The longest text whose end, one past its last character, still has a position.
    const QString longest = QString(32764, QLatin1Char(' ')) + QStringLiteral("1+");
    QString postfix;
    EXPECT_EQ(EvaluatorInternals::ToPostfix(eval, longest, postfix), 32767);
    EXPECT_EQ(eval.ErrorText, QStringLiteral("Operand expected"));
    // The added 1 completes the expression, so the error comes from the length alone: the end
    // would be at 32768, which raises an overflow instead of wrapping round.
    EXPECT_EQ(ErrorOf([&] { eval.Evaluate(longest + QStringLiteral("1")); }), 6);
}

TEST_P(EvalTest, AFortyTokenExpression) {
    const char* expression = "1+2*3-4/2+(5-3)^2*2-6/3+7*(8-6)-9+10/5*3-(2+1)*2+4^2/8";
    // The right side has each product, quotient and power already worked out, such as (5-3)^2*2 =
    // 8 and 10/5*3 = 6, which leaves a plain sum of 18.
    EXPECT_EQ(Value(expression), 1 + 6 - 2 + 8 - 2 + 14 - 9 + 6 - 6 + 2);
}

// The framework allows only letters, digits and underscores in a test name, so the separator
// itself can't serve as one.
std::string SeparatorName(const ::testing::TestParamInfo<char>& param) {
    return param.param == ',' ? "Comma" : "Point";
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, EvalTest, ::testing::Values(',', '.'), SeparatorName);

// Under a point, only a leading comma is a decimal mark.
TEST(EvalUnderAPoint, ACommaMarksOnlyInFirstPlace) {
    // These last two tests need a fixed separator, so they stand outside the parameterized fixture
    // and set it themselves.
    SetDecimalSeparator(QLatin1Char('.'));
    ExpressionEvaluator eval;
    // The leading comma becomes a point in the postfix text, where the second pass reads it as a
    // number: ",5" gives ".5 ".
    ExpectPostfix(eval, {
                            {",5", ".5 ", 0.5},
                            {",5*2", ".5 2 * ", 1},
                            {"2.5*2", "2.5 2 * ", 5},
                            {"5.", "5. ", 5},
                        });
    // A comma after a digit ends the number, so "1,5" lacks an operator at 2. A leading comma is
    // the number's one mark, and the point in ",.5" is then a second one.
    ExpectSyntaxErrors(eval, {
                                 {"1,5", "Operator expected", 2},
                                 {"2,5*2", "Operator expected", 2},
                                 {",", "Invalid operand", 1},
                                 {",.5", "Operand contains multiple decimal points", 2},
                                 {",5,", "Operator expected", 3},
                             });
}

// Under a comma both marks serve, at most one a number, and the postfix text carries the comma
// so that the system's parser reads it back.
TEST(EvalUnderAComma, BothMarksServe) {
    SetDecimalSeparator(QLatin1Char(','));
    ExpressionEvaluator eval;
    // A point in the input is rewritten as a comma, so "2.5*2" and "2,5*2" give the same postfix
    // text.
    ExpectPostfix(eval, {
                            {"2,5*2", "2,5 2 * ", 5},
                            {"2.5*2", "2,5 2 * ", 5},
                            {"1.5+1,5", "1,5 1,5 + ", 3},
                            {",5", ",5 ", 0.5},
                            {".5", ",5 ", 0.5},
                            {"5,", "5, ", 5},
                            {"-0,25^2", "0,25 (-) 2 ^ ", 0.0625},
                        });
    // The two marks share one count per number, so mixing them doesn't allow a second: "1,5.2"
    // fails at 4 just as "1,5,2" does.
    ExpectSyntaxErrors(eval, {
                                 {"1,5.2", "Operand contains multiple decimal points", 4},
                                 {"1,5,2", "Operand contains multiple decimal points", 4},
                                 {"1.2.3", "Operand contains multiple decimal points", 4},
                                 {",", "Invalid operand", 1},
                                 {"2+.", "Invalid operand", 3},
                             });
    // No TearDown does it for a plain test. The expectations above don't end the test when they
    // fail, so this line is still reached.
    SetDecimalSeparator(QLatin1Char('.'));
}

} // namespace
} // namespace vyx
