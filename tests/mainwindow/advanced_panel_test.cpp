// The advanced panel: the amount's keys, the conversion, the unit labels' clicks and tooltips.

#include "support/window_fixture.h"

#include "database/database.h"
#include "engine/convert.h"
#include "ui/main/sidemenu.h"
#include "ui/windows.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

namespace vyx::test {
namespace {

using namespace vyx::ui;
using SlotList = std::array<int, 8>;
// Shortens the expected slot rows below; it marks a place that holds no unit.
constexpr int U = UNUSED_UNIT;

const QString kUnused = QStringLiteral("unused");
const QString kClearQuestion =
    QStringLiteral("The error can be caused by your input. Do you want to clear the input field?");

// Adds nothing to the base fixture. The separate type gives these tests their own suite name in
// GoogleTest.
class AdvancedPanelTest : public WindowTest {};

// Places 0 to 3 are the input side and 4 to 7 the result side, so a place and its counterpart lie
// four apart. Kilometre over hour at 0 and 2 faces metre over second at 4 and 6: 100 * 1000 / 3600
// = 27.777..., shown as 27,78 or 27.78 by separator.
TEST_F(AdvancedPanelTest, KilometresPerHourIntoMetresPerSecond) {
    const struct {
        char separator;
        const char* result;
    } cases[] = {{',', "27,78"}, {'.', "27.78"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.separator);
        StartAdvanced(c.separator);
        Pick(0, QStringLiteral("kilometre"));
        // Input places are picked before their result places, because a result place opens once
        // its counterpart has a category. The result picks name no category for the same reason:
        // they take over the counterpart's.
        Pick(4, QStringLiteral("metre"));
        Pick(2, QStringLiteral("hour"), QStringLiteral("Time"));
        Pick(6, QStringLiteral("second"));
        TypeAmount(QStringLiteral("100"));
        EXPECT_EQ(Captions(), (QStringList{"km", "unused", "h", "unused", "m", "unused", "s", "unused"}));
        // Slots hold unit numbers that run on across the categories, not rows of the picker's
        // list: second and hour are 6 and 7 although Time lists just two units.
        EXPECT_EQ(Slots(), (SlotList{1, U, 7, U, 0, U, 6, U}));
        EXPECT_EQ(Main().advancedPanel->amountField->text(), QStringLiteral("100"));
        EXPECT_EQ(Main().advancedPanel->resultField->text(), QString::fromLatin1(c.result));
        EXPECT_TRUE(boxes.shown.isEmpty());
    }
}

// With no units to convert between, the result is the amount rounded for display. The amount field
// keeps its third decimal while the result does not.
TEST_F(AdvancedPanelTest, AllPlacesUnusedGiveTheAmountItself) {
    StartAdvanced();
    EXPECT_EQ(Main().advancedPanel->amountField->text(), QStringLiteral("0"));
    EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("0"));
    EXPECT_EQ(Captions(), QStringList(8, kUnused));
    EXPECT_EQ(Slots(), (SlotList{U, U, U, U, U, U, U, U}));
    // The point is typed but a comma must appear, as the separator here is the comma. 12,345 lies
    // halfway between two results, so the expected 12,35 also pins the direction: rounding a tie
    // to the even digit would give 12,34.
    TypeAmount(QStringLiteral("12.345"));
    EXPECT_EQ(Main().advancedPanel->amountField->text(), QStringLiteral("12,345"));
    EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("12,35"))
        << "rounded to two decimals";
}

// Letters, signs, spaces and operators are dropped, and either separator key yields the configured
// one. With the comma, "5.2.1" becomes "5," then "5,2"; the second point is dropped and the 1
// follows, giving "5,21".
TEST_F(AdvancedPanelTest, KeysOfTheAmount) {
    const struct {
        char separator;
        const char* keys;
        const char* text;
        int unreadable; // key releases that find an amount the parser refuses
    } cases[] = {
        {',', "1-a+2 (x)*/^3", "123", 0}, {',', "5.2.1", "5,21", 0},  {',', "5,2,1", "5,21", 0},
        {'.', "5,2", "5.2", 0},           {'.', "1.2.3", "1.2.3", 2}, // the test looks for a comma, so a
                                                                      // second point gets through
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        StartAdvanced(c.separator);
        // The amount is read at each key release, so the answers must be queued before typing
        // starts. One unreadable release shows two boxes, the error and the offer to clear.
        // "1.2.3" fails at "1.2." and again at "1.2.3", which makes four boxes; answering No keeps
        // the text so that typing can go on.
        for (int i = 0; i < c.unreadable; ++i) {
            boxes.Expect(MsgResult::Ok);
            boxes.Expect(MsgResult::No);
        }
        TypeAmount(QString::fromLatin1(c.keys));
        EXPECT_EQ(Main().advancedPanel->amountField->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(boxes.shown.size(), 2 * c.unreadable);
        for (const MsgRequest& box : boxes.shown) {
            if (box.buttons == MsgButtons::Ok) {
                EXPECT_EQ(box.text, QStringLiteral("Type mismatch 13"));
            }
        }
    }
}

TEST_F(AdvancedPanelTest, EnterIsRefusedButItsReleaseConvertsLikeEveryKey) {
    StartAdvanced();
    TypeAmount(QStringLiteral("5"));
    ASSERT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("5"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Left, Qt::Key_Shift}) {
        SCOPED_TRACE(key);
        // A result put in by hand shows whether the key converts: if the release did nothing,
        // "stale" would still stand there.
        Main().advancedPanel->resultField->setText(QStringLiteral("stale"));
        QTest::keyClick(Main().advancedPanel->amountField, key);
        EXPECT_EQ(Main().advancedPanel->amountField->text(), QStringLiteral("5"));
        EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("5"));
    }
}

TEST_F(AdvancedPanelTest, BackspaceEmptyingTheAmountPutsZeroBackSilently) {
    StartAdvanced();
    TypeAmount(QStringLiteral("7"));
    ASSERT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("7"));
    // The 0 is put back without a conversion. With all places unused a conversion would have shown
    // 0 as the result, so the 7 proves that none ran.
    QTest::keyClick(Main().advancedPanel->amountField, Qt::Key_Backspace);
    EXPECT_EQ(Main().advancedPanel->amountField->text(), QStringLiteral("0"));
    EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("7")) << "the result stands";
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// Pasting gets past the filter that drops letters while typing, so the parser sees "12a". The 400
// nines are all digits but exceed the range of a double, about 1.8e308, and give the overflow
// instead.
TEST_F(AdvancedPanelTest, UnreadablePastedAmountOffersToClearIt) {
    const QString longAmount(400, QLatin1Char('9'));
    const struct {
        QString pasted;
        const char* error;
        MsgResult answer;
        QString after;
    } cases[] = {
        {QStringLiteral("12a"), "Type mismatch 13", MsgResult::Yes, QStringLiteral("0")},
        {QStringLiteral("12a"), "Type mismatch 13", MsgResult::No, QStringLiteral("12a")},
        {longAmount, "Overflow 6", MsgResult::Yes, QStringLiteral("0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        StartAdvanced();
        TypeAmount(QStringLiteral("3"));
        QGuiApplication::clipboard()->setText(c.pasted);
        // The paste has to replace the 3, not join it. The 3 stays behind in the result, where the
        // last check looks for it.
        Main().advancedPanel->amountField->selectAll();
        boxes.Expect(MsgResult::Ok);
        boxes.Expect(c.answer);
        // V pressed and released while Ctrl is held; the release of Ctrl itself would convert again.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(Main().advancedPanel->amountField, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        // The press pastes and the release converts, so the boxes come up during this call and
        // their answers must already be queued.
        QApplication::sendEvent(Main().advancedPanel->amountField, &release);
        // Exactly two boxes in each round also relies on the list of shown boxes starting empty
        // after every restart.
        ASSERT_EQ(boxes.shown.size(), 2);
        EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(c.error));
        EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Vyx Unit Converter"));
        EXPECT_EQ(boxes.shown[1].text, kClearQuestion) << "no special question for an overflow";
        EXPECT_EQ(boxes.shown[1].buttons, MsgButtons::YesNo);
        EXPECT_EQ(boxes.shown[1].icon, MsgIcon::None);
        EXPECT_EQ(boxes.shown[1].title, QStringLiteral("Error solver"));
        // Yes replaces the amount with 0, No leaves the pasted text for correction. In neither
        // case is the result converted anew.
        EXPECT_EQ(Main().advancedPanel->amountField->text(), c.after);
        EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("3")) << "the result stands";
    }
}

TEST_F(AdvancedPanelTest, AmountAndResultAreSelectedWhenTheyGetTheFocus) {
    StartAdvanced();
    TypeAmount(QStringLiteral("123"));
    for (TextBox* box : {Main().advancedPanel->amountField, Main().advancedPanel->resultField}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Focus goes to another field first, so that the click really brings a focus change.
        // Placing the cursor then clears any selection left over, and the click itself must not
        // undo the one made on focus.
        Main().resultField->setFocus(Qt::TabFocusReason);
        box->setCursorPosition(1);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->selectedText(), QStringLiteral("123"));
    }
}

TEST_F(AdvancedPanelTest, RightClickEmptiesAPlaceAndItsCounterpartAndConverts) {
    StartAdvanced();
    Pick(0, QStringLiteral("kilometre"));
    Pick(4, QStringLiteral("metre"));
    Pick(1, QStringLiteral("pound"), QStringLiteral("Mass"));
    Pick(5, QStringLiteral("kilogram"));
    Pick(2, QStringLiteral("hour"), QStringLiteral("Time"));
    Pick(6, QStringLiteral("second"));
    TypeAmount(QStringLiteral("7200"));
    // 7200 km lb/h in m kg/s: 7200 * 1000 / 3600 = 2000, times 0.45359237 kg per pound = 907,18.
    // Dropping the masses leaves 2000, and dropping the times as well leaves 7200 km = 7200000 m.
    ASSERT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("907,18"));

    Click(1, Qt::RightButton);
    EXPECT_EQ(Captions(), (QStringList{"km", "unused", "h", "unused", "m", "unused", "s", "unused"}));
    // Categories are checked apart from the units, as a place can have a category with no unit
    // picked; -1 means none.
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{0, -1, 2, -1, 0, -1, 2, -1}));
    EXPECT_EQ(Slots(), (SlotList{1, U, 7, U, 0, U, 6, U}));
    EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("2000"));

    // This time the click is on the result side, and hour at place 2 must go along with second at
    // place 6.
    Click(6, Qt::RightButton);
    EXPECT_EQ(Captions(),
              (QStringList{"km", "unused", "unused", "unused", "m", "unused", "unused", "unused"}));
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{0, -1, -1, -1, 0, -1, -1, -1}));
    EXPECT_EQ(Slots(), (SlotList{1, U, U, U, 0, U, U, U}));
    EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("7200000"));

    // An empty place resets and converts all the same.
    Main().advancedPanel->resultField->setText(QStringLiteral("stale"));
    Click(3, Qt::RightButton);
    EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("7200000"));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(AdvancedPanelTest, ResultPlaceOpensOnlyAfterItsCounterpartHasACategory) {
    StartAdvanced();
    Click(4);
    EXPECT_FALSE(ListPicker().isVisible());
    // The refused click must not register its place with the picker either; -1 means that it
    // stands for no place.
    EXPECT_EQ(ListPicker().Place(), -1);

    // A click on the input place gives it the first category, even without a pick.
    Click(0);
    ASSERT_TRUE(ListPicker().isVisible());
    EXPECT_TRUE(ListPicker().categoryBox->isEnabled());
    EXPECT_EQ(Main().advancedPanel->PlaceCategory(0), 0);
    ListPicker().hide();
    Click(4);
    ASSERT_TRUE(ListPicker().isVisible());
    EXPECT_EQ(ListPicker().Place(), 4);
    EXPECT_EQ(ListPicker().categoryBox->currentText(), QStringLiteral("Length"));
    EXPECT_FALSE(ListPicker().categoryBox->isEnabled()) << "a result place keeps its counterpart's category";

    // A right click on either place of the pair takes the category away again.
    ListPicker().hide();
    Click(4, Qt::RightButton);
    Click(4);
    EXPECT_FALSE(ListPicker().isVisible());
}

TEST_F(AdvancedPanelTest, ResultPlaceOpensOnItsCounterpartsCategory) {
    StartAdvanced();
    Pick(1, QStringLiteral("second"), QStringLiteral("Time"));
    Click(2);
    // Leaves the picker showing Mass for place 2, so that the click on place 5 has to bring it
    // back to Time, the category of place 1.
    ChooseListCategory(QStringLiteral("Mass"));
    Click(5);
    ASSERT_TRUE(ListPicker().isVisible());
    EXPECT_EQ(ListPicker().categoryBox->currentText(), QStringLiteral("Time"));
    EXPECT_EQ(ListPicker().unitList->count(), 2);
    EXPECT_FALSE(ListPicker().categoryBox->isEnabled());
    // Below the clicked label: the main window's position, the label's, and the panel's offset.
    EXPECT_EQ(ListPicker().frameGeometry().topLeft(),
              QPoint(Px(Main().LeftTw() + 5880), Px(Main().TopTw() + 600 + 1255)));
    DoubleClickUnit(QStringLiteral("hour"));
    // Picking second for place 1 had filled place 5 with second too. The pick on the result side
    // changes place 5 alone, and place 2 stays unused because it got a category but no unit.
    EXPECT_EQ(Captions(),
              (QStringList{"unused", "s", "unused", "unused", "unused", "h", "unused", "unused"}));
    EXPECT_EQ(Slots(), (SlotList{U, 6, U, U, U, 7, U, U}));
}

TEST_F(AdvancedPanelTest, MiddleButtonDoesNothing) {
    StartAdvanced();
    Pick(0, QStringLiteral("kilometre"));
    // The picker is put away so that its being visible later could come only from the middle
    // clicks.
    ListPicker().hide();
    const QStringList captions = Captions();
    Click(0, Qt::MiddleButton);
    Click(4, Qt::MiddleButton);
    EXPECT_FALSE(ListPicker().isVisible());
    EXPECT_EQ(Captions(), captions);
    // One pick fills both sides: kilometre, unit 1, stands at place 0 and at its counterpart 4.
    EXPECT_EQ(Slots(), (SlotList{1, U, U, U, 1, U, U, U}));
}

TEST_F(AdvancedPanelTest, TooltipNamesTheUnitInFull) {
    StartAdvanced();
    Pick(0, QStringLiteral("kilometre"));
    // Replaces the kilometre that the first pick also put here. Hand has the same text as caption
    // and full name, so tooltip and caption agree for this place.
    Pick(4, QStringLiteral("hand"));
    const struct {
        int place;
        const char* caption;
        const char* tip;
    } cases[] = {{0, "km", "kilometre"}, {4, "hand", "hand"}, {1, "unused", "Unused unit"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        HoverOver(c.place);
        EXPECT_EQ(Place(c.place).text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(Place(c.place).toolTip(), QString::fromLatin1(c.tip));
    }
    // The tooltip follows the slot, not the label it had before.
    Click(0, Qt::RightButton);
    HoverOver(0);
    EXPECT_EQ(Place(0).toolTip(), QStringLiteral("Unused unit"));
}

TEST_F(AdvancedPanelTest, SwitchingStylesKeepsThePanelAsItIs) {
    StartAdvanced();
    Pick(0, QStringLiteral("kilometre"));
    Pick(4, QStringLiteral("metre"));
    Click(1);
    // Gives place 1 a category without a unit, a state that the captions and slots alone would not
    // show.
    ChooseListCategory(QStringLiteral("Mass"));
    TypeAmount(QStringLiteral("2,5"));
    const QStringList captions = Captions();
    const std::array<int, 8> categories = PlaceCategories();
    const SlotList units = Slots();
    // A marker for any conversion during the switch: 2,5 km in metres would overwrite it with
    // 2500.
    Main().advancedPanel->resultField->setText(QStringLiteral("not recomputed"));
    Main().SwitchStyle(0);
    EXPECT_TRUE(Main().advancedPanel->isHidden());
    Main().SwitchStyle(1);
    EXPECT_FALSE(Main().advancedPanel->isHidden());
    EXPECT_EQ(Captions(), captions);
    EXPECT_EQ(PlaceCategories(), categories);
    EXPECT_EQ(Slots(), units);
    EXPECT_EQ(Main().advancedPanel->amountField->text(), QStringLiteral("2,5"));
    EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("not recomputed"));
}

} // namespace
} // namespace vyx::test
