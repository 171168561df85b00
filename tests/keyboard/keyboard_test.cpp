// The main window without a mouse: the Tab order of both styles, the pickers opened and closed
// from the keyboard, the advanced labels, the bottom bar, F1, F10 and the side menu.

#include "support/checks.h"
#include "support/window_fixture.h"
#include "ui/auxiliary/aboutwindow.h"
#include "ui/auxiliary/optionsdialog.h"
#include "ui/browse/encyclopedia.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/browse/unittreepicker.h"
#include "ui/controls/tag.h"
#include "ui/main/sidemenu.h"

#include <QListWidget>
#include <QTreeWidget>

namespace vyx::test {
namespace {

using namespace vyx::ui;

class KeyboardTest : public WindowTest {
protected:
    // Gives the keyboard to a control as Tab would.
    static void FocusOn(QWidget& control) {
        control.setFocus(Qt::TabFocusReason);
        Pump();
    }
    // A popup window shown from the keyboard; the offscreen platform does not always pass the
    // activation on by itself.
    static void ExpectActive(QWidget& window) {
        ASSERT_TRUE(window.isVisible()) << window.objectName().toStdString();
        if (!window.isActiveWindow()) Activate(window);
    }
    // Closes a popup with Escape and expects the main window to have the keyboard again.
    static void EscapeBackToMain(QWidget& popup) {
        Press(Qt::Key_Escape);
        EXPECT_FALSE(popup.isVisible()) << popup.objectName().toStdString();
        if (!GetMainWindow().isActiveWindow()) Activate(GetMainWindow());
    }
};

TEST_F(KeyboardTest, TabGoesThroughTheEasyFieldsAndTheBottomBarInReadingOrder) {
    StartSample();
    FocusOn(*GetMainWindow().categoryBox);
    const QStringList forward = TabWalk();
    EXPECT_EQ(forward, (QStringList{"categoryBox", "categoryInfoButton", "amountField", "unitFields(1)",
                                    "treeButtons(3)", "unitFields(2)", "treeButtons(4)", "resultField",
                                    "Exit", "statusLine", "Help", "Menu"}));
    Press(Qt::Key_Backtab);
    EXPECT_EQ(FocusName(), QStringLiteral("Menu")) << "Shift+Tab walks back";
}

TEST_F(KeyboardTest, TabGoesThroughTheAdvancedPanelAndSkipsTheCoveredFields) {
    StartSample(true);
    FocusOn(*GetMainWindow().categoryInfoButton);
    EXPECT_EQ(TabWalk(), (QStringList{"categoryInfoButton", "advancedAmount", "unitLabels(0)",
                                      "unitLabels(1)", "unitLabels(2)", "unitLabels(3)", "advancedResult",
                                      "unitLabels(4)", "unitLabels(5)", "unitLabels(6)", "unitLabels(7)",
                                      "Exit", "statusLine", "Help", "Menu"}))
        << "the category box is disabled in this style";
}

TEST_F(KeyboardTest, TheKeyboardFollowsTheStyleSwitch) {
    StartSample();
    MainWindow& w = GetMainWindow();
    FocusOn(*w.amountField);
    w.SwitchStyle(1);
    Pump();
    EXPECT_EQ(FocusName(), QStringLiteral("advancedAmount"))
        << "the amount under the panel cannot keep the keyboard";
    w.SwitchStyle(0);
    Pump();
    EXPECT_EQ(FocusName(), QStringLiteral("amountField"));
    FocusOn(*w.categoryBox);
    EXPECT_EQ(TabWalk().size(), 12) << "the panel's controls left the Tab order with the panel";

    // A focus outside the fields stays where it is.
    FocusOn(w.bottomBar->keyStops(1));
    w.SwitchStyle(1);
    Pump();
    EXPECT_EQ(FocusName(), QStringLiteral("Help"));
}

TEST_F(KeyboardTest, TheTreePickerOpensFromItsButtonPicksWithEnterAndClosesWithEscape) {
    StartSample();
    MainWindow& w = GetMainWindow();
    UnitTreePicker& picker = GetUnitTreePicker();
    FocusOn(w.treeButtons(3));
    Press(Qt::Key_Space);
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(Tag(picker.helpLine), QStringLiteral("from"));
    EXPECT_FALSE(w.treeButtons(3).isEnabled());
    EXPECT_EQ(w.focusWidget(), &w.unitFields(1)) << "the keyboard comes back to the field the pick fills";

    ExpectActive(picker);
    EXPECT_EQ(Focus(), picker.tree);
    Press(Qt::Key_Return); // the cursor stands on the first group, Metric
    EXPECT_TRUE(picker.tree->topLevelItem(0)->isExpanded()) << "Enter on a group opens it";
    EXPECT_TRUE(picker.isVisible());
    Press(Qt::Key_Down);
    Press(Qt::Key_Down); // kilometre
    Press(Qt::Key_Return);
    EXPECT_EQ(w.unitFields(1).text(), QStringLiteral("kilometre"));
    EXPECT_FALSE(picker.isVisible());
    EXPECT_TRUE(w.treeButtons(3).isEnabled());

    // Enter on the second button opens it for the to-unit; Escape closes it without a pick.
    if (!w.isActiveWindow()) Activate(w);
    FocusOn(w.treeButtons(4));
    Press(Qt::Key_Return);
    EXPECT_EQ(Tag(picker.helpLine), QStringLiteral("to"));
    ExpectActive(picker);
    EscapeBackToMain(picker);
    EXPECT_TRUE(w.treeButtons(4).isEnabled());
    EXPECT_EQ(w.unitFields(2).text(), QString());
    EXPECT_EQ(FocusName(), QStringLiteral("unitFields(2)"));

    // The picker's own buttons take Tab: the unit information of the selected unit.
    FocusOn(w.treeButtons(3));
    Press(Qt::Key_Space);
    ExpectActive(picker);
    Press(Qt::Key_Up); // metre, above the unit picked last
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), &picker.pictureButtons(0));
    Press(Qt::Key_Space);
    EXPECT_TRUE(GetEncyclopedia().isVisible());
    EXPECT_EQ(GetEncyclopedia().topicLine->text(), QStringLiteral("Topic: metre"));
}

TEST_F(KeyboardTest, CategoryInformationOnSpace) {
    StartSample();
    FocusOn(*GetMainWindow().categoryInfoButton);
    Press(Qt::Key_Space);
    EXPECT_TRUE(GetEncyclopedia().isVisible());
    EXPECT_EQ(GetEncyclopedia().topicLine->text(), QStringLiteral("Topic: Length"));
    ExpectActive(GetEncyclopedia());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(GetEncyclopedia().isVisible());
}

TEST_F(KeyboardTest, ACompoundConversionSetUpWithoutAMouse) {
    StartSample(true);
    MainWindow& w = GetMainWindow();
    UnitListPicker& picker = GetUnitListPicker();
    FocusOn(*w.advancedPanel->amountField);
    QTest::keyClicks(w.advancedPanel->amountField, QStringLiteral("100"));

    // Kilometre over the input side's first place: the picker opens on the first category, its
    // category box first, and Enter in the list picks as a double click does.
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), QStringLiteral("unitLabels(0)"));
    Press(Qt::Key_Space);
    ExpectActive(picker);
    EXPECT_EQ(picker.Place(), 0);
    EXPECT_EQ(Focus(), picker.categoryBox);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), picker.unitList);
    Press(Qt::Key_Down); // from metre, where the list puts its cursor
    Press(Qt::Key_Return);
    EXPECT_EQ(w.advancedPanel->unitLabels(0).text(), QStringLiteral("km"));
    EXPECT_EQ(w.advancedPanel->unitLabels(4).text(), QStringLiteral("km"));
    EXPECT_TRUE(picker.isVisible()) << "the picker stays open for another pick";
    EscapeBackToMain(picker);
    EXPECT_EQ(FocusName(), QStringLiteral("unitLabels(0)"));

    // Hour under it, from another category chosen in the box.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), QStringLiteral("unitLabels(2)"));
    Press(Qt::Key_Return);
    ExpectActive(picker);
    Press(Qt::Key_End); // Time, the last category
    EXPECT_EQ(picker.categoryBox->currentText(), QStringLiteral("Time"));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Down); // from second to hour
    Press(Qt::Key_Return);
    EXPECT_EQ(w.advancedPanel->unitLabels(2).text(), QStringLiteral("h"));
    EscapeBackToMain(picker);

    // The result side: the category box is disabled, so the list has the keyboard at once.
    // The first entry (metre, second) is under the cursor at once.
    for (const auto& [place, caption] : {std::pair{4, "m"}, std::pair{6, "s"}}) {
        SCOPED_TRACE(place);
        FocusOn(w.advancedPanel->unitLabels(place));
        Press(Qt::Key_Space);
        ExpectActive(picker);
        EXPECT_FALSE(picker.categoryBox->isEnabled());
        EXPECT_EQ(Focus(), picker.unitList);
        Press(Qt::Key_Return);
        EXPECT_EQ(w.advancedPanel->unitLabels(place).text(), QString::fromLatin1(caption));
        EscapeBackToMain(picker);
    }
    EXPECT_EQ(w.advancedPanel->resultField->text(), QStringLiteral("27,78")) << "100 km/h in m/s";

    // Delete resets a place and its counterpart, as the right button does, and converts again.
    FocusOn(w.advancedPanel->unitLabels(6));
    Press(Qt::Key_Delete);
    EXPECT_EQ(w.advancedPanel->unitLabels(6).text(), QStringLiteral("unused"));
    EXPECT_EQ(w.advancedPanel->unitLabels(2).text(), QStringLiteral("unused"));
    EXPECT_EQ(w.advancedPanel->PlaceCategory(2), -1);
    EXPECT_EQ(w.advancedPanel->resultField->text(), QStringLiteral("100000"));

    // A result place whose input counterpart has no category still opens nothing.
    FocusOn(w.advancedPanel->unitLabels(7));
    Press(Qt::Key_Return);
    EXPECT_FALSE(picker.isVisible());
}

TEST_F(KeyboardTest, AUnitLabelWithTheKeyboardShowsTheFullNameAsHoveringDoes) {
    StartSample(true);
    MainWindow& w = GetMainWindow();
    FocusOn(w.advancedPanel->unitLabels(3));
    EXPECT_EQ(w.advancedPanel->unitLabels(3).toolTip(), QStringLiteral("Unused unit"));
    emit w.advancedPanel->unitLabels(3).pressed(Qt::LeftButton, 0, 0);
    Pump();
    GetUnitListPicker().unitList->setCurrentRow(1);
    emit GetUnitListPicker().unitList->itemDoubleClicked(nullptr);
    GetUnitListPicker().hide();
    Activate(w);
    FocusOn(w.advancedPanel->unitLabels(3));
    EXPECT_EQ(w.advancedPanel->unitLabels(3).toolTip(), QStringLiteral("kilometre"));
}

TEST_F(KeyboardTest, TheBottomBarF1AndTheStatusLine) {
    StartSample();
    MainWindow& w = GetMainWindow();
    FocusOn(*w.amountField);
    QTest::keyClicks(w.amountField, QStringLiteral("12"));
    boxes.Expect(MsgResult::Ok);
    Press(Qt::Key_F1);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Help is not available yet.")));
    EXPECT_EQ(w.amountField->text(), QStringLiteral("12")) << "F1 types nothing";

    FocusOn(w.bottomBar->keyStops(0));
    boxes.Expect(MsgResult::No);
    Press(Qt::Key_Space);
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Do you really want to quit?"));
    EXPECT_TRUE(w.isVisible());

    FocusOn(w.bottomBar->keyStops(1));
    boxes.Expect(MsgResult::Ok);
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes.shown.size(), 3) << "the Help field";

    FocusOn(*w.bottomBar->statusLine);
    Press(Qt::Key_Return);
    EXPECT_TRUE(GetAboutWindow().isVisible()) << "the status line opens About as a click does";
}

TEST_F(KeyboardTest, F10OpensTheSideMenuOnItsFirstItem) {
    StartSample();
    MainWindow& w = GetMainWindow();
    SideMenu& menu = GetSideMenu();
    QList<QMenu*> popups;
    menu.popupMenu = [&](QMenu* popup, int, int) {
        popups << popup;
        if (popup == menu.styleMenu) menu.styleItems(1).trigger();
    };
    FocusOn(*w.amountField);
    Press(Qt::Key_F10);
    ExpectActive(menu);
    EXPECT_EQ(Focus(), &menu.itemKeys(0));

    // Down and Tab go forward, Up and Shift+Tab back, round the five items.
    const struct {
        Qt::Key key;
        const char* item;
    } steps[] = {{Qt::Key_Down, "Style"},    {Qt::Key_Tab, "Internet"}, {Qt::Key_Up, "Style"},
                 {Qt::Key_Up, "Calculator"}, {Qt::Key_Up, "About"},     {Qt::Key_Down, "Calculator"},
                 {Qt::Key_Backtab, "About"}};
    for (const auto& step : steps) {
        Press(step.key);
        EXPECT_EQ(FocusName(), QString::fromLatin1(step.item));
    }

    // Enter on Style pops its menu up; the choice switches the style.
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(FocusName(), QStringLiteral("Style"));
    Press(Qt::Key_Return);
    EXPECT_EQ(popups, QList<QMenu*>{menu.styleMenu});
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(w.advancedPanel->isHidden());
    EXPECT_EQ(w.focusWidget(), w.advancedPanel->amountField);

    // Options from the keyboard, and Escape as its Cancel: nothing is written.
    Activate(w);
    Press(Qt::Key_F10);
    ExpectActive(menu);
    EXPECT_EQ(Focus(), &menu.itemKeys(0)) << "each keyboard opening starts on the first item";
    for (int i = 0; i < 3; ++i)
        Press(Qt::Key_Down);
    Press(Qt::Key_Space);
    EXPECT_FALSE(menu.isVisible());
    OptionsDialog& options = GetOptionsDialog();
    ExpectActive(options);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(options.isVisible());
    EXPECT_FALSE(folder.Exists(QStringLiteral("Qorb4.ini")));

    // Escape closes the side menu; opened with the mouse it shows no item with the keyboard.
    Activate(w);
    Press(Qt::Key_F10);
    ExpectActive(menu);
    EscapeBackToMain(menu);
    emit w.bottomBar->pressed(Qt::LeftButton, 6500, 100);
    Pump();
    ExpectActive(menu);
    EXPECT_EQ(menu.focusWidget(), nullptr);
    Press(Qt::Key_Down);
    EXPECT_EQ(FocusName(), QStringLiteral("Calculator")) << "the first arrow key starts on the first item";
}

} // namespace
} // namespace vyx::test
