// Every control of every window carries an accessible name, and the fields read out what the
// user reads on the screen.

#include "support/checks.h"
#include "support/window_fixture.h"
#include "ui/accessibility/accessibility.h"
#include "ui/accessibility/announcer.h"
#include "ui/auxiliary/aboutwindow.h"
#include "ui/auxiliary/downloadwindow.h"
#include "ui/auxiliary/optionsdialog.h"
#include "ui/auxiliary/welcomewindow.h"
#include "ui/browse/encyclopedia.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/browse/unittreepicker.h"
#include "ui/controls/borderabove.h"
#include "ui/controls/line.h"
#include "ui/controls/panel.h"
#include "ui/controls/picture.h"
#include "ui/main/mainwindow.h"
#include "ui/main/sidemenu.h"
#include "ui/main/sidemenu_layout.h"
#include "ui/windows.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidgetItemIterator>
#include <map>
#include <set>
#include <utility>

namespace vyx::test {
namespace {

using namespace vyx::ui;

// What the program announced, as it was announced.
QStringList& Heard() {
    static QStringList heard;
    return heard;
}

class AccessibilityTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        FollowAnnouncements([](QWidget*, const QString& text) { Heard().append(text); });
    }
    void TearDown() override {
        FollowAnnouncements(nullptr);
        Heard().clear();
        WindowTest::TearDown();
    }
};

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(kind) : QString();
}

// The controls of a window: its child widgets and those of its panels and of pictures that hold
// controls (the bottom bar), but not the windows it owns, the inner parts of Qt's own controls,
// nor the lines and borders, which only decorate.
void CollectControls(QWidget* parent, QList<QWidget*>& controls) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || qobject_cast<Line*>(child) || qobject_cast<BorderAbove*>(child)) continue;
        controls << child;
        if (qobject_cast<Panel*>(child) || qobject_cast<Picture*>(child)) CollectControls(child, controls);
    }
}

QAccessibleInterface* Accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// Whether a control names another in a relation of the given kind.
bool Related(QWidget* from, QWidget* to, QAccessible::Relation kind) {
    for (const auto& [other, relation] : Accessible(from)->relations(kind))
        if (other->object() == to && (relation & kind)) return true;
    return false;
}

TEST_F(AccessibilityTest, EveryControlOfEveryWindowCarriesAnAccessibleName) {
    StartSample();
    const QList<QWidget*> windows = {&GetMainWindow(),    &GetSideMenu(),     &GetDownloadWindow(),
                                     &GetWelcomeWindow(), &GetAboutWindow(),  &GetUnitTreePicker(),
                                     &GetOptionsDialog(), &GetEncyclopedia(), &GetUnitListPicker()};
    QStringList nameless;
    int checked = 0;
    for (QWidget* window : windows) {
        QList<QWidget*> controls{window};
        CollectControls(window, controls);
        for (QWidget* control : controls) {
            ++checked;
            if (AccessibleText(control, QAccessible::Name).trimmed().isEmpty())
                nameless << window->objectName() + QLatin1Char('.') + control->objectName() +
                                QLatin1Char(' ') + QString::fromLatin1(control->metaObject()->className());
        }
    }
    EXPECT_GT(checked, 80) << "the walk missed the windows' controls";
    // The bar only holds its fields' keyboard stops and is not announced on its own, and the status
    // line reads
    // its text, none before the start-up report.
    nameless.removeOne(QStringLiteral("MainWindow.bottomBar vyx::ui::BottomBar"));
    nameless.removeOne(QStringLiteral("MainWindow.statusLine vyx::ui::Label"));
    EXPECT_EQ(nameless, QStringList()) << nameless.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AccessibilityTest, FieldsAreNamedByTheirTooltipsAndReadWhatTheyShow) {
    StartSample();
    MainWindow& w = GetMainWindow();
    for (QWidget* field :
         QList<QWidget*>{w.amountField, &w.unitFields(1), &w.unitFields(2), w.resultField,
                         w.advancedPanel->amountField, w.advancedPanel->resultField, w.categoryBox}) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_EQ(field->accessibleName(), field->toolTip());
        // A drop-down list reads its entry instead; its name is told through its relations.
        if (field != w.categoryBox) {
            EXPECT_EQ(AccessibleText(field, QAccessible::Name), field->toolTip());
        }
    }

    w.amountField->setText(QStringLiteral("1500"));
    w.unitFields(1).setText(QStringLiteral("metre"));
    w.unitFields(2).setText(QStringLiteral("kilometre"));
    w.ConvertEasy();
    EXPECT_EQ(AccessibleText(w.resultField, QAccessible::Value), QStringLiteral("1,5"));
    EXPECT_EQ(AccessibleText(&w.unitFields(2), QAccessible::Value), QStringLiteral("kilometre"));

    // The status line is a status bar that reads its text, so that a reader reaching it says it.
    w.SetStatus(QStringLiteral("Have a nice day!"));
    QAccessibleInterface* status = Accessible(w.bottomBar->statusLine);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    EXPECT_EQ(status->text(QAccessible::Name), QStringLiteral("Have a nice day!"));
    EXPECT_TRUE(status->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        << "it opens About as on Space";

    // The buttons that act are named for what they do, not for when they show.
    EXPECT_EQ(AccessibleText(w.categoryInfoButton, QAccessible::Name),
              QStringLiteral("Describe the category"));
    EXPECT_EQ(AccessibleText(&GetUnitTreePicker().pictureButtons(0), QAccessible::Name),
              QStringLiteral("Describe the unit"));
}

// A place of the fraction acts on Space and Enter: it is a button named by its place and, once
// filled, by its unit's whole name, which its caption shortens.
TEST_F(AccessibilityTest, UnitPlacesAreButtonsNamedByPlaceAndUnit) {
    StartSample(true);
    MainWindow& w = GetMainWindow();
    QAccessibleInterface* place = Accessible(&w.advancedPanel->unitLabels(2));
    EXPECT_EQ(place->role(), QAccessible::Button);
    EXPECT_EQ(place->text(QAccessible::Name), QStringLiteral("Unit converted from, lower row, first factor"));

    place->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    UnitListPicker& picker = GetUnitListPicker();
    EXPECT_FALSE(picker.isVisible()) << "the press comes once the reader has its answer";
    Pump();
    ASSERT_TRUE(picker.isVisible()) << "a press opens the list picker as Space does";
    picker.unitList->setCurrentRow(1);
    emit picker.unitList->itemDoubleClicked(nullptr);
    EXPECT_EQ(w.advancedPanel->unitLabels(2).text(), QStringLiteral("km"));
    EXPECT_EQ(AccessibleText(&w.advancedPanel->unitLabels(2), QAccessible::Name),
              QStringLiteral("Unit converted from, lower row, first factor: kilometre"));
    EXPECT_EQ(AccessibleText(&w.advancedPanel->unitLabels(6), QAccessible::Name),
              QStringLiteral("Unit converted to, lower row, first factor: kilometre"));
    EXPECT_EQ(AccessibleText(&w.advancedPanel->unitLabels(7), QAccessible::Name),
              QStringLiteral("Unit converted to, lower row, second factor"));

    // Emptied by the right button, the place and its partner are named by their places again.
    Click(2, Qt::RightButton);
    EXPECT_EQ(AccessibleText(&w.advancedPanel->unitLabels(2), QAccessible::Name),
              QStringLiteral("Unit converted from, lower row, first factor"));
    EXPECT_EQ(AccessibleText(&w.advancedPanel->unitLabels(6), QAccessible::Name),
              QStringLiteral("Unit converted to, lower row, first factor"));
}

// Each control is announced with the role it looks like: a picture that acts is a button (or a
// menu item in the side menu) whose press action does what a click does, a caption is the label of
// its field, a picture that only shows is an image, and each window is a frame, a dialog or a menu.
TEST_F(AccessibilityTest, ControlsAndWindowsHaveTheRolesTheyLookLike) {
    StartSample();
    MainWindow& w = GetMainWindow();
    SideMenu& menu = GetSideMenu();
    const struct {
        QWidget* control;
        QAccessible::Role role;
        bool opensMenu;
    } cases[] = {
        {&w, QAccessible::Window, false},
        {w.categoryInfoButton, QAccessible::Button, false},
        {&w.treeButtons(3), QAccessible::Button, false},
        {&w.bottomBar->keyStops(0), QAccessible::Button, false},
        {&w.bottomBar->keyStops(2), QAccessible::Button, true},
        {w.bottomBar, QAccessible::Pane, false},
        {&w.advancedPanel->unitLabels(5), QAccessible::Button, false},
        {&GetOptionsDialog().formatButtons(1), QAccessible::RadioButton, false},
        {w.amountCaption, QAccessible::StaticText, false},
        {w.equalsCaption, QAccessible::StaticText, false},
        {w.advancedPanel, QAccessible::Pane, false},
        {&menu, QAccessible::PopupMenu, false},
        {&menu.itemKeys(0), QAccessible::MenuItem, false},
        {&menu.itemKeys(1), QAccessible::MenuItem, true},
        {&menu.itemKeys(2), QAccessible::MenuItem, true},
        {&menu.itemKeys(3), QAccessible::MenuItem, false},
        {&GetUnitTreePicker(), QAccessible::Dialog, false},
        {&GetUnitTreePicker().pictureButtons(2), QAccessible::Button, false},
        {&GetOptionsDialog(), QAccessible::Dialog, false},
        {GetOptionsDialog().okButton, QAccessible::Button, false},
        {GetAboutWindow().banner, QAccessible::Graphic, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.control->objectName().toStdString() << " "
                                        << AccessibleText(c.control, QAccessible::Name).toStdString());
        QAccessibleInterface* accessible = Accessible(c.control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), c.role);
        EXPECT_EQ(accessible->state().hasPopup, c.opensMenu);
        const bool acts = c.role == QAccessible::Button || c.role == QAccessible::MenuItem;
        EXPECT_EQ(
            accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
            acts);
    }
    EXPECT_EQ(AccessibleText(w.advancedPanel, QAccessible::Name), QStringLiteral("Advanced style"));

    const struct {
        QWidget* caption;
        QWidget* field;
    } captions[] = {{w.titleBand, w.categoryBox},
                    {w.amountCaption, w.amountField},
                    {w.fromUnitCaption, &w.unitFields(1)},
                    {w.resultCaption, w.resultField},
                    {w.toUnitCaption, &w.unitFields(2)},
                    {GetOptionsDialog().decimalsHeading, GetOptionsDialog().decimalsField}};
    for (const auto& c : captions) {
        SCOPED_TRACE(AccessibleText(c.caption, QAccessible::Name).toStdString());
        EXPECT_TRUE(Related(c.caption, c.field, QAccessible::Labelled)) << "the caption labels its field";
        EXPECT_TRUE(Related(c.field, c.caption, QAccessible::Label))
            << "the field is labelled by its caption";
    }
}

// A press through the accessibility interface is a click, made once the screen reader has its
// answer.
TEST_F(AccessibilityTest, PressingAPictureButtonClicksIt) {
    StartSample();
    MainWindow& w = GetMainWindow();
    Accessible(&w.treeButtons(3))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(UnitTreePickerExists() && GetUnitTreePicker().isVisible()) << "not before the events run";
    Pump();
    EXPECT_TRUE(GetUnitTreePicker().isVisible());
    GetUnitTreePicker().hide();

    Accessible(&w.bottomBar->keyStops(2))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    Pump();
    ASSERT_TRUE(GetSideMenu().isVisible());
    Accessible(&GetSideMenu().itemKeys(3))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    Pump();
    EXPECT_TRUE(GetOptionsDialog().isVisible());
}

// The easy style's controls under the advanced panel are not announced as showing; the tree's
// pictures are told in words.
TEST_F(AccessibilityTest, CoveredControlsAreHiddenAndTreePicturesAreDescribed) {
    StartSample(true);
    MainWindow& w = GetMainWindow();
    for (QWidget* covered :
         QList<QWidget*>{w.amountCaption, w.fromUnitCaption, w.amountField, &w.unitFields(1),
                         &w.treeButtons(3), w.equalsCaption, w.resultCaption, w.toUnitCaption, w.resultField,
                         &w.unitFields(2), &w.treeButtons(4)}) {
        SCOPED_TRACE(covered->objectName().toStdString());
        EXPECT_TRUE(Accessible(covered)->state().invisible);
    }
    EXPECT_FALSE(Accessible(w.advancedPanel->amountField)->state().invisible);
    w.SwitchStyle(0);
    EXPECT_FALSE(Accessible(w.amountField)->state().invisible);
    EXPECT_FALSE(Accessible(&w.treeButtons(4))->state().invisible);

    UnitTreePicker& picker = GetUnitTreePicker();
    EXPECT_EQ(picker.tree->headerItem()->text(0), QString());
    const std::map<int, QString> meanings = {{3, QStringLiteral("exact but long factor")},
                                             {4, QStringLiteral("SI unit")},
                                             {5, QStringLiteral("factor varies between definitions")},
                                             {7, QStringLiteral("uncertain factor")}};
    std::set<int> seen;
    for (QTreeWidgetItemIterator it(picker.tree); *it; ++it) {
        const int picture = UnitTreePicker::PictureOf(*it);
        const auto meaning = meanings.find(picture);
        SCOPED_TRACE((*it)->text(0).toStdString());
        EXPECT_EQ((*it)->data(0, Qt::AccessibleDescriptionRole).toString(),
                  meaning == meanings.end() ? QString() : meaning->second);
        seen.insert(picture);
    }
    EXPECT_TRUE(seen.count(4) && seen.count(1)) << "the sample tree shows SI units in groups";
}

// What the program announced since the last call, in order. Qt before 6.8 has no announcement
// event: there each is a notification shown, which screen readers speak as it shows.
QStringList Announcements() {
    QStringList said = std::exchange(Heard(), {});
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (Announcer* announcer : window->findChildren<Announcer*>())
            if (announcer->isVisible()) {
                QAccessibleInterface* accessible = Accessible(announcer);
                EXPECT_EQ(accessible->role(), QAccessible::Notification);
                shown << accessible->text(QAccessible::Name);
                announcer->hide();
            }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    EXPECT_EQ(shown, QStringList()) << "an announcement shows no notification";
#else
    // The last words of each window stand in its notification.
    if (!said.isEmpty()) {
        EXPECT_TRUE(shown.contains(said.last())) << shown.join(u'|').toStdString();
    }
#endif
    return said;
}

// A result is said when the user asks for it (Enter, a pick), not at each typed key, which the
// reader echoes; a warning in the status line is said as it appears.
TEST_F(AccessibilityTest, ResultsAndWarningsAreSaidWhenTheUserAsksForThem) {
    StartSample();
    MainWindow& w = GetMainWindow();
    Type(From(), QStringLiteral("1500"));
    Type(Unit(1), QStringLiteral("metre"));
    Type(Unit(2), QStringLiteral("kilometre"));
    EXPECT_EQ(Announcements(), QStringList());
    Key(Unit(2), Qt::Key_Return);
    EXPECT_EQ(ResultText(), QStringLiteral("1,5"));
    EXPECT_EQ(Announcements(), QStringList{QStringLiteral("Result: 1,5 kilometre")});

    From().clear();
    Type(From(), QStringLiteral("3"));
    EXPECT_EQ(ResultText(), QStringLiteral("0"));
    EXPECT_EQ(Announcements(), QStringList()) << "a number converts as it is typed, without a word";
    Type(From(), QStringLiteral("*2"));
    EXPECT_EQ(Announcements(), QStringList());
    Key(From(), Qt::Key_Return);
    EXPECT_EQ(Announcements(), QStringList{QStringLiteral("Result: 0,01 kilometre")});

    OpenPicker(4);
    ClickNode(QStringLiteral("metre"));
    EXPECT_EQ(Announcements(), QStringList{QStringLiteral("Result: 6 metre")});
    TreePicker().hide();
    Pump();

    Type(Unit(1), QStringLiteral("zzz"));
    Key(Unit(1), Qt::Key_Return);
    EXPECT_EQ(Status(), QStringLiteral("You must enter a valid unit in this field"));
    EXPECT_EQ(Announcements(), QStringList{QStringLiteral("You must enter a valid unit in this field")});
    Key(Unit(1), Qt::Key_Return);
    EXPECT_EQ(Announcements(), QStringList{QStringLiteral("You must enter a valid unit in this field")})
        << "said again for each try, though the status line already reads it";

    // Typing into the result is refused once aloud, not at every key.
    Type(*w.resultField, QStringLiteral("12"));
    EXPECT_EQ(Announcements(), QStringList{QStringLiteral("You are not supposed to type anything here")});

    // Where the keyboard is on the status line, the reader reads the change there.
    Activate(w);
    w.bottomBar->statusLine->setFocus();
    ASSERT_TRUE(w.bottomBar->statusLine->hasFocus());
    w.Tell(QStringLiteral("No calculator program could be started."));
    EXPECT_EQ(AccessibleText(w.bottomBar->statusLine, QAccessible::Name),
              QStringLiteral("No calculator program could be started."));
    EXPECT_EQ(Announcements(), QStringList());
}

TEST_F(AccessibilityTest, AdvancedPicksAndEnterSayTheResultWithItsUnits) {
    StartSample(true);
    TypeAmount(QStringLiteral("100"));
    Pick(0, QStringLiteral("kilometre"));
    EXPECT_EQ(Announcements(), QStringList{QStringLiteral("kilometre picked. Result: 100 kilometre")});
    Pick(4, QStringLiteral("metre"));
    EXPECT_EQ(Announcements(), QStringList{QStringLiteral("metre picked. Result: 100000 metre")});
    Pick(2, QStringLiteral("kilometre"));
    EXPECT_EQ(Announcements(),
              QStringList{QStringLiteral("kilometre picked. Result: 100000 metre per kilometre")});
    Pick(6, QStringLiteral("metre"));
    EXPECT_EQ(Announcements(), QStringList{QStringLiteral("metre picked. Result: 100 metre per metre")});
    TypeAmount(QStringLiteral("7"));
    EXPECT_EQ(Announcements(), QStringList());
    Key(*Main().advancedPanel->amountField, Qt::Key_Return);
    EXPECT_EQ(Announcements(), QStringList{QStringLiteral("Result: 7 metre per metre")});
}

// An amount that cannot be converted leaves the last result standing on the screen, but the reader
// does not say it as if it were new: Enter shows the error and says nothing, a pick says only what
// was picked.
TEST_F(AccessibilityTest, AnUnreadableAdvancedAmountSaysNoStaleResult) {
    StartSample(true);
    TextBox& amount = *Main().advancedPanel->amountField;
    TypeAmount(QStringLiteral("100"));
    Pick(0, QStringLiteral("kilometre"));
    ASSERT_EQ(Announcements(), QStringList{QStringLiteral("kilometre picked. Result: 100 kilometre")});
    amount.setText(QStringLiteral("12a")); // as pasted
    boxes.Expect(MsgResult::Ok);
    boxes.Expect(MsgResult::No);
    Key(amount, Qt::Key_Return);
    EXPECT_EQ(boxes.shown.size(), 2) << "the error is shown";
    EXPECT_EQ(Main().advancedPanel->resultField->text(), QStringLiteral("100"));
    EXPECT_EQ(Announcements(), QStringList());
    Pick(4, QStringLiteral("metre"));
    EXPECT_EQ(Announcements(), QStringList{QStringLiteral("metre picked.")});
    EXPECT_EQ(boxes.shown.size(), 2);
}

// Each option button is named once, by its choice, and stands in a panel named for its group,
// which a reader says once, on entering the group; no caption labels a button, as the reader would
// take it for the group and say the choice twice.
TEST_F(AccessibilityTest, OptionButtonsAreNamedOnceWithinTheirNamedGroup) {
    StartSample();
    OptionsDialog& options = GetOptionsDialog();
    const struct {
        QRadioButton* button;
        const char* name;
        const char* group;
    } cases[] = {{&options.formatButtons(0), "Normal", "Result format"},
                 {&options.formatButtons(2), "Thousand separators", "Result format"},
                 {&options.startStyleButtons(0), "Easy style", "Start in..."},
                 {&options.startStyleButtons(1), "Advanced style", "Start in..."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* button = Accessible(c.button);
        EXPECT_EQ(button->role(), QAccessible::RadioButton);
        EXPECT_EQ(button->text(QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_TRUE(button->relations(QAccessible::Label).isEmpty());
        QAccessibleInterface* group = button->parent();
        // A pane before Qt 6.8, a form from then on (see the Options dialog).
        EXPECT_EQ(group->role(),
                  QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? QAccessible::Form : QAccessible::Pane);
        EXPECT_EQ(group->text(QAccessible::Name), QString::fromLatin1(c.group));
    }
}

// A greyed button offers no press and does nothing when pressed all the same, as Qt's own
// buttons do: the down-arrow buttons are greyed while the tree picker is open. Whether it is greyed
// is asked when the press runs, not when it is asked for.
TEST_F(AccessibilityTest, AGreyedButtonCannotBePressed) {
    StartSample();
    MainWindow& w = GetMainWindow();
    OpenPicker(3);
    ASSERT_FALSE(w.treeButtons(3).isEnabled());
    QAccessibleInterface* greyed = Accessible(&w.treeButtons(3));
    EXPECT_FALSE(
        greyed->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    int asked = 0;
    QObject::connect(&w, &MainWindow::treePickerWanted, &w, [&] { ++asked; });
    greyed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Pump();
    EXPECT_EQ(asked, 0);

    // Two presses asked before the events run: the first opens the picker and greys the button.
    GetUnitTreePicker().hide();
    Pump();
    ASSERT_TRUE(w.treeButtons(3).isEnabled());
    greyed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    greyed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Pump();
    EXPECT_EQ(asked, 1);
}

// A popup menu opened from the keyboard starts on its first item, which the reader then says; one
// opened by the mouse starts on none.
TEST_F(AccessibilityTest, SideMenusPopupsOpenedFromTheKeyboardStartOnTheirFirstItem) {
    StartSample();
    SideMenu& menu = GetSideMenu();
    QList<QAction*> active;
    menu.popupMenu = [&](QMenu* popup, int, int) {
        popup->popup(QPoint(0, 0));
        Pump();
        active << popup->activeAction();
        popup->hide();
    };
    menu.show();
    emit menu.itemKeys(1).clicked();
    emit menu.itemKeys(2).clicked();
    emit menu.menuPicture->pressed(Qt::LeftButton, 100,
                                   sidemenulayout::kItems[sidemenulayout::kStyle].zone.Middle());
    EXPECT_EQ(active, (QList<QAction*>{&menu.styleItems(0), menu.homepageItem, nullptr}));
}

} // namespace
} // namespace vyx::test
