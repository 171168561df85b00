/*
 * Runs the program's start-up against data and settings files written into a test folder, then
 * checks the state and windows that result. A typical test writes its files, calls RunMain, and
 * compares State(), the windows' widgets and the message boxes recorded in boxes. State() and the
 * windows are shared by the whole process, so a test that starts the program more than once calls
 * DestroyWindows and ResetState between starts. Files in the folder outlast that reset, so a later
 * start in the same test sees them unless they are rewritten or removed. The tables of cases rely
 * on this and repeat the reset, write, start, compare cycle once per row.
 */
#include "database/database.h"
#include "engine/convert.h"
#include "settings/settings.h"
#include "startup/startup.h"
#include "state/state.h"
#include "support/window_fixture.h"
#include "ui/auxiliary/aboutwindow.h"
#include "ui/auxiliary/optionsdialog.h"
#include "ui/auxiliary/welcomewindow.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/browse/unittreepicker.h"
#include "ui/main/mainwindow.h"
#include "ui/main/sidemenu.h"
#include "ui/windows.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QWindow>
#include <sys/stat.h>

namespace vyx::test {
namespace {

using namespace vyx::ui;

// Adds nothing to WindowTest; it only gives these tests a suite name of their own while they share
// that fixture's folder, boxes and start helpers.
class StartupTest : public WindowTest {};

// Pins what a start yields when only the data files exist. The same defaults are checked in
// State() and again in the widgets, because a value can be right in the settings and still not
// reach the window that shows it.
TEST_F(StartupTest, NoSettingsFileStartsWithTheDefaults) {
    WriteSampleDatabase();
    RunMain();
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(State().settings.programVersion, QStringLiteral("4.25"));
    EXPECT_EQ(State().settings.appFolder, folder.Path());
    // The folder path ends in one separator, and file names are appended to it directly, as the
    // settings path on the next line shows.
    EXPECT_FALSE(State().settings.appFolder.endsWith(QStringLiteral("//")));
    EXPECT_EQ(State().settings.path, folder.Path() + QStringLiteral("Qorb4.ini"));
    EXPECT_EQ(State().settings.decimals, 2);
    EXPECT_EQ(State().settings.resultType, 0);
    EXPECT_EQ(State().settings.decimalPattern, QStringLiteral("#"));
    MainWindow& main = GetMainWindow();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Vyx Unit Converter 4.25"));
    EXPECT_TRUE(main.advancedPanel->isHidden());
    EXPECT_TRUE(main.categoryBox->isEnabled());
    EXPECT_EQ(main.categoryBox->count(), 5);
    EXPECT_EQ(main.categoryBox->currentIndex(), 0);
    EXPECT_EQ(main.resultField->text(), QStringLiteral("0"));
    EXPECT_EQ(GetUnitTreePicker().tree->topLevelItemCount(), 3) << "Metric, Other, Foreign of Length";
    // Fetching the dialog makes it if need be but must not show it, which the isVisible check
    // below confirms; the list picker is held to the same rule.
    OptionsDialog& options = GetOptionsDialog();
    EXPECT_EQ(options.decimalsField->text(), QStringLiteral("2"));
    EXPECT_TRUE(options.formatButtons(0).isChecked());
    EXPECT_TRUE(options.startStyleButtons(0).isChecked());
    EXPECT_FALSE(options.isVisible());
    EXPECT_TRUE(GetSideMenu().styleItems(0).isChecked());
    EXPECT_FALSE(GetSideMenu().styleItems(1).isChecked());
    UnitListPicker& picker = GetUnitListPicker();
    EXPECT_EQ(picker.categoryBox->count(), 5);
    EXPECT_EQ(picker.categoryBox->currentIndex(), 0);
    EXPECT_EQ(picker.unitList->count(), 6);
    EXPECT_FALSE(picker.isVisible());
    for (int slot : State().unitSlots)
        EXPECT_EQ(slot, UNUSED_UNIT);
    EXPECT_EQ(main.bottomBar->reportTimer->Interval(), 4000);
    EXPECT_TRUE(main.bottomBar->reportTimer->Enabled());
    EXPECT_FALSE(folder.Exists(QStringLiteral("Qorb4.ini"))) << "starting writes no settings";
}

// The data files write factors with a comma; a start under either separator reads them right.
TEST_F(StartupTest, FactorsReadUnderEitherSeparator) {
    WriteSampleDatabase();
    UseSeparator('.');
    RunMain();
    // Exact equality is intended: the parsed factor has to be the very double that the literal
    // 0.0254 gives, so a dropped fraction or a rounding step in the conversion fails here.
    EXPECT_EQ(State().database.units[2].Factor, 0.0254);
    DestroyWindows();
    ResetState();
    UseSeparator(',');
    RunMain();
    EXPECT_EQ(State().database.units[2].Factor, 0.0254);
}

// The value is matched as text and not as a number: "01" equals 1 numerically yet gives the simple
// style, as do "yes", "2" and an empty value. Exactly one style is on at a time, so each widget
// pair is checked from both sides.
TEST_F(StartupTest, StartStyleIsExactlyOne) {
    const struct {
        const char* value;
        bool advanced;
    } cases[] = {{"1", true}, {"yes", false}, {"01", false}, {"2", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        DestroyWindows();
        ResetState();
        WriteSampleDatabase();
        // For the empty case this writes "startadvanced=" with nothing after it, so the key is
        // present without a value, which is different from having no settings file.
        folder.Write(QStringLiteral("Qorb4.ini"), QByteArray("[main]\r\nstartadvanced=") + c.value + "\r\n");
        RunMain();
        MainWindow& main = GetMainWindow();
        // isHidden reads the panel's own hidden flag, so the answer does not depend on whether the
        // main window around it is on screen.
        EXPECT_EQ(!main.advancedPanel->isHidden(), c.advanced);
        EXPECT_EQ(main.categoryBox->isEnabled(), !c.advanced);
        EXPECT_EQ(GetSideMenu().styleItems(1).isChecked(), c.advanced);
        EXPECT_EQ(GetSideMenu().styleItems(0).isChecked(), !c.advanced);
        EXPECT_EQ(GetOptionsDialog().startStyleButtons(1).isChecked(), c.advanced);
        EXPECT_EQ(GetOptionsDialog().startStyleButtons(0).isChecked(), !c.advanced);
    }
}

// The stored setting and the Options field may differ. decimals=40 stays 40 in State() while the
// field shows 15, and 0 stays 0 while the field shows 1. Text that is not a number, or an empty
// value, gives 0 and not the default 2; the default applies only when the key is absent, as in the
// resulttype rows. The pattern is empty for 0 decimals and a single # for 2.
TEST_F(StartupTest, DecimalsAndResultTypeFromTheSettingsFile) {
    const struct {
        const char* file;
        char separator;
        int decimals;
        int resultType;
        const char* pattern;
        const char* box;
        QStringList reports;
    } cases[] = {
        {"decimals=0", ',', 0, 0, "", "1", {}},
        {"decimals=2.5", '.', 2, 0, "#", "2", {}},
        {"decimals=40", ',', 40, 0, "#######################################", "15", {}},
        {"decimals=abc", ',', 0, 0, "", "1", {}},
        {"decimals=", ',', 0, 0, "", "1", {}},
        {"resulttype=2", ',', 2, 2, "#", "2", {}},
        {"resulttype=5",
         ',',
         2,
         5,
         "#",
         "2",
         {"Error in section 1-4, error 340 - Control array element does not exist"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        DestroyWindows();
        ResetState();
        boxes.Clear();
        boxes.AllowAny();
        UseSeparator(c.separator);
        WriteSampleDatabase();
        folder.Write(QStringLiteral("Qorb4.ini"), QByteArray("[main]\r\n") + c.file + "\r\n");
        RunMain();
        EXPECT_EQ(State().settings.decimals, c.decimals);
        EXPECT_EQ(State().settings.resultType, c.resultType);
        EXPECT_EQ(State().settings.decimalPattern, QString::fromLatin1(c.pattern));
        EXPECT_EQ(GetOptionsDialog().decimalsField->text(), QString::fromLatin1(c.box));
        EXPECT_EQ(boxes.Texts(), c.reports);
        // There are three format buttons, 0 to 2. A result type of 5 is kept in the settings but
        // matches none of them, so the start reports error 340 and leaves all three unchecked.
        if (c.resultType > 2) {
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(GetOptionsDialog().formatButtons(i).isChecked());
        }
    }
}

// Makes an 8 by 8 picture in memory. The width of 8 is the mark by which the picture test tells a
// loaded file from a built-in picture, so the two must change together. QBuffer writes straight
// into bytes, which are therefore complete once save returns.
QByteArray Png(QColor colour) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One bad picture costs only itself: with the menu missing, unreadable or not an image, the start
// reports one error and still replaces the other three. With only the menu present, nothing is
// replaced and nothing is reported, the same as with no pictures at all.
TEST_F(StartupTest, HighColourPictures) {
    enum Menu { kPng, kJunk, kPipe };
    // The order matters: index i here, in present, in replaced and in pictures below refers to the
    // same picture, and index 1 is the menu.
    const QString names[] = {QStringLiteral("high/title.vyx"), QStringLiteral("high/menu.vyx"),
                             QStringLiteral("high/menupan.vyx"), QStringLiteral("high/category.vyx")};
    const struct {
        const char* name;
        bool present[4];
        Menu menu; // what high/menu.vyx holds, where present
        QStringList reports;
        bool replaced[4]; // About title, side menu, bottom bar, title band
    } cases[] = {
        {"all present", {true, true, true, true}, kPng, {}, {true, true, true, true}},
        {"menu missing",
         {true, false, true, true},
         kPng,
         {"Error in section 1-5, error 53 - File not found"},
         {true, false, true, true}},
        {"menu holds no picture",
         {true, true, true, true},
         kJunk,
         {"Error in section 1-5, error 481 - Invalid picture"},
         {true, false, true, true}},
        // A named pipe exists but could block the start: refused as a file that cannot be read.
        {"menu is a named pipe",
         {true, true, true, true},
         kPipe,
         {"Error in section 1-5, error 75 - Path/File access error"},
         {true, false, true, true}},
        {"only the menu", {false, true, false, false}, kPng, {}, {false, false, false, false}},
        {"none", {false, false, false, false}, kPng, {}, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DestroyWindows();
        ResetState();
        boxes.Clear();
        boxes.AllowAny();
        // Pictures from the previous row would otherwise count as present in this one. It also
        // clears the named pipe, since opening a leftover pipe for writing could block until
        // something reads from it.
        QDir(folder.Path() + QStringLiteral("high")).removeRecursively();
        WriteSampleDatabase();
        for (int i = 0; i < 4; ++i) {
            if (!c.present[i]) continue;
            if (i == 1 && c.menu == kPipe) {
                // mkfifo creates only the last part of a path, so the folder has to exist first.
                QDir().mkpath(folder.Path() + QStringLiteral("high"));
                ASSERT_EQ(::mkfifo(QFile::encodeName(folder.Path() + names[i]).constData(), 0600), 0);
            } else {
                folder.Write(names[i],
                             i == 1 && c.menu == kJunk ? QByteArray("not a picture") : Png(Qt::red));
            }
        }
        RunMain();
        EXPECT_EQ(boxes.Texts(), c.reports);
        const QPixmap pictures[] = {
            GetAboutWindow().banner->GetPicture(), GetSideMenu().menuPicture->GetPicture(),
            GetMainWindow().bottomBar->GetPicture(), GetMainWindow().titleBand->GetPicture()};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            // Width 8 means the file's picture was taken; any other width means the window kept
            // the one it had.
            EXPECT_EQ(pictures[i].width() == 8, c.replaced[i]);
        }
    }
}

// The checks run inside the modal welcome, in the middle of RunMain, because the order of the
// steps cannot be seen once the start has finished.
TEST_F(StartupTest, FirstStartShowsTheWelcomeBeforeTheDatabaseLoads) {
    WriteSampleDatabase();
    bool welcomeWasModal = false;
    // The starting values of -1 and true are ones the checks below reject, so the test also fails
    // if the handler never runs.
    int unitsAtWelcome = -1;
    bool mainVisibleAtWelcome = true;
    // The handler captures the locals by reference and runs during RunMain, so they must stay in
    // scope until that call returns.
    WhenModal([&] {
        WelcomeWindow& welcome = GetWelcomeWindow();
        welcomeWasModal = welcome.isVisible() && welcome.isModal();
        unitsAtWelcome = State().database.unitCount;
        // MainWindowExists is asked first so that the check does not itself bring the main window
        // into being.
        mainVisibleAtWelcome = MainWindowExists() && GetMainWindow().isVisible();
        // Nothing to stand above yet: the welcome window is a window of its own.
        EXPECT_EQ(welcome.windowHandle()->transientParent(), nullptr);
        EXPECT_TRUE(welcome.welcomeText->accessibleName().startsWith(
            QStringLiteral("Welcome to Vyx Unit Converter 4!\r\n\r\nThis")));
        emit welcome.closeButton->clicked();
    });
    RunMain(true);
    EXPECT_TRUE(welcomeWasModal);
    // A count of 0 is the state before loading; a load that finds no file leaves -1 instead, as
    // the missing database test shows.
    EXPECT_EQ(unitsAtWelcome, 0);
    EXPECT_FALSE(mainVisibleAtWelcome);
    EXPECT_TRUE(GetMainWindow().isVisible());
    EXPECT_TRUE(QFile::exists(markPath));

    // A later start greets no more.
    DestroyWindows();
    // The reset leaves the mark file on disk, and that file is what the second start has to go by.
    ResetState();
    vyx::Main();
    EXPECT_FALSE(WelcomeWindowExists());
}

// The pickers and the Options dialog are made when first opened; each then shows what it would
// have shown had it been made at start-up and kept up to date.
TEST_F(StartupTest, WindowsMadeWhenFirstOpenedShowTheStateOfThatMoment) {
    WriteSampleDatabase();
    folder.Write(QStringLiteral("Qorb4.ini"), QByteArray("[main]\r\ndecimals=4\r\nresulttype=1\r\n"));
    RunMain();
    EXPECT_TRUE(boxes.shown.isEmpty());
    // These checks must come before the Get calls further down, since those calls make the
    // windows.
    EXPECT_FALSE(UnitTreePickerExists());
    EXPECT_FALSE(OptionsDialogExists());
    EXPECT_FALSE(UnitListPickerExists());

    MainWindow& main = GetMainWindow();
    // Two choices are made while no tree picker exists. The picker must come up with Mass, the
    // latest one, and not with the first category or with Time.
    main.categoryBox->ChooseEntry(4); // Time
    main.categoryBox->ChooseEntry(3); // Mass
    // Flattens the tree into "group/unit" texts in display order, so one comparison covers the
    // grouping, the names and their order.
    const auto units = [](const QTreeWidget& tree) {
        QStringList texts;
        for (int g = 0; g < tree.topLevelItemCount(); ++g)
            for (int u = 0; u < tree.topLevelItem(g)->childCount(); ++u)
                texts << tree.topLevelItem(g)->text(0) + QStringLiteral("/") +
                             tree.topLevelItem(g)->child(u)->text(0);
        return texts;
    };
    UnitTreePicker& tree = GetUnitTreePicker();
    EXPECT_EQ(units(*tree.tree), (QStringList{"Metric/kilogram", "Other/pound"}));
    // The picker exists from here on, so these choices test that it follows the main window live;
    // choosing -1, no category, must empty it.
    main.categoryBox->ChooseEntry(4);
    EXPECT_EQ(units(*tree.tree), (QStringList{"Metric/second", "Metric/hour"}));
    main.categoryBox->ChooseEntry(-1);
    EXPECT_EQ(tree.tree->topLevelItemCount(), 0);

    OptionsDialog& options = GetOptionsDialog();
    EXPECT_EQ(options.decimalsField->text(), QStringLiteral("4"));
    EXPECT_TRUE(options.formatButtons(1).isChecked());
    EXPECT_TRUE(options.startStyleButtons(0).isChecked());

    UnitListPicker& picker = GetUnitListPicker();
    EXPECT_EQ(picker.categoryBox->count(), 5);
    EXPECT_EQ(picker.categoryBox->currentIndex(), 0);
    EXPECT_EQ(picker.unitList->count(), 6);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// Records each box and whether the main window was shown when it came.
class BoxesWithTheWindowsState final : public MessageBoxService {
public:
    // Installs itself for its own lifetime and puts the previous service back on destruction.
    // before_ is borrowed, not owned, so that service must outlive this object, and nested
    // instances must end in reverse order, which local variables do.
    BoxesWithTheWindowsState() : before_(&MessageBoxes()) { SetMessageBoxService(this); }
    ~BoxesWithTheWindowsState() override { SetMessageBoxService(before_); }
    // Answers Ok at once, so a start never waits for a user.
    MsgResult Show(const MsgRequest& request) override {
        shown.append(request);
        mainShown.append(GetMainWindow().isVisible());
        return MsgResult::Ok;
    }
    QList<MsgRequest> shown;
    // Runs parallel to shown: entry i tells whether the main window was visible when box i came.
    QList<bool> mainShown;

private:
    MessageBoxService* before_;
};

TEST_F(StartupTest, FirstCategoryTemperatureIsRefusedByTheListPickerBeforeTheWindowShows) {
    folder.Write(QStringLiteral("file1.dat"), SampleUnits());
    // Temperature is put first because the list picker chooses entry 0 when it is filled, which
    // makes the start itself run into the refusal.
    folder.Write(QStringLiteral("file2.dat"), CrLfLines({"Temperature|6|8||", "Length|0|5||"}));
    BoxesWithTheWindowsState seen;
    RunMain();
    ASSERT_EQ(seen.shown.size(), 1);
    EXPECT_EQ(seen.shown[0].text, kTemperatureRefusal);
    EXPECT_EQ(seen.shown[0].title, QStringLiteral("Vyx Unit Converter"));
    EXPECT_EQ(seen.mainShown, QList<bool>{false}) << "refused before the main window is shown";
    EXPECT_TRUE(GetMainWindow().isVisible());
}

// More categories than the table holds: both boxes list the first 51 and the loader reports the
// table's end. The filling of the list picker's box fails the same way, but its choice of the
// first entry is a handler of its own, which starts by clearing what was pending.
TEST_F(StartupTest, MoreThanFiftyOneCategories) {
    QByteArray categories;
    for (int i = 0; i < 60; ++i)
        categories += "c" + QByteArray::number(i) + "|0|5||\r\n";
    folder.Write(QStringLiteral("file1.dat"), SampleUnits());
    folder.Write(QStringLiteral("file2.dat"), categories);
    boxes.AllowAny();
    RunMain();
    EXPECT_EQ(boxes.Texts(), QStringList{"Error in section 3-1, error 9 - Subscript out of range"});
    // The count is the index of the last category read, so 60 lines give 59, and it runs on past
    // the table's end. The boxes stop at 51 entries, c0 to c50.
    EXPECT_EQ(State().database.categoryCount, 59);
    EXPECT_EQ(GetMainWindow().categoryBox->count(), 51);
    EXPECT_EQ(GetUnitListPicker().categoryBox->count(), 51);
    EXPECT_EQ(GetUnitListPicker().categoryBox->itemText(50), QStringLiteral("c50"));
    EXPECT_TRUE(GetMainWindow().isVisible());
}

// A program in the root folder: one separator, and the files are looked up directly in it.
TEST_F(StartupTest, ProgramInTheRootFolder) {
    boxes.AllowAny();
    RunMain();
    DestroyWindows();
    ResetState();
    // Drops the reports of the first start, so that entry 0 below belongs to the start in the root
    // folder.
    boxes.Clear();
    SetProgramFolderForTesting(QDir::rootPath());
    vyx::Main();
    EXPECT_EQ(State().settings.appFolder, QDir::toNativeSeparators(QDir::rootPath()));
    EXPECT_EQ(State().settings.path, State().settings.appFolder + QStringLiteral("Qorb4.ini"));
    // The backslash in the given name comes out as the platform's own separator.
    EXPECT_EQ(AppPath(QStringLiteral("high\\title.vyx")), State().settings.appFolder +
                                                              QStringLiteral("high") + QDir::separator() +
                                                              QStringLiteral("title.vyx"));
    // value(0) gives an empty string when there were no reports, so the check then fails instead
    // of reading past the list's end.
    EXPECT_EQ(boxes.Texts().value(0), QStringLiteral("Error in section 2-1, error 53 - File not found"));
    EXPECT_TRUE(GetMainWindow().isVisible());
}

// Each failure is reported and the start carries on: the missing file first, then two invalid
// property values that follow from having no categories to choose. Both counts end at -1, the last
// index of an empty table.
TEST_F(StartupTest, MissingDatabaseStillShowsTheWindow) {
    boxes.AllowAny();
    RunMain();
    EXPECT_EQ(boxes.Texts(), (QStringList{"Error in section 2-1, error 53 - File not found",
                                          "Error in section 3-1, error 380 - Invalid property value",
                                          "Error in section 1-7, error 380 - Invalid property value"}));
    EXPECT_EQ(State().database.unitCount, -1);
    EXPECT_EQ(State().database.categoryCount, -1);
    EXPECT_TRUE(GetMainWindow().isVisible());
}

} // namespace
} // namespace vyx::test
