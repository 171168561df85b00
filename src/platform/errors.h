#pragma once
// Run-time failures: one exception type carrying the platform's error number and description,
// the program-wide pending failure and the failure-tolerant step runner.

#include <QString>
#include <exception>
#include <utility>

namespace vyx {

// Error numbers the program meets (the platform's numbering).
enum ErrorNumber : int {
    kErrInvalidCall = 5,
    kErrOverflow = 6,
    kErrSubscript = 9,
    kErrDivisionByZero = 11,
    kErrTypeMismatch = 13,
    kErrFileNotFound = 53,
    kErrPastEndOfFile = 62,
    kErrPathFileAccess = 75,
    kErrPathNotFound = 76,
    kErrNoSuchControl = 340,
    kErrInvalidProperty = 380,
    kErrInvalidPicture = 481,
};

// The platform's standard wording for an error number ("Application-defined or object-defined
// error" for numbers it has no text for).
QString StandardDescription(int number);

class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number) : number_(number), description_(StandardDescription(number)) {}
    RuntimeError(int number, QString description) : number_(number), description_(std::move(description)) {}
    int Number() const noexcept { return number_; }
    const QString& Description() const noexcept { return description_; }
    const char* what() const noexcept override { return "vyx::RuntimeError"; }

private:
    int number_;
    QString description_;
};

[[noreturn]] void Raise(int number);
[[noreturn]] void Raise(int number, const QString& description);

// The one pending failure of the program: replaced by every failing step, cleared when a
// failure-tolerant procedure starts and after a report.
struct PendingFailure {
    int number = 0;
    QString description;
    bool IsSet() const { return number != 0; }
};

// The failure recorded last, until it is cleared or reported.
const PendingFailure& PendingError();

void ClearPendingError();
void SetPendingError(const RuntimeError& e);

// Runs one step of a failure-tolerant procedure; a failing step is skipped and recorded.
// Returns true when the step succeeded.
template <class Step> bool TryStep(Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const RuntimeError& e) {
        SetPendingError(e);
        return false;
    }
}

// Shows the pending failure, if any, as opening + number + " - " + description, then clears it.
void ReportPendingError(const QString& opening);

} // namespace vyx
