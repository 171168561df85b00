/*
 * Checks that files are split into lines and their bytes turned into text, and that failures carry
 * the right number and message. The reader works on small files written just before; the code page
 * conversion is tested alone, in both directions. The kept parts of lines tie the two together, as
 * their text is asked for after the reader has moved on.
 */
#include "platform/errors.h"
#include "platform/textfile.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

namespace vyx {
namespace {

QStringList ReadAllLines(const QByteArray& bytes) {
    test::ProgramFolder folder;
    folder.Write(QStringLiteral("t.dat"), bytes);
    LineReader reader;
    reader.Open(folder.Path() + QStringLiteral("t.dat"));
    QStringList lines;
    // The end has to be asked for first, since ReadLine raises error 62 when nothing is left.
    while (!reader.AtEnd())
        lines.append(reader.ReadLine());
    return lines;
}

TEST(LineReader, SplitsAtEveryKindOfLineEnd) {
    // A lone CR ends a line too, unless an LF follows: "a\r\r\nb" gives a, an empty line and b. A
    // terminator at the very end starts no further line. The row with a zero byte passes its
    // length of 5, as the literal would otherwise stop at that byte.
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"last", {"last"}},
        {"", {}},
        {QByteArray("x\0y\r\n", 5), {QString::fromUtf16(u"x\u0000y", 3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(ReadAllLines(c.bytes), c.lines);
    }
}

TEST(LineReader, ReadingPastTheEndAndMissingFilesRaise) {
    test::ProgramFolder folder;
    folder.Write(QStringLiteral("empty.dat"), {});
    LineReader reader;
    reader.Open(folder.Path() + QStringLiteral("empty.dat"));
    try {
        reader.ReadLine();
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 62);
        EXPECT_EQ(e.Description(), QStringLiteral("Input past end of file"));
    }
    try {
        reader.Open(folder.Path() + QStringLiteral("missing.dat"));
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 53);
        EXPECT_EQ(e.Description(), QStringLiteral("File not found"));
    }
}

TEST(Cp1252, DecodesAndEncodesTheHighHalf) {
    // 0x80, 0x8A and 0x9F have other numbers in Unicode, 0xB5, 0xE5 and 0xFF keep theirs, and
    // 0x81, which the code page leaves unassigned, becomes U+0081 so that it survives the way
    // back.
    const QByteArray bytes("\x80\x8a\x9f\xb5\xe5\xff\x81", 7);
    const QString text = DecodeCp1252(bytes);
    EXPECT_EQ(text, QString::fromUtf16(u"\u20AC\u0160\u0178\u00B5\u00E5\u00FF\u0081"));
    EXPECT_EQ(EncodeCp1252(text), bytes);
    EXPECT_EQ(EncodeCp1252(QString::fromUtf16(u"\u03A9")), QByteArray("?"));
    // Long texts are scanned eight bytes at a time: high bytes anywhere are still mended.
    const QByteArray longer("plain ascii \x80 and more plain text then \x9f", 40);
    EXPECT_EQ(DecodeCp1252(longer),
              QString::fromUtf16(u"plain ascii \u20AC and more plain text then \u0178"));
}

// A kept part of a line reads as the line's text did, after the reader has closed and moved on.
TEST(LineReader, KeptPartsOutliveTheFile) {
    test::ProgramFolder folder;
    folder.Write(QStringLiteral("t.dat"), QByteArray("metre|The \x80 base.\r\nsecond|\r\n"));
    LineReader reader;
    reader.Open(folder.Path() + QStringLiteral("t.dat"));
    const QByteArrayView first = reader.ReadLineBytes();
    const FileText description = reader.Keep(first.sliced(6));
    // Seven bytes are all of "second|", so the part that is kept is empty.
    const FileText empty = reader.Keep(reader.ReadLineBytes().sliced(7));
    const QByteArray elsewhere("\x9f!");
    FileText copied = reader.Keep(elsewhere);
    reader.Close();
    // Other content read through the same reader would show in the kept parts if they still
    // pointed at bytes it has since replaced.
    folder.Write(QStringLiteral("t.dat"), QByteArray("other|bytes\r\n"));
    reader.Open(folder.Path() + QStringLiteral("t.dat"));
    reader.ReadLineBytes();
    EXPECT_EQ(description.Text(), QString::fromUtf16(u"The \u20AC base."));
    EXPECT_FALSE(description.IsEmpty());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.Text(), QString());
    EXPECT_EQ(copied.Text(), QString::fromUtf16(u"\u0178!"));
    EXPECT_TRUE(FileText().IsEmpty());
}

} // namespace
} // namespace vyx
