// Every control of every window carries an accessible name, and the fields read out what the
// user reads on the screen.

#include "support/checks.h"
#include "support/window_fixture.h"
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
#include "ui/windows.h"

#include <QAccessible>
#include <QListWidget>
#include <QTreeWidgetItemIterator>
#include <map>
#include <set>

namespace vyx::test {
namespace {

using namespace vyx::ui;

class AccessibilityTest : public WindowTest {};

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
    EXPECT_EQ(nameless, QStringList()) << nameless.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AccessibilityTest, FieldsAreNamedByTheirTooltipsAndReadWhatTheyShow) {
    StartSample();
    MainWindow& w = GetMainWindow();
    for (QWidget* field : QList<QWidget*>{w.amountField, &w.unitFields(1), &w.unitFields(2), w.resultField,
                                          w.advancedPanel->amountField, w.advancedPanel->resultField,
                                          w.categoryBox, w.categoryInfoButton}) {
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

    // The status line keeps its name and reads its text after it.
    w.SetStatus(QStringLiteral("Have a nice day!"));
    EXPECT_EQ(AccessibleText(w.bottomBar->statusLine, QAccessible::Name), QStringLiteral("Status"));
    EXPECT_EQ(AccessibleText(w.bottomBar->statusLine, QAccessible::Description),
              QStringLiteral("Have a nice day!"));
}

TEST_F(AccessibilityTest, UnitLabelsReadTheirCaptionAndTellTheirPlace) {
    StartSample(true);
    MainWindow& w = GetMainWindow();
    EXPECT_EQ(AccessibleText(&w.advancedPanel->unitLabels(2), QAccessible::Name), QStringLiteral("unused"));
    emit w.advancedPanel->unitLabels(2).pressed(Qt::LeftButton, 0, 0);
    Pump();
    UnitListPicker& picker = GetUnitListPicker();
    picker.unitList->setCurrentRow(1);
    emit picker.unitList->itemDoubleClicked(nullptr);
    EXPECT_EQ(w.advancedPanel->unitLabels(2).text(), QStringLiteral("km"));
    EXPECT_EQ(AccessibleText(&w.advancedPanel->unitLabels(2), QAccessible::Name), QStringLiteral("km"));
    EXPECT_EQ(AccessibleText(&w.advancedPanel->unitLabels(6), QAccessible::Name), QStringLiteral("km"));
    EXPECT_EQ(AccessibleText(&w.advancedPanel->unitLabels(2), QAccessible::Description),
              QStringLiteral("Unit converted from, lower row, first factor"));
    EXPECT_EQ(AccessibleText(&w.advancedPanel->unitLabels(7), QAccessible::Description),
              QStringLiteral("Unit converted to, lower row, second factor"));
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
        {w.bottomBar, QAccessible::Graphic, false},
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

} // namespace
} // namespace vyx::test
