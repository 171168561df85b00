// The easy style of the main window: the amount, the two unit fields, the result and the
// category box.

#include "database/database.h"
#include "engine/convert.h"
#include "engine/evaluator.h"
#include "platform/number.h"
#include "ui/accessibility/accessibility.h"
#include "ui/controls/keys.h"
#include "ui/main/failedconversion.h"
#include "ui/main/mainwindow.h"
#include "ui/main/mainwindow_layout.h"

#include <algorithm>

namespace vyx::ui {
namespace {

const QString kEnterValidUnit = QStringLiteral("You must enter a valid unit in this field");
const QString kNothingToType = QStringLiteral("You are not supposed to type anything here");

// The number of an amount that the caret stands in: the text between the operators or
// parentheses around the position. For a plain number that is the whole text, so a sum of
// decimals may hold one decimal mark a number while a plain number holds one in all. A sign
// belongs to the number where it leads it (at the start, or after an operator or parenthesis) or
// to its exponent (after an E that follows a digit or mark), as the program writes "-2,5" and
// "1,5E-05".
QStringView NumberAt(const QString& text, qsizetype position) {
    const auto isOperator = [](QChar c) { return QStringView(u"+-*/^()").contains(c); };
    const auto inNumber = [&](qsizetype i) {
        const QChar c = text.at(i);
        if (!isOperator(c)) return true;
        if (c != u'+' && c != u'-') return false;
        if (i == 0 || isOperator(text.at(i - 1))) return true;
        const bool afterE = text.at(i - 1) == u'E' || text.at(i - 1) == u'e';
        return afterE && i >= 2 &&
               (text.at(i - 2).isDigit() || text.at(i - 2) == u',' || text.at(i - 2) == u'.');
    };
    qsizetype from = std::clamp<qsizetype>(position, 0, text.size());
    qsizetype to = from;
    while (from > 0 && inNumber(from - 1))
        --from;
    while (to < text.size() && inNumber(to))
        ++to;
    return QStringView(text).mid(from, to - from);
}

// A unit field is resolved when it knows the index of the unit it names.
bool Resolved(const std::optional<int>& unit) {
    return unit && *unit != kPickedUnit;
}

} // namespace

ExpressionEvaluator& MainWindow::Evaluator() {
    if (!evaluator_) evaluator_ = std::make_shared<ExpressionEvaluator>();
    return *evaluator_;
}

void MainWindow::onCategoryChosen() {
    amountField->setText(QString());
    unitFields(1).setText(QString());
    unitFields(2).setText(QString());
    resultField->setText(QStringLiteral("0"));
    const int index = categoryBox->currentIndex();
    pickerCategory_ = index >= 0 && index < kCategoryTableSize ? index : -1;
    emit categoryShown(pickerCategory_);
}

void MainWindow::ConvertEasy(bool tellResult) {
    TextBox& fromUnit = unitFields(1);
    TextBox& toUnit = unitFields(2);
    std::optional<int>& fromIndex = fieldUnits_[1];
    std::optional<int>& toIndex = fieldUnits_[2];
    try {
        if (!(Resolved(toIndex) && Resolved(fromIndex) && !amountField->text().isEmpty())) {
            if (fromUnit.text().isEmpty() || toUnit.text().isEmpty() || amountField->text().isEmpty()) return;
            const CategoryRecord& category = CategoryAt(categoryBox->currentIndex());
            for (int i = category.FirstUnit; i <= category.LastUnit; ++i) {
                // Every match overwrites, so of two units with one name the later one wins.
                const QString& name = UnitAt(i).Name;
                if (fromUnit.text() == name) fromIndex = i;
                if (toUnit.text() == name) toIndex = i;
            }
            for (int field : {1, 2}) {
                if (fieldUnits_[static_cast<size_t>(field)]) continue;
                Tell(kEnterValidUnit);
                unitFields(field).setFocus();
                unitFields(field).SelectAllText();
                return;
            }
        }
        const auto to = static_cast<std::int16_t>(*toIndex);
        const auto from = static_cast<std::int16_t>(*fromIndex);
        const double amount = ParseNumber(amountField->text());
        resultField->setText(ConvertAndFormat(amount, from, UNUSED_UNIT, UNUSED_UNIT, UNUSED_UNIT, to,
                                              UNUSED_UNIT, UNUSED_UNIT, UNUSED_UNIT));
        if (tellResult)
            Announce(this,
                     QStringLiteral("Result: ") + resultField->text() + QLatin1Char(' ') + UnitAt(to).Name);
    } catch (const RuntimeError& e) {
        const QString amount = amountField->text();
        // An amount the user has only begun to type.
        if (amount == QStringLiteral(",") || amount == QStringLiteral("-") || amount == QStringLiteral("-,"))
            return;
        const Remedy remedy = AskAfterFailedConversion(e, true);
        if (remedy == Remedy::ShortenAmount)
            amountField->setText(amount.left(kShortenedAmountLength));
        else if (remedy == Remedy::ClearAmount)
            amountField->setText(QStringLiteral("0"));
    }
}

void MainWindow::onAmountKeyPressed(int& keyAscii) {
    if (keyAscii == keys::kEnter) {
        keyAscii = 0; // neither a beep nor a line break
    } else if (keyAscii == ',' || keyAscii == '.') {
        keyAscii = NumberAt(amountField->text(), amountField->InsertionPoint()).contains(u',')
                       ? 0
                       : DecimalSeparator().unicode();
    }
}

void MainWindow::onAmountKeyReleased(int keyCode) {
    const QString amount = amountField->text();
    const bool numeric = IsNumeric(amount);
    if (!numeric && keyCode != keys::kEnter) return;
    if (amount.isEmpty()) {
        resultField->setText(QStringLiteral("0"));
        return;
    }
    // The evaluator's refusal is not shown here: the conversion reports what it finds.
    if (!numeric) TryStep([&] { amountField->setText(StandardText(Evaluator().Evaluate(amount))); });
    ConvertEasy(keyCode == keys::kEnter);
}

void MainWindow::onResultKeyPressed(int& keyAscii) {
    // Copying is not typing: a result the user could not copy would have to be retyped.
    if (keyAscii == keys::kCopy) return;
    keyAscii = 0;
    // Said once, not again at every key typed after it.
    if (bottomBar->statusLine->text() != kNothingToType) Tell(kNothingToType);
}

void MainWindow::onUnitFieldKeyPressed(int, int& keyAscii) {
    if (keyAscii == keys::kEnter)
        keyAscii = 0;
    else if ((keyAscii >= 65 && keyAscii <= 90) || (keyAscii >= 192 && keyAscii <= 222))
        keyAscii += 32; // Latin-1 capitals to lower case
}

void MainWindow::onUnitFieldKeyReleased(int index, int keyCode) {
    TextBox& field = unitFields(index);
    if (keyCode == keys::kBackspace) return;
    if (keyCode == keys::kEnter) {
        field.setCursorPosition(static_cast<int>(field.text().size()));
        ConvertEasy(true);
        return;
    }
    const qsizetype typed = field.text().size();
    if (typed < 3) return;
    TryStep([&] {
        const CategoryRecord& category = CategoryAt(categoryBox->currentIndex());
        // After the first completion the text is longer than what was typed, so no later name
        // matches: the lowest index wins.
        for (int i = category.FirstUnit; i <= category.LastUnit; ++i) {
            const QString& name = UnitAt(i).Name;
            if (name.size() <= typed || QStringView(name).left(typed) != field.text()) continue;
            const QString rest = name.right(name.size() - typed);
            field.setText(field.text() + rest);
            field.setSelection(static_cast<int>(typed), static_cast<int>(rest.size()));
        }
    });
}

void MainWindow::onUnitFieldChanged(int index) {
    std::optional<int>& unit = fieldUnits_.at(static_cast<size_t>(index));
    const bool picked = unit == kPickedUnit;
    unit.reset();
    if (picked) ConvertEasy(true);
}

void MainWindow::onTreeButtonClicked(int index) {
    const bool from = index == 3;
    const TwPoint at = from ? mainlayout::kFromTreePicker : mainlayout::kToTreePicker;
    emit treePickerWanted(from ? 1 : 2, LeftTw() + at.x, TopTw() + at.y);
    // A button opened from the keyboard hands the focus to its field before it is disabled, so
    // that the focus comes back to the field the pick fills rather than to the next control.
    if (treeButtons(index).hasFocus()) unitFields(index - 2).setFocus(Qt::OtherFocusReason);
    treeButtons(index).setEnabled(false);
}

void MainWindow::onUnitPicked(int field, const QString& name) {
    TextBox& unit = unitFields(field);
    // The mark makes the field's change convert.
    fieldUnits_.at(static_cast<size_t>(field)) = kPickedUnit;
    unit.SetTextFromStart(name);
}

void MainWindow::onTreePickerClosed() {
    treeButtons(3).setEnabled(true);
    treeButtons(4).setEnabled(true);
}

} // namespace vyx::ui
