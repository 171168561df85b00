// The side menu, its popup menus and the small windows it opens.

#include "support/window_fixture.h"
#include "ui/auxiliary/aboutwindow.h"
#include "ui/auxiliary/downloadwindow.h"
#include "ui/auxiliary/optionsdialog.h"
#include "ui/auxiliary/welcomewindow.h"
#include "ui/common/links.h"
#include "ui/main/mainwindow.h"
#include "ui/main/sidemenu.h"
#include "ui/main/sidemenu_layout.h"
#include "ui/windows.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace vyx::test {
namespace {

using namespace vyx::ui;

// Opens the side menu through the bottom bar, presses its picture at heights given in twips, and
// checks what follows: a started program, a requested popup, an opened window or nothing. SetUp
// replaces the side menu's popupMenu, so popups are recorded in a list and a test can act on them
// through a callback instead of a real menu. Programs and links land in the fixture's desktop
// lists, which tests clear between cases. Choosing an item generally hides the side menu, so it
// has to be opened again before the next press. RealPopupTest keeps the real menus and steers them
// by keyboard.
class SideMenuTest : public WindowTest {
protected:
    // One request for a popup: the menu and the place asked for, in twips from the side menu's
    // corner.
    struct Popup {
        QMenu* menu;
        int x, y;
    };

    // With popupMenu replaced no menu runs an event loop of its own, so a press on the picture
    // returns at once and the test simply goes on.
    void SetUp() override {
        StartActive();
        // Popup menus are recorded, and the test's chosen item, if any, is triggered.
        GetSideMenu().popupMenu = [this](QMenu* menu, int x, int y) {
            popups.append(Popup{menu, x, y});
            if (choose) choose(menu);
        };
    }

    // Opens the side menu through the bottom bar's Menu field.
    SideMenu& OpenSideMenu() {
        // The bar's signal is emitted in place of a real click; Pump then lets pending events run
        // before the visibility is checked.
        emit GetMainWindow().bottomBar->pressed(Qt::LeftButton, 6000, 0);
        Pump();
        SideMenu& menu = GetSideMenu();
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // this function has to return the menu.
        EXPECT_TRUE(menu.isVisible());
        return menu;
    }

    // Requests in order of arrival. They pile up until cleared, so a test that compares the size
    // clears the list after each case.
    QList<Popup> popups;
    // Runs inside the press, right after the popup is recorded. While it is empty the popup counts
    // as dismissed. Tests let it capture their locals by reference, so it must not be run once
    // those are gone.
    std::function<void(QMenu*)> choose;
};

TEST_F(SideMenuTest, ZonesAndGaps) {
    enum Outcome { Calculator, StylePopup, InternetPopup, Options, About, Nothing };
    // The heights stand on both sides of each border: 315 is still the calculator and 316 already
    // a gap, while 1080 and 1081 pass from Style to Internet with no gap between. The gaps run
    // from 316 to 705 and from 1756 to 1800.
    const struct {
        int y;
        Outcome outcome;
    } cases[] = {
        {0, Calculator},    {315, Calculator},     {316, Nothing},        {705, Nothing},  {706, StylePopup},
        {1080, StylePopup}, {1081, InternetPopup}, {1440, InternetPopup}, {1441, Options}, {1755, Options},
        {1756, Nothing},    {1800, Nothing},       {1801, About},         {2144, About},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        // Options and About stay open once shown, so both are hidden first; otherwise a later case
        // would find the window of an earlier one.
        GetOptionsDialog().hide();
        GetAboutWindow().hide();
        desktop.programs.clear();
        SideMenu& menu = OpenSideMenu();
        emit menu.menuPicture->pressed(Qt::LeftButton, 0, c.y);
        Pump();
        // Popups and gaps leave the side menu up; the other three outcomes hide it.
        const bool stays = c.outcome == StylePopup || c.outcome == InternetPopup || c.outcome == Nothing;
        EXPECT_EQ(menu.isVisible(), stays);
        EXPECT_EQ(desktop.programs.size(), c.outcome == Calculator ? 1 : 0);
        EXPECT_EQ(GetOptionsDialog().isVisible(), c.outcome == Options);
        EXPECT_EQ(GetAboutWindow().isVisible(), c.outcome == About);
        // This has to be an ASSERT, since popups[0] is read below.
        ASSERT_EQ(popups.size(), c.outcome == StylePopup || c.outcome == InternetPopup ? 1 : 0);
        if (c.outcome == StylePopup) {
            EXPECT_EQ(popups[0].menu, menu.styleMenu);
            // The place does not depend on the press: 706 and 1080 both ask for 800, just as 1081
            // and 1440 both ask for 1125.
            EXPECT_EQ(popups[0].x, 1215);
            EXPECT_EQ(popups[0].y, 800);
        } else if (c.outcome == InternetPopup) {
            EXPECT_EQ(popups[0].menu, menu.internetMenu);
            EXPECT_EQ(popups[0].x, 1215);
            EXPECT_EQ(popups[0].y, 1125);
        }
        popups.clear();
    }
}

// The items as the picture draws them and the hit test finds them, with a keyboard stop over each.
TEST_F(SideMenuTest, AKeyboardStopStandsOverEachItem) {
    SideMenu& menu = OpenSideMenu();
    // The numbers are written out here and not taken from kItems, so a change to the layout table
    // shows up as a failure.
    const struct {
        const char* name;
        int top, bottom;
        bool opensMenu;
    } items[] = {{"Calculator", 0, 315, false},
                 {"Style", 706, 1080, true},
                 {"Internet", 1081, 1440, true},
                 {"Options", 1441, 1755, false},
                 {"About", 1801, 2145, false}};
    // Both tables are walked with one index, so unequal lengths must stop the test before the
    // loop.
    ASSERT_EQ(std::size(items), sidemenulayout::kItems.size());
    for (int i = 0; i < static_cast<int>(std::size(items)); ++i) {
        const auto& item = items[i];
        SCOPED_TRACE(item.name);
        const art::MenuItem& laid = sidemenulayout::kItems[static_cast<size_t>(i)];
        EXPECT_STREQ(laid.zone.name, item.name);
        EXPECT_EQ(laid.zone.from, item.top);
        EXPECT_EQ(laid.zone.to, item.bottom);
        EXPECT_EQ(laid.opensMenu, item.opensMenu);
        EXPECT_EQ(menu.itemKeys(i).objectName(), QString::fromLatin1(item.name));
        // Each stop spans the picture's width of 1260 twips and its item's own height, for Style
        // 1080 - 706 = 374 twips.
        EXPECT_EQ(menu.itemKeys(i).geometry(), Pixels(0, item.top, 1260, item.bottom - item.top));
    }
}

TEST_F(SideMenuTest, RealClicksReachTheZones) {
    SideMenu& menu = OpenSideMenu();
    // Pixel rows 21 (315 twips) and 22 (330 twips) lie on either side of the calculator's end.
    QTest::mouseClick(menu.menuPicture, Qt::LeftButton, {}, QPoint(10, 22));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(desktop.programs.isEmpty());
    QTest::mouseClick(menu.menuPicture, Qt::RightButton, {}, QPoint(10, 21));
    EXPECT_FALSE(menu.isVisible()) << "any button";
    EXPECT_EQ(desktop.programs.size(), 1);

    OpenSideMenu();
    // Row 121 is the first one inside About: row 120 is 120 * 15 = 1800 twips, the last height of
    // the gap.
    QTest::mouseClick(menu.menuPicture, Qt::LeftButton, {}, QPoint(10, 121)); // 1815 twips
    EXPECT_TRUE(GetAboutWindow().isVisible());
    EXPECT_EQ(GetAboutWindow().parentWidget(), &GetMainWindow()) << "About is owned by the main window";
    EXPECT_FALSE(menu.isVisible());
}

// A fixed one-pixel frame sets the menu off from the main window below it, round the picture
// that reaches its edges; the size and the zones stay.
TEST_F(SideMenuTest, FramedByABorderOfItsOwnSize) {
    SideMenu& menu = OpenSideMenu();
    EXPECT_EQ(menu.frameGeometry().size(), Pixels(0, 0, 1275, 2160).size());
    // The picture is 15 twips, one pixel, smaller than the window each way. The right and bottom
    // lines of the frame therefore lie beside it, while the left and top lines share their pixels
    // with it.
    EXPECT_EQ(menu.menuPicture->geometry(), Pixels(0, 0, 1260, 2145));
    const QImage shown = menu.grab().toImage();
    const int right = shown.width() - 1, bottom = shown.height() - 1;
    // Two opposite corners and the middle of each of the four sides.
    for (const QPoint edge : {QPoint(0, 0), QPoint(right / 2, 0), QPoint(0, bottom / 2),
                              QPoint(right, bottom), QPoint(right / 2, bottom), QPoint(right, bottom / 2)}) {
        const QColor colour = shown.pixelColor(edge);
        // The three channels can add up to 765, so a sum under 60 accepts any nearly black shade
        // and does not tie the test to one colour.
        EXPECT_LT(colour.red() + colour.green() + colour.blue(), 60) << edge.x() << "," << edge.y();
    }
    // Column 0 is the left line of the frame, and row 10, or 150 twips, belongs to the calculator,
    // so one program has to start.
    QTest::mouseClick(menu.menuPicture, Qt::LeftButton, {}, QPoint(0, 10));
    EXPECT_EQ(desktop.programs.size(), 1) << "the border lets a click through to the picture";
}

// The Style and Internet pop-ups as real menus with their own event loop: the keyboard chooses in
// one, Escape leaves the other without a choice.
class RealPopupTest : public WindowTest {
protected:
    // popupMenu is left alone here, so a press opens a real QMenu and does not return until that
    // menu has closed.
    void SetUp() override { StartActive(); }
    // Opens a pop-up of the side menu at y twips and, once it is up, notes where it is and presses
    // the keys in it.
    void PopUp(int yTw, QList<Qt::Key> keys) {
        SideMenu& menu = GetSideMenu();
        // The callback must be registered before the press, because the press blocks while the
        // menu is up and nothing after it could send keys. The keys are captured by copy, as the
        // callback runs later.
        WhenModal([this, keys] {
            popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // With no menu up, popup is null and the caller's comparison with the expected menu
            // fails.
            if (!popup) return;
            // The position is noted before the keys are sent, since they close the menu.
            at = popup->pos();
            for (const Qt::Key key : keys)
                QTest::keyClick(popup, key);
        });
        emit menu.menuPicture->pressed(Qt::LeftButton, 0, yTw);
        Pump();
    }
    // Points to a menu of the side menu and is not owned; the test only compares it.
    QMenu* popup = nullptr;
    QPoint at;
};

TEST_F(RealPopupTest, StyleAndInternetPopUpAsRealMenus) {
    GetMainWindow().move(0, 0); // room for the pop-ups on the right, so they open where asked
    emit GetMainWindow().bottomBar->pressed(Qt::LeftButton, 6000, 0);
    Pump();
    SideMenu& menu = GetSideMenu();
    ASSERT_TRUE(menu.isVisible());
    PopUp(1200, {Qt::Key_Escape});
    EXPECT_EQ(popup, menu.internetMenu);
    // 1215 and 1125 twips are 81 and 75 pixels at 15 twips to the pixel, counted from the side
    // menu's corner.
    EXPECT_EQ(at, menu.mapToGlobal(QPoint(Px(1215), Px(1125))));
    EXPECT_TRUE(desktop.links.isEmpty()) << "dismissed without a choice";
    // The offscreen platform takes the activation from the side menu when the pop-up closes,
    // unlike a real display; the Xvfb smoke test sees it stay up there.
    if (!menu.isVisible()) {
        emit GetMainWindow().bottomBar->pressed(Qt::LeftButton, 6000, 0);
        Pump();
    }

    // No item is current when the menu opens, so the first Down goes to item 0 and the second to
    // item 1, which Return chooses.
    PopUp(800, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(popup, menu.styleMenu);
    EXPECT_EQ(at, menu.mapToGlobal(QPoint(Px(1215), Px(800))));
    EXPECT_TRUE(menu.styleItems(1).isChecked());
    EXPECT_FALSE(GetMainWindow().advancedPanel->isHidden()) << "the advanced style was chosen";
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(SideMenuTest, OptionsOpensWithoutBeingModal) {
    SideMenu& menu = OpenSideMenu();
    // 1500 lies in the Options zone, 1441 to 1755.
    emit menu.menuPicture->pressed(Qt::LeftButton, 0, 1500);
    Pump();
    OptionsDialog& options = GetOptionsDialog();
    EXPECT_TRUE(options.isVisible());
    EXPECT_FALSE(options.isModal());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(options.decimalsField->text(), QStringLiteral("2")) << "nothing is refreshed on opening";
}

TEST_F(SideMenuTest, StyleItems) {
    MainWindow& main = GetMainWindow();
    SideMenu& menu = OpenSideMenu();
    // The active style: nothing changes and the side menu stays up.
    choose = [&](QMenu*) { menu.styleItems(0).trigger(); };
    // 800 lies in the Style zone, so the replaced popupMenu runs and triggers the item before emit
    // returns. No Pump is needed before the checks.
    emit menu.menuPicture->pressed(Qt::LeftButton, 0, 800);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(menu.styleItems(0).isChecked());
    EXPECT_FALSE(menu.styleItems(1).isChecked());
    EXPECT_TRUE(main.advancedPanel->isHidden());

    // The other style switches and hides the side menu.
    choose = [&](QMenu*) { menu.styleItems(1).trigger(); };
    emit menu.menuPicture->pressed(Qt::LeftButton, 0, 800);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(menu.styleItems(0).isChecked());
    EXPECT_TRUE(menu.styleItems(1).isChecked());
    EXPECT_FALSE(main.advancedPanel->isHidden());
    EXPECT_FALSE(main.categoryBox->isEnabled());

    OpenSideMenu();
    // choose still triggers the second item, which is now the active one, so this repeats the
    // first check from the advanced side.
    emit menu.menuPicture->pressed(Qt::LeftButton, 0, 800);
    EXPECT_TRUE(menu.isVisible()) << "advanced chosen again while advanced";
    EXPECT_TRUE(menu.styleItems(1).isChecked());

    choose = [&](QMenu*) { menu.styleItems(0).trigger(); };
    emit menu.menuPicture->pressed(Qt::LeftButton, 0, 800);
    EXPECT_TRUE(menu.styleItems(0).isChecked());
    EXPECT_FALSE(menu.styleItems(1).isChecked());
    EXPECT_TRUE(main.advancedPanel->isHidden());
    EXPECT_TRUE(main.categoryBox->isEnabled());

    // A popup dismissed without a choice changes nothing.
    OpenSideMenu();
    // An empty function makes the replaced popupMenu record the request and trigger nothing, which
    // stands for a dismissed popup.
    choose = nullptr;
    emit menu.menuPicture->pressed(Qt::LeftButton, 0, 800);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(menu.styleItems(0).isChecked());
}

TEST_F(SideMenuTest, InternetItems) {
    SideMenu& menu = OpenSideMenu();
    const struct {
        QAction* item;
        QString link;
    } cases[] = {
        {menu.homepageItem, links::kHomepageShort},
        {menu.feedbackItem, links::kSupportPage},
        {menu.mailUsItem, QStringLiteral("mailto:") + links::kMailAddress},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item->text().toStdString());
        // The previous item hid the side menu, so it is opened again. It is the same window each
        // time, which keeps the item pointers in the table valid.
        OpenSideMenu();
        desktop.links.clear();
        choose = [&](QMenu*) { c.item->trigger(); };
        emit menu.menuPicture->pressed(Qt::LeftButton, 0, 1200);
        EXPECT_EQ(desktop.links, QStringList{c.link});
        EXPECT_FALSE(menu.isVisible());
    }
    // The whole list is compared, so the order of the four items is fixed as well as their
    // presence.
    EXPECT_EQ(menu.internetMenu->actions(),
              (QList<QAction*>{menu.homepageItem, menu.feedbackItem, menu.mailUsItem, menu.downloadItem}));

    OpenSideMenu();
    desktop.links.clear();
    choose = [&](QMenu*) { menu.downloadItem->trigger(); };
    emit menu.menuPicture->pressed(Qt::LeftButton, 0, 1200);
    // This item opens a window of the program and no link, so the list of links must stay empty.
    EXPECT_TRUE(GetDownloadWindow().isVisible());
    EXPECT_FALSE(GetDownloadWindow().isModal());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(desktop.links.isEmpty());
}

TEST_F(SideMenuTest, CalculatorIsTriedByNameUntilOneStarts) {
    SideMenu& menu = OpenSideMenu();
    emit menu.menuPicture->pressed(Qt::LeftButton, 0, 100);
    // The first name starts successfully, so the later ones are not tried.
    EXPECT_EQ(desktop.programs, QStringList{QStringLiteral("gnome-calculator")});
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(GetMainWindow().bottomBar->statusLine->text(), QString());

    // None can start: every name is tried in order, the program goes on and says so.
    desktop.programs.clear();
    // Attempts are still recorded but now reported as failed, so the search goes through all seven
    // names and the list shows their order.
    desktop.startSucceeds = false;
    OpenSideMenu();
    emit menu.menuPicture->pressed(Qt::LeftButton, 0, 100);
    EXPECT_EQ(desktop.programs, (QStringList{"gnome-calculator", "kcalc", "galculator", "mate-calc",
                                             "qalculate-gtk", "xcalc", "calc.exe"}));
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(GetMainWindow().isVisible());
    EXPECT_EQ(GetMainWindow().bottomBar->statusLine->text(),
              QStringLiteral("No calculator program could be started."));
    // The failure is told in the status line alone, without a message box to answer.
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(SideMenuTest, DownloadButtonsOpenTheirLinksAndClose) {
    using Button = Picture* DownloadWindow::*;
    // The buttons are pointers to members, so the table needs no window; download.*c.button picks
    // the widget in each round. The close button has an empty list because it must close the
    // window without opening a link.
    const struct {
        const char* name;
        Button button;
        QStringList links;
    } cases[] = {
        {"download site", &DownloadWindow::downloadSiteButton, {links::kDownloadSite}},
        {"homepage", &DownloadWindow::homepageButton, {links::kHomepage}},
        {"close", &DownloadWindow::closeButton, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.links.clear();
        DownloadWindow& download = GetDownloadWindow();
        download.show();
        QTest::mouseClick(download.*c.button, Qt::LeftButton);
        EXPECT_EQ(desktop.links, c.links);
        EXPECT_FALSE(download.isVisible());
    }
    DownloadWindow& download = GetDownloadWindow();
    EXPECT_EQ(download.downloadSiteButton->toolTip(),
              links::kDownloadSiteName + QStringLiteral(" - ") + links::kDownloadSite);
    // The tooltip shows the short form of the address, while the button itself opens kHomepage.
    EXPECT_EQ(download.homepageButton->toolTip(),
              QStringLiteral("Vyx Qorb Homepage - ") + links::kHomepageShort);
    EXPECT_EQ(download.downloadText->text(),
              QStringLiteral("Vyx Unit Converter is under development all the time. You can always download "
                             "the latest version from ") +
                  links::kDownloadSiteName +
                  QStringLiteral(" or from our homepage.\n\nThe unit database can only be updated from our "
                                 "homepage"));
}

TEST_F(SideMenuTest, WelcomeAndAboutTexts) {
    // The text separates its lines with "\r\n"; splitting at "\n" alone would leave a "\r" at the
    // line ends and break the exact comparisons.
    const QStringList welcome = WelcomeWindow::WelcomeText().split(QStringLiteral("\r\n"));
    // The lines are read by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(welcome.size(), 5);
    EXPECT_EQ(welcome[0], QStringLiteral("Welcome to Vyx Unit Converter 4!"));
    EXPECT_EQ(welcome[1], QString());
    EXPECT_EQ(
        welcome[2],
        QStringLiteral("This is the first time you're using Qorb, and I hope you will enjoy this program."));
    EXPECT_EQ(welcome[3],
              QStringLiteral("If you need help, just click on \"Help\". If you have a question, just "
                             "send us a mail."));
    EXPECT_FALSE(welcome[4].isEmpty()) << "the signature";
    EXPECT_EQ(GetWelcomeWindow().windowTitle(), QStringLiteral("Information..."));

    const QStringList credits = AboutWindow::Credits().split(QStringLiteral("\r\n"));
    ASSERT_EQ(credits.size(), 5);
    EXPECT_EQ(credits[0], QStringLiteral("Credits:"));
    // Only the label is compared; what follows it on the line is left open.
    EXPECT_TRUE(credits[1].startsWith(QStringLiteral("Lead programmer, design and everything else: ")));
    EXPECT_TRUE(credits[2].startsWith(QStringLiteral("Beta tester: ")));
    EXPECT_EQ(credits[3], QString());
    // The title ends in a blank, and the exact comparison depends on it.
    EXPECT_EQ(GetAboutWindow().windowTitle(), QStringLiteral("About Vyx Unit Converter 4 "));
    EXPECT_FALSE(GetAboutWindow().windowFlags() & Qt::WindowCloseButtonHint) << "OK is the only way out";
}

} // namespace
} // namespace vyx::test
