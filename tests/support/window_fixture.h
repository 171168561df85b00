#pragma once
// The window tests' one fixture: fresh windows and program state, a temporary program folder with
// data files of the test's own, scripted message boxes and a fake desktop; the ways a test starts
// the program; and the gestures a user makes on each window.

#include "support/checks.h"
#include "support/fakes.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/browse/unittreepicker.h"
#include "ui/main/mainwindow.h"
#include "ui/windows.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

class QTreeWidgetItem;

namespace vyx {
class FirstStartMark;
}

namespace vyx::test {

// A small database: Length (metric, other and foreign units), a synonym, Temperature, Mass, Time.
QByteArray SampleUnits();
QByteArray SampleCategories();

// For the easy style: Length holds names that complete into each other, a unit named like a group
// and a name used twice; Mixed starts with a foreign unit; Inverted and Beyond have unusable
// ranges.
QByteArray EasyUnits();
QByteArray EasyCategories();
enum EasyCategory { kLength = 0, kMass = 1, kMixed = 2, kInverted = 3, kBeyond = 4 };

// For the advanced style: Length with a unit that has no abbreviation, Temperature, Time, Mass,
// and a category whose range reaches beyond the unit table.
QByteArray AdvancedUnits();
QByteArray AdvancedCategories();

// A place of the design in twips as pixels at 96 dpi (15 twips to a pixel), worked out apart from
// the program's own conversion so that the two check each other.
QRect Pixels(int left, int top, int width, int height);

class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // --- Starting the program ---
    // Sets the decimal separator of the session (',' or '.').
    void UseSeparator(char separator);
    // Writes the sample database into the program folder.
    void WriteSampleDatabase();
    // Runs the program's entry as if started from the program folder; a later start unless
    // firstStart is set.
    void RunMain(bool firstStart = false);
    // The sample database, in the easy style or, through the settings file, the advanced one.
    void StartSample(bool advanced = false);
    // The sample database unless the test wrote its own.
    void StartActive();
    // The easy style's database under a separator.
    void StartEasy(char separator = ',');
    // Starts again from nothing, for a table of cases.
    void RestartEasy(char separator = ',');
    // Afresh in the advanced style, with a separator and a database.
    void StartAdvanced(char separator = ',', const QByteArray& categories = AdvancedCategories(),
                       const QByteArray& units = AdvancedUnits());

    // --- Events ---
    // Runs an action once the next nested event loop (a modal window) is running.
    static void WhenModal(std::function<void()> action);
    // Lets pending events run.
    static void Pump(int ms = 0);
    // Makes a window the active one, as a click on it would; the offscreen platform delivers
    // activation as events.
    static void Activate(QWidget& window);

    // --- Windows ---
    static ui::MainWindow& Main() { return ui::GetMainWindow(); }
    static ui::UnitTreePicker& TreePicker() { return ui::GetUnitTreePicker(); }
    static ui::UnitListPicker& ListPicker() { return ui::GetUnitListPicker(); }

    // --- The easy style ---
    static ui::TextBox& From() { return *Main().amountField; }
    static ui::TextBox& Unit(int n) { return Main().unitFields(n); }
    static QString ResultText() { return Main().resultField->text(); }
    static QString Status() { return Main().bottomBar->statusLine->text(); }
    // Focuses a field and types into it, key by key.
    static void Type(ui::TextBox& field, const QString& keys);
    static void Key(ui::TextBox& field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Chooses a category as the user does in the main window's category box.
    static void ChooseCategory(int index);

    // --- The tree picker ---
    // Opens it with a down-arrow button (3 or 4).
    static void OpenPicker(int button);
    static QTreeWidgetItem* Node(const QString& text);
    static void ClickNode(const QString& text);
    static void DoubleClickNode(const QString& text);
    // The top-level node texts, in order.
    static QStringList Groups();
    static QStringList Children(const QString& group);

    // --- The advanced style and the list picker ---
    static ui::Label& Place(int i) { return Main().advancedPanel->unitLabels(i); }
    static void Click(int place, Qt::MouseButton button = Qt::LeftButton);
    // A user's choice in the list picker's category box.
    static void ChooseListCategory(const QString& name);
    static void DoubleClickUnit(const QString& name);
    // Opens the picker on a place and double-clicks a unit, after choosing a category if given.
    static void Pick(int place, const QString& unit, const QString& category = QString());
    // Replaces the amount by typing.
    static void TypeAmount(const QString& keys);
    static void HoverOver(int place);
    static QStringList Captions();
    static std::array<int, 8> PlaceCategories();
    static std::array<int, 8> Slots();

    // --- The keyboard ---
    // The control that has the keyboard, or nullptr.
    static QWidget* Focus();
    static QString FocusName();
    // Presses a key where the keyboard is, as a user does.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The names of the controls that Tab visits from the one that has the keyboard, that one
    // first, until the walk comes back to it (at most `limit` steps).
    static QStringList TabWalk(int limit = 40);

    // --- Layout ---
    // Whether a control lies whole within its window, as a control should, or runs under the
    // window's edge where the design lets some of it reach beyond the client area.
    enum Edge { kWithin, kUnderEdge };
    // A control and its place in the window's layout table, in twips of its parent.
    struct ControlPlace {
        const QWidget* control;
        const char* name;
        ui::TwPlace place;
        Edge edge = kWithin;
    };
    // Shows the window; each control stands at its place (Pixels()), moved by `offset` pixels
    // where the window sets its controls inside a border of its own, and lies whole within the
    // window unless it runs under the edge; so does every other control of the window's own.
    static void ExpectLaidOut(QWidget& window, std::initializer_list<ControlPlace> places,
                              QPoint offset = QPoint(0, 0));

    ProgramFolder folder;
    // The user's configuration folder (XDG_CONFIG_HOME) while the test runs.
    ProgramFolder configHome;
    ScriptedMessageBoxes boxes;
    FakeDesktop desktop;
    QString markPath;

private:
    QByteArray savedConfigHome_;
};

} // namespace vyx::test
