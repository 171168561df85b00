#pragma once
// The advanced style's panel over the main window's easy fields: the amount, the unit converted
// from and the unit converted to as fractions of up to two factors over two, and the result.

#include "ui/controls/controlarray.h"
#include "ui/controls/label.h"
#include "ui/controls/line.h"
#include "ui/controls/panel.h"
#include "ui/controls/textbox.h"

#include <QList>
#include <array>

namespace vyx::ui {

// The caption of an empty place of the fraction.
inline const QString kUnusedCaption = QStringLiteral("unused");

class AdvancedPanel : public Panel {
    Q_OBJECT
public:
    explicit AdvancedPanel(QWidget* parent);

    // The controls, which the main window and the tests read and drive as a user does.
    Label* clickHint;
    Label* resetHint;
    TextBox* amountField;
    // The eight places of the fraction: 0 to 3 the amount's units (upper row 0 1, lower row 2 3),
    // 4 to 7 the result's, alike.
    ControlArray<Label> unitLabels;
    ControlArray<Label> fractionSigns; // 4, 5, 6, 7, 12
    ControlArray<Line> fractionLines;  // 0, 1
    TextBox* resultField;
    ControlArray<Label> hoverHints; // 0

    // Converts the amount through the eight places; a failure is told and may clear the amount, and
    // leaves the result as it was. Returns whether there is a new result.
    bool Convert();
    // The category a place (0 to 7) is filed under; -1 for none.
    int PlaceCategory(int place) const { return placeCategories_.at(static_cast<size_t>(place)); }
    // The panel's controls in reading order: the amount, the input fraction, the result and the
    // result fraction.
    QList<QWidget*> ReadingOrder();

    // The list picker's answers: a category and a unit chosen for a place.
    void onPlaceCategoryChosen(int place, int category, bool moved);
    void onPlaceUnitPicked(int place, int unit, const QString& listedName);

signals:
    // A unit label asks for the list picker below it: the place it serves, the category it opens
    // on and whether that may be changed (only for an input place); fromKeyboard when Space or
    // Enter asked, so that the picker takes the keyboard.
    void listPickerWanted(int place, int category, bool categoryFree, bool fromKeyboard);

private:
    void onAmountKeyPressed(int& keyAscii);
    void onLabelHovered(int index);
    void onLabelPressed(int index, Qt::MouseButton button, bool fromKeyboard = false);
    // Space or Enter act as the left button, Delete as the right one; the focus shows the full
    // unit name as hovering does.
    void onLabelKeyPressed(int index, int keyCode);
    void onLabelFocused(int index);
    // The result after a choice in the list picker; an unreadable amount leaves it standing
    // without a word, unlike a conversion the amount's keys start. Returns whether there is a new
    // result.
    bool RecomputeResult();
    // Names a place for screen readers by where it stands and the unit it holds.
    void NamePlace(int place);
    // The result's units as words: "metre per second".
    QString ResultUnits() const;
    // Tells screen readers the result with its units, after the opening given.
    void AnnounceResult(const QString& opening);

    void BuildControls();
    void ConnectHandlers();

    std::array<int, 8> placeCategories_ = {-1, -1, -1, -1, -1, -1, -1, -1};
};

} // namespace vyx::ui
