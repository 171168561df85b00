/*
 * Drives the real program from inside a test: it writes data files into a temporary folder, runs
 * the program's own entry on them, and then sends clicks and keys to the windows that result. The
 * Start methods share one order: separator and files first, then RunMain, then activation, because
 * the start-up works on what is already in place. Windows, program state, separator and
 * first-start mark are global to the process, so the constructor resets what an earlier test left
 * and the destructor puts its own settings back. Gestures go through QTest, and Pump delivers the
 * events they leave queued.
 */
#include "support/window_fixture.h"

#include "database/database.h"
#include "platform/errors.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "startup/first_start.h"
#include "startup/startup.h"
#include "state/state.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace vyx::test {
namespace {
// Owned at file scope because SetFirstStartMark gets only a bare pointer; the object has to
// outlive RunMain and stays until the next RunMain replaces it.
std::unique_ptr<FirstStartMark> mark;
}

using namespace vyx::ui;

// A title row, then one unit per row: name, abbreviation, description, factor and flags. A unit's
// index is its row counted from 0 after the title, and the category ranges refer to it, so
// inserting a row shifts the ranges that follow.
QByteArray SampleUnits() {
    return CrLfLines({
        "Sample database 1",
        "metre|m|The base unit of length.|1|MS-1-",        // 0
        "kilometre|km||1000|M--1-",                        // 1
        "inch|in|1 inch = 0.0254 m exactly.|0,0254|O-E--", // 2
        "foot|ft||0,3048|O-E--",                           // 3
        "mile|mi||1609,344|O-E--",                         // 4
        "metric mile|mm||1500|U----",                      // 5
        "degree celsius|C||1|MS-C-",                       // 6
        "degree fahrenheit|F||1|O--F-",                    // 7
        "kelvin|K||1|MS-K-",                               // 8
        "kilogram|kg||1|MS-1-",                            // 9
        "pound|lb||0,45359237|O-E--",                      // 10
        "second|s||1|MS-1-",                               // 11
        "hour|h||3600|M----",                              // 12
    });
}

// The two numbers are the first and last unit index, both included: Temperature, 6 to 8, takes in
// celsius, fahrenheit and kelvin.
QByteArray SampleCategories() {
    return CrLfLines({
        "Length|0|5|Reference unit: metre.|-",
        "Distance|0|5|Length|!",
        "Temperature|6|8|How hot or cold something is.|-",
        "Mass|9|10||",
        "Time|11|12|Reference unit: second.|-",
    });
}

QByteArray EasyUnits() {
    return CrLfLines({
        "Easy test database",
        "metre|m|The base unit of length.|1|MS-1-", // 0
        "kilometre|km||1000|M--1-",                 // 1
        "mile|mi||1609,344|O-E--",                  // 2
        "mil|mil||0,0000254|O-E--",                 // 3: a prefix of mile
        "meter|||1|U----",                          // 4: shares "met" with metre
        "Metric|||1|O----",                         // 5: named like a group
        "league|lea||4000|O-W--",                   // 6
        "league|lea||5000|O-D--",                   // 7: the same name again
        "inch|in||0,0254|O----",                    // 8
        "kilogram|kg||1|MS-1-",                     // 9
        "pound|lb||0,45359237|O-E--",               // 10
        "verst|||1066,8|U----",                     // 11
        "decametre|dam||10|M----",                  // 12
        "chain|ch||20,1168|O----",                  // 13
    });
}

// Inverted starts at 5 and ends at 4, and Beyond starts at 1400 where EasyUnits has only indices 0
// to 13. The row order must match the EasyCategory enum.
QByteArray EasyCategories() {
    return CrLfLines({
        "Length|0|8|Reference unit: metre.|-",
        "Mass|9|10||",
        "Mixed|11|13||",
        "Inverted|5|4||",
        "Beyond|1400|1600||",
    });
}

QByteArray AdvancedUnits() {
    return CrLfLines({
        "Advanced sample 1",
        "metre|m|The base unit of length.|1|MS-1-",     // 0
        "kilometre|km||1000|M--1-",                     // 1
        "foot|ft||0,3048|O-E--",                        // 2
        "hand||An old measure of horses.|0,1016|O----", // 3
        "degree celsius|C||1|MS-C-",                    // 4
        "degree fahrenheit|F||1|O--F-",                 // 5
        "second|s||1|MS-1-",                            // 6
        "hour|h||3600|M----",                           // 7
        "kilogram|kg||1|MS-1-",                         // 8
        "pound|lb||0,45359237|O-E--",                   // 9
    });
}

// Row order differs from the easy set: index 1 is Temperature here and Mass is 3, so the
// EasyCategory constants do not fit this table.
QByteArray AdvancedCategories() {
    return CrLfLines({
        "Length|0|3|Reference unit: metre.|-", // 0
        "Temperature|4|5||-",                  // 1
        "Time|6|7||-",                         // 2
        "Mass|8|9||",                          // 3
        "Beyond|1495|1600||",                  // 4
    });
}

// Each of the four values is rounded to the nearest pixel by itself: 100 twips is 6.67 and gives
// 7, where integer division would give 6. The right edge is therefore the sum of two rounded
// values: left 100 and width 100 end at 14, although 200 twips alone would round to 13.
QRect Pixels(int left, int top, int width, int height) {
    const auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    return QRect(px(left), px(top), px(width), px(height));
}

// The members are built before this body runs, so the scripted boxes and the fake desktop are
// already installed while leftover windows are destroyed.
WindowTest::WindowTest() {
    ui::DestroyWindows();
    ResetState();
    ClearPendingError();
    UseSeparator(',');
    markPath = folder.Path() + QStringLiteral("config/started");
    // Stays null when the variable was not set, which the destructor relies on to remove it again
    // instead of setting it to an empty value.
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(configHome.Path()).absolutePath()));
}

WindowTest::~WindowTest() {
    if (savedConfigHome_.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfigHome_);
    // Done here and not left to later, because the message box and desktop fakes are members and
    // are still installed until this body ends.
    ui::DestroyWindows();
    SetFirstStartMark(nullptr);
    SetProgramFolderForTesting(QString());
    UseSeparator('.');
    // Delivers events still queued while the fixture's members exist, since a queued action may
    // refer to them.
    Pump();
}

void WindowTest::UseSeparator(char separator) {
    SetDecimalSeparator(QLatin1Char(separator));
}

void WindowTest::WriteSampleDatabase() {
    folder.Write(QStringLiteral("file1.dat"), SampleUnits());
    folder.Write(QStringLiteral("file2.dat"), SampleCategories());
}

void WindowTest::RunMain(bool firstStart) {
    // The mark file is what makes this a later start; it is the same file as markPath. Asking for
    // a first start does not delete a mark that is already there.
    if (!firstStart) folder.Write(QStringLiteral("config/started"), "1\n");
    mark = std::make_unique<FirstStartMark>(markPath);
    SetFirstStartMark(mark.get());
    QString path = folder.Path();
    // Path() ends with a separator, and the folder is handed over without it.
    path.chop(1);
    SetProgramFolderForTesting(path);
    vyx::Main(); // the program's start-up, not the fixture's main window
}

void WindowTest::WhenModal(std::function<void()> action) {
    // A zero timer fires on the next pass of whichever event loop runs, so call this directly
    // before the step that opens the modal window; a Pump in between would run the action too
    // early.
    QTimer::singleShot(0, qApp, [action = std::move(action)] { action(); });
}

void WindowTest::Pump(int ms) {
    QElapsedTimer timer;
    timer.start();
    // The body comes before the test of the time, so even Pump(0) makes one pass over the pending
    // events.
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (timer.elapsed() < ms);
}

void WindowTest::StartSample(bool advanced) {
    WriteSampleDatabase();
    if (advanced) folder.Write(QStringLiteral("Qorb4.ini"), "[main]\r\nstartadvanced=1\r\n");
    RunMain();
    Activate(Main());
}

void WindowTest::StartActive() {
    // Only the unit file is looked for: a test that writes its own file1.dat has to write
    // file2.dat as well.
    if (!folder.Exists(QStringLiteral("file1.dat"))) WriteSampleDatabase();
    RunMain();
    Activate(Main());
}

void WindowTest::Activate(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
    Pump();
}

QWidget* WindowTest::Focus() {
    return QApplication::focusWidget();
}

QString WindowTest::FocusName() {
    return Focus() ? Focus()->objectName() : QStringLiteral("<none>");
}

void WindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Falls back to the active window when no control has the focus. A failed assertion leaves
    // only this method, and the calling test carries on.
    QWidget* target = Focus() ? Focus() : QApplication::activeWindow();
    ASSERT_TRUE(target) << "no window has the keyboard";
    QTest::keyClick(target, key, modifiers);
    Pump();
}

// With controls A, B and C in a ring, the third Tab returns to A and the result is A, B, C.
// Controls are told apart by object name alone, so a second control named like the first ends the
// walk early. If the walk never returns, the list holds limit + 1 names.
QStringList WindowTest::TabWalk(int limit) {
    QStringList names{FocusName()};
    for (int i = 0; i < limit; ++i) {
        Press(Qt::Key_Tab);
        if (FocusName() == names.front()) break;
        names << FocusName();
    }
    return names;
}

void WindowTest::ExpectLaidOut(QWidget& window, std::initializer_list<ControlPlace> places, QPoint offset) {
    window.show();
    Pump();
    QSet<const QWidget*> named;
    for (const ControlPlace& p : places) {
        SCOPED_TRACE(p.name);
        // Recorded before the edge case below skips ahead, so that a control allowed under the
        // edge is not then failed by the loop over the unnamed children.
        named.insert(p.control);
        const TwPlace& at = p.place;
        // Geometry is relative to the control's parent, as the table's places are.
        EXPECT_EQ(p.control->geometry(), Pixels(at.left, at.top, at.width, at.height).translated(offset));
        if (p.edge == kUnderEdge) continue;
        // In the window's own pixels, for a control that stands in a panel too.
        const QRect inWindow(p.control->mapTo(&window, QPoint(0, 0)), p.control->size());
        EXPECT_TRUE(window.rect().contains(inWindow))
            << "cut off by the window's edge at " << inWindow.right() << ", " << inWindow.bottom();
    }
    // Lines and anything else the table does not name are within the window too.
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Child windows have positions of their own on the screen, so the client area does not
        // bound them.
        if (child->isWindow() || named.contains(child)) continue;
        EXPECT_TRUE(window.rect().contains(child->geometry())) << child->metaObject()->className();
    }
}

// The separator affects the session only; the data files keep their decimal commas under either
// one.
void WindowTest::StartEasy(char separator) {
    UseSeparator(separator);
    folder.Write(QStringLiteral("file1.dat"), EasyUnits());
    folder.Write(QStringLiteral("file2.dat"), EasyCategories());
    RunMain();
    Activate(Main());
}

void WindowTest::RestartEasy(char separator) {
    ui::DestroyWindows();
    ResetState();
    // Forgets the recorded boxes only; answers still queued and an earlier AllowAny carry over
    // into the next case.
    boxes.Clear();
    StartEasy(separator);
}

// Keys go to the given field itself, whereas Press goes by where the focus is. Nothing is pumped
// afterwards.
void WindowTest::Type(ui::TextBox& field, const QString& keys) {
    field.setFocus();
    QTest::keyClicks(&field, keys);
}

void WindowTest::Key(ui::TextBox& field, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    field.setFocus();
    QTest::keyClick(&field, key, modifiers);
}

void WindowTest::ChooseCategory(int index) {
    ui::ComboBox& box = *Main().categoryBox;
    box.setFocus();
    // Taken once, before the keys change the current index. From 1 to 4 it is 3, so three Downs;
    // from 3 to 1 it is -2, so two Ups. The box passes through the categories in between, and
    // choosing the current one sends no key.
    const int steps = index - box.currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(&box, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

void WindowTest::OpenPicker(int button) {
    QTest::mouseClick(&Main().treeButtons(button), Qt::LeftButton);
    Pump();
    // The offscreen platform does not pass the activation back to a window shown again.
    if (TreePicker().isVisible() && !TreePicker().isActiveWindow()) Activate(TreePicker());
}

// Searches at every depth; when several nodes carry the text, the first one found is returned.
QTreeWidgetItem* WindowTest::Node(const QString& text) {
    const QList<QTreeWidgetItem*> found =
        TreePicker().tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

void WindowTest::ClickNode(const QString& text) {
    QTreeWidget& tree = *TreePicker().tree;
    QTreeWidgetItem* node = Node(text);
    // An exception ends the whole test, where a failed ASSERT would only leave this helper and let
    // the test go on without the click.
    if (!node) throw std::runtime_error("no node " + text.toStdString());
    // An item out of view has no usable rectangle, so it is brought into view first. The rectangle
    // is in viewport coordinates, which is why the click goes to the viewport.
    tree.scrollToItem(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
}

void WindowTest::DoubleClickNode(const QString& text) {
    QTreeWidget& tree = *TreePicker().tree;
    QTreeWidgetItem* node = Node(text);
    if (!node) throw std::runtime_error("no node " + text.toStdString());
    tree.scrollToItem(node);
    // Fixed before the first click, so that all the events land on one point even if that click
    // moves the rows.
    const QPoint at = tree.visualItemRect(node).center();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, at);
}

QStringList WindowTest::Groups() {
    QStringList texts;
    for (int i = 0; i < TreePicker().tree->topLevelItemCount(); ++i)
        texts << TreePicker().tree->topLevelItem(i)->text(0);
    return texts;
}

QStringList WindowTest::Children(const QString& group) {
    QStringList texts;
    // Without the recursive flag only top-level nodes match, so a unit named like a group is not
    // mistaken for it. An unknown group and a group without children both give an empty list.
    const QList<QTreeWidgetItem*> found = TreePicker().tree->findItems(group, Qt::MatchExactly);
    if (found.isEmpty()) return texts;
    for (int i = 0; i < found.first()->childCount(); ++i)
        texts << found.first()->child(i)->text(0);
    return texts;
}

// Both tables are byte arrays, so swapping them would compile: categories come first here,
// although units go into file1.dat.
void WindowTest::StartAdvanced(char separator, const QByteArray& categories, const QByteArray& units) {
    DestroyWindows();
    ResetState();
    boxes.Clear();
    UseSeparator(separator);
    folder.Write(QStringLiteral("file1.dat"), units);
    folder.Write(QStringLiteral("file2.dat"), categories);
    folder.Write(QStringLiteral("Qorb4.ini"), "[main]\r\nstartadvanced=1\r\n");
    RunMain();
    GetUnitListPicker();
    Main().activateWindow();
    Pump();
}

void WindowTest::Click(int place, Qt::MouseButton button) {
    QTest::mouseClick(&Place(place), button);
}

void WindowTest::ChooseListCategory(const QString& name) {
    ComboBox* box = ListPicker().categoryBox;
    ASSERT_TRUE(ListPicker().isVisible());
    ASSERT_TRUE(box->isEnabled()) << "a user cannot choose in a disabled box";
    const int index = box->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    // Setting the index from code does not emit activated, so the signal is sent by hand below.
    box->setCurrentIndex(index);
    emit box->activated(index); // how the box reports a user's choice
}

void WindowTest::DoubleClickUnit(const QString& name) {
    ASSERT_TRUE(ListPicker().isVisible());
    QListWidget* list = ListPicker().unitList;
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    // A missing name or one listed twice fails here, so the double click cannot land on an
    // unintended unit.
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    list->scrollToItem(items[0]);
    // The platform's order of events: a click, then the second press as a double click.
    const QPoint at = list->visualItemRect(items[0]).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// The click has to leave the list picker visible, as both later steps assert it. A failed category
// choice does not stop the double click that follows.
void WindowTest::Pick(int place, const QString& unit, const QString& category) {
    Click(place);
    if (!category.isEmpty()) ChooseListCategory(category);
    DoubleClickUnit(unit);
}

void WindowTest::TypeAmount(const QString& keys) {
    // With everything selected, the first key replaces the old amount; empty keys leave it as it
    // was.
    Main().advancedPanel->amountField->selectAll();
    QTest::keyClicks(Main().advancedPanel->amountField, keys);
}

void WindowTest::HoverOver(int place) {
    Label& label = Place(place);
    const QPointF at = QRectF(label.rect()).center();
    // Built by hand and sent straight to the label, so the result does not depend on where the
    // real pointer is; no button is held, which makes it a hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, at, label.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&label, &move);
}

QStringList WindowTest::Captions() {
    QStringList captions;
    for (int i = 0; i < 8; ++i)
        captions << Place(i).text();
    return captions;
}

std::array<int, 8> WindowTest::PlaceCategories() {
    std::array<int, 8> categories{};
    for (int i = 0; i < 8; ++i)
        categories[static_cast<size_t>(i)] = Main().advancedPanel->PlaceCategory(i);
    return categories;
}

// Reads the program state, while Captions reads the labels and PlaceCategories asks the panel, so
// a test can check that the three agree for places 0 to 7.
std::array<int, 8> WindowTest::Slots() {
    std::array<int, 8> units{};
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = State().unitSlots[i];
    return units;
}

} // namespace vyx::test
