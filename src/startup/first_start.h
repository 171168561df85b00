#pragma once
// The mark of the first start: a small file in the user's configuration folder, kept apart from
// the settings file so that a program folder shared by several users greets each of them once.

#include <QString>

namespace vyx {

class FirstStartMark {
public:
    explicit FirstStartMark(QString path) : path_(std::move(path)) {}
    // In the user's configuration folder; empty where there is none, and then every start is a
    // first start and nothing is written.
    static QString DefaultPath();
    bool IsFirstStart() const;
    // Remembers that the program has started; false where the mark cannot be kept.
    bool Remember() const;

private:
    QString path_;
};

} // namespace vyx
