/*
 * Checks how keys are read from and written to a settings file, using real files in a folder made
 * for each test. The reading tests lay down bytes and ask for keys, directly or through a
 * snapshot. The writing tests mostly compare the whole file byte for byte, so a stray change to a
 * neighbouring line shows. Some tests put a failed step, a read-only folder or file, or a named
 * pipe in the way; there the write must return false and leave what was there.
 */
#include "platform/profile.h"
#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vyx {
namespace {

class ProfileTest : public ::testing::Test {
protected:
    QString Path() const { return folder.Path() + QStringLiteral("Qorb4.ini"); }
    // The default "dflt" stands in no test file, so a key that was not found cannot be mistaken
    // for one whose value is empty.
    QString Read(const char* key, const char* def = "dflt") const {
        // The limit of 64 counts one place beyond the text: a value of 70 characters comes back as
        // its first 63.
        return ReadProfileString(QStringLiteral("main"), QString::fromLatin1(key), QString::fromLatin1(def),
                                 Path(), 64);
    }
    test::ProgramFolder folder;
};

TEST_F(ProfileTest, ReadsKeysOfItsSectionOnly) {
    // The wrong section comes first and holds 9, so a search that ignored section names would
    // answer 9 instead of 4. The section is spelled [Main] and the key "  Decimals = 4 ", while
    // main and decimals are asked for: letter case and the blanks around name and value do not
    // count.
    folder.Write(QStringLiteral("Qorb4.ini"), "; comment\r\n[other]\r\ndecimals=9\r\n[Main]\r\n"
                                              "  Decimals = 4 \r\nempty=\r\nquoted=\"a b\"\r\n"
                                              "long=" +
                                                  QByteArray(70, 'x') + "\r\n");
    EXPECT_EQ(Read("decimals"), QStringLiteral("4"));
    EXPECT_EQ(Read("empty"), QString());
    EXPECT_EQ(Read("quoted"), QStringLiteral("a b"));
    EXPECT_EQ(Read("long"), QString(63, QLatin1Char('x')));
    EXPECT_EQ(Read("missing"), QStringLiteral("dflt"));
}

// The settings are read at start from one reading of the file, however many keys are read.
TEST_F(ProfileTest, ASnapshotReadsTheFileOnce) {
    folder.Write(QStringLiteral("Qorb4.ini"), "[main]\r\ndecimals=4\r\nresulttype=1\r\n");
    const ProfileSnapshot snapshot(Path());
    // The file changes after the snapshot was taken. Reading it again for a key would give 9 or 2
    // instead of 4 or 1.
    folder.Write(QStringLiteral("Qorb4.ini"), "[main]\r\ndecimals=9\r\nresulttype=2\r\n");
    const QString main = QStringLiteral("main");
    EXPECT_EQ(snapshot.Read(main, QStringLiteral("decimals"), QString(), 64), QStringLiteral("4"));
    EXPECT_EQ(snapshot.Read(main, QStringLiteral("resulttype"), QString(), 64), QStringLiteral("1"));
    EXPECT_EQ(snapshot.Read(main, QStringLiteral("startadvanced"), QStringLiteral("0"), 64),
              QStringLiteral("0"));
    EXPECT_EQ(Read("decimals"), QStringLiteral("9"));
}

TEST_F(ProfileTest, MissingFileGivesTheDefault) {
    EXPECT_EQ(Read("decimals", "2"), QStringLiteral("2"));
}

TEST_F(ProfileTest, WritingCreatesFileSectionAndKey) {
    ASSERT_TRUE(
        WriteProfileString(QStringLiteral("main"), QStringLiteral("decimals"), QStringLiteral("4"), Path()));
    ASSERT_TRUE(WriteProfileString(QStringLiteral("main"), QStringLiteral("resulttype"), QStringLiteral("1"),
                                   Path()));
    // A new file gets plain line feeds, and the second key joins the section that the first write
    // made. In a file that already uses CR LF the added lines follow suit, as the next test shows.
    EXPECT_EQ(folder.Read(QStringLiteral("Qorb4.ini")), QByteArray("[main]\ndecimals=4\nresulttype=1\n"));
}

TEST_F(ProfileTest, WritingLeavesEveryOtherLineByteForByte) {
    const QByteArray before =
        "; keep me\r\n[main]\r\ndecimals = 2\r\nx=1\r\n\r\n[other]\r\ndecimals=7\r\ntail";
    folder.Write(QStringLiteral("Qorb4.ini"), before);
    ASSERT_TRUE(
        WriteProfileString(QStringLiteral("main"), QStringLiteral("decimals"), QStringLiteral("4"), Path()));
    // A new key goes after the last filled line of its section, so startadvanced lands behind x=1
    // and the blank line still parts it from [other].
    ASSERT_TRUE(WriteProfileString(QStringLiteral("main"), QStringLiteral("startadvanced"),
                                   QStringLiteral("1"), Path()));
    // A new section goes to the end. The line "tail" first gets the line end it lacked, or [new]
    // would be glued to it.
    ASSERT_TRUE(WriteProfileString(QStringLiteral("new"), QStringLiteral("k"), QStringLiteral("v"), Path()));
    EXPECT_EQ(
        folder.Read(QStringLiteral("Qorb4.ini")),
        QByteArray(
            "; keep me\r\n[main]\r\ndecimals=4\r\nx=1\r\nstartadvanced=1\r\n\r\n[other]\r\ndecimals=7\r\n"
            "tail\r\n[new]\r\nk=v\r\n"));
    EXPECT_EQ(Read("decimals"), QStringLiteral("4"));
}

TEST_F(ProfileTest, AFailedStepLeavesTheOldFileWhole) {
    const QByteArray before = "[main]\r\ndecimals=2\r\n";
    for (WriteStep step :
         {WriteStep::CreateTemporary, WriteStep::WriteData, WriteStep::Flush, WriteStep::Replace}) {
        folder.Write(QStringLiteral("Qorb4.ini"), before);
        // Only the given step fails, so the rounds after the first have a temporary file already
        // made that must be removed again.
        SetWriteFaultForTesting([step](WriteStep s) { return s == step; });
        EXPECT_FALSE(WriteProfileString(QStringLiteral("main"), QStringLiteral("decimals"),
                                        QStringLiteral("9"), Path()));
        // An empty function lifts the fault before the next round, where the file is set up
        // afresh.
        SetWriteFaultForTesting({});
        EXPECT_EQ(folder.Read(QStringLiteral("Qorb4.ini")), before);
        // Hidden files are counted as well, since a temporary file may have a name that starts
        // with a dot. The one entry left is the settings file.
        EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << "temporary file left";
    }
}

// Several keys in one replacement give the bytes the same keys written one after another give.
TEST_F(ProfileTest, SeveralKeysAtOnceAsOneAfterAnother) {
    // The starts cover an empty file, a key to replace, a section in the middle that ends in a
    // blank line, no section at all, and lines ended by a lone CR.
    const QByteArray starts[] = {
        "",
        "[main]\r\ndecimals=2\r\n",
        "; keep me\r\n[other]\r\nx=1\r\n\r\n[Main]\r\nresulttype = 1\r\n\r\n[last]\r\ny=2",
        "tail without terminator",
        "[main]\rdecimals=2\r",
    };
    // Some starts hold some of these keys and lack others, so one call must both replace and
    // append, and appended keys must keep the order of this list.
    const QList<ProfileEntry> entries = {{QStringLiteral("decimals"), QStringLiteral("6")},
                                         {QStringLiteral("startadvanced"), QStringLiteral("1")},
                                         {QStringLiteral("resulttype"), QStringLiteral("2")}};
    for (const QByteArray& start : starts) {
        SCOPED_TRACE(start.toStdString());
        folder.Write(QStringLiteral("Qorb4.ini"), start);
        for (const ProfileEntry& e : entries)
            ASSERT_TRUE(WriteProfileString(QStringLiteral("main"), e.key, e.value, Path()));
        const QByteArray oneByOne = folder.Read(QStringLiteral("Qorb4.ini"));
        folder.Write(QStringLiteral("Qorb4.ini"), start);
        ASSERT_TRUE(WriteProfileStrings(QStringLiteral("main"), entries, Path()));
        EXPECT_EQ(folder.Read(QStringLiteral("Qorb4.ini")), oneByOne);
    }
}

// In a folder the user may not write to, the temporary file cannot be created. A folder nobody
// may write is left alone by root too, who could write it all the same.
TEST_F(ProfileTest, AReadOnlyFolderLeavesTheOldFileByteForByte) {
    const QByteArray before = "[main]\r\ndecimals=2\r\nresulttype=1\r\n";
    folder.Write(QStringLiteral("Qorb4.ini"), before);
    const QString dir = QDir(folder.Path()).absolutePath();
    const QFile::Permissions writable = QFile::permissions(dir);
    // Write permission goes for everyone, while the execute bits stay: without them the file
    // inside could not be reached at all.
    ASSERT_TRUE(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const bool written =
        WriteProfileString(QStringLiteral("main"), QStringLiteral("decimals"), QStringLiteral("9"), Path());
    QFile::setPermissions(dir, writable);
    EXPECT_FALSE(written);
    EXPECT_EQ(folder.Read(QStringLiteral("Qorb4.ini")), before);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A settings file kept elsewhere through a link is written where it lives, atomically there;
// the link stays a link.
TEST_F(ProfileTest, WritingThroughALinkKeepsTheLink) {
    test::ProgramFolder elsewhere;
    elsewhere.Write(QStringLiteral("settings.ini"), "[main]\r\ndecimals=2\r\n");
    const QString target = elsewhere.Path() + QStringLiteral("settings.ini");
    ASSERT_TRUE(QFile::link(target, Path()));
    ASSERT_TRUE(
        WriteProfileString(QStringLiteral("main"), QStringLiteral("decimals"), QStringLiteral("7"), Path()));
    // Renaming a temporary file onto Path() would have put a plain file where the link was, so the
    // link has to be followed first.
    EXPECT_TRUE(QFileInfo(Path()).isSymLink());
    EXPECT_EQ(QFileInfo(Path()).symLinkTarget(), target);
    EXPECT_EQ(elsewhere.Read(QStringLiteral("settings.ini")), QByteArray("[main]\r\ndecimals=7\r\n"));
    EXPECT_EQ(Read("decimals"), QStringLiteral("7"));
    EXPECT_EQ(QDir(elsewhere.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "temporary file left";
}

// A file its owner made read-only is not replaced, even by a user the system would let write it.
TEST_F(ProfileTest, AReadOnlyFileIsLeftAlone) {
    const QByteArray before = "[main]\r\ndecimals=2\r\n";
    folder.Write(QStringLiteral("Qorb4.ini"), before);
    ASSERT_TRUE(QFile::setPermissions(Path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The folder is still writable, and a rename needs no more than that, so the refusal has to
    // come from a look at the file's own permissions.
    EXPECT_FALSE(
        WriteProfileString(QStringLiteral("main"), QStringLiteral("decimals"), QStringLiteral("9"), Path()));
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(folder.Read(QStringLiteral("Qorb4.ini")), before);
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Some editors start the file with a UTF-8 byte-order mark: the section after it is found, and a
// write keeps the mark and adds no second section.
TEST_F(ProfileTest, AByteOrderMarkHidesNothingAndStays) {
    folder.Write(QStringLiteral("Qorb4.ini"), "\xEF\xBB\xBF[main]\r\ndecimals=4\r\n");
    EXPECT_EQ(Read("decimals"), QStringLiteral("4"));
    ASSERT_TRUE(WriteProfileString(QStringLiteral("main"), QStringLiteral("resulttype"), QStringLiteral("1"),
                                   Path()));
    EXPECT_EQ(folder.Read(QStringLiteral("Qorb4.ini")),
              QByteArray("\xEF\xBB\xBF[main]\r\ndecimals=4\r\nresulttype=1\r\n"));
}

// A named pipe in the settings file's place would block the reading for ever: it is neither read
// nor replaced.
TEST_F(ProfileTest, ANamedPipeIsNeitherReadNorReplaced) {
    // Nobody opens the pipe for writing, so a plain open for reading would wait and the test would
    // hang rather than fail.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path()).constData(), 0644), 0);
    EXPECT_EQ(Read("decimals", "2"), QStringLiteral("2"));
    EXPECT_FALSE(
        WriteProfileString(QStringLiteral("main"), QStringLiteral("decimals"), QStringLiteral("9"), Path()));
    EXPECT_FALSE(QFileInfo(Path()).isFile());
}

} // namespace
} // namespace vyx
