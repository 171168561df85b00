#pragma once
// The advanced style driven as a user drives it: clicks on the unit labels, choices and double
// clicks in the list picker, keys in the amount.

#include "support/checks.h"
#include "support/window_fixture.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/main/mainwindow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

namespace vyx::test {

// Length with a unit that has no abbreviation, Temperature, Time, Mass, and a category whose
// range reaches beyond the unit table.
QByteArray AdvancedUnits();
QByteArray AdvancedCategories();

class AdvancedTest : public UiTest {
protected:
    // Starts the program afresh in the advanced style with the given separator and database.
    void Start(char separator = ',', const QByteArray& categories = AdvancedCategories(),
               const QByteArray& units = AdvancedUnits());

    ui::Label& Place(int i) const { return main->unitLabels(i); }
    void Click(int place, Qt::MouseButton button = Qt::LeftButton) const;
    // A user's choice in the picker's category box.
    void ChooseCategory(const QString& name) const;
    void DoubleClickUnit(const QString& name) const;
    // Opens the picker on a place and double-clicks a unit, after choosing a category if given.
    void Pick(int place, const QString& unit, const QString& category = QString()) const;
    // Replaces the amount by typing.
    void TypeAmount(const QString& keys) const;
    void HoverOver(int place) const;

    QStringList Captions() const;
    std::array<int, 8> PlaceCategories() const;
    std::array<int, 8> Slots() const;

    ui::MainWindow* main = nullptr;
    ui::UnitListPicker* picker = nullptr;
};

} // namespace vyx::test
