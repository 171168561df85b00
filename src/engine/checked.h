#pragma once
// Checked arithmetic for the evaluator and the conversion: a double result that left the range of
// a double raises the platform's failure.

namespace vyx {

// Raises overflow or division by zero where a double result left the range of a double.
// Quotients: a non-zero value over zero is division by zero, zero over zero and any other
// non-finite result are overflow.
double CheckedDivide(double a, double b);
double CheckedResult(double value);

} // namespace vyx
