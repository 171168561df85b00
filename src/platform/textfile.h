#pragma once
// Windows-1252 text and the line-by-line reading of the data files.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vyx {

QString DecodeCp1252(const char* data, qsizetype size);
inline QString DecodeCp1252(const QByteArray& bytes) {
    return DecodeCp1252(bytes.constData(), bytes.size());
}
// Characters outside the code page become '?'.
QByteArray EncodeCp1252(const QString& text);

// Reads a whole file that is a regular file (links followed). Anything else (a named pipe, a
// device, a folder) is refused without being opened for reading, as it could block the reading
// or never end. Raises 53 when the file is missing, 76 when its folder is, 75 when it cannot be
// read or is no regular file.
QByteArray ReadRegularFile(const QString& path);

// Text kept as the Windows-1252 bytes of the file it was read from, sharing the file's buffer,
// and decoded each time it is read: for long texts of which few are ever read.
class FileText {
public:
    FileText() = default;
    // A part of the file's bytes; a part from elsewhere is copied.
    FileText(const QByteArray& file, QByteArrayView part);
    // A text of one's own, kept encoded as the files are.
    explicit FileText(const QString& text) : FileText({}, EncodeCp1252(text)) {}
    QString Text() const { return DecodeCp1252(file_.constData() + from_, size_); }
    bool IsEmpty() const { return size_ == 0; }

private:
    QByteArray file_;
    qsizetype from_ = 0;
    qsizetype size_ = 0;
};

// A text file read line by line with an end test. A line ends at CR LF, CR alone or LF alone;
// a last line without terminator is read too, and a final terminator opens no empty record.
class LineReader {
public:
    // Raises 53 when the file is missing, 76 when its folder is, 75 when it cannot be read.
    void Open(const QString& path);
    bool IsOpen() const { return open_; }
    bool AtEnd() const { return pos_ >= data_.size(); }
    // Raises 62 at the end of the file, 52 when no file is open.
    QString ReadLine();
    // The next line's bytes, valid until the file is closed; raises as ReadLine.
    QByteArrayView ReadLineBytes();
    // A part of a line's bytes kept beyond the closing of the file.
    FileText Keep(QByteArrayView part) const { return FileText(data_, part); }
    void Close();

private:
    QByteArray data_;
    qsizetype pos_ = 0;
    qsizetype nextCr_ = -1; // position of the next CR at or after pos_, or the size
    qsizetype nextLf_ = -1;
    bool open_ = false;
};

} // namespace vyx
