// The advanced style of the main window: the amount, the two fractions of unit labels and the
// result.

#include "ui/main/mainwindow.h"

#include "database/database.h"
#include "engine/convert.h"
#include "platform/messagebox.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/windows.h"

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

void MainWindow::Calchard() {
    try {
        const double amount = ParseNumber(Text1->text());
        Text2->setText(ConvertAndFormat(amount, SlotUnits));
    } catch (const RuntimeError& e) {
        if (Text1->text().isEmpty()) {
            Text1->setText(QStringLiteral("0"));
            return;
        }
        MessageBox(e.Description() + QLatin1Char(' ') + QString::number(e.Number()));
        if (MessageBox(kClearQuestion, MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Error solver")) ==
            MsgResult::Yes)
            Text1->setText(QStringLiteral("0"));
    }
}

void MainWindow::Text1_KeyPress(int& keyAscii) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    const bool control = keyAscii == 3 || keyAscii == 8 || keyAscii == 22 || keyAscii == 24 || keyAscii == 26;
    if (keyAscii == ',' || keyAscii == '.') {
        // The test looks for a comma only, so under a point a second point gets through and the
        // conversion then reports the unreadable amount.
        if (Text1->text().contains(QLatin1Char(',')))
            keyAscii = 0;
        else
            keyAscii = PointDecimal ? '.' : ',';
    } else if (!digit && !control) {
        keyAscii = 0;
    }
    if (Text1->text().isEmpty()) Text1->setText(QStringLiteral("0"));
}

void MainWindow::Text1_KeyUp(int) {
    Calchard();
}

void MainWindow::Text1_GotFocus() {
    Text1->SelectAllText();
}

void MainWindow::Text2_GotFocus() {
    Text2->SelectAllText();
}

void MainWindow::AUnit_MouseMove(int index) {
    ClearPendingError();
    TryStep([&] { AUnit(index).setToolTip(UnitAt(SlotUnits.at(static_cast<size_t>(index))).Name); });
}

void MainWindow::AUnit_MouseDown(int index, Qt::MouseButton button) {
    ClearPendingError();
    if (button == Qt::LeftButton) {
        int category = 0;
        const bool input = IsInputPlace(index);
        if (input) {
            TryStep([&] {
                if (AUnit(index).text() == kUnusedCaption) SetTag(&AUnit(index), QStringLiteral("0"));
            });
            TryStep([&] { category = ParseWholeNumber(Tag(&AUnit(index))); });
        } else {
            // A result place takes the category of its input counterpart, so it waits for one.
            if (Tag(&AUnit(Counterpart(index))).isEmpty()) return;
            TryStep([&] { category = ParseWholeNumber(Tag(&AUnit(Counterpart(index)))); });
        }
        UnitListPicker& picker = GetUnitListPicker();
        TryStep([&] {
            const Label& label = AUnit(index);
            picker.MoveTwInsideScreen(LeftTw() + Tw(label.x()), TopTw() + Tw(label.y()) + 1255);
        });
        SetTag(&picker, QString::number(index));
        TryStep([&] { picker.Combo1->SetListIndex(category); });
        picker.Combo1->setEnabled(input);
        picker.show();
        picker.raise();
        picker.activateWindow();
    } else if (button == Qt::RightButton) {
        const int other = Counterpart(index);
        for (const int place : {index, other}) {
            TryStep([&] {
                AUnit(place).setText(kUnusedCaption);
                SetTag(&AUnit(place), QString());
                SlotUnits.at(static_cast<size_t>(place)) = UNUSED_UNIT;
            });
        }
        Calchard();
    }
}

} // namespace vyx::ui
