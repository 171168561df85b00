/*
 * Evaluates an arithmetic expression in two passes. ToPostfix checks the syntax and reorders the
 * infix text into postfix tokens, each followed by a space, while operators wait on a stack;
 * EvaluatePostfix then runs those tokens over a second stack, which holds numbers. A syntax error
 * comes back from the first pass as a position with its message in ErrorText, and Evaluate turns
 * it into a raised failure. Failures of the arithmetic are raised directly from the second pass.
 */
#include "engine/evaluator.h"

#include "engine/checked.h"
#include "platform/errors.h"
#include "platform/number.h"

#include <cmath>

namespace vyx {

// The count is raised first, so the new value lands at index count - 1. Storage grows ten places
// at a time and is not given back by Pop, so the count and not the size of items_ tells the
// height.
void EvaluationStack::Push(StackValue value) {
    itemCount_ = Store16(itemCount_ + 1);
    if (itemCount_ > capacity_) {
        capacity_ = Store16(capacity_ + 10);
        items_.resize(static_cast<std::size_t>(capacity_));
    }
    items_[static_cast<std::size_t>(itemCount_ - 1)] = std::move(value);
}

StackValue EvaluationStack::Pop() {
    if (itemCount_ <= 0) Raise(kErrPopEmpty, QStringLiteral("Pop method invoked on empty stack"));
    StackValue value = std::move(items_[static_cast<std::size_t>(itemCount_ - 1)]);
    --itemCount_;
    return value;
}

// The reference points into the stack's own storage, so use it before the next Push or Pop.
const StackValue& EvaluationStack::Peek() const {
    if (itemCount_ <= 0) Raise(kErrPeekEmpty, QStringLiteral("GetPopValue method invoked on empty stack"));
    return items_[static_cast<std::size_t>(itemCount_ - 1)];
}

namespace {

const QString kOpenParen = QStringLiteral("(");
const QString kNegate = QStringLiteral("(-)");

// Positions are 16-bit, the one past the end included.
constexpr qsizetype kLongestExpression = 32766;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Any character other than the first four yields "^", so call it with one of the five operators
// only.
const QString& BinaryToken(char16_t c) {
    static const QString tokens[] = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),
                                     QStringLiteral("/"), QStringLiteral("^")};
    switch (c) {
    case u'+':
        return tokens[0];
    case u'-':
        return tokens[1];
    case u'*':
        return tokens[2];
    case u'/':
        return tokens[3];
    default:
        return tokens[4];
    }
}

// The reference lives only as long as the value passed in; a popped temporary lasts until the end
// of the full expression that uses it.
const QString& TextOf(const StackValue& value) {
    if (const QString* text = std::get_if<QString>(&value)) return *text;
    Raise(kErrTypeMismatch);
}

double NumberOf(const StackValue& value) {
    if (const double* number = std::get_if<double>(&value)) return *number;
    Raise(kErrTypeMismatch);
}

// Zero to a negative power counts as a division by zero, and a negative base needs a whole
// exponent: (-2)^3 gives -8, while (-8)^0.5 is an invalid call.
double Power(double base, double exponent) {
    if (base == 0 && exponent < 0) Raise(kErrDivisionByZero);
    if (base < 0 && exponent != std::trunc(exponent)) Raise(kErrInvalidCall);
    return CheckedResult(std::pow(base, exponent));
}

double Apply(char16_t op, double left, double right) {
    switch (op) {
    case u'+':
        return CheckedResult(left + right);
    case u'-':
        return CheckedResult(left - right);
    case u'*':
        return CheckedResult(left * right);
    case u'/':
        return CheckedDivide(left, right);
    default:
        return Power(left, right);
    }
}

// A number token, or kErrBadToken; a number beyond a double is an overflow, not a bad token.
double NumberToken(QStringView token) {
    const QString text = token.toString();
    double value = 0;
    if (TryParseNumber(text, &value)) return value;
    // The second parse serves only to learn why the first one failed.
    try {
        ParseNumber(text);
    } catch (const RuntimeError& e) {
        if (e.Number() == kErrOverflow) throw;
    }
    Raise(kErrBadToken, QStringLiteral("Bad token in Evaluate: ") + text);
}

} // namespace

// An open parenthesis and a number get 0, which stops the popping in ToPostfix and marks operands
// in EvaluatePostfix. The sign binds tighter than the power: -2^2 becomes "2 (-) 2 ^ " and gives
// 4.
std::int16_t ExpressionEvaluator::Precedence(QStringView token) {
    if (token == u"+" || token == u"-") return 1;
    if (token == u"*" || token == u"/") return 2;
    if (token == u"^") return 3;
    if (token == u"(-)") return 10;
    return 0;
}

// Returns 0 on success, otherwise the 1-based position of the error. It appends to postfix without
// clearing it, so pass an empty text. "2+3*4" becomes "2 3 4 * + ". An empty expression passes and
// leaves the text empty.
std::int16_t ExpressionEvaluator::ToPostfix(const QString& expression, QString& postfix) {
    enum class State { Start, AfterOperand, AfterOperator, AfterSign };
    const qsizetype length = expression.size();
    if (length > kLongestExpression) Raise(kErrOverflow);
    const char16_t* s = reinterpret_cast<const char16_t*>(expression.constData());
    // Under a comma both marks serve, as users of either habit type them; under a point a comma
    // is a mark only in first place. Numbers are written with the system's mark so that the
    // system's parser reads them back.
    const char16_t separator = DecimalSeparator().unicode();
    const bool commaIsMark = separator == u',';

    EvaluationStack operators;
    State state = State::Start;
    int open = 0;
    auto fail = [&](const QString& message, qsizetype index) {
        ErrorText = message;
        return static_cast<std::int16_t>(index + 1);
    };
    auto append = [&](const QString& token) {
        postfix += token;
        postfix += u' ';
    };

    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = s[i];
        switch (c) {
        case u'(':
            if (state == State::AfterOperand) return fail(QStringLiteral("Operator expected"), i);
            operators.Push(kOpenParen);
            ++open;
            // A sign may follow again inside the parenthesis, as in -(-2), though two signs in a
            // row are refused.
            if (state == State::AfterSign) state = State::AfterOperator;
            break;
        case u')':
            if (state != State::AfterOperand) return fail(QStringLiteral("Operand expected"), i);
            if (open == 0)
                return fail(QStringLiteral("Closing parenthesis without matching open parenthesis"), i);
            // The open count above zero guarantees a parenthesis on the stack, so this loop cannot
            // empty it. The parenthesis itself is dropped.
            for (StackValue top = operators.Pop(); TextOf(top) != kOpenParen; top = operators.Pop())
                append(TextOf(top));
            --open;
            break;
        case u'+':
        case u'-':
        case u'*':
        case u'/':
        case u'^':
            if (state == State::AfterSign) return fail(QStringLiteral("Operand expected"), i);
            if (state == State::AfterOperand) {
                const std::int16_t precedence = Precedence(BinaryToken(c));
                // Equal precedence pops too, which groups from the left: 2^3^2 becomes "2 3 ^ 2 ^
                // " and gives 64.
                while (operators.Size() > 0 && Precedence(TextOf(operators.Peek())) >= precedence)
                    append(TextOf(operators.Pop()));
                operators.Push(BinaryToken(c));
                state = State::AfterOperator;
            } else {
                // A sign is pushed without popping anything, so in 2^-3 it is applied before the
                // waiting power. A plus leaves no token but still demands an operand.
                if (c == u'-') {
                    operators.Push(kNegate);
                } else if (c != u'+') {
                    return fail(QStringLiteral("Operand expected"), i);
                }
                state = State::AfterSign;
            }
            break;
        default:
            // Blanks and control characters are skipped between tokens, but they end a number: "1
            // 2" fails with an operator expected.
            if (c <= 32) break;
            if (!IsDigit(c) && c != u'.' && c != u',')
                return fail(QStringLiteral("Unexpected character encountered"), i);
            if (state == State::AfterOperand) return fail(QStringLiteral("Operator expected"), i);
            {
                // The number joins the postfix text only once it is complete, so a syntax error
                // inside it leaves nothing of it behind.
                const qsizetype start = i;
                QString number;
                bool marked = false;
                bool digits = false;
                // Under a point, the comma in "1,5" ends the number and is then refused as a
                // missing operator, while ",5" is accepted.
                for (; i < length; ++i) {
                    const char16_t d = s[i];
                    if (IsDigit(d)) {
                        digits = true;
                        number += d;
                    } else if (d == u'.' || (d == u',' && (i == start || commaIsMark))) {
                        if (marked)
                            return fail(QStringLiteral("Operand contains multiple decimal points"), i);
                        marked = true;
                        number += separator;
                    } else {
                        break;
                    }
                }
                if (!digits) return fail(QStringLiteral("Invalid operand"), start);
                append(number);
                --i; // the loop steps onto the character that ended the number
            }
            state = State::AfterOperand;
            break;
        }
    }
    if (state == State::AfterOperator || state == State::AfterSign)
        return fail(QStringLiteral("Operand expected"), length);
    if (open > 0) return fail(QStringLiteral("Closing parenthesis expected"), length);
    // No open parenthesis is left at this point, so only operators and signs are written out.
    while (operators.Size() > 0)
        append(TextOf(operators.Pop()));
    return 0;
}

double ExpressionEvaluator::EvaluatePostfix(const QString& postfix) {
    EvaluationStack operands;
    const QStringView text(postfix);
    // A token runs up to the next space; whatever follows the last space is not read.
    for (qsizetype start = 0, space; (space = text.indexOf(u' ', start)) >= 0; start = space + 1) {
        const QStringView token = text.mid(start, space - start);
        // The length test keeps the three-character sign token out of the binary branch, although
        // its precedence is above 0 as well.
        if (token.size() == 1 && Precedence(token) > 0) {
            // The right operand was pushed last and comes off first: "8 2 / " gives 4.
            const double right = NumberOf(operands.Pop());
            const double left = NumberOf(operands.Pop());
            operands.Push(Apply(token.front().unicode(), left, right));
        } else if (token == kNegate) {
            operands.Push(-NumberOf(operands.Pop()));
        } else {
            operands.Push(NumberToken(token));
        }
    }
    // An empty text yields 0.
    return operands.Size() > 0 ? NumberOf(operands.Peek()) : 0.0;
}

double ExpressionEvaluator::Evaluate(const QString& expression) {
    QString postfix;
    if (ToPostfix(expression, postfix) != 0) Raise(kErrExpressionSyntax, ErrorText);
    return EvaluatePostfix(postfix);
}

} // namespace vyx
