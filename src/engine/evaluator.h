#pragma once
// The evaluator behind the amount field: the infix text becomes a postfix text through an
// operator stack, which an operand stack then evaluates. Numbers, + - * / ^, unary signs and
// parentheses; no names or functions.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <variant>
#include <vector>

namespace vyx {

// The program's own error numbers start here.
constexpr int OBJECT_ERROR_BASE = -2147221504;
constexpr int kErrExpressionSyntax = OBJECT_ERROR_BASE + 1001; // description: ExpressionEvaluator::ErrorText
constexpr int kErrBadToken = OBJECT_ERROR_BASE + 1002;
constexpr int kErrPopEmpty = OBJECT_ERROR_BASE + 1011;
constexpr int kErrPeekEmpty = OBJECT_ERROR_BASE + 1012;

// An operator token while converting, a number while evaluating.
using StackValue = std::variant<QString, double>;

class EvaluationStack {
public:
    std::int16_t Size() const { return itemCount_; }
    void Push(StackValue value);
    // The top value, removed; raises kErrPopEmpty on an empty stack.
    StackValue Pop();
    // The top value, left in place; raises kErrPeekEmpty on an empty stack.
    const StackValue& Peek() const;
    // Places of storage: grows by ten, never shrinks.
    std::int16_t Capacity() const { return capacity_; }

private:
    std::vector<StackValue> items_;
    std::int16_t capacity_ = 0;
    std::int16_t itemCount_ = 0;
};

class ExpressionEvaluator {
public:
    // The value of an expression. A syntax error raises kErrExpressionSyntax with ErrorText as
    // its description; arithmetic raises 11 for division by zero, 6 beyond a double, 5 for a
    // negative base with a fractional exponent.
    double Evaluate(const QString& expression);

    // The message of the last syntax error; kept until the next one.
    QString ErrorText;

private:
    friend struct EvaluatorInternals; // the tests' view of the two passes

    // Appends the postfix form (a space after every token) to `postfix`. Returns 0, or the
    // 1-based position at which a syntax error stopped it after setting ErrorText.
    std::int16_t ToPostfix(const QString& expression, QString& postfix);
    static std::int16_t Precedence(QStringView token);
    static double EvaluatePostfix(const QString& postfix);
};

} // namespace vyx
