#include "platform/textfile.h"

#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    QString text(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        out[i] = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b);
    }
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

void LineReader::Open(const QString& path) {
    Close();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QFileInfo info(path);
        if (!info.absoluteDir().exists()) Raise(kErrPathNotFound);
        if (!info.exists()) Raise(kErrFileNotFound);
        Raise(75);
    }
    data_ = file.readAll();
    pos_ = 0;
    open_ = true;
}

QString LineReader::ReadLine() {
    if (!open_) Raise(52);
    if (AtEnd()) Raise(kErrPastEndOfFile);
    const char* d = data_.constData();
    const qsizetype size = data_.size();
    qsizetype end = pos_;
    while (end < size && d[end] != '\r' && d[end] != '\n')
        ++end;
    QString line = DecodeCp1252(d + pos_, end - pos_);
    pos_ = end;
    if (pos_ < size) {
        if (d[pos_] == '\r' && pos_ + 1 < size && d[pos_ + 1] == '\n')
            pos_ += 2;
        else
            ++pos_;
    }
    return line;
}

void LineReader::Close() {
    data_.clear();
    pos_ = 0;
    open_ = false;
}

} // namespace vyx
