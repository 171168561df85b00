/*
 * Checks how the unit and category files are loaded into the shared tables and the list box. The
 * loader tests put file1.dat and file2.dat into a folder that has been made current, load them
 * through the fixture, and then look at the tables, the box and the messages shown. The tables
 * outlive a load, so they are reset before the next one. A bad line does not stop the loading:
 * later lines still go in, and a file with failures is reported once, by its last failure.
 */
#include "database/database.h"
#include "platform/errors.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "state/state.h"
#include "support/fakes.h"
#include "support/list_model.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vyx {
namespace {

using test::ListModel;

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override { StartAfresh(); }
    // The separator is a setting outside the fixture, so it is put back for the tests that run
    // afterwards.
    void TearDown() override { SetDecimalSeparator(QLatin1Char('.')); }
    // Empty tables over the test's folder, under the given decimal separator.
    void StartAfresh(char separator = ',', const test::ProgramFolder* in = nullptr) {
        // Loading fills shared tables and reads from the current folder, so both are set up again
        // before a load.
        ResetState();
        (in ? *in : folder).MakeCurrent();
        SetDecimalSeparator(QLatin1Char(separator));
    }
    void Load() { LoadUnits(box); }

    test::ProgramFolder folder;
    test::ScriptedMessageBoxes boxes;
    ListModel box;
};

constexpr const char* kCategories = "Length|0|1|The distance between two points.|-\r\n";

TEST(LineCutter, CutsByPositions) {
    // The rows behave as if a bar that is not found stood at position 0 and the next search began
    // again at the start. In "a|b" the first bar is at 2, the second at 0, the third is found at 2
    // again and the fourth at 0. Field 3 then runs from 1 up to that bar and gives a, fields 2 and
    // 4 would have a negative length and raise error 5, and field 5, all that follows the fourth
    // bar, is the whole line.
    const struct {
        const char* line;
        // expected fields; "#" marks a field that cannot be cut (error 5)
        const char* fields[5];
    } cases[] = {
        {"a|b|c|d|e", {"a", "b", "c", "d", "e"}}, {"a|b|c|d|e|f|g", {"a", "b", "c", "d", "e|f|g"}},
        {"||||", {"", "", "", "", ""}},           {"a|b|c|d", {"a", "b", "c", "#", "a|b|c|d"}},
        {"a|b", {"a", "#", "a", "#", "a|b"}},     {"abc", {"#", "#", "#", "#", "abc"}},
        {"", {"#", "#", "#", "#", ""}},           {"|", {"", "#", "", "#", "|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        LineCutter cutter;
        const QByteArray line(c.line);
        cutter.Scan(line);
        // One Scan serves all five cuts, and a field that raises must not spoil the next: in "a|b"
        // field 2 fails and field 3 still gives a.
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(n);
            if (QByteArray(c.fields[n - 1]) == "#") {
                try {
                    cutter.Field(n);
                    ADD_FAILURE() << "field should not cut";
                } catch (const RuntimeError& e) {
                    EXPECT_EQ(e.Number(), 5);
                }
            } else {
                EXPECT_EQ(cutter.Field(n), QString::fromLatin1(c.fields[n - 1]));
            }
        }
    }
}

TEST_F(LoaderTest, LoadsTheExampleTables) {
    // After one line for the version, a unit line holds name, abbreviation, description, factor
    // and flags. A slash as the last flag asks for the reciprocal, which turns 15432,3584 into 1 /
    // 15432.3584.
    folder.Write(QStringLiteral("file1.dat"),
                 test::CrLfLines({"Version 12", "Metre|m|The base unit.|1|MS-1-", "Inch|in||0,0254|O-E--",
                                  "Grain|gr||15432,3584|O-E-/", "Degree Fahrenheit|F||1|O--F-"}));
    folder.Write(QStringLiteral("file2.dat"),
                 test::CrLfLines({"Length|0|1|The distance between two points.|-", "Distance|0|1|Length|!",
                                  "Mass|2|2||", "Temperature| 3 |3|How hot or cold something is.|-"}));
    Load();
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(State().database.version, QStringLiteral("Version 12"));
    // The counts are the index of the last entry: four units give 3, and an empty table gives -1.
    EXPECT_EQ(State().database.unitCount, 3);
    EXPECT_EQ(State().database.categoryCount, 3);
    EXPECT_EQ(State().database.units[0].Name, QStringLiteral("Metre"));
    EXPECT_EQ(State().database.units[0].Description.Text(), QStringLiteral("The base unit."));
    EXPECT_EQ(State().database.units[1].Factor, 0.0254);
    EXPECT_EQ(State().database.units[2].Factor, 1 / 15432.3584);
    EXPECT_EQ(State().database.units[3].Flags, QStringLiteral("O--F-"));
    EXPECT_EQ(State().database.categories[1].Info, QStringLiteral("Length"));
    EXPECT_EQ(State().database.categories[2].Info, QString());
    // The file has " 3 ", so blanks around a number are allowed.
    EXPECT_EQ(State().database.categories[3].FirstUnit, 3);
    EXPECT_EQ(box.items, (QStringList{"Length", "Distance", "Mass", "Temperature"}));
    EXPECT_EQ(box.listIndex, 0);
    EXPECT_EQ(State().database.units[UNUSED_UNIT].Name, QStringLiteral("Unused unit"));
    EXPECT_EQ(State().database.units[UNUSED_UNIT].Factor, 1);
}

TEST_F(LoaderTest, FactorsUnderBothSeparators) {
    for (bool point : {false, true}) {
        SCOPED_TRACE(point);
        StartAfresh(point ? '.' : ',');
        // The file uses commas in both rounds, so they must be understood under the point
        // separator too. Expected are 2,5 as 2.5, 1 / 4 = 0.25, 1,5E-3 as 0.0015 and 1 / -2.5 =
        // -0.4.
        folder.Write(QStringLiteral("file1.dat"), test::CrLfLines({"v", "a||x|2,5|-----", "b||x|4|----/",
                                                                   "c||x|1,5E-3|-----", "d||x|-2,5|----/"}));
        folder.Write(QStringLiteral("file2.dat"), kCategories);
        Load();
        EXPECT_TRUE(boxes.shown.isEmpty());
        EXPECT_EQ(State().database.units[0].Factor, 2.5);
        EXPECT_EQ(State().database.units[1].Factor, 0.25);
        EXPECT_EQ(State().database.units[2].Factor, 0.0015);
        EXPECT_EQ(State().database.units[3].Factor, -0.4);
    }
}

// Each row of the failure table: what the tables hold and the one report naming the last failure.
TEST_F(LoaderTest, FailureTable) {
    struct Case {
        const char* name;
        QByteArray units; // null: no file
        QByteArray categories;
        QStringList reports;
        int unitCount;
        int categoryCount;
        const char* version;
    };
    // A null array means that no file is written, while the QByteArray("") in the table is empty
    // but not null and gives a file of no bytes: error 53 for the one, 62 for the other.
    const QByteArray none;
    // A line that fails still counts, so "too few bars" ends with a unit count of 1 for its two
    // lines. A missing category file shows 380 and not 53, since a later failure in the same
    // section takes over the report. The last unit 40000 exceeds 32767 and overflows.
    const Case cases[] = {
        {"no unit file", none, kCategories, {"Error in section 2-1, error 53 - File not found"}, -1, 0, ""},
        {"no category file",
         test::CrLfLines({"v", "a||x|1|-----"}),
         none,
         {"Error in section 3-1, error 380 - Invalid property value"},
         0,
         -1,
         "v"},
        {"empty unit file",
         QByteArray(""),
         kCategories,
         {"Error in section 2-1, error 62 - Input past end of file"},
         -1,
         0,
         ""},
        {"header only", QByteArray("v\r\n"), kCategories, {}, -1, 0, "v"},
        {"too few bars",
         test::CrLfLines({"v", "a||x|1|-----", "a|b|c|d"}),
         kCategories,
         {"Error in section 2-1, error 5 - Invalid procedure call or argument"},
         1,
         0,
         "v"},
        {"factor not a number",
         test::CrLfLines({"v", "a||x|abc|-----"}),
         kCategories,
         {"Error in section 2-1, error 13 - Type mismatch"},
         0,
         0,
         "v"},
        {"reciprocal of zero",
         test::CrLfLines({"v", "a||x|0|----/"}),
         kCategories,
         {"Error in section 2-1, error 11 - Division by zero"},
         0,
         0,
         "v"},
        {"first unit not a number",
         test::CrLfLines({"v", "a||x|1|-----"}),
         QByteArray("L|x|1||\r\n"),
         {"Error in section 3-1, error 13 - Type mismatch"},
         0,
         0,
         "v"},
        {"last unit beyond 16 bits",
         test::CrLfLines({"v", "a||x|1|-----"}),
         QByteArray("L|0|40000||\r\n"),
         {"Error in section 3-1, error 6 - Overflow"},
         0,
         0,
         "v"},
        {"both files missing",
         none,
         none,
         {"Error in section 2-1, error 53 - File not found",
          "Error in section 3-1, error 380 - Invalid property value"},
         -1,
         -1,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        box = ListModel{};
        boxes.Clear();
        boxes.AllowAny();
        // A file left by the round before would stand in for one that this row wants missing.
        QFile::remove(folder.Path() + QStringLiteral("file1.dat"));
        QFile::remove(folder.Path() + QStringLiteral("file2.dat"));
        if (!c.units.isNull()) folder.Write(QStringLiteral("file1.dat"), c.units);
        if (!c.categories.isNull()) folder.Write(QStringLiteral("file2.dat"), c.categories);
        Load();
        EXPECT_EQ(boxes.Texts(), c.reports);
        EXPECT_EQ(State().database.unitCount, c.unitCount);
        EXPECT_EQ(State().database.categoryCount, c.categoryCount);
        // The count is the last index, so the box holds one entry more: -1 goes with an empty box.
        EXPECT_EQ(box.items.size(), c.categoryCount + 1) << "the categories load whatever the units did";
        EXPECT_EQ(State().database.version, QString::fromLatin1(c.version));
        // The unused unit stands even when no unit could be read.
        const UnitRecord& unused = State().database.units[UNUSED_UNIT];
        EXPECT_EQ(unused.Name, QStringLiteral("Unused unit"));
        EXPECT_EQ(unused.Factor, 1);
        EXPECT_TRUE(unused.Abbreviation.isEmpty() && unused.Description.IsEmpty() && unused.Flags.isEmpty());
    }
}

// A data file that is no regular file is refused at once, as a file that cannot be read: a named
// pipe would wait for a writer for ever, a device would never end.
TEST_F(LoaderTest, FilesThatAreNoRegularFilesAreRefusedAtOnce) {
    const auto pipe = [](const QString& path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    };
    // The link puts a device into a plain test folder, and it also shows that the check looks at
    // what the link leads to.
    const auto device = [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); };
    const auto folderOf = [](const QString& path) { return QDir().mkdir(path); };
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        const char* file;
        QStringList reports;
    } cases[] = {
        {"unit file a named pipe",
         pipe,
         "file1.dat",
         {"Error in section 2-1, error 75 - Path/File access error"}},
        {"unit file a link to a device",
         device,
         "file1.dat",
         {"Error in section 2-1, error 75 - Path/File access error"}},
        {"unit file a folder",
         folderOf,
         "file1.dat",
         {"Error in section 2-1, error 75 - Path/File access error"}},
        {"category file a named pipe",
         pipe,
         "file2.dat",
         {"Error in section 3-1, error 380 - Invalid property value"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramFolder fresh;
        StartAfresh(',', &fresh);
        box = ListModel{};
        boxes.Clear();
        boxes.AllowAny();
        // Both files are good at first and only the one under test is replaced, so a single report
        // is expected.
        fresh.Write(QStringLiteral("file1.dat"), test::CrLfLines({"v", "a||x|1|-----"}));
        fresh.Write(QStringLiteral("file2.dat"), kCategories);
        const QString path = fresh.Path() + QString::fromLatin1(c.file);
        QFile::remove(path);
        ASSERT_TRUE(c.make(path));
        Load();
        EXPECT_EQ(boxes.Texts(), c.reports);
    }
}

// The line count is 16-bit: past its top the lines are still read, the count stays at the top
// and the report names the last failure, the table's end.
TEST_F(LoaderTest, TheCountStopsAtTheTopOf16Bits) {
    boxes.AllowAny();
    QByteArray units = "v\r\n";
    for (int i = 0; i < 33000; ++i)
        units += "u|a|d|2|M----\r\n";
    folder.Write(QStringLiteral("file1.dat"), units);
    folder.Write(QStringLiteral("file2.dat"), kCategories);
    Load();
    EXPECT_EQ(State().database.unitCount, 32767);
    EXPECT_EQ(boxes.Texts(), QStringList{"Error in section 2-1, error 9 - Subscript out of range"});
    EXPECT_EQ(State().database.units[1500].Factor, 2);
}

TEST_F(LoaderTest, WhatTheTablesHoldAfterFailures) {
    boxes.AllowAny();
    // The five lines after the version take slots 0 to 4, even the empty one. "bare line" has no
    // bars, so its whole text lands in the flags. Its factor cannot be cut either, so the 3 of the
    // first line is used again.
    folder.Write(QStringLiteral("file1.dat"), test::CrLfLines({"v", "good||x|3|-----", "", "bare line",
                                                               "bad||x|zz|-----", "z||x|0|----/"}));
    folder.Write(QStringLiteral("file2.dat"), QByteArray("A|x|2.5||\r\nB| 10 |7||\r\n"));
    Load();
    EXPECT_EQ(State().database.unitCount, 4);
    EXPECT_EQ(State().database.units[1].Name, QString());
    EXPECT_EQ(State().database.units[1].Flags, QString());
    EXPECT_EQ(State().database.units[1].Factor, 3) << "an uncuttable factor reuses the last factor text";
    EXPECT_EQ(State().database.units[2].Flags, QStringLiteral("bare line"));
    EXPECT_EQ(State().database.units[2].Factor, 3);
    EXPECT_EQ(State().database.units[3].Factor, 0) << "a bad factor keeps the fresh table's 0";
    // The reciprocal of 0 is reported as error 11, yet the slot is left holding infinity.
    EXPECT_TRUE(std::isinf(State().database.units[4].Factor));
    EXPECT_EQ(State().database.categories[0].FirstUnit, 0);
    EXPECT_EQ(State().database.categories[1].FirstUnit, 10);
    EXPECT_EQ(State().database.categories[1].LastUnit, 7);
}

TEST_F(LoaderTest, OversizedTablesKeepWhatFitsAndCountOn) {
    boxes.AllowAny();
    QByteArray units = "v\r\n";
    // The unit table ends at index 1500 and the category table at 50. Lines beyond are dropped but
    // still counted, so 1600 units give 1599 and 60 categories give 59, while the box stops at c50
    // with 51 entries.
    for (int i = 0; i < 1600; ++i)
        units += "u" + QByteArray::number(i) + "|ab" + QByteArray::number(i) + "|d|2|M---/\r\n";
    QByteArray categories;
    for (int i = 0; i < 60; ++i)
        categories += "c" + QByteArray::number(i) + "|0|1||\r\n";
    folder.Write(QStringLiteral("file1.dat"), units);
    folder.Write(QStringLiteral("file2.dat"), categories);
    Load();
    EXPECT_EQ(boxes.Texts(), (QStringList{"Error in section 2-1, error 9 - Subscript out of range",
                                          "Error in section 3-1, error 9 - Subscript out of range"}));
    EXPECT_EQ(State().database.unitCount, 1599);
    EXPECT_EQ(State().database.categoryCount, 59);
    EXPECT_EQ(State().database.units[1500].Name, QStringLiteral("u1500"));
    // Slot 1000 is the unused unit's. Its name and factor replace what the line u1000 brought,
    // while the abbreviation from the file stays, so the two are set after that line has been
    // read.
    EXPECT_EQ(State().database.units[1000].Name, QStringLiteral("Unused unit"));
    EXPECT_EQ(State().database.units[1000].Factor, 1);
    EXPECT_EQ(State().database.units[1000].Abbreviation, QStringLiteral("ab1000"));
    EXPECT_EQ(State().database.units[999].Factor, 0.5);
    EXPECT_EQ(box.items.size(), 51);
    EXPECT_EQ(box.items.back(), QStringLiteral("c50"));
}

TEST_F(LoaderTest, HostileFilesNeverCrashOrHang) {
    boxes.AllowAny();
    QByteArray junk;
    // 7919 is odd, so a run of 256 bytes holds each byte value once, among them bars, line ends
    // and zeros, and the junk is the same whenever the test runs.
    for (int i = 0; i < 70000; ++i)
        junk += char((i * 7919) % 256);
    const QByteArray longLine = "v\r\n" + QByteArray(40000, 'x') + "|a|b|1|-----\r\nok|o|d|2|-----\r\n";
    QByteArray manyLines = "v\r\n";
    for (int i = 0; i < 33000; ++i)
        manyLines += "\n";
    for (const QByteArray& bytes : {junk, longLine, manyLines, QByteArray(5000, '\0')}) {
        StartAfresh();
        box = ListModel{};
        folder.Write(QStringLiteral("file1.dat"), bytes);
        folder.Write(QStringLiteral("file2.dat"), bytes);
        Load();
        EXPECT_LE(box.items.size(), 51);
    }
    // The long line's fields beyond 16-bit positions are lost; the next line still loads.
    StartAfresh();
    folder.Write(QStringLiteral("file1.dat"), longLine);
    folder.Write(QStringLiteral("file2.dat"), kCategories);
    Load();
    // The long line's first bar stands beyond position 32767, but the line still takes slot 0, so
    // the good one is found in slot 1.
    EXPECT_EQ(State().database.units[1].Name, QStringLiteral("ok"));
    EXPECT_EQ(State().database.units[1].Factor, 2);
}

} // namespace
} // namespace vyx
