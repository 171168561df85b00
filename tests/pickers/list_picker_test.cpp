// The unit list picker of the advanced style: category choices, picks, the temperature refusal.

#include "support/window_fixture.h"

#include "database/database.h"
#include "engine/convert.h"
#include "support/onscreen_boxes.h"
#include "ui/windows.h"

#include <QApplication>
#include <QListWidget>

namespace vyx::test {
namespace {

using namespace vyx::ui;
using SlotList = std::array<int, 8>;
constexpr int U = UNUSED_UNIT;

QStringList ListedUnits(const UnitListPicker& picker) {
    QStringList names;
    for (int i = 0; i < picker.unitList->count(); ++i)
        names << picker.unitList->item(i)->text();
    return names;
}

const QStringList kLengthUnits{"metre", "kilometre", "foot", "hand"};

class ListPickerTest : public WindowTest {};

TEST_F(ListPickerTest, LaidOutAsDesigned) {
    StartAdvanced();
    Click(0);
    Pump();
    EXPECT_EQ(ListPicker().frameGeometry().size(), Pixels(0, 0, 2205, 2565).size());
    EXPECT_TRUE(ListPicker().windowFlags() & Qt::FramelessWindowHint) << "no title bar";
    EXPECT_TRUE(ListPicker().windowFlags() & Qt::Tool) << "no task-bar entry";
    ExpectLaidOut(ListPicker(), {{ListPicker().categoryCaption, "category caption", 120, 0, 1935, 255},
                                 {ListPicker().categoryBox, "category box", 60, 240, 2055, 315},
                                 {ListPicker().unitCaption, "unit caption", 120, 600, 1935, 255},
                                 {ListPicker().unitList, "unit list", 60, 840, 2055, 1620}});
    for (const Label* label : {ListPicker().categoryCaption, ListPicker().unitCaption}) {
        EXPECT_TRUE(label->font().bold());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    }
    EXPECT_EQ(ListPicker().categoryCaption->text(), QStringLiteral("Category:"));
    EXPECT_EQ(ListPicker().unitCaption->text(), QStringLiteral("Unit:"));
    // Its fixed border sets it off from the main window's background below it.
    const QImage shown = ListPicker().grab().toImage();
    for (const QPoint corner : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1)}) {
        const QColor edge = shown.pixelColor(corner);
        EXPECT_LT(edge.red() + edge.green() + edge.blue(), 60) << corner.x();
    }
}

TEST_F(ListPickerTest, StartUpListsTheFirstCategoryAndChangesNoPlace) {
    StartAdvanced();
    EXPECT_FALSE(ListPicker().isVisible());
    EXPECT_EQ(ListPicker().categoryBox->count(), 5);
    EXPECT_EQ(ListPicker().categoryBox->currentText(), QStringLiteral("Length"));
    EXPECT_EQ(ListedUnits(ListPicker()), kLengthUnits);
    EXPECT_EQ(Captions(), QStringList(8, QStringLiteral("unused")));
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{-1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(ListPickerTest, NewCategoryForAnInputPlaceEmptiesItAndItsCounterpart) {
    StartAdvanced();
    Pick(1, QStringLiteral("pound"), QStringLiteral("Mass"));
    Pick(5, QStringLiteral("kilogram"));
    TypeAmount(QStringLiteral("4"));
    ASSERT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("1,81"));
    Click(1);
    ChooseListCategory(QStringLiteral("Time"));
    EXPECT_EQ(Captions(), QStringList(8, QStringLiteral("unused")));
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{-1, 2, -1, -1, -1, 2, -1, -1}));
    EXPECT_EQ(Slots(), (SlotList{U, U, U, U, U, U, U, U}));
    EXPECT_EQ(ListedUnits(ListPicker()), (QStringList{"second", "hour"}));
    EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("4"));
}

TEST_F(ListPickerTest, PickIntoAnInputPlaceFillsAnUnusedCounterpartOnly) {
    StartAdvanced();
    TypeAmount(QStringLiteral("5"));
    Pick(0, QStringLiteral("kilometre"));
    EXPECT_EQ(Captions(),
              (QStringList{"km", "unused", "unused", "unused", "km", "unused", "unused", "unused"}));
    EXPECT_EQ(Slots(), (SlotList{1, U, U, U, 1, U, U, U}));
    EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("5"));
    EXPECT_TRUE(ListPicker().isVisible()) << "the picker stays open for another pick";

    Pick(4, QStringLiteral("foot"));
    Pick(0, QStringLiteral("metre"));
    EXPECT_EQ(Captions(),
              (QStringList{"m", "unused", "unused", "unused", "ft", "unused", "unused", "unused"}));
    EXPECT_EQ(Slots(), (SlotList{0, U, U, U, 2, U, U, U}));
    EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("16,4"));
}

TEST_F(ListPickerTest, UnitWithoutAbbreviationIsShownByItsName) {
    StartAdvanced();
    Pick(0, QStringLiteral("hand"));
    EXPECT_EQ(Place(0).text(), QStringLiteral("hand"));
    EXPECT_EQ(Place(4).text(), QStringLiteral("hand"));
    EXPECT_EQ(Slots(), (SlotList{3, U, U, U, 3, U, U, U}));
}

TEST_F(ListPickerTest, AFilledPlaceKeepsItsUnitsWhenItsOwnCategoryIsSelectedAgain) {
    StartAdvanced();
    Pick(0, QStringLiteral("kilometre"));
    Pick(4, QStringLiteral("metre"));
    TypeAmount(QStringLiteral("3"));
    ASSERT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("3000"));
    Click(0); // the opener selects the place's category
    ChooseListCategory(QStringLiteral("Length"));
    EXPECT_EQ(Captions(),
              (QStringList{"km", "unused", "unused", "unused", "m", "unused", "unused", "unused"}));
    EXPECT_EQ(Slots(), (SlotList{1, U, U, U, 0, U, U, U}));
    DoubleClickUnit(QStringLiteral("foot"));
    EXPECT_EQ(Captions(),
              (QStringList{"ft", "unused", "unused", "unused", "m", "unused", "unused", "unused"}));
    EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("0,91"));

    // Another category empties the pair; coming back finds it empty.
    ChooseListCategory(QStringLiteral("Mass"));
    ChooseListCategory(QStringLiteral("Length"));
    EXPECT_EQ(Captions(), QStringList(8, QStringLiteral("unused")));
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{0, -1, -1, -1, 0, -1, -1, -1}));
}

// Opening a filled place moves the box back to the place's category when another place had moved
// it away: that is a choice, and the place and its counterpart start afresh.
TEST_F(ListPickerTest, OpeningAFilledPlaceAfterAnotherCategoryEmptiesThePair) {
    StartAdvanced();
    Pick(0, QStringLiteral("kilometre"));
    Pick(1, QStringLiteral("pound"), QStringLiteral("Mass"));
    ASSERT_EQ(ListPicker().categoryBox->currentText(), QStringLiteral("Mass"));
    Click(0);
    EXPECT_EQ(ListPicker().categoryBox->currentText(), QStringLiteral("Length"));
    EXPECT_EQ(Captions(),
              (QStringList{"unused", "lb", "unused", "unused", "unused", "lb", "unused", "unused"}));
    EXPECT_EQ(Slots(), (SlotList{U, 9, U, U, U, 9, U, U}));
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{0, 3, -1, -1, 0, 3, -1, -1}));
    // Opened again while the box still shows its category, the place keeps its units.
    DoubleClickUnit(QStringLiteral("kilometre"));
    Click(0);
    EXPECT_EQ(Captions(), (QStringList{"km", "lb", "unused", "unused", "km", "lb", "unused", "unused"}));
    EXPECT_EQ(Slots(), (SlotList{1, 9, U, U, 1, 9, U, U}));
}

TEST_F(ListPickerTest, AnEmptyInputPlaceTakesItsCounterpartAlongToTheFirstCategory) {
    // An empty input place opens on the first category; a counterpart left holding a unit of
    // another category must not stay beside it.
    StartAdvanced();
    Click(0);
    ChooseListCategory(QStringLiteral("Mass"));
    Pick(4, QStringLiteral("kilogram"));
    ASSERT_EQ(Captions(),
              (QStringList{"unused", "unused", "unused", "unused", "kg", "unused", "unused", "unused"}));
    Pick(0, QStringLiteral("metre"));
    EXPECT_EQ(Captions(),
              (QStringList{"m", "unused", "unused", "unused", "m", "unused", "unused", "unused"}));
    EXPECT_EQ(Slots(), (SlotList{0, U, U, U, 0, U, U, U}));
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{0, -1, -1, -1, 0, -1, -1, -1}));
}

TEST_F(ListPickerTest, TemperatureIsRefusedAndTheBoxGoesBack) {
    StartAdvanced();
    Pick(0, QStringLiteral("kilometre"));
    Pick(4, QStringLiteral("metre"));
    TypeAmount(QStringLiteral("2"));
    const QStringList captions = Captions();
    const std::array<int, 8> categories = PlaceCategories();
    Click(0);
    boxes.Expect(MsgResult::Ok);
    ChooseListCategory(QStringLiteral("Temperature"));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("You can not use temperature in the advanced section. It "
                                                  "will be fixed in the next version."));
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(boxes.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Vyx Unit Converter"));
    EXPECT_EQ(Captions(), captions);
    EXPECT_EQ(PlaceCategories(), categories);
    EXPECT_EQ(Slots(), (SlotList{1, U, U, U, 0, U, U, U}));
    EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("2000"));
    EXPECT_EQ(ListPicker().categoryBox->currentText(), QStringLiteral("Length"));
    EXPECT_EQ(ListedUnits(ListPicker()), kLengthUnits);

    // A pick right after the refusal comes from the category shown, never a temperature.
    DoubleClickUnit(QStringLiteral("foot"));
    EXPECT_EQ(Place(0).text(), QStringLiteral("ft"));
    EXPECT_EQ(Slots(), (SlotList{2, U, U, U, 0, U, U, U}));
}

// The refusal's box takes the activation from the picker, as a real box does; the picker is not
// left for another window of the program, so it stays open and a pick follows.
TEST_F(ListPickerTest, TheRefusalsBoxLeavesThePickerOpen) {
    StartAdvanced();
    Click(0);
    Pump();
    ASSERT_TRUE(ListPicker().isActiveWindow());
    {
        OnScreenBoxes onScreen(boxes);
        boxes.Expect(MsgResult::Ok);
        ChooseListCategory(QStringLiteral("Temperature"));
        Pump();
        EXPECT_EQ(onScreen.wasActive, QList<bool>{true});
    }
    EXPECT_EQ(boxes.Texts(), QStringList{kTemperatureRefusal});
    EXPECT_TRUE(ListPicker().isVisible());
    EXPECT_TRUE(ListPicker().isActiveWindow()) << "the activation comes back when the box goes";
    DoubleClickUnit(QStringLiteral("foot"));
    EXPECT_EQ(Place(0).text(), QStringLiteral("ft"));

    // Another window of the program still closes it.
    Main().activateWindow();
    Pump();
    EXPECT_FALSE(ListPicker().isVisible());
}

// Forwards to the scripted boxes, noting whether the main window was showing at each box.
class WatchingBoxes final : public MessageBoxService {
public:
    explicit WatchingBoxes(MessageBoxService& next) : next_(next) { SetMessageBoxService(this); }
    ~WatchingBoxes() override { SetMessageBoxService(&next_); }
    WatchingBoxes(const WatchingBoxes&) = delete;
    WatchingBoxes& operator=(const WatchingBoxes&) = delete;
    MsgResult Show(const MsgRequest& request) override {
        mainWasVisible.append(MainWindowExists() && GetMainWindow().isVisible());
        return next_.Show(request);
    }
    QList<bool> mainWasVisible;

private:
    MessageBoxService& next_;
};

TEST_F(ListPickerTest, FirstCategoryTemperatureIsRefusedAtStartUpAndNeverReachesAPlace) {
    WatchingBoxes watching(boxes);
    boxes.Expect(MsgResult::Ok);
    StartAdvanced(',', CrLfLines({"Temperature|4|5||-", "Length|0|3||-", "Time|6|7||-"}));
    ASSERT_EQ(boxes.Texts(), QStringList{kTemperatureRefusal});
    EXPECT_EQ(watching.mainWasVisible, QList<bool>{false});
    EXPECT_TRUE(Main().isVisible());
    // The box goes back to what it showed before: nothing.
    EXPECT_EQ(ListPicker().categoryBox->currentIndex(), -1);
    EXPECT_EQ(ListPicker().unitList->count(), 0);
    EXPECT_EQ(Captions(), QStringList(8, QStringLiteral("unused")));

    // An empty input place opens on the first category: refused, nothing offered.
    boxes.Expect(MsgResult::Ok);
    Click(0);
    EXPECT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(ListPicker().isVisible());
    EXPECT_EQ(ListPicker().unitList->count(), 0);
    EXPECT_EQ(ListPicker().categoryBox->currentIndex(), -1);
    // Its result place follows that category and is refused too.
    ListPicker().hide();
    boxes.Expect(MsgResult::Ok);
    Click(4);
    EXPECT_EQ(boxes.shown.size(), 3);
    EXPECT_EQ(ListPicker().unitList->count(), 0);
    EXPECT_FALSE(ListPicker().categoryBox->isEnabled());

    // Another category serves the place as usual.
    ListPicker().hide();
    boxes.Expect(MsgResult::Ok);
    Click(0);
    ChooseListCategory(QStringLiteral("Length"));
    EXPECT_EQ(ListedUnits(ListPicker()), kLengthUnits);
    DoubleClickUnit(QStringLiteral("kilometre"));
    EXPECT_EQ(Captions(),
              (QStringList{"km", "unused", "unused", "unused", "km", "unused", "unused", "unused"}));
    EXPECT_EQ(Slots(), (SlotList{1, U, U, U, 1, U, U, U}));
    ListPicker().hide();
    Click(4);
    EXPECT_EQ(ListPicker().categoryBox->currentText(), QStringLiteral("Length"));
    EXPECT_EQ(boxes.shown.size(), 4);

    // The list held Length when the next empty place was refused its first category; Length is
    // not that place's category, so nothing may be picked for it.
    ListPicker().hide();
    boxes.Expect(MsgResult::Ok);
    Click(1);
    EXPECT_EQ(boxes.shown.size(), 5);
    EXPECT_EQ(ListPicker().unitList->count(), 0);
    EXPECT_EQ(Slots(), (SlotList{1, U, U, U, 1, U, U, U}));
}

TEST_F(ListPickerTest, RangeOutsideTheTableGivesAnEmptyList) {
    StartAdvanced();
    Click(0);
    ChooseListCategory(QStringLiteral("Beyond"));
    EXPECT_EQ(ListPicker().unitList->count(), 0);
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{4, -1, -1, -1, 4, -1, -1, -1}));
    emit ListPicker().unitList->itemDoubleClicked(nullptr); // nothing to pick
    EXPECT_EQ(Captions(), QStringList(8, QStringLiteral("unused")));
    EXPECT_EQ(Slots(), (SlotList{U, U, U, U, U, U, U, U}));
    ChooseListCategory(QStringLiteral("Length"));
    EXPECT_EQ(ListedUnits(ListPicker()), kLengthUnits);
}

TEST_F(ListPickerTest, HidesWhenItStopsBeingTheActiveWindow) {
    StartAdvanced();
    Click(0);
    Pump();
    ASSERT_TRUE(ListPicker().isVisible());
    ASSERT_TRUE(ListPicker().isActiveWindow());
    Main().activateWindow();
    Pump();
    EXPECT_FALSE(ListPicker().isVisible());
    EXPECT_EQ(ListPicker().Place(), 0) << "the place of the last opening stays";
}

} // namespace
} // namespace vyx::test
