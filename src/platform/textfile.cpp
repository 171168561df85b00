#include "platform/textfile.h"

#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vyx {
namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes keep their own code point.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString DecodeCp1252(const char* data, qsizetype size) {
    // Windows-1252 is Latin-1 but for 0x80..0x9F: take Qt's fast Latin-1 decoding, then mend the
    // few characters of that range. Plain ASCII, the usual case, is passed over eight bytes at a
    // time.
    QString text = QString::fromLatin1(data, size);
    char16_t* out = nullptr;
    const auto mend = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k) {
            const auto b = static_cast<unsigned char>(data[k]);
            if (b < 0x80 || b >= 0xA0) continue;
            if (!out) out = reinterpret_cast<char16_t*>(text.data());
            out[k] = kHigh[b - 0x80];
        }
    };
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        if (word & 0x8080808080808080ULL) mend(i, i + 8);
    }
    mend(i, size);
    return text;
}

QByteArray EncodeCp1252(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        char b = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b = static_cast<char>(c);
        } else {
            for (int k = 0; k < 32; ++k)
                if (kHigh[k] == c) {
                    b = static_cast<char>(0x80 + k);
                    break;
                }
        }
        bytes[i] = b;
    }
    return bytes;
}

FileText::FileText(const QByteArray& file, QByteArrayView part) : size_(part.size()) {
    const char* begin = file.constData();
    if (part.data() >= begin && part.data() + part.size() <= begin + file.size()) {
        file_ = file;
        from_ = part.data() - begin;
    } else {
        file_ = part.toByteArray();
    }
}

QByteArray ReadRegularFile(const QString& path) {
    QFile file;
    bool opened = false;
#ifdef Q_OS_UNIX
    // Opened without waiting (a named pipe would wait for a writer) and checked on the open file
    // itself, so nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        struct stat status = {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0)
            opened = file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        if (!opened) ::close(fd);
    }
#else
    file.setFileName(path);
    opened = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
#endif
    if (!opened) {
        const QFileInfo info(path);
        if (!info.absoluteDir().exists()) Raise(kErrPathNotFound);
        if (!info.exists()) Raise(kErrFileNotFound);
        Raise(kErrPathFileAccess);
    }
    return file.readAll();
}

void LineReader::Open(const QString& path) {
    Close();
    data_ = ReadRegularFile(path);
    pos_ = 0;
    nextCr_ = nextLf_ = -1;
    open_ = true;
}

QByteArrayView LineReader::ReadLineBytes() {
    if (!open_) Raise(52);
    if (AtEnd()) Raise(kErrPastEndOfFile);
    const char* d = data_.constData();
    const qsizetype size = data_.size();
    // The next CR and LF are found with memchr and kept until the reading passes them, so every
    // byte is scanned once whichever line end the file uses.
    auto next = [&](char c, qsizetype& cached) {
        if (cached < pos_) {
            const void* hit = std::memchr(d + pos_, c, static_cast<size_t>(size - pos_));
            cached = hit ? static_cast<const char*>(hit) - d : size;
        }
        return cached;
    };
    const qsizetype end = std::min(next('\r', nextCr_), next('\n', nextLf_));
    const QByteArrayView line(d + pos_, end - pos_);
    pos_ = end;
    if (pos_ < size) pos_ += (d[pos_] == '\r' && pos_ + 1 < size && d[pos_ + 1] == '\n') ? 2 : 1;
    return line;
}

QString LineReader::ReadLine() {
    const QByteArrayView line = ReadLineBytes();
    return DecodeCp1252(line.data(), line.size());
}

void LineReader::Close() {
    data_.clear();
    pos_ = 0;
    open_ = false;
}

} // namespace vyx
