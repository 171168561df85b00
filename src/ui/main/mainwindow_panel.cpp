// The advanced style of the main window: the amount, the two fractions of unit labels and the
// result.

#include "ui/main/mainwindow.h"
#include "ui/main/mainwindow_layout.h"

#include "database/database.h"
#include "engine/convert.h"
#include "platform/messagebox.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "state/state.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/windows.h"

#include <algorithm>

namespace vyx::ui {
namespace {

const QString kClearQuestion =
    QStringLiteral("The error can be caused by your input. Do you want to clear the input field?");

bool IsInputPlace(int index) {
    return index >= 0 && index <= 3;
}

int Counterpart(int index) {
    return IsInputPlace(index) ? index + 4 : index - 4;
}

} // namespace

void MainWindow::ConvertAdvanced() {
    try {
        const double amount = ParseNumber(advancedAmount->text());
        advancedResult->setText(ConvertAndFormat(amount, State().unitSlots));
    } catch (const RuntimeError& e) {
        if (advancedAmount->text().isEmpty()) {
            advancedAmount->setText(QStringLiteral("0"));
            return;
        }
        MessageBox(e.Description() + QLatin1Char(' ') + QString::number(e.Number()));
        if (MessageBox(kClearQuestion, MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Error solver")) ==
            MsgResult::Yes)
            advancedAmount->setText(QStringLiteral("0"));
    }
}

// The result after a choice in the list picker; an unreadable amount leaves it standing without
// a word, unlike a conversion the amount's keys start.
void MainWindow::RecomputeAdvancedResult() {
    TryStep([&] {
        advancedResult->setText(ConvertAndFormat(ParseNumber(advancedAmount->text()), State().unitSlots));
    });
}

// A new category empties an input place and its counterpart. Choosing the entry the box already
// showed is no choice for a filled place of that category, so opening a place again to look, or to
// change its unit within its category, does not throw its units away; an empty input place always
// takes its counterpart along, so that the pair never holds units of two categories.
void MainWindow::onPlaceCategoryChosen(int place, int category, bool moved) {
    if (!IsInputPlace(place)) return;
    Label& unit = unitLabels(place);
    Label& counterpart = unitLabels(Counterpart(place));
    if (!moved && unit.text() != kUnusedCaption && PlaceCategory(place) == category) return;
    placeCategories_.at(static_cast<size_t>(place)) = category;
    State().unitSlots.at(static_cast<size_t>(place)) = UNUSED_UNIT;
    State().unitSlots.at(static_cast<size_t>(Counterpart(place))) = UNUSED_UNIT;
    unit.setText(kUnusedCaption);
    placeCategories_.at(static_cast<size_t>(Counterpart(place))) = category;
    counterpart.setText(kUnusedCaption);
    RecomputeAdvancedResult();
}

// A picked unit fills its place, and an input place's counterpart too while that is unused, so
// that both sides start with units of one kind.
void MainWindow::onPlaceUnitPicked(int place, int unit, const QString& listedName) {
    TryStep([&] {
        const UnitRecord& record = UnitAt(unit);
        const QString caption = record.Abbreviation.isEmpty() ? listedName : record.Abbreviation;
        unitLabels(place).setText(caption);
        State().unitSlots.at(static_cast<size_t>(place)) = static_cast<std::int16_t>(unit);
        if (IsInputPlace(place) && unitLabels(Counterpart(place)).text() == kUnusedCaption) {
            unitLabels(Counterpart(place)).setText(caption);
            State().unitSlots.at(static_cast<size_t>(Counterpart(place))) = static_cast<std::int16_t>(unit);
        }
    });
    RecomputeAdvancedResult();
}

void MainWindow::onAdvancedAmountKeyPressed(int& keyAscii) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    const bool control = keyAscii == 3 || keyAscii == 8 || keyAscii == 22 || keyAscii == 24 || keyAscii == 26;
    if (keyAscii == ',' || keyAscii == '.') {
        // The test looks for a comma only, so under a point a second point gets through and the
        // conversion then reports the unreadable amount.
        if (advancedAmount->text().contains(QLatin1Char(',')))
            keyAscii = 0;
        else
            keyAscii = DecimalSeparator() == QLatin1Char('.') ? '.' : ',';
    } else if (!digit && !control) {
        keyAscii = 0;
    }
    if (advancedAmount->text().isEmpty()) advancedAmount->setText(QStringLiteral("0"));
}

void MainWindow::onAdvancedAmountKeyReleased(int) {
    ConvertAdvanced();
}

void MainWindow::onAdvancedAmountFocused() {
    advancedAmount->SelectAllText();
}

void MainWindow::onAdvancedResultFocused() {
    advancedResult->SelectAllText();
}

void MainWindow::onUnitLabelHovered(int index) {
    ClearPendingError();
    TryStep(
        [&] { unitLabels(index).setToolTip(UnitAt(State().unitSlots.at(static_cast<size_t>(index))).Name); });
}

void MainWindow::onUnitLabelPressed(int index, Qt::MouseButton button) {
    ClearPendingError();
    if (button == Qt::LeftButton) {
        int category = 0;
        const bool input = IsInputPlace(index);
        if (input) {
            // An empty input place starts on the first category.
            TryStep([&] {
                if (unitLabels(index).text() == kUnusedCaption)
                    placeCategories_.at(static_cast<size_t>(index)) = 0;
            });
            TryStep([&] { category = std::max(PlaceCategory(index), 0); });
        } else {
            // A result place takes the category of its input counterpart, so it waits for one.
            if (PlaceCategory(Counterpart(index)) < 0) return;
            category = PlaceCategory(Counterpart(index));
        }
        UnitListPicker& picker = GetUnitListPicker();
        TryStep([&] {
            const Label& label = unitLabels(index);
            picker.MoveTwInsideScreen(LeftTw() + Tw(label.x()),
                                      TopTw() + Tw(label.y()) + mainlayout::kListPickerBelowLabel);
        });
        picker.ServePlace(index, category, input);
        picker.show();
        picker.raise();
        picker.activateWindow();
    } else if (button == Qt::RightButton) {
        const int other = Counterpart(index);
        for (const int place : {index, other}) {
            TryStep([&] {
                unitLabels(place).setText(kUnusedCaption);
                placeCategories_.at(static_cast<size_t>(place)) = -1;
                State().unitSlots.at(static_cast<size_t>(place)) = UNUSED_UNIT;
            });
        }
        ConvertAdvanced();
    }
}

} // namespace vyx::ui
