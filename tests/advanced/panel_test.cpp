// The advanced panel: the amount's keys, the conversion, the unit labels' clicks and tooltips.

#include "advanced/advanced_fixture.h"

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
constexpr int U = UNUSED_UNIT;

const QString kUnused = QStringLiteral("unused");
const QString kClearQuestion =
    QStringLiteral("The error can be caused by your input. Do you want to clear the input field?");

// Place i on the input side pairs with place i + 4 on the result side, as 1 with 5. A pair shares
// one category, and picking a unit on the input side also puts it in the counterpart, so the tests
// pick the input unit first and the result unit after it.
class PanelTest : public AdvancedTest {};

// Place 0 multiplies and place 2 divides: 100 km/h is 100 * 1000 / 3600 = 27.777... m/s, shown
// with two decimals as 27,78 or 27.78. Both separators must give the same digits from the same
// database.
TEST_F(PanelTest, KilometresPerHourIntoMetresPerSecond) {
    const struct {
        char separator;
        const char* result;
    } cases[] = {{',', "27,78"}, {'.', "27.78"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.separator);
        Start(c.separator);
        Pick(0, QStringLiteral("kilometre"));
        // No category is passed for a result place: its box is disabled and already holds the
        // category of place 0.
        Pick(4, QStringLiteral("metre"));
        Pick(2, QStringLiteral("hour"), QStringLiteral("Time"));
        Pick(6, QStringLiteral("second"));
        TypeAmount(QStringLiteral("100"));
        EXPECT_EQ(Captions(), (QStringList{"km", "unused", "h", "unused", "m", "unused", "s", "unused"}));
        EXPECT_EQ(Slots(), (SlotList{1, U, 7, U, 0, U, 6, U}));
        EXPECT_EQ(main->advancedAmount->text(), QStringLiteral("100"));
        EXPECT_EQ(main->advancedResult->text(), QString::fromLatin1(c.result));
        EXPECT_TRUE(boxes.shown.isEmpty());
    }
}

// With no unit in any place there is no factor to apply, so the result is the amount, only
// rounded. The typed point also turns into the comma of the chosen separator.
TEST_F(PanelTest, AllPlacesUnusedGiveTheAmountItself) {
    Start();
    EXPECT_EQ(main->advancedAmount->text(), QStringLiteral("0"));
    EXPECT_EQ(main->advancedResult->text(), QStringLiteral("0"));
    EXPECT_EQ(Captions(), QStringList(8, kUnused));
    EXPECT_EQ(Slots(), (SlotList{U, U, U, U, U, U, U, U}));
    TypeAmount(QStringLiteral("12.345"));
    EXPECT_EQ(main->advancedAmount->text(), QStringLiteral("12,345"));
    EXPECT_EQ(main->advancedResult->text(), QStringLiteral("12,35")) << "rounded to two decimals";
}

// Characters that cannot belong to an amount are dropped as they are typed, and the other
// separator is turned into the chosen one. With a comma, 5.2.1 becomes 5,2 after three keys; the
// second point is refused, and the 1 makes 5,21.
TEST_F(PanelTest, KeysOfTheAmount) {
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
        Start(c.separator);
        // Typing 1.2.3 leaves 1.2. and then 1.2.3 after the last two releases, and neither can be
        // read. Each shows an error box and then the question whether to clear, so four boxes
        // appear; the answer No keeps the text for the next key.
        for (int i = 0; i < c.unreadable; ++i) {
            boxes.Expect(MsgResult::Ok);
            boxes.Expect(MsgResult::No);
        }
        TypeAmount(QString::fromLatin1(c.keys));
        EXPECT_EQ(main->advancedAmount->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(boxes.shown.size(), 2 * c.unreadable);
        for (const MsgRequest& box : boxes.shown) {
            if (box.buttons == MsgButtons::Ok) {
                EXPECT_EQ(box.text, QStringLiteral("Type mismatch 13"));
            }
        }
    }
}

TEST_F(PanelTest, EnterIsRefusedButItsReleaseConvertsLikeEveryKey) {
    Start();
    TypeAmount(QStringLiteral("5"));
    ASSERT_EQ(main->advancedResult->text(), QStringLiteral("5"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Left, Qt::Key_Shift}) {
        SCOPED_TRACE(key);
        // The stale text shows that the release really converts: without a conversion it would
        // still stand there, since the amount itself does not change.
        main->advancedResult->setText(QStringLiteral("stale"));
        QTest::keyClick(main->advancedAmount, key);
        EXPECT_EQ(main->advancedAmount->text(), QStringLiteral("5"));
        EXPECT_EQ(main->advancedResult->text(), QStringLiteral("5"));
    }
}

// Zero is put back without a conversion: converting 0 with all places unused would show 0, but the
// result keeps the 7 of the earlier amount.
TEST_F(PanelTest, BackspaceEmptyingTheAmountPutsZeroBackSilently) {
    Start();
    TypeAmount(QStringLiteral("7"));
    ASSERT_EQ(main->advancedResult->text(), QStringLiteral("7"));
    QTest::keyClick(main->advancedAmount, Qt::Key_Backspace);
    EXPECT_EQ(main->advancedAmount->text(), QStringLiteral("0"));
    EXPECT_EQ(main->advancedResult->text(), QStringLiteral("7")) << "the result stands";
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// Pasting brings in text that the key filter would have refused, so the error appears only when
// the release of V converts. Yes puts 0 in the amount, No leaves the pasted text; in both cases
// the result of the last good amount, 3, stays.
TEST_F(PanelTest, UnreadablePastedAmountOffersToClearIt) {
    // 400 nines are far above the largest double, about 1.8e308, so this amount overflows although
    // every character is a digit.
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
        Start();
        TypeAmount(QStringLiteral("3"));
        QGuiApplication::clipboard()->setText(c.pasted);
        main->advancedAmount->selectAll();
        boxes.Expect(MsgResult::Ok);
        boxes.Expect(c.answer);
        // V pressed and released while Ctrl is held; the release of Ctrl itself would convert again.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(main->advancedAmount, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(main->advancedAmount, &release);
        // Must be an ASSERT: the checks below index the first two boxes, the error and then the
        // question.
        ASSERT_EQ(boxes.shown.size(), 2);
        EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(c.error));
        EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Vyx Unit Converter"));
        EXPECT_EQ(boxes.shown[1].text, kClearQuestion) << "no special question for an overflow";
        EXPECT_EQ(boxes.shown[1].buttons, MsgButtons::YesNo);
        EXPECT_EQ(boxes.shown[1].icon, MsgIcon::None);
        EXPECT_EQ(boxes.shown[1].title, QStringLiteral("Error solver"));
        EXPECT_EQ(main->advancedAmount->text(), c.after);
        EXPECT_EQ(main->advancedResult->text(), QStringLiteral("3")) << "the result stands";
    }
}

// With all places unused the result repeats the amount, so both boxes hold 123 and one expected
// selection serves for both.
TEST_F(PanelTest, AmountAndResultAreSelectedWhenTheyGetTheFocus) {
    Start();
    TypeAmount(QStringLiteral("123"));
    for (TextBox* box : {main->advancedAmount, main->advancedResult}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // The focus goes elsewhere first, so that the click makes the box gain it, and setting the
        // cursor drops any selection left from before. A plain click would only place the cursor,
        // so the full selection has to come from gaining the focus.
        main->resultField->setFocus(Qt::TabFocusReason);
        box->setCursorPosition(1);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->selectedText(), QStringLiteral("123"));
    }
}

// All three pairs count at first: 7200 * 1000 * 0.45359237 / 3600 = 907.18, from km lb/h into m
// kg/s. Each right click then takes one pair out of the product.
TEST_F(PanelTest, RightClickEmptiesAPlaceAndItsCounterpartAndConverts) {
    Start();
    Pick(0, QStringLiteral("kilometre"));
    Pick(4, QStringLiteral("metre"));
    Pick(1, QStringLiteral("pound"), QStringLiteral("Mass"));
    Pick(5, QStringLiteral("kilogram"));
    Pick(2, QStringLiteral("hour"), QStringLiteral("Time"));
    Pick(6, QStringLiteral("second"));
    TypeAmount(QStringLiteral("7200"));
    ASSERT_EQ(main->advancedResult->text(), QStringLiteral("907,18"));

    // Clearing place 1 also clears place 5, and with the mass gone 7200 km/h is 2000 m/s.
    Click(1, Qt::RightButton);
    EXPECT_EQ(Captions(), (QStringList{"km", "unused", "h", "unused", "m", "unused", "s", "unused"}));
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{0, -1, 2, -1, 0, -1, 2, -1}));
    EXPECT_EQ(Slots(), (SlotList{1, U, 7, U, 0, U, 6, U}));
    EXPECT_EQ(main->advancedResult->text(), QStringLiteral("2000"));

    // The same works from the result side: clearing place 6 takes place 2 with it, which leaves
    // 7200 km as 7200000 m.
    Click(6, Qt::RightButton);
    EXPECT_EQ(Captions(),
              (QStringList{"km", "unused", "unused", "unused", "m", "unused", "unused", "unused"}));
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{0, -1, -1, -1, 0, -1, -1, -1}));
    EXPECT_EQ(Slots(), (SlotList{1, U, U, U, 0, U, U, U}));
    EXPECT_EQ(main->advancedResult->text(), QStringLiteral("7200000"));

    // An empty place resets and converts all the same.
    main->advancedResult->setText(QStringLiteral("stale"));
    Click(3, Qt::RightButton);
    EXPECT_EQ(main->advancedResult->text(), QStringLiteral("7200000"));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(PanelTest, ResultPlaceOpensOnlyAfterItsCounterpartHasACategory) {
    Start();
    Click(4);
    EXPECT_FALSE(picker->isVisible());
    // The picker was made by Start() but has served no place yet, hence -1.
    EXPECT_EQ(picker->Place(), -1);

    // A click on the input place gives it the first category, even without a pick.
    Click(0);
    ASSERT_TRUE(picker->isVisible());
    EXPECT_TRUE(picker->categoryBox->isEnabled());
    EXPECT_EQ(main->PlaceCategory(0), 0);
    // Hidden between the steps, because a picker left open would make the next visibility check
    // pass without the click having opened it.
    picker->hide();
    Click(4);
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->Place(), 4);
    EXPECT_EQ(picker->categoryBox->currentText(), QStringLiteral("Length"));
    EXPECT_FALSE(picker->categoryBox->isEnabled()) << "a result place keeps its counterpart's category";

    // A right click on either place of the pair takes the category away again.
    picker->hide();
    Click(4, Qt::RightButton);
    Click(4);
    EXPECT_FALSE(picker->isVisible());
}

TEST_F(PanelTest, ResultPlaceOpensOnItsCounterpartsCategory) {
    Start();
    Pick(1, QStringLiteral("second"), QStringLiteral("Time"));
    // Leaves the picker on Mass at another place, so that opening place 5 has to bring back Time
    // from place 1 rather than keep what was last shown. Place 2 gets a category but no unit, and
    // so still reads unused at the end.
    Click(2);
    ChooseCategory(QStringLiteral("Mass"));
    Click(5);
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->categoryBox->currentText(), QStringLiteral("Time"));
    // Time runs from unit 6 to 7, so the list holds just second and hour.
    EXPECT_EQ(picker->unitList->count(), 2);
    EXPECT_FALSE(picker->categoryBox->isEnabled());
    // Below the clicked label: the main window's position, the label's, and the panel's offset.
    EXPECT_EQ(picker->frameGeometry().topLeft(),
              QPoint(Px(main->LeftTw() + 5880), Px(main->TopTw() + 600 + 1255)));
    DoubleClickUnit(QStringLiteral("hour"));
    EXPECT_EQ(Captions(),
              (QStringList{"unused", "s", "unused", "unused", "unused", "h", "unused", "unused"}));
    EXPECT_EQ(Slots(), (SlotList{U, 6, U, U, U, 7, U, U}));
}

TEST_F(PanelTest, MiddleButtonDoesNothing) {
    Start();
    Pick(0, QStringLiteral("kilometre"));
    picker->hide();
    const QStringList captions = Captions();
    Click(0, Qt::MiddleButton);
    Click(4, Qt::MiddleButton);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(Captions(), captions);
    // Unit 1 in place 4 comes from the pick at place 0, which fills the counterpart too, and not
    // from the middle click.
    EXPECT_EQ(Slots(), (SlotList{1, U, U, U, 1, U, U, U}));
}

// The tip gives the full name where the label shows the abbreviation. A hand has none, so its
// caption and its tip are the same.
TEST_F(PanelTest, TooltipNamesTheUnitInFull) {
    Start();
    Pick(0, QStringLiteral("kilometre"));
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

TEST_F(PanelTest, SwitchingStylesKeepsThePanelAsItIs) {
    Start();
    Pick(0, QStringLiteral("kilometre"));
    Pick(4, QStringLiteral("metre"));
    // Gives place 1 a category without a unit, so that this half-finished state is compared across
    // the switch as well.
    Click(1);
    ChooseCategory(QStringLiteral("Mass"));
    TypeAmount(QStringLiteral("2,5"));
    const QStringList captions = Captions();
    const std::array<int, 8> categories = PlaceCategories();
    const SlotList units = Slots();
    // Any conversion during the switch would overwrite this text, with 2500 for 2,5 km in metres.
    main->advancedResult->setText(QStringLiteral("not recomputed"));
    main->SwitchStyle(0);
    // isHidden() asks about the panel itself, so the answer does not depend on whether its parent
    // window is on screen.
    EXPECT_TRUE(main->advancedPanel->isHidden());
    main->SwitchStyle(1);
    EXPECT_FALSE(main->advancedPanel->isHidden());
    EXPECT_EQ(Captions(), captions);
    EXPECT_EQ(PlaceCategories(), categories);
    EXPECT_EQ(Slots(), units);
    EXPECT_EQ(main->advancedAmount->text(), QStringLiteral("2,5"));
    EXPECT_EQ(main->advancedResult->text(), QStringLiteral("not recomputed"));
}

} // namespace
} // namespace vyx::test
