// The unit tree picker: the tree of the current category, picking into a unit field, and its
// ways of closing.

#include "database/database.h"
#include "state/state.h"
#include "support/onscreen_boxes.h"
#include "support/window_fixture.h"
#include "ui/controls/events.h"
#include "ui/controls/tag.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <functional>

namespace vyx::test {
namespace {

using namespace vyx::ui;

// Drives the unit tree picker through a running main window and checks the tree, the two unit
// fields and the result. A test starts the sample database, opens the picker with tree button 3
// (from) or 4 (to), then clicks nodes or sends keys. The picker keeps its target as a tag on its
// help line, and a pick writes the unit's name into that field, which converts at once when the
// other inputs are there. The tree itself comes from a first-to-last range of the shared unit
// table, so expected groups, children and results depend on the order of the sample data.
class TreePickerTest : public WindowTest {
protected:
    // Starting state for the category tests: both unit names are set as text and Return in the
    // second field converts. 12 metres are 12 / 0.0254 = 472.44 inches, shown with a decimal
    // comma. The assertion returns only from this helper, so after a failure the calling test
    // still runs on.
    void ConvertTwelveMetresIntoInches() {
        Type(From(), QStringLiteral("12"));
        Unit(1).setText(QStringLiteral("metre"));
        Unit(2).setText(QStringLiteral("inch"));
        Key(Unit(2), Qt::Key_Return);
        ASSERT_EQ(ResultText(), QStringLiteral("472,44"));
    }
};

TEST_F(TreePickerTest, TreeGroupsUnitsInTableOrderUnderGroupsInOrderOfFirstOccurrence) {
    StartEasy();
    EXPECT_EQ(Groups(), QStringList({"Metric", "Other", "Foreign"}));
    EXPECT_EQ(Children("Metric"), QStringList({"metre", "kilometre"}));
    // One child is a unit itself named Metric, and the two league units each keep a row: equal
    // names are not merged.
    EXPECT_EQ(Children("Other"), QStringList({"mile", "mil", "Metric", "league", "league", "inch"}));
    EXPECT_EQ(Children("Foreign"), QStringList({"meter"}));
    QTreeWidget& tree = *TreePicker().tree;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        EXPECT_FALSE(tree.topLevelItem(i)->isExpanded());
        // Picture 1 marks a group row; the unit rows tested below have pictures from 2 up.
        EXPECT_EQ(UnitTreePicker::PictureOf(tree.topLevelItem(i)), 1);
    }
    EXPECT_TRUE(tree.selectedItems().isEmpty());

    // The same three groups come in another order here, so the order follows the table and is not
    // a fixed one.
    ChooseCategory(kMixed);
    EXPECT_EQ(Groups(), QStringList({"Foreign", "Metric", "Other"}));
    ChooseCategory(kMass);
    EXPECT_EQ(Groups(), QStringList({"Metric", "Other"}));
    // Units all metric: one group.
    TreePicker().BuildTree(0, 1);
    EXPECT_EQ(Groups(), QStringList({"Metric"}));
}

// The cases fix an order of precedence. A first character U gives 6 even when the third is E, as
// in UWEDS. S in second place gives 4, and E, W or D in third place gives 3, 5 or 7. The test is
// by position and upper case, so "xxe" falls back to 2, as do empty flags and ones too short to
// have a third character.
TEST_F(TreePickerTest, PicturesFollowTheFlags) {
    StartEasy();
    const struct {
        const char* flags;
        int picture;
    } cases[] = {{"MS-1-", 4}, {"M--1-", 2}, {"MX", 2},    {"U----", 6}, {"UWEDS", 6}, {"O-E--", 3},
                 {"O-W--", 5}, {"O-D--", 7}, {"O----", 2}, {"", 2},      {"xxe", 2},   {"m-E", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        // Each case overwrites the same slot of the shared table. Both ends of a range count, so
        // building 20 to 20 shows just this probe.
        State().database.units[20] =
            UnitRecord{QStringLiteral("probe"), {}, {}, 1, QString::fromLatin1(c.flags)};
        TreePicker().BuildTree(20, 20);
        ASSERT_TRUE(Node(QStringLiteral("probe")));
        EXPECT_EQ(UnitTreePicker::PictureOf(Node(QStringLiteral("probe"))), c.picture);
    }
}

// A range with an end outside the table or with its ends reversed is refused whole, not cut to
// fit: 0 to 1501 gives no rows although most of it exists. Slot 1500 is the last usable one and
// still gives a group.
TEST_F(TreePickerTest, UnusableRangesGiveAnEmptyTree) {
    StartEasy();
    for (int category : {kInverted, kBeyond}) {
        ChooseCategory(category);
        EXPECT_EQ(TreePicker().tree->topLevelItemCount(), 0);
    }
    const struct {
        int first, last;
    } ranges[] = {{-1, 3}, {0, 1501}, {1501, 1600}, {-5, -1}, {32767, -32768}, {1500, 1500}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(testing::Message() << r.first << ".." << r.last);
        TreePicker().BuildTree(r.first, r.last);
        EXPECT_EQ(TreePicker().tree->topLevelItemCount(), r.first == 1500 ? 1 : 0);
    }
}

TEST_F(TreePickerTest, CategoryChangeEmptiesTheFieldsAndRebuildsTheTree) {
    StartEasy();
    ConvertTwelveMetresIntoInches();
    ChooseCategory(kMass);
    EXPECT_EQ(Main().categoryBox->currentText(), QStringLiteral("Mass"));
    EXPECT_EQ(From().text(), QString());
    EXPECT_EQ(Unit(1).text(), QString());
    EXPECT_EQ(Unit(2).text(), QString());
    // With the text gone, the field must also forget which unit it stood for.
    EXPECT_EQ(Main().FieldUnit(1), std::nullopt);
    EXPECT_EQ(Main().FieldUnit(2), std::nullopt);
    EXPECT_EQ(ResultText(), QStringLiteral("0"));
    EXPECT_EQ(Children("Metric"), QStringList({"kilogram"}));
    // Emptying the fields one after another must not start a conversion that complains about
    // missing input.
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// Only a change of the selection is a new category: choosing the category already shown from the
// box's list keeps the conversion on the screen.
TEST_F(TreePickerTest, ChoosingTheCategoryShownChangesNothing) {
    StartEasy();
    ConvertTwelveMetresIntoInches();
    ComboBox& box = *Main().categoryBox;
    // Goes through the open list because a combo box reports a choice there even when the row is
    // the current one; setting the index to its present value would report nothing.
    const auto chooseFromList = [&box](int index) {
        box.showPopup();
        QAbstractItemView* list = box.view();
        list->setCurrentIndex(list->model()->index(index, 0));
        QTest::keyClick(list, Qt::Key_Return);
        Pump();
    };
    chooseFromList(kLength);
    EXPECT_EQ(From().text(), QStringLiteral("12"));
    EXPECT_EQ(Unit(1).text(), QStringLiteral("metre"));
    EXPECT_EQ(ResultText(), QStringLiteral("472,44"));
    EXPECT_FALSE(Children("Metric").isEmpty());

    // The same gesture on another row does clear the fields, which shows that the first choice
    // really reached the box.
    chooseFromList(kMass);
    EXPECT_EQ(box.currentText(), QStringLiteral("Mass"));
    EXPECT_EQ(From().text(), QString());
    EXPECT_EQ(ResultText(), QStringLiteral("0"));
}

TEST_F(TreePickerTest, DownArrowsOpenThePickerAtTheirOffsetsAndGreyThemselves) {
    StartEasy();
    // A place with room around it, since a picker that would leave the screen is moved back inside
    // and the exact offsets below would no longer hold.
    Main().MoveTw(1500, 1200);
    const struct {
        int button;
        int top;
        const char* target;
    } cases[] = {{3, 1620, "from"}, {4, 2700, "to"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        OpenPicker(c.button);
        EXPECT_TRUE(TreePicker().isVisible());
        EXPECT_EQ(Tag(TreePicker().helpLine), QString::fromLatin1(c.target));
        EXPECT_EQ(TreePicker().helpLine->text(),
                  QStringLiteral("Select the unit you want to convert %1.").arg(QLatin1String(c.target)));
        EXPECT_EQ(TreePicker().LeftTw(), Main().LeftTw() + 3300);
        EXPECT_EQ(TreePicker().TopTw(), Main().TopTw() + c.top);
        EXPECT_FALSE(Main().treeButtons(c.button).isEnabled());
        // 7 minus the button number is the other button: 3 gives 4 and 4 gives 3.
        EXPECT_TRUE(Main().treeButtons(7 - c.button).isEnabled());
        // A click on the main window takes the activation away: the picker hides and both
        // buttons come back.
        Activate(Main());
        EXPECT_FALSE(TreePicker().isVisible());
        EXPECT_TRUE(Main().treeButtons(3).isEnabled());
        EXPECT_TRUE(Main().treeButtons(4).isEnabled());
    }
}

// Where the window system reports no deactivation after the picker hides itself, every way of
// closing still gives both buttons back.
TEST_F(TreePickerTest, EveryWayOfClosingEnablesBothButtonsWithoutAWordFromTheWindowSystem) {
    StartEasy();
    // The first two ways pick a unit and close, the last two close without a pick. Return works on
    // the current row, so that row is set first.
    const std::function<void()> closings[] = {
        [this] {
            TreePicker().tree->setCurrentItem(Node(QStringLiteral("metre")));
            QTest::keyClick(TreePicker().tree, Qt::Key_Return);
        },
        [this] { DoubleClickNode(QStringLiteral("metre")); },
        [this] { QTest::keyClick(TreePicker().tree, Qt::Key_Escape); },
        [this] { QTest::mouseClick(&TreePicker().pictureButtons(2), Qt::LeftButton); },
    };
    for (int way = 0; way < 4; ++way) {
        for (const int button : {3, 4}) {
            SCOPED_TRACE(testing::Message() << "way " << way << ", button " << button);
            OpenPicker(button);
            ASSERT_TRUE(TreePicker().isVisible());
            ASSERT_FALSE(Main().treeButtons(button).isEnabled());
            // From here on the window system says nothing of the picker's activation.
            QObject* silence =
                WatchEvents(&TreePicker(), {QEvent::ActivationChange}, [](QEvent*) { return true; });
            closings[way]();
            Pump();
            // The watcher outlives the event pump so that activation changes still queued by the
            // closing are swallowed too. It goes before the main window is activated and the next
            // round opens the picker.
            delete silence;
            EXPECT_FALSE(TreePicker().isVisible());
            EXPECT_TRUE(Main().treeButtons(3).isEnabled());
            EXPECT_TRUE(Main().treeButtons(4).isEnabled());
            Activate(Main());
        }
    }
}

TEST_F(TreePickerTest, SingleClickFillsAndStaysOpenDoubleClickFillsAndCloses) {
    StartEasy();
    Type(From(), QStringLiteral("12"));
    OpenPicker(3);
    // Groups start collapsed, so the group is clicked open before its unit can be clicked.
    ClickNode(QStringLiteral("Metric"));
    ClickNode(QStringLiteral("metre"));
    EXPECT_EQ(Unit(1).text(), QStringLiteral("metre"));
    EXPECT_TRUE(TreePicker().isVisible());
    EXPECT_EQ(ResultText(), QStringLiteral("0")) << "the other field is still empty";
    Activate(Main());

    OpenPicker(4);
    EXPECT_EQ(TreePicker().helpLine->text(), QStringLiteral("Select the unit you want to convert to."));
    ClickNode(QStringLiteral("Other"));
    DoubleClickNode(QStringLiteral("inch"));
    Pump();
    EXPECT_EQ(Unit(2).text(), QStringLiteral("inch"));
    EXPECT_EQ(Unit(1).text(), QStringLiteral("metre"));
    EXPECT_FALSE(TreePicker().isVisible());
    EXPECT_TRUE(Main().treeButtons(4).isEnabled());
    EXPECT_EQ(ResultText(), QStringLiteral("472,44")) << "a pick converts at once";
    // The first click of the pair changes the text and converts. The second writes the same name,
    // so nothing converts again and the mark of a fresh pick stays in place of a unit index.
    EXPECT_EQ(Main().FieldUnit(2), ui::kPickedUnit) << "the double click wrote the same name again";
}

// A pick whose conversion fails is answered in message boxes, which take the activation as real
// boxes do; they are not another window of the program, so the picker is still open afterwards.
TEST_F(TreePickerTest, ThePickersConversionBoxesLeaveItOpen) {
    StartEasy();
    Type(Unit(2), QStringLiteral("kil"));
    // Typing the first letters completes the name, so the to-field is filled and the pick below
    // has all it needs to attempt a conversion.
    ASSERT_EQ(Unit(2).text(), QStringLiteral("kilometre"));
    Type(From(), QStringLiteral("12a"));
    OpenPicker(3);
    ClickNode(QStringLiteral("Metric"));
    {
        OnScreenBoxes onScreen(boxes);
        // The scripted answers are used in order: Ok for the type mismatch caused by "12a", No for
        // the box that follows it.
        boxes.Expect(MsgResult::Ok);
        boxes.Expect(MsgResult::No);
        ClickNode(QStringLiteral("metre"));
        Pump();
        EXPECT_EQ(onScreen.wasActive, (QList<bool>{true, true}));
        // The second box comes before the activation is back: it stands where the first did.
        EXPECT_EQ(onScreen.parents, (QList<QWidget*>{&TreePicker(), &TreePicker()}));
    }
    EXPECT_EQ(boxes.Texts().value(0), QStringLiteral("Type mismatch 13"));
    EXPECT_TRUE(TreePicker().isVisible());
    EXPECT_FALSE(Main().treeButtons(3).isEnabled()) << "greyed until the picker is left";
    // Replaces the bad amount. The picker still targets the from-field, so kilometre now stands on
    // both sides and 2000 stays 2000.
    From().setText(QStringLiteral("2000"));
    DoubleClickNode(QStringLiteral("kilometre"));
    Pump();
    EXPECT_FALSE(TreePicker().isVisible());
    EXPECT_EQ(ResultText(), QStringLiteral("2000"));
    EXPECT_TRUE(Main().treeButtons(3).isEnabled());
}

TEST_F(TreePickerTest, GroupNodesToggleAndAreNeverPicked) {
    StartEasy();
    OpenPicker(4);
    QTreeWidgetItem* other = Node(QStringLiteral("Other"));
    ClickNode(QStringLiteral("Other"));
    EXPECT_TRUE(other->isExpanded());
    ClickNode(QStringLiteral("Other"));
    EXPECT_FALSE(other->isExpanded());
    ClickNode(QStringLiteral("Other"));
    // Three clicks leave the group open, which the next step needs: a row inside a collapsed group
    // has no rectangle to click.
    ASSERT_TRUE(other->isExpanded());

    // A unit named like a group is taken for one: it toggles (it has no children) and fills nothing.
    QTreeWidgetItem* unitNamedMetric = other->child(2);
    ASSERT_EQ(unitNamedMetric->text(0), QStringLiteral("Metric"));
    QTreeWidget& tree = *TreePicker().tree;
    // The row is clicked by its position because its name alone does not tell it from the group
    // Metric.
    const QPoint at = tree.visualItemRect(unitNamedMetric).center();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Unit(2).text(), QString());
    EXPECT_TRUE(TreePicker().isVisible());

    for (const char* group : {"Metric", "Other", "Foreign"}) {
        SCOPED_TRACE(group);
        DoubleClickNode(QString::fromLatin1(group));
        EXPECT_EQ(Unit(1).text(), QString());
        EXPECT_EQ(Unit(2).text(), QString());
        EXPECT_TRUE(TreePicker().isVisible());
    }
}

TEST_F(TreePickerTest, NothingSelectedOrNoTargetPicksNothing) {
    StartEasy();
    OpenPicker(3);
    // The signals are sent by hand with no item, before any row has been selected, so the handlers
    // must cope with both.
    emit TreePicker().tree->itemClicked(nullptr, 0);
    emit TreePicker().tree->itemDoubleClicked(nullptr, 0);
    EXPECT_TRUE(TreePicker().isVisible()) << "no node selected: the double click does nothing";

    // The tag is compared with case: "From" matches neither "from" nor "to", which leaves the
    // picker without a target field.
    SetTag(TreePicker().helpLine, QStringLiteral("From"));
    ClickNode(QStringLiteral("Metric"));
    ClickNode(QStringLiteral("metre"));
    EXPECT_EQ(Unit(1).text(), QString());
    EXPECT_TRUE(TreePicker().isVisible());
    DoubleClickNode(QStringLiteral("metre"));
    EXPECT_EQ(Unit(1).text(), QString());
    EXPECT_FALSE(TreePicker().isVisible()) << "a double click on a unit closes even without a target";
}

TEST_F(TreePickerTest, CloseButtonAndEscapeCloseAndReenableTheButtons) {
    StartEasy();
    OpenPicker(3);
    QTest::mouseClick(&TreePicker().pictureButtons(2), Qt::LeftButton);
    Pump();
    EXPECT_FALSE(TreePicker().isVisible());
    EXPECT_TRUE(Main().treeButtons(3).isEnabled());

    OpenPicker(4);
    // Escape is sent while the tree has the keyboard, so it must close the picker from there and
    // not only from the window itself.
    TreePicker().tree->setFocus();
    QTest::keyClick(TreePicker().tree, Qt::Key_Escape);
    Pump();
    EXPECT_FALSE(TreePicker().isVisible());
    EXPECT_TRUE(Main().treeButtons(4).isEnabled());
}

// A pick marks the field as picked, and the next conversion swaps that mark for the unit's index.
// Picking the same name again changes no text and so converts nothing, but it sets the mark anew.
TEST_F(TreePickerTest, PickingTheNameAlreadyShownKeepsTheMarkForTheNextConversion) {
    StartEasy();
    Type(From(), QStringLiteral("1"));
    Unit(1).setText(QStringLiteral("kilometre"));
    OpenPicker(4);
    ClickNode(QStringLiteral("Metric"));
    ClickNode(QStringLiteral("metre"));
    EXPECT_EQ(ResultText(), QStringLiteral("1000"));
    ClickNode(QStringLiteral("metre"));
    EXPECT_EQ(Main().FieldUnit(2), ui::kPickedUnit) << "the text did not change";
    Type(From(), QStringLiteral("2"));
    // The typed 2 is added after the 1 already there, so the amount is 12 kilometres, or 12000
    // metres.
    EXPECT_EQ(ResultText(), QStringLiteral("12000"));
    // The conversion has used up the mark and left index 0, the metre.
    EXPECT_EQ(Main().FieldUnit(2), 0);
}

TEST_F(TreePickerTest, InfoButtonShowsTheMainWindowsInfoPicture) {
    StartEasy();
    // Equal cache keys mean both buttons share one picture, not two that merely look alike.
    EXPECT_EQ(TreePicker().pictureButtons(0).GetPicture().cacheKey(),
              Main().categoryInfoButton->GetPicture().cacheKey());
    EXPECT_EQ(TreePicker().pictureButtons(0).toolTip(),
              QStringLiteral("You can get info about the unit if this button is visible"));
    EXPECT_EQ(TreePicker().tree->toolTip(), QStringLiteral("Double-click on a unit to select it."));
    EXPECT_EQ(TreePicker().pictureButtons(2).toolTip(), QStringLiteral("Click here to close this window"));
    EXPECT_EQ(TreePicker().frameGeometry().size(), QSize(214, 185));
}

} // namespace
} // namespace vyx::test
