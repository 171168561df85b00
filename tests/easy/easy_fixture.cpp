/*
 * Builds a small unit database on disk, starts the program on it and drives its main window and
 * tree picker with simulated keys and clicks. Start comes first, since the other helpers act on
 * the windows it brings up; Restart tears those down and goes through Start again. The picker
 * helpers find rows by their visible text, so the names in the sample data decide what they reach.
 */
#include "easy_fixture.h"

#include "database/database.h"
#include "settings/settings.h"
#include "state/state.h"

#include <QApplication>
#include <QTest>

namespace vyx::test {

QByteArray EasyUnits() {
    // The title line is not counted: the category ranges refer to the row numbers noted on the
    // right, so inserting a row shifts every range after it.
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

QByteArray EasyCategories() {
    // Both ends of a range are included: Length runs from metre (0) to inch (8), and Mass starts
    // at 9. Inverted ends before it begins, and Beyond lies far past the last row, 13.
    return CrLfLines({
        "Length|0|8|Reference unit: metre.|-",
        "Mass|9|10||",
        "Mixed|11|13||",
        "Inverted|5|4||",
        "Beyond|1400|1600||",
    });
}

void EasyTest::Start(char separator) {
    UseSeparator(separator);
    // Both data files are in place before RunMain, so the program starts with them.
    folder.Write(QStringLiteral("file1.dat"), EasyUnits());
    folder.Write(QStringLiteral("file2.dat"), EasyCategories());
    RunMain();
    Activate(Main());
}

void EasyTest::Restart(char separator) {
    ui::DestroyWindows();
    ResetState();
    boxes.Clear();
    Start(separator);
}

void EasyTest::Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    // activateWindow only asks the window system; this switches Qt's own active window at once.
    QApplication::setActiveWindow(&window);
    Pump();
}

void EasyTest::Type(ui::TextBox& field, const QString& keys) {
    field.setFocus();
    QTest::keyClicks(&field, keys);
}

void EasyTest::Key(ui::TextBox& field, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    field.setFocus();
    QTest::keyClick(&field, key, modifiers);
}

void EasyTest::ChooseCategory(int index) {
    ui::ComboBox& box = *Main().categoryBox;
    box.setFocus();
    // Counted before the first key, because each key moves currentIndex: from 1 to 4 gives three
    // Downs, from 4 to 1 three Ups, and the current index no key.
    const int steps = index - box.currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(&box, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

void EasyTest::OpenPicker(int button) {
    QTest::mouseClick(&Main().treeButtons(button), Qt::LeftButton);
    Pump();
    // The offscreen platform does not pass the activation back to a window shown again.
    if (Picker().isVisible() && !Picker().isActiveWindow()) Activate(Picker());
}

QTreeWidgetItem* EasyTest::Node(const QString& text) const {
    const QList<QTreeWidgetItem*> found =
        Picker().tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    // For a name that occurs twice, such as league, only the first match can be reached.
    return found.isEmpty() ? nullptr : found.first();
}

void EasyTest::ClickNode(const QString& text) {
    QTreeWidget& tree = *Picker().tree;
    QTreeWidgetItem* node = Node(text);
    if (!node) throw std::runtime_error("no node " + text.toStdString());
    // The click point is in viewport coordinates, so the row has to be scrolled into view before
    // its rectangle is taken.
    tree.scrollToItem(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
}

void EasyTest::DoubleClickNode(const QString& text) {
    QTreeWidget& tree = *Picker().tree;
    QTreeWidgetItem* node = Node(text);
    if (!node) throw std::runtime_error("no node " + text.toStdString());
    tree.scrollToItem(node);
    const QPoint at = tree.visualItemRect(node).center();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, at);
}

QStringList EasyTest::Groups() const {
    QStringList texts;
    for (int i = 0; i < Picker().tree->topLevelItemCount(); ++i)
        texts << Picker().tree->topLevelItem(i)->text(0);
    return texts;
}

QStringList EasyTest::Children(const QString& group) const {
    QStringList texts;
    // Without the recursive flag only top-level rows match, so the unit called Metric is not
    // mistaken for the group. An unknown group and an empty one both give an empty list.
    const QList<QTreeWidgetItem*> found = Picker().tree->findItems(group, Qt::MatchExactly);
    if (found.isEmpty()) return texts;
    for (int i = 0; i < found.first()->childCount(); ++i)
        texts << found.first()->child(i)->text(0);
    return texts;
}

} // namespace vyx::test
