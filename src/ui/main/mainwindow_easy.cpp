// The easy style of the main window: the amount, the two unit fields, the result and the
// category box.

#include "database/database.h"
#include "engine/convert.h"
#include "engine/eval.h"
#include "platform/messagebox.h"
#include "platform/number.h"
#include "ui/browse/unittreepicker.h"
#include "ui/main/mainwindow.h"
#include "ui/windows.h"

#include <algorithm>

namespace vyx::ui {
namespace {

const QString kEnterValidUnit = QStringLiteral("You must enter a valid unit in this field");
const QString kNothingToType = QStringLiteral("You are not supposed to type anything here");
const QString kErrorSolver = QStringLiteral("Error solver");

constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kCopy = 3;

// The number of an amount that the caret stands in: the text between the operators or
// parentheses around the position. For a plain number that is the whole text, so a sum of
// decimals may hold one decimal mark a number while a plain number holds one in all.
QStringView NumberAt(const QString& text, qsizetype position) {
    const auto ends = [](QChar c) { return QStringView(u"+-*/^()").contains(c); };
    qsizetype from = std::clamp<qsizetype>(position, 0, text.size());
    qsizetype to = from;
    while (from > 0 && !ends(text.at(from - 1)))
        --from;
    while (to < text.size() && !ends(text.at(to)))
        ++to;
    return QStringView(text).mid(from, to - from);
}

// A unit field's tag is resolved when it holds a unit index: neither empty nor the pick mark.
bool Resolved(const TextBox& field) {
    const QString tag = Tag(&field);
    return !tag.isEmpty() && tag != kPickMark;
}

} // namespace

CEval& MainWindow::Evaluator() {
    if (!evaluator_) evaluator_ = std::make_shared<CEval>();
    return *evaluator_;
}

void MainWindow::Combo1_Click() {
    From->setText(QString());
    Unitlist(1).setText(QString());
    Unitlist(2).setText(QString());
    Result->setText(QStringLiteral("0"));
    const int index = Combo1->ListIndex();
    pickerCategory_ = index >= 0 && index < kCategoryTableSize ? index : -1;
    // The tree picker is made when first opened, and builds the tree of this category then.
    if (UnitTreePickerExists()) GetUnitTreePicker().ShowCategory(pickerCategory_);
}

void MainWindow::CalcEasy() {
    TextBox& fromUnit = Unitlist(1);
    TextBox& toUnit = Unitlist(2);
    try {
        if (!(Resolved(toUnit) && Resolved(fromUnit) && !From->text().isEmpty())) {
            if (fromUnit.text().isEmpty() || toUnit.text().isEmpty() || From->text().isEmpty()) return;
            const CategoryRecord& category = CategoryAt(Combo1->ListIndex());
            for (int i = category.FirstUnit; i <= category.LastUnit; ++i) {
                // Every match overwrites, so of two units with one name the later one wins.
                const QString& name = UnitAt(i).Name;
                if (fromUnit.text() == name) SetTag(&fromUnit, QString::number(i));
                if (toUnit.text() == name) SetTag(&toUnit, QString::number(i));
            }
            for (TextBox* field : {&fromUnit, &toUnit}) {
                if (!Tag(field).isEmpty()) continue;
                SetStatus(kEnterValidUnit);
                field->setFocus();
                field->SelectAllText();
                return;
            }
        }
        const std::int16_t to = ParseWholeNumber(Tag(&toUnit));
        const std::int16_t from = ParseWholeNumber(Tag(&fromUnit));
        const double amount = ParseNumber(From->text());
        Result->setText(ConvertAndFormat(amount, from, UNUSED_UNIT, UNUSED_UNIT, UNUSED_UNIT, to, UNUSED_UNIT,
                                         UNUSED_UNIT, UNUSED_UNIT));
    } catch (const RuntimeError& e) {
        const QString amount = From->text();
        // An amount the user has only begun to type.
        if (amount == QStringLiteral(",") || amount == QStringLiteral("-") || amount == QStringLiteral("-,"))
            return;
        MessageBox(e.Description() + QLatin1Char(' ') + QString::number(e.Number()));
        if (e.Number() == kErrOverflow) {
            if (MessageBox(QStringLiteral("Do you want to decrease your input to ONLY 200 figures?"),
                           MsgButtons::YesNo, MsgIcon::None, kErrorSolver) == MsgResult::Yes)
                From->setText(amount.left(200));
        } else if (MessageBox(QStringLiteral("The error can be caused by your input. Do you want to clear "
                                             "the input field?"),
                              MsgButtons::YesNo, MsgIcon::None, kErrorSolver) == MsgResult::Yes) {
            From->setText(QStringLiteral("0"));
        }
    }
}

void MainWindow::From_KeyPress(int& keyAscii) {
    if (keyAscii == kKeyEnter) {
        keyAscii = 0; // neither a beep nor a line break
    } else if (keyAscii == ',' || keyAscii == '.') {
        keyAscii = NumberAt(From->text(), From->SelStart()).contains(u',') ? 0 : DecimalSeparator().unicode();
    }
}

void MainWindow::From_KeyUp(int keyCode) {
    const QString amount = From->text();
    const bool numeric = IsNumeric(amount);
    if (!numeric && keyCode != kKeyEnter) return;
    if (amount.isEmpty()) {
        Result->setText(QStringLiteral("0"));
        return;
    }
    // The evaluator's refusal is not shown here: the conversion reports what it finds.
    if (!numeric) TryStep([&] { From->setText(StandardText(Evaluator().Evaluate(amount))); });
    CalcEasy();
}

void MainWindow::Result_KeyPress(int& keyAscii) {
    // Copying is not typing: a result the user could not copy would have to be retyped.
    if (keyAscii == kCopy) return;
    keyAscii = 0;
    SetStatus(kNothingToType);
}

void MainWindow::Unitlist_KeyPress(int, int& keyAscii) {
    if (keyAscii == kKeyEnter)
        keyAscii = 0;
    else if ((keyAscii >= 65 && keyAscii <= 90) || (keyAscii >= 192 && keyAscii <= 222))
        keyAscii += 32; // Latin-1 capitals to lower case
}

void MainWindow::Unitlist_KeyUp(int index, int keyCode) {
    TextBox& field = Unitlist(index);
    if (keyCode == kKeyBackspace) return;
    if (keyCode == kKeyEnter) {
        field.SetSelLength(0);
        field.SetSelStart(static_cast<int>(field.text().size()));
        CalcEasy();
        return;
    }
    const qsizetype typed = field.text().size();
    if (typed < 3) return;
    TryStep([&] {
        const CategoryRecord& category = CategoryAt(Combo1->ListIndex());
        // After the first completion the text is longer than what was typed, so no later name
        // matches: the lowest index wins.
        for (int i = category.FirstUnit; i <= category.LastUnit; ++i) {
            const QString& name = UnitAt(i).Name;
            if (name.size() <= typed || QStringView(name).left(typed) != field.text()) continue;
            const QString rest = name.right(name.size() - typed);
            field.setText(field.text() + rest);
            field.SetSelStart(static_cast<int>(typed));
            field.SetSelLength(static_cast<int>(rest.size()));
        }
    });
}

void MainWindow::Unitlist_Change(int index) {
    TextBox& field = Unitlist(index);
    const bool picked = Tag(&field) == kPickMark;
    SetTag(&field, QString());
    if (picked) CalcEasy();
}

void MainWindow::Unitlist_GotFocus(int index) {
    Unitlist(index).SelectAllText();
}

void MainWindow::Unitlist_MouseMove(int index) {
    SetStatus(Unitlist(index).toolTip());
}

void MainWindow::listdown_Click(int index) {
    UnitTreePicker& picker = GetUnitTreePicker();
    const bool from = index == 3;
    SetTag(picker.Label1, from ? QStringLiteral("from") : QStringLiteral("to"));
    picker.MoveTwInsideScreen(LeftTw() + 3300, TopTw() + (from ? 1620 : 2700));
    picker.show();
    picker.activateWindow();
    // A button opened from the keyboard hands the focus to its field before it is disabled, so
    // that the focus comes back to the field the pick fills rather than to the next control.
    if (listdown(index).hasFocus()) Unitlist(index - 2).setFocus(Qt::OtherFocusReason);
    listdown(index).setEnabled(false);
}

} // namespace vyx::ui
