#pragma once
// Sectioned profile files ("[section]" headers, "key=value" lines) in the system's code page.
// Names compare without regard to case, blanks around names and values are ignored, a value in
// matching quotes loses them, lines starting with ';' are comments.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vyx {

// The value of key in section, or the default when the file, the section or the key is missing;
// cut to bufferSize - 1 characters as a buffer of that size would hold it.
QString ReadProfileString(const QString& section, const QString& key, const QString& defaultValue,
                          const QString& path, int bufferSize);

// A profile file read once, for reading several keys: a large file costs one reading, not one a key.
class ProfileSnapshot {
public:
    explicit ProfileSnapshot(const QString& path);
    // As ReadProfileString, from the file as it was read.
    QString Read(const QString& section, const QString& key, const QString& defaultValue,
                 int bufferSize) const;
    const QString& Path() const { return path_; }

private:
    QString path_;
    QStringList lines_;
};

// Writes one key, creating the file, the section or the key as needed and replacing an existing
// value; every other line stays byte for byte. The new file replaces the old one atomically, so a
// failure leaves the old file whole. False when the file could not be written.
bool WriteProfileString(const QString& section, const QString& key, const QString& value,
                        const QString& path);

struct ProfileEntry {
    QString key;
    QString value;
};
// Writes several keys of one section, in order, as WriteProfileString would one after another,
// but in one replacement of the file: a failure leaves the old file, never part of the new one.
// While path does not exist, the new file starts from the lines of basePath, when given.
bool WriteProfileStrings(const QString& section, const QList<ProfileEntry>& entries, const QString& path,
                         const QString& basePath = QString());

// Whether a write could replace the file at path: its folder, and the file where it exists, can be
// written by this user and are not marked read-only for everyone. A failure the test hook puts on
// creating the temporary file makes it false as well.
bool CanReplaceProfile(const QString& path);

// The steps of an atomic write, for tests that make one of them fail.
enum class WriteStep { CreateTemporary, WriteData, Flush, Replace };
// A test hook: returns true to make the given step fail. Empty in production.
void SetWriteFaultForTesting(std::function<bool(WriteStep)> fault);

} // namespace vyx
