#pragma once
// The unit list picker of the advanced style: a category box above a list of its units.

#include "ui/controls/combobox.h"
#include "ui/controls/geometry.h"
#include "ui/controls/label.h"
#include "ui/controls/window.h"

#include <QListWidget>

namespace vyx::ui {

// Where the list picker's controls stand, in twips; the picker has no title bar, so its client
// area is the whole window.
namespace unitlistlayout {
inline constexpr TwPlace kClient{0, 0, 2205, 2565};
inline constexpr TwPlace kCategoryCaption{120, 0, 1935, 255};
inline constexpr TwPlace kCategoryBox{60, 240, 2055, 315};
inline constexpr TwPlace kUnitCaption{120, 600, 1935, 255};
inline constexpr TwPlace kUnitList{60, 840, 2055, 1620};
} // namespace unitlistlayout

class UnitListPicker : public Window {
    Q_OBJECT
public:
    // Escape gives the keyboard back to the main window.
    explicit UnitListPicker(QWidget& mainWindow);

    Label* categoryCaption;
    ComboBox* categoryBox;
    Label* unitCaption;
    QListWidget* unitList;

    // Serves a place of the fraction (0 to 7) whose input place holds the given category: the box
    // moves to it as a choice does (a failure is left pending), and only an input place may
    // choose another.
    void ServePlace(int place, int category, bool categoryFree);
    // Gives the keyboard to the category box, or to the list where the box is disabled.
    void TakeKeyboard();
    // The place served last; -1 before the first.
    int Place() const { return place_; }

signals:
    // A category was chosen for a place of the fraction (0 to 7); `moved` tells whether the box
    // moved to it from another entry, as a choice does.
    void categoryChosen(int place, int category, bool moved);
    // A unit was picked for a place: its index in the unit table and its name as listed.
    void unitPicked(int place, int unit, const QString& listedName);

private:
    void onCategoryChosen();
    void onUnitDoubleClicked();
    void onDeactivated();

    void FillList(int category);
    int listed_ = -1; // the category whose units the list holds; -1 for none
    int shown_ = -1;  // the entry the category box showed after the last choice
    int place_ = -1;
    int placeCategory_ = -1; // the category of the served place's input place
    QWidget& mainWindow_;
};

inline const QString kTemperatureRefusal = QStringLiteral(
    "You can not use temperature in the advanced section. It will be fixed in the next version.");

} // namespace vyx::ui
