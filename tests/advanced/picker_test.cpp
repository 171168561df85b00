// The unit list picker of the advanced style: category choices, picks, the temperature refusal.

#include "advanced/advanced_fixture.h"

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

class PickerTest : public AdvancedTest {};

TEST_F(PickerTest, LaidOutAsDesigned) {
    Start();
    Click(0);
    Pump();
    EXPECT_EQ(picker->frameGeometry().size(), QSize(Px(2205), Px(2565)));
    EXPECT_TRUE(picker->windowFlags() & Qt::FramelessWindowHint) << "no title bar";
    EXPECT_TRUE(picker->windowFlags() & Qt::Tool) << "no task-bar entry";
    const struct {
        QWidget* control;
        int left, top, width, height;
    } places[] = {{picker->categoryCaption, 120, 0, 1935, 255},
                  {picker->categoryBox, 60, 240, 2055, 315},
                  {picker->unitCaption, 120, 600, 1935, 255},
                  {picker->unitList, 60, 840, 2055, 1620}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.top);
        EXPECT_EQ(p.control->geometry(), TwRect(p.left, p.top, p.width, p.height));
    }
    for (const Label* label : {picker->categoryCaption, picker->unitCaption}) {
        EXPECT_TRUE(label->font().bold());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 8.25);
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    }
    EXPECT_EQ(picker->categoryCaption->text(), QStringLiteral("Category:"));
    EXPECT_EQ(picker->unitCaption->text(), QStringLiteral("Unit:"));
    // Its fixed border sets it off from the main window's background below it.
    const QImage shown = picker->grab().toImage();
    for (const QPoint corner : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1)}) {
        const QColor edge = shown.pixelColor(corner);
        EXPECT_LT(edge.red() + edge.green() + edge.blue(), 60) << corner.x();
    }
}

TEST_F(PickerTest, StartUpListsTheFirstCategoryAndChangesNoPlace) {
    Start();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(picker->categoryBox->count(), 5);
    EXPECT_EQ(picker->categoryBox->currentText(), QStringLiteral("Length"));
    EXPECT_EQ(ListedUnits(*picker), kLengthUnits);
    EXPECT_EQ(Captions(), QStringList(8, QStringLiteral("unused")));
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{-1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(PickerTest, NewCategoryForAnInputPlaceEmptiesItAndItsCounterpart) {
    Start();
    Pick(1, QStringLiteral("pound"), QStringLiteral("Mass"));
    Pick(5, QStringLiteral("kilogram"));
    TypeAmount(QStringLiteral("4"));
    ASSERT_EQ(main->advancedResult->text(), QStringLiteral("1,81"));
    Click(1);
    ChooseCategory(QStringLiteral("Time"));
    EXPECT_EQ(Captions(), QStringList(8, QStringLiteral("unused")));
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{-1, 2, -1, -1, -1, 2, -1, -1}));
    EXPECT_EQ(Slots(), (SlotList{U, U, U, U, U, U, U, U}));
    EXPECT_EQ(ListedUnits(*picker), (QStringList{"second", "hour"}));
    EXPECT_EQ(main->advancedResult->text(), QStringLiteral("4"));
}

TEST_F(PickerTest, PickIntoAnInputPlaceFillsAnUnusedCounterpartOnly) {
    Start();
    TypeAmount(QStringLiteral("5"));
    Pick(0, QStringLiteral("kilometre"));
    EXPECT_EQ(Captions(),
              (QStringList{"km", "unused", "unused", "unused", "km", "unused", "unused", "unused"}));
    EXPECT_EQ(Slots(), (SlotList{1, U, U, U, 1, U, U, U}));
    EXPECT_EQ(main->advancedResult->text(), QStringLiteral("5"));
    EXPECT_TRUE(picker->isVisible()) << "the picker stays open for another pick";

    Pick(4, QStringLiteral("foot"));
    Pick(0, QStringLiteral("metre"));
    EXPECT_EQ(Captions(),
              (QStringList{"m", "unused", "unused", "unused", "ft", "unused", "unused", "unused"}));
    EXPECT_EQ(Slots(), (SlotList{0, U, U, U, 2, U, U, U}));
    EXPECT_EQ(main->advancedResult->text(), QStringLiteral("16,4"));
}

TEST_F(PickerTest, UnitWithoutAbbreviationIsShownByItsName) {
    Start();
    Pick(0, QStringLiteral("hand"));
    EXPECT_EQ(Place(0).text(), QStringLiteral("hand"));
    EXPECT_EQ(Place(4).text(), QStringLiteral("hand"));
    EXPECT_EQ(Slots(), (SlotList{3, U, U, U, 3, U, U, U}));
}

TEST_F(PickerTest, AFilledPlaceKeepsItsUnitsWhenItsOwnCategoryIsSelectedAgain) {
    Start();
    Pick(0, QStringLiteral("kilometre"));
    Pick(4, QStringLiteral("metre"));
    TypeAmount(QStringLiteral("3"));
    ASSERT_EQ(main->advancedResult->text(), QStringLiteral("3000"));
    Click(0); // the opener selects the place's category
    ChooseCategory(QStringLiteral("Length"));
    EXPECT_EQ(Captions(),
              (QStringList{"km", "unused", "unused", "unused", "m", "unused", "unused", "unused"}));
    EXPECT_EQ(Slots(), (SlotList{1, U, U, U, 0, U, U, U}));
    DoubleClickUnit(QStringLiteral("foot"));
    EXPECT_EQ(Captions(),
              (QStringList{"ft", "unused", "unused", "unused", "m", "unused", "unused", "unused"}));
    EXPECT_EQ(main->advancedResult->text(), QStringLiteral("0,91"));

    // Another category empties the pair; coming back finds it empty.
    ChooseCategory(QStringLiteral("Mass"));
    ChooseCategory(QStringLiteral("Length"));
    EXPECT_EQ(Captions(), QStringList(8, QStringLiteral("unused")));
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{0, -1, -1, -1, 0, -1, -1, -1}));
}

// Opening a filled place moves the box back to the place's category when another place had moved
// it away: that is a choice, and the place and its counterpart start afresh.
TEST_F(PickerTest, OpeningAFilledPlaceAfterAnotherCategoryEmptiesThePair) {
    Start();
    Pick(0, QStringLiteral("kilometre"));
    Pick(1, QStringLiteral("pound"), QStringLiteral("Mass"));
    ASSERT_EQ(picker->categoryBox->currentText(), QStringLiteral("Mass"));
    Click(0);
    EXPECT_EQ(picker->categoryBox->currentText(), QStringLiteral("Length"));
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

TEST_F(PickerTest, AnEmptyInputPlaceTakesItsCounterpartAlongToTheFirstCategory) {
    // An empty input place opens on the first category; a counterpart left holding a unit of
    // another category must not stay beside it.
    Start();
    Click(0);
    ChooseCategory(QStringLiteral("Mass"));
    Pick(4, QStringLiteral("kilogram"));
    ASSERT_EQ(Captions(),
              (QStringList{"unused", "unused", "unused", "unused", "kg", "unused", "unused", "unused"}));
    Pick(0, QStringLiteral("metre"));
    EXPECT_EQ(Captions(),
              (QStringList{"m", "unused", "unused", "unused", "m", "unused", "unused", "unused"}));
    EXPECT_EQ(Slots(), (SlotList{0, U, U, U, 0, U, U, U}));
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{0, -1, -1, -1, 0, -1, -1, -1}));
}

TEST_F(PickerTest, TemperatureIsRefusedAndTheBoxGoesBack) {
    Start();
    Pick(0, QStringLiteral("kilometre"));
    Pick(4, QStringLiteral("metre"));
    TypeAmount(QStringLiteral("2"));
    const QStringList captions = Captions();
    const std::array<int, 8> categories = PlaceCategories();
    Click(0);
    boxes.Expect(MsgResult::Ok);
    ChooseCategory(QStringLiteral("Temperature"));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("You can not use temperature in the advanced section. It "
                                                  "will be fixed in the next version."));
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(boxes.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Vyx Unit Converter"));
    EXPECT_EQ(Captions(), captions);
    EXPECT_EQ(PlaceCategories(), categories);
    EXPECT_EQ(Slots(), (SlotList{1, U, U, U, 0, U, U, U}));
    EXPECT_EQ(main->advancedResult->text(), QStringLiteral("2000"));
    EXPECT_EQ(picker->categoryBox->currentText(), QStringLiteral("Length"));
    EXPECT_EQ(ListedUnits(*picker), kLengthUnits);

    // A pick right after the refusal comes from the category shown, never a temperature.
    DoubleClickUnit(QStringLiteral("foot"));
    EXPECT_EQ(Place(0).text(), QStringLiteral("ft"));
    EXPECT_EQ(Slots(), (SlotList{2, U, U, U, 0, U, U, U}));
}

// The refusal's box takes the activation from the picker, as a real box does; the picker is not
// left for another window of the program, so it stays open and a pick follows.
TEST_F(PickerTest, TheRefusalsBoxLeavesThePickerOpen) {
    Start();
    Click(0);
    Pump();
    ASSERT_TRUE(picker->isActiveWindow());
    {
        OnScreenBoxes onScreen(boxes);
        boxes.Expect(MsgResult::Ok);
        ChooseCategory(QStringLiteral("Temperature"));
        Pump();
        EXPECT_EQ(onScreen.wasActive, QList<bool>{true});
    }
    EXPECT_EQ(boxes.Texts(), QStringList{kTemperatureRefusal});
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(picker->isActiveWindow()) << "the activation comes back when the box goes";
    DoubleClickUnit(QStringLiteral("foot"));
    EXPECT_EQ(Place(0).text(), QStringLiteral("ft"));

    // Another window of the program still closes it.
    main->activateWindow();
    QApplication::setActiveWindow(main);
    Pump();
    EXPECT_FALSE(picker->isVisible());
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

TEST_F(PickerTest, FirstCategoryTemperatureIsRefusedAtStartUpAndNeverReachesAPlace) {
    WatchingBoxes watching(boxes);
    boxes.Expect(MsgResult::Ok);
    Start(',', CrLfLines({"Temperature|4|5||-", "Length|0|3||-", "Time|6|7||-"}));
    ASSERT_EQ(boxes.Texts(), QStringList{kTemperatureRefusal});
    EXPECT_EQ(watching.mainWasVisible, QList<bool>{false});
    EXPECT_TRUE(main->isVisible());
    // The box goes back to what it showed before: nothing.
    EXPECT_EQ(picker->categoryBox->currentIndex(), -1);
    EXPECT_EQ(picker->unitList->count(), 0);
    EXPECT_EQ(Captions(), QStringList(8, QStringLiteral("unused")));

    // An empty input place opens on the first category: refused, nothing offered.
    boxes.Expect(MsgResult::Ok);
    Click(0);
    EXPECT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->unitList->count(), 0);
    EXPECT_EQ(picker->categoryBox->currentIndex(), -1);
    // Its result place follows that category and is refused too.
    picker->hide();
    boxes.Expect(MsgResult::Ok);
    Click(4);
    EXPECT_EQ(boxes.shown.size(), 3);
    EXPECT_EQ(picker->unitList->count(), 0);
    EXPECT_FALSE(picker->categoryBox->isEnabled());

    // Another category serves the place as usual.
    picker->hide();
    boxes.Expect(MsgResult::Ok);
    Click(0);
    ChooseCategory(QStringLiteral("Length"));
    EXPECT_EQ(ListedUnits(*picker), kLengthUnits);
    DoubleClickUnit(QStringLiteral("kilometre"));
    EXPECT_EQ(Captions(),
              (QStringList{"km", "unused", "unused", "unused", "km", "unused", "unused", "unused"}));
    EXPECT_EQ(Slots(), (SlotList{1, U, U, U, 1, U, U, U}));
    picker->hide();
    Click(4);
    EXPECT_EQ(picker->categoryBox->currentText(), QStringLiteral("Length"));
    EXPECT_EQ(boxes.shown.size(), 4);

    // The list held Length when the next empty place was refused its first category; Length is
    // not that place's category, so nothing may be picked for it.
    picker->hide();
    boxes.Expect(MsgResult::Ok);
    Click(1);
    EXPECT_EQ(boxes.shown.size(), 5);
    EXPECT_EQ(picker->unitList->count(), 0);
    EXPECT_EQ(Slots(), (SlotList{1, U, U, U, 1, U, U, U}));
}

TEST_F(PickerTest, RangeOutsideTheTableGivesAnEmptyList) {
    Start();
    Click(0);
    ChooseCategory(QStringLiteral("Beyond"));
    EXPECT_EQ(picker->unitList->count(), 0);
    EXPECT_EQ(PlaceCategories(), (std::array<int, 8>{4, -1, -1, -1, 4, -1, -1, -1}));
    picker->onUnitDoubleClicked(); // nothing to pick
    EXPECT_EQ(Captions(), QStringList(8, QStringLiteral("unused")));
    EXPECT_EQ(Slots(), (SlotList{U, U, U, U, U, U, U, U}));
    ChooseCategory(QStringLiteral("Length"));
    EXPECT_EQ(ListedUnits(*picker), kLengthUnits);
}

TEST_F(PickerTest, HidesWhenItStopsBeingTheActiveWindow) {
    Start();
    Click(0);
    Pump();
    ASSERT_TRUE(picker->isVisible());
    ASSERT_TRUE(picker->isActiveWindow());
    main->activateWindow();
    QApplication::setActiveWindow(main);
    Pump();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(picker->Place(), 0) << "the place of the last opening stays";
}

} // namespace
} // namespace vyx::test
