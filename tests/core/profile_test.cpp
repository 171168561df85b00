#include "platform/profile.h"
#include "support/fakes.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vyx {
namespace {

class ProfileTest : public ::testing::Test {
protected:
    QString Path() const { return folder.Path() + QStringLiteral("Qorb4.ini"); }
    QString Read(const char* key, const char* def = "dflt") const {
        return ReadProfileString(QStringLiteral("main"), QString::fromLatin1(key), QString::fromLatin1(def),
                                 Path(), 64);
    }
    test::ProgramFolder folder;
};

TEST_F(ProfileTest, ReadsKeysOfItsSectionOnly) {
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

TEST_F(ProfileTest, MissingFileGivesTheDefault) {
    EXPECT_EQ(Read("decimals", "2"), QStringLiteral("2"));
}

TEST_F(ProfileTest, WritingCreatesFileSectionAndKey) {
    ASSERT_TRUE(
        WriteProfileString(QStringLiteral("main"), QStringLiteral("decimals"), QStringLiteral("4"), Path()));
    ASSERT_TRUE(WriteProfileString(QStringLiteral("main"), QStringLiteral("resulttype"), QStringLiteral("1"),
                                   Path()));
    EXPECT_EQ(folder.Read(QStringLiteral("Qorb4.ini")), QByteArray("[main]\ndecimals=4\nresulttype=1\n"));
}

TEST_F(ProfileTest, WritingLeavesEveryOtherLineByteForByte) {
    const QByteArray before =
        "; keep me\r\n[main]\r\ndecimals = 2\r\nx=1\r\n\r\n[other]\r\ndecimals=7\r\ntail";
    folder.Write(QStringLiteral("Qorb4.ini"), before);
    ASSERT_TRUE(
        WriteProfileString(QStringLiteral("main"), QStringLiteral("decimals"), QStringLiteral("4"), Path()));
    ASSERT_TRUE(WriteProfileString(QStringLiteral("main"), QStringLiteral("startadvanced"),
                                   QStringLiteral("1"), Path()));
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
        SetWriteFaultForTesting([step](WriteStep s) { return s == step; });
        EXPECT_FALSE(WriteProfileString(QStringLiteral("main"), QStringLiteral("decimals"),
                                        QStringLiteral("9"), Path()));
        SetWriteFaultForTesting({});
        EXPECT_EQ(folder.Read(QStringLiteral("Qorb4.ini")), before);
        EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << "temporary file left";
    }
}

} // namespace
} // namespace vyx
