#pragma once
// The easy style's window tests: a database of their own and the gestures a user makes.

#include "support/window_fixture.h"
#include "ui/browse/unittreepicker.h"
#include "ui/main/mainwindow.h"
#include "ui/windows.h"

#include <QTreeWidgetItem>

namespace vyx::test {

// Length holds names that complete into each other, a unit named like a group and a name used
// twice; Mixed starts with a foreign unit; Inverted and Beyond have unusable ranges.
QByteArray EasyUnits();
QByteArray EasyCategories();

enum EasyCategory { kLength = 0, kMass = 1, kMixed = 2, kInverted = 3, kBeyond = 4 };

class EasyTest : public UiTest {
protected:
    // Writes the database, starts the program with a separator and makes the main window active.
    void Start(char separator = ',');
    // Starts again from nothing, for a table of cases.
    void Restart(char separator = ',');

    ui::MainWindow& Main() const { return ui::GetMainWindow(); }
    ui::UnitTreePicker& Picker() const { return ui::GetUnitTreePicker(); }
    ui::TextBox& From() const { return *Main().amountField; }
    ui::TextBox& Unit(int n) const { return Main().unitFields(n); }
    QString ResultText() const { return Main().resultField->text(); }
    QString Status() const { return Main().statusLine->text(); }

    // Focuses a field of the main window and types into it, key by key.
    void Type(ui::TextBox& field, const QString& keys);
    void Key(ui::TextBox& field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Chooses a category as the user does in the category box.
    void ChooseCategory(int index);

    // Opens the picker with a down-arrow button (3 or 4).
    void OpenPicker(int button);
    QTreeWidgetItem* Node(const QString& text) const;
    void ClickNode(const QString& text);
    void DoubleClickNode(const QString& text);
    // The top-level node texts, in order.
    QStringList Groups() const;
    QStringList Children(const QString& group) const;
    // Makes a window the active one, as a click on it would.
    static void Activate(QWidget& window);
};

} // namespace vyx::test
