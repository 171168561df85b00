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
#include "ui/main/mainwindow.h"
#include "ui/main/sidemenu.h"
#include "ui/windows.h"

#include <QAccessible>
#include <QListWidget>

namespace vyx::test {
namespace {

using namespace vyx::ui;

class AccessibilityTest : public WindowTest {};

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(kind) : QString();
}

// The controls of a window: its child widgets and those of its panels, but not the windows it
// owns, the inner parts of Qt's own controls, nor the lines and borders, which only decorate.
void CollectControls(QWidget* parent, QList<QWidget*>& controls) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || qobject_cast<Line*>(child) || qobject_cast<BorderAbove*>(child)) continue;
        controls << child;
        if (qobject_cast<Panel*>(child)) CollectControls(child, controls);
    }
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

} // namespace
} // namespace vyx::test
