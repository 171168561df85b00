/*
 * Pins the error numbers for a double that can't be kept: 11 for a nonzero number over zero, 6 for
 * 0/0, NaN and overflow.
 */
#include "engine/checked.h"
#include "platform/errors.h"

#include <gtest/gtest.h>
#include <limits>

namespace vyx {
namespace {

TEST(CheckedArithmetic, RaisesWhereADoubleLeavesItsRange) {
    auto error = [](auto f) {
        try {
            f();
        } catch (const RuntimeError& e) {
            return e.Number();
        }
        // Reached only when f returns without raising anything.
        return 0;
    };
    EXPECT_EQ(error([] { CheckedDivide(1, 0); }), 11);
    EXPECT_EQ(error([] { CheckedDivide(0, 0); }), 6);
    // The quotient would be 1e318, beyond the largest double of about 1.8e308.
    EXPECT_EQ(error([] { CheckedDivide(1e308, 1e-10); }), 6);
    EXPECT_EQ(error([] { CheckedResult(std::numeric_limits<double>::quiet_NaN()); }), 6);
    EXPECT_EQ(CheckedDivide(1, 4), 0.25);
}

} // namespace
} // namespace vyx
