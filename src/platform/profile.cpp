#include "platform/profile.h"

#include "platform/errors.h"
#include "platform/platform_state.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vyx {
namespace {

// The file's own write bits; the user's right to write is asked apart.
constexpr QFile::Permissions kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

bool Fails(WriteStep step) {
    const auto& fault = PlatformPart().services.writeFault;
    return fault && (*fault)(step);
}

struct RawLine {
    QByteArray text;       // without terminator
    QByteArray terminator; // "\r\n", "\r", "\n" or empty for a last line without one
};

QList<RawLine> SplitLines(const QByteArray& data) {
    QList<RawLine> lines;
    qsizetype pos = 0;
    const qsizetype size = data.size();
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        RawLine line{data.mid(pos, end - pos), {}};
        if (end < size) {
            const qsizetype termLength =
                (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n') ? 2 : 1;
            line.terminator = data.mid(end, termLength);
            end += termLength;
        }
        lines.append(line);
        pos = end;
    }
    return lines;
}

QString Trimmed(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == QLatin1Char(' ') || s[b] == QLatin1Char('\t')))
        ++b;
    while (e > b && (s[e - 1] == QLatin1Char(' ') || s[e - 1] == QLatin1Char('\t')))
        --e;
    return s.mid(b, e - b);
}

// True for a section header line, with its name.
bool SectionOf(const QString& line, QString* name) {
    const QString t = Trimmed(line);
    if (!t.startsWith(QLatin1Char('['))) return false;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0) return false;
    *name = Trimmed(t.mid(1, close - 1));
    return true;
}

// Splits a "key=value" line; false for comments and lines without '='.
bool KeyValue(const QString& line, QString* key, QString* value) {
    const QString t = Trimmed(line);
    if (t.startsWith(QLatin1Char(';'))) return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0) return false;
    *key = Trimmed(t.left(eq));
    *value = Trimmed(t.mid(eq + 1));
    return true;
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A UTF-8 byte-order mark, which some editors put at the start of the file.
const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// The file's lines after a byte-order mark, if any; the mark is kept for writing.
struct ProfileText {
    bool exists = false;
    QByteArray mark;
    QByteArray lines;
};

ProfileText ReadAll(const QString& path) {
    ProfileText text;
    // A file that is not a regular one (a named pipe, a device) is not read: it could block the
    // start or never end.
    try {
        text.lines = ReadRegularFile(path);
        text.exists = true;
    } catch (const RuntimeError&) {
        return text; // a missing file is no failure: every key has its default
    }
    if (text.lines.startsWith(kByteOrderMark)) {
        text.mark = kByteOrderMark;
        text.lines.remove(0, kByteOrderMark.size());
    }
    return text;
}

// A settings file may be a link to where the user keeps it: the link stays and its target is
// written, atomically in the target's folder. A file or a folder its owner made read-only, with no
// write permission for anyone, is left alone even by a user the system would let write it.
bool Replaceable(const QString& path) {
    const QFileInfo existing(path);
    if (existing.exists() &&
        (!existing.isReadable() || !existing.isWritable() || !(existing.permissions() & kAnyWrite)))
        return false;
    const QFileInfo folder(existing.exists() ? QFileInfo(existing.canonicalFilePath()).absolutePath()
                                             : existing.absolutePath());
    return folder.isDir() && folder.isWritable() && (folder.permissions() & kAnyWrite);
}

bool WriteAtomically(const QString& path, const QByteArray& data) {
    if (!Replaceable(path)) return false;
    // Short of the commit, the temporary file goes with the object and the old file stays.
    QSaveFile file(path);
    if (Fails(WriteStep::CreateTemporary) || !file.open(QIODevice::WriteOnly)) return false;
    if (Fails(WriteStep::WriteData) || file.write(data) != data.size()) return false;
    if (Fails(WriteStep::Flush) || !file.flush()) return false;
    if (Fails(WriteStep::Replace)) return false;
    return file.commit();
}

// Replaces the key's line in the section, or adds it after the section's last line that is not
// blank, adding the section at the end when it is missing.
void PutEntry(QList<RawLine>& lines, const QString& section, const QString& key, const QByteArray& entry,
              const QByteArray& newline) {
    qsizetype sectionLine = -1;
    qsizetype lastInSection = -1; // last non-blank line of the section
    qsizetype keyLine = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = DecodeCp1252(lines[i].text);
        QString name;
        if (SectionOf(line, &name)) {
            if (inSection) break;
            if (SameName(name, section)) {
                inSection = true;
                sectionLine = lastInSection = i;
            }
            continue;
        }
        if (!inSection) continue;
        if (!Trimmed(line).isEmpty()) lastInSection = i;
        QString k, v;
        if (KeyValue(line, &k, &v) && SameName(k, key)) {
            keyLine = i;
            break;
        }
    }

    if (keyLine >= 0) {
        lines[keyLine].text = entry;
    } else {
        if (sectionLine < 0) {
            if (!lines.isEmpty() && lines.back().terminator.isEmpty()) lines.back().terminator = newline;
            lines.append(RawLine{'[' + EncodeCp1252(section) + ']', newline});
            lastInSection = lines.size() - 1;
        }
        RawLine added{entry, newline};
        if (lines[lastInSection].terminator.isEmpty()) lines[lastInSection].terminator = newline;
        lines.insert(lastInSection + 1, added);
    }
}

} // namespace

void SetWriteFaultForTesting(std::function<bool(WriteStep)> fault) {
    auto& installed = PlatformPart().services.writeFault;
    if (fault)
        installed = std::make_unique<const std::function<bool(WriteStep)>>(std::move(fault));
    else
        installed.reset();
}

ProfileSnapshot::ProfileSnapshot(const QString& path) : path_(path) {
    const ProfileText file = ReadAll(path);
    if (!file.exists) return;
    for (const RawLine& raw : SplitLines(file.lines))
        lines_.append(DecodeCp1252(raw.text));
}

QString ProfileSnapshot::Read(const QString& section, const QString& key, const QString& defaultValue,
                              int bufferSize) const {
    const int room = bufferSize > 0 ? bufferSize - 1 : 0;
    QString result = Trimmed(defaultValue);
    bool inSection = false;
    for (const QString& line : lines_) {
        QString name;
        if (SectionOf(line, &name)) {
            inSection = SameName(name, section);
            continue;
        }
        QString k, v;
        if (inSection && KeyValue(line, &k, &v) && SameName(k, key)) {
            if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
                v.back() == v.front())
                v = v.mid(1, v.size() - 2);
            result = v;
            break;
        }
    }
    return result.left(room);
}

QString ReadProfileString(const QString& section, const QString& key, const QString& defaultValue,
                          const QString& path, int bufferSize) {
    return ProfileSnapshot(path).Read(section, key, defaultValue, bufferSize);
}

bool WriteProfileString(const QString& section, const QString& key, const QString& value,
                        const QString& path) {
    return WriteProfileStrings(section, {ProfileEntry{key, value}}, path);
}

bool CanReplaceProfile(const QString& path) {
    return !Fails(WriteStep::CreateTemporary) && Replaceable(path);
}

bool WriteProfileStrings(const QString& section, const QList<ProfileEntry>& entries, const QString& path,
                         const QString& basePath) {
    ProfileText file = ReadAll(path);
    if (!file.exists && QFileInfo::exists(path)) return false; // present but unreadable: leave it alone
    if (!file.exists && !basePath.isEmpty()) file = ReadAll(basePath);
    QList<RawLine> lines = SplitLines(file.lines);
    QByteArray newline = "\n";
    for (const RawLine& l : lines)
        if (!l.terminator.isEmpty()) {
            newline = l.terminator;
            break;
        }
    for (const ProfileEntry& e : entries)
        PutEntry(lines, section, e.key, EncodeCp1252(e.key) + '=' + EncodeCp1252(e.value), newline);

    QByteArray out = file.mark;
    out.reserve(file.mark.size() + file.lines.size() + 64 * entries.size());
    for (const RawLine& l : lines)
        out += l.text + l.terminator;
    return WriteAtomically(path, out);
}

} // namespace vyx
