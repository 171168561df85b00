/*
 * Turns infinite and NaN results into raised failures, testing for a zero divisor first to keep
 * its two cases apart.
 */
#include "engine/checked.h"

#include "platform/errors.h"

#include <cmath>

namespace vyx {

double CheckedResult(double value) {
    if (!std::isfinite(value)) Raise(kErrOverflow);
    return value;
}

double CheckedDivide(double a, double b) {
    if (b == 0.0) {
        if (a == 0.0 || std::isnan(a)) Raise(kErrOverflow);
        Raise(kErrDivisionByZero);
    }
    return CheckedResult(a / b);
}

} // namespace vyx
