// The expression evaluator over arbitrary text under either separator: it gives a finite value
// or raises one of its own syntax error, division by zero, overflow or invalid call, nothing else.

#include "engine/evaluator.h"
#include "platform/errors.h"
#include "platform/number.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    vyx::SetDecimalSeparator(data[0] & 1 ? QLatin1Char(',') : QLatin1Char('.'));
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    vyx::ExpressionEvaluator eval;
    try {
        if (!std::isfinite(eval.Evaluate(text))) __builtin_trap();
    } catch (const vyx::RuntimeError& e) {
        switch (e.Number()) {
        case vyx::kErrExpressionSyntax:
            if (e.Description().isEmpty() || e.Description() != eval.ErrorText) __builtin_trap();
            break;
        case vyx::kErrDivisionByZero:
        case vyx::kErrOverflow:
        case vyx::kErrInvalidCall:
            break;
        default: // a bad token or an empty stack: the converter let through what it must not
            __builtin_trap();
        }
    }
    return 0;
}
