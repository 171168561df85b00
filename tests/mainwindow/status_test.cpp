// The status line: the start-up report, the hints and the bottom bar.

#include "database/database.h"
#include "settings/settings.h"
#include "state/state.h"
#include "support/window_fixture.h"
#include "ui/auxiliary/aboutwindow.h"
#include "ui/controls/tag.h"
#include "ui/main/mainwindow.h"
#include "ui/main/sidemenu.h"
#include "ui/windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <vector>

namespace vyx::test {
namespace {

using namespace vyx::ui;

// Drives the main window's bottom bar and reads what comes of it: the status line's text, message
// boxes, opened links and the About window and side menu. Positions along the bar are twips, 15 to
// a pixel. Where an exact bound matters a test emits the bar's own signal with that number;
// elsewhere a simulated mouse goes to a whole pixel through BarPoint. Every test begins with the
// window SetUp starts, and the two that follow the start-up report tear it down and start again,
// because the report begins with the window.
const QString kExitHint = QStringLiteral("<-- You are one click away from the boring world");
const QString kAboutHint = QStringLiteral("About Vyx Unit Converter 4");
const QString kHelpHint = QStringLiteral("The magic book with the answers to your questions");
const QString kMenuHint = QStringLiteral("Click to open the menu");

class StatusTest : public WindowTest {
protected:
    void SetUp() override { StartActive(); }
    // Asks for the main window at each call and keeps no reference, so it still reads the right
    // label after a test has destroyed the windows and started new ones.
    static QString Status() { return GetMainWindow().bottomBar->statusLine->text(); }
    // A point of the bottom bar at x twips from its left edge, clear of the status label.
    static QPoint BarPoint(int xTw) { return QPoint(Px(xTw), 1); }
};

// Five steps, and a sixth where the start-up has a notice to end the report with: the notice
// stays, as the greeting does without one.
TEST_F(StatusTest, StartupReportInFiveSteps) {
    const QString notice = QStringLiteral("No configuration folder: settings cannot be saved");
    // What must hold once a tick has been handled: the text shown, the step kept as text in the
    // timer's tag, and the wait before the next tick, if the timer still runs.
    struct Tick {
        QString status;
        const char* tag;
        int interval;
        bool enabled;
    };
    // The fourth step lengthens the wait from 4000 to 10000, so the database version stands longer
    // than the lines before it and the greeting comes at 16 + 10 = 26 seconds.
    const std::vector<Tick> common{
        {"Startup results...", "1", 4000, true},
        {"Units supported: 250", "2", 4000, true},
        {"Categories: 12", "3", 4000, true},
        {"Database version: Sample database 1", "4", 10000, true},
    };
    const struct {
        const char* what;
        QString notice;
        // Without a notice the greeting switches the timer off and leaves the tag at 4. With one
        // it moves the tag to 5 and sets 4000 again, and the tick after that shows the notice and
        // stops the timer.
        std::vector<Tick> last;
    } reports[] = {
        {"without a notice", QString(), {{"Have a nice day!", "4", 10000, false}}},
        {"with a notice", notice, {{"Have a nice day!", "5", 4000, true}, {notice, "5", 4000, false}}},
    };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.what);
        // Each case needs a new window: the first one ends with the timer off and the tag at 4,
        // from where no report would start.
        DestroyWindows();
        ResetState();
        StartActive();
        MainWindow& main = GetMainWindow();
        EXPECT_EQ(Status(), QString());
        EXPECT_TRUE(main.bottomBar->reportTimer->Enabled());
        EXPECT_EQ(main.bottomBar->reportTimer->Interval(), 4000);
        if (!report.notice.isEmpty()) main.bottomBar->EndReportWith(report.notice);
        // Set after the window is made and before the first tick, so the report has to read the
        // counts when it shows them. It shows one more than is stored: 249 gives 250 units, 11
        // gives 12 categories.
        State().database.unitCount = 249;
        State().database.categoryCount = 11;
        std::vector<Tick> ticks = common;
        ticks.insert(ticks.end(), report.last.begin(), report.last.end());
        for (const Tick& tick : ticks) {
            SCOPED_TRACE(tick.status.toStdString());
            emit main.bottomBar->reportTimer->ticked();
            EXPECT_EQ(Status(), tick.status);
            EXPECT_EQ(Tag(main.bottomBar->reportTimer), QString::fromLatin1(tick.tag));
            EXPECT_EQ(main.bottomBar->reportTimer->Interval(), tick.interval);
            EXPECT_EQ(main.bottomBar->reportTimer->Enabled(), tick.enabled);
            // A hint in between stays until the next tick.
            emit main.bottomBar->statusLine->hovered(0, 0);
            EXPECT_EQ(Status(), kAboutHint);
        }
    }
}

// The report as the real timer runs it, fifty times as fast: each step at its time (4, 8, 12, 16
// and 26 seconds after the window is made), in order, and then the timer is off. The clock starts
// before the window is made and a step is seen after it is shown, so a step is never seen early.
TEST_F(StatusTest, TheRealTimerRunsTheReportFromFourToTwentySixSeconds) {
    constexpr int kSpeedUp = 50;
    DestroyWindows();
    ResetState();
    // Must come before RunMain, which makes the window and with it the report's timer. It is set
    // back to 1 straight away, yet the times checked below hold only if that timer keeps its fast
    // pace through the later steps.
    Timer::SetSpeedUpForTesting(kSpeedUp);
    QElapsedTimer clock;
    clock.start();
    RunMain();
    Timer::SetSpeedUpForTesting(1);
    QStringList seen;
    QList<qint64> at;
    // At fifty times the speed the 26 seconds take about 520 ms. The 10000 here is real time and
    // merely ends the wait if the timer stays on, which the last check then reports.
    while (clock.elapsed() < 10000 && GetMainWindow().bottomBar->reportTimer->Enabled()) {
        QTest::qWait(2);
        // While nothing has been seen the index is -1, for which value() gives an empty string.
        // The blank status before the first step is therefore not recorded, and neither is a text
        // that has not changed since the last look.
        if (Status() != seen.value(seen.size() - 1)) {
            seen << Status();
            at << clock.elapsed() * kSpeedUp;
        }
    }
    EXPECT_EQ(seen, (QStringList{"Startup results...",
                                 "Units supported: " + QString::number(State().database.unitCount + 1),
                                 "Categories: " + QString::number(State().database.categoryCount + 1),
                                 "Database version: Sample database 1", "Have a nice day!"}));
    const qint64 due[] = {4000, 8000, 12000, 16000, 26000};
    for (int i = 0; i < std::min<int>(at.size(), 5); ++i) {
        EXPECT_GE(at[i], due[i]) << seen[i].toStdString();
        // The allowance is in report time as well: 8000 / 50 leaves a step 160 ms of real delay on
        // a busy machine.
        EXPECT_LE(at[i], due[i] + 8000) << seen[i].toStdString();
    }
    EXPECT_FALSE(GetMainWindow().bottomBar->reportTimer->Enabled());
}

// In the report test, a tick at tag 5 shows the notice given to EndReportWith. No notice is given
// here, so the same tag has no step to run, and the tick must leave text, tag and timer alone.
TEST_F(StatusTest, AStrayTickChangesNothing) {
    MainWindow& main = GetMainWindow();
    SetTag(main.bottomBar->reportTimer, QStringLiteral("5"));
    main.SetStatus(QStringLiteral("kept"));
    emit main.bottomBar->reportTimer->ticked();
    EXPECT_EQ(Status(), QStringLiteral("kept"));
    EXPECT_EQ(Tag(main.bottomBar->reportTimer), QStringLiteral("5"));
    EXPECT_TRUE(main.bottomBar->reportTimer->Enabled());
}

// Both ends of a field belong to it: 1064 is the last twip of Exit and 1065 the first of the next.
// From 4906 to 4909 there is no field, and the text set beforehand shows that the gap empties the
// line and does not just leave it.
TEST_F(StatusTest, BottomBarHintZonesAtTheirBounds) {
    MainWindow& main = GetMainWindow();
    const struct {
        int x;
        QString hint;
    } cases[] = {
        {0, kExitHint},    {1064, kExitHint}, {1065, kAboutHint}, {4905, kAboutHint}, {4906, QString()},
        {4909, QString()}, {4910, kHelpHint}, {5985, kHelpHint},  {5986, kMenuHint},  {7049, kMenuHint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        main.SetStatus(QStringLiteral("before"));
        emit main.bottomBar->hovered(c.x, 0);
        EXPECT_EQ(Status(), c.hint);
    }
}

TEST_F(StatusTest, TheMouseOverTheWindowAndItsControls) {
    MainWindow& main = GetMainWindow();
    // The pixels around each bound of the bottom bar, as a real mouse reaches them.
    const struct {
        int x; // twips, a whole pixel
        QString hint;
    } bar[] = {{1050, kExitHint}, {1065, kAboutHint}, {4905, kAboutHint},
               {4920, kHelpHint}, {5985, kHelpHint},  {6000, kMenuHint}};
    // A mouse moves in steps of 15 twips, so it gets from 4905 (pixel 327) to 4920 (pixel 328)
    // without meeting the gap between the fields.
    for (const auto& c : bar) {
        SCOPED_TRACE(c.x);
        QTest::mouseMove(main.bottomBar, BarPoint(c.x));
        EXPECT_EQ(Status(), c.hint);
    }
    // The bare window, then the bottom bar's left end.
    QTest::mouseMove(&main, QPoint(Px(300), Px(600)));
    EXPECT_EQ(Status(), QStringLiteral("Vyx Unit Converter 4.25"));
    QTest::mouseMove(main.bottomBar, BarPoint(0));
    EXPECT_EQ(Status(), kExitHint);

    // The status line is a label of its own lying on the bar, so the mouse over it has to bring up
    // the hint through the label, not through the bar's fields.
    QTest::mouseMove(main.bottomBar->statusLine, QPoint(5, 5));
    EXPECT_EQ(Status(), QStringLiteral("About Vyx Unit Converter 4"));
    QTest::mouseMove(main.categoryInfoButton, QPoint(5, 5));
    EXPECT_EQ(Status(), QStringLiteral("Click for a short description of the category"));

    // Controls that have no hint leave the status line alone.
    main.SetStatus(QStringLiteral("kept"));
    for (QWidget* control :
         std::initializer_list<QWidget*>{main.categoryBox, main.amountField, main.resultField,
                                         &main.treeButtons(3), main.equalsCaption}) {
        SCOPED_TRACE(control->objectName().toStdString());
        QTest::mouseMove(control, QPoint(5, 5));
        EXPECT_EQ(Status(), QStringLiteral("kept"));
    }
}

TEST_F(StatusTest, ExitNoLeavesEverythingAsItWas) {
    MainWindow& main = GetMainWindow();
    main.SetStatus(QStringLiteral("as it was"));
    // The answer has to be lined up before the click, since the question is asked while the click
    // is being handled. The right button is used on purpose: the bar asks for it just as for the
    // left.
    boxes.Expect(MsgResult::No);
    QTest::mouseClick(main.bottomBar, Qt::RightButton, {}, BarPoint(1050));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Do you really want to quit?"));
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Vyx Unit Converter"));
    Pump();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(Status(), QStringLiteral("as it was"));
    EXPECT_TRUE(desktop.links.isEmpty());
}

TEST_F(StatusTest, ExitYesEndsTheProgram) {
    MainWindow& main = GetMainWindow();
    boxes.Expect(MsgResult::Yes);
    // The press waits for the event loop, because a request to quit made before exec() runs has no
    // effect and the loop would then go on until the failsafe ends it with 1.
    QTimer::singleShot(0, &main, [&main] { emit main.bottomBar->pressed(Qt::LeftButton, 0, 0); });
    QTimer failsafe; // ends the loop should the program not quit
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, &failsafe, [] { QApplication::exit(1); });
    failsafe.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    failsafe.stop();
    EXPECT_EQ(boxes.shown.size(), 1);
}

TEST_F(StatusTest, HelpWithAndWithoutTheHelpFile) {
    MainWindow& main = GetMainWindow();
    boxes.Expect(MsgResult::Ok);
    QTest::mouseClick(main.bottomBar, Qt::LeftButton, {}, BarPoint(4920));
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Help is not available yet.\r\n\r\nYou can soon "
                                                        "download the helpfile from our homepage")});
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Vyx Unit Converter"));
    EXPECT_TRUE(desktop.links.isEmpty());

    boxes.Clear();
    // The same window now finds the file, so its presence is looked up at each press and not once
    // at the start. Both ends of the Help field, 4910 and 5985, must open it.
    folder.Write(QStringLiteral("qorb4.hlp"), "help");
    for (int x : {4910, 5985}) {
        desktop.links.clear();
        emit main.bottomBar->pressed(Qt::LeftButton, x, 0);
        EXPECT_EQ(desktop.links, QStringList{State().settings.appFolder + QStringLiteral("qorb4.hlp")});
    }
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(StatusTest, TheMiddleBandDoesNothingButTheStatusLineOpensAbout) {
    MainWindow& main = GetMainWindow();
    // These cover the status field from end to end and the gap after it. A press there reaches the
    // bar and does nothing; About opens from a click on the label itself.
    for (int x : {1065, 1080, 4905, 4906, 4909}) {
        SCOPED_TRACE(x);
        emit main.bottomBar->pressed(Qt::LeftButton, x, 0);
    }
    QTest::mouseClick(main.bottomBar, Qt::LeftButton, {}, BarPoint(1080));
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_FALSE(GetSideMenu().isVisible());
    EXPECT_FALSE(GetAboutWindow().isVisible());

    QTest::mouseClick(main.bottomBar->statusLine, Qt::LeftButton);
    AboutWindow& about = GetAboutWindow();
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(about.isModal());
    EXPECT_EQ(about.parentWidget(), &main) << "owned by the main window, so it stays in front of it";
    EXPECT_TRUE(about.isWindow());

    QTest::mouseClick(about.okButton, Qt::LeftButton);
    Pump();
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(main.isActiveWindow());
}

TEST_F(StatusTest, MenuPlacesTheSideMenuAboveTheBottomBar) {
    MainWindow& main = GetMainWindow();
    main.MoveTw(1500, 1200);
    Pump();
    QTest::mouseClick(main.bottomBar, Qt::LeftButton, {}, BarPoint(6000));
    Pump();
    SideMenu& menu = GetSideMenu();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(menu.isModal());
    // Placed in twips, so to the nearest pixel.
    EXPECT_EQ(menu.frameGeometry().x(), Px(main.LeftTw() + 7140 - menu.WidthTw() - 50));
    EXPECT_EQ(menu.frameGeometry().y(), Px(main.TopTw() + 3450 - 315 - menu.HeightTw() - 50));
    EXPECT_TRUE(menu.isActiveWindow());

    // Clicking the main window takes the activation and hides the side menu.
    main.activateWindow();
    Pump();
    EXPECT_FALSE(menu.isVisible());
}

} // namespace
} // namespace vyx::test
