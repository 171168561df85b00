#pragma once
// Small helpers for tests: readable QStrings in failures, the number of a raised failure.

#include "platform/errors.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace vyx::test {

// The number of the RuntimeError that f raises, 0 when it raises none.
template <class F> int ErrorOf(F&& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

} // namespace vyx::test
