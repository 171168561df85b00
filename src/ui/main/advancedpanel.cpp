// The advanced style's panel: the amount, the two fractions of unit labels and the result.

#include "ui/main/advancedpanel.h"

#include "database/database.h"
#include "engine/convert.h"
#include "platform/number.h"
#include "state/state.h"
#include "ui/accessibility/accessibility.h"
#include "ui/controls/keys.h"
#include "ui/main/failedconversion.h"
#include "ui/main/mainwindow_layout.h"

#include <QToolTip>
#include <algorithm>

namespace vyx::ui {
namespace {

using namespace mainlayout;

bool IsInputPlace(int index) {
    return index >= 0 && index <= 3;
}

int Counterpart(int index) {
    return IsInputPlace(index) ? index + 4 : index - 4;
}

// A label whose caption is its accessible name, also after the program changes it.
Label* LabelAt(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new Label(parent, caption);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
Label* LabelAt(QWidget* parent, const QString& name, const QString& caption, const TwPlace& place) {
    Label* label = LabelAt(parent, name, caption);
    PlaceTw(label, place);
    return label;
}

// A unit's name for screen readers; nothing for an index the table does not hold.
QString SpokenName(int unit) {
    try {
        return UnitAt(unit).Name;
    } catch (const RuntimeError&) {
        return QString();
    }
}

// Where a place of the fraction stands, as a screen reader names it.
QString PlaceName(int index) {
    return QStringLiteral("Unit converted %1, %2 row, %3 factor")
        .arg(index < 4 ? QStringLiteral("from") : QStringLiteral("to"),
             index % 4 < 2 ? QStringLiteral("upper") : QStringLiteral("lower"),
             index % 2 == 0 ? QStringLiteral("first") : QStringLiteral("second"));
}

TextBox* TextBoxAt(QWidget* parent, const QString& name, const QString& tip, const TwPlace& place) {
    auto* box = new TextBox(parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    box->setAccessibleName(tip);
    PlaceTw(box, place);
    box->setAlignment(Qt::AlignCenter);
    box->setText(QStringLiteral("0"));
    return box;
}

} // namespace

AdvancedPanel::AdvancedPanel(QWidget* parent) : Panel(parent) {
    setObjectName(QStringLiteral("advancedPanel"));
    setAccessibleName(QStringLiteral("Advanced style"));
    PlaceTw(this, kAdvancedPanel);
    setVisible(false);
    BuildControls();
    ConnectHandlers();
}

void AdvancedPanel::BuildControls() {
    clickHint = LabelAt(this, QStringLiteral("clickHint"),
                        QStringLiteral("Click on the units to change them."), kClickHint);
    resetHint = LabelAt(this, QStringLiteral("resetHint"),
                        QStringLiteral("Right-click on a unit to reset it."), kResetHint);
    amountField = TextBoxAt(this, QStringLiteral("advancedAmount"), QStringLiteral("Enter your input here"),
                            kAdvancedAmount);
    for (int index = 0; index < static_cast<int>(kUnitLabels.size()); ++index) {
        Label* unit = LabelAt(this, QStringLiteral("unitLabels(%1)").arg(index), kUnusedCaption,
                              kUnitLabels[static_cast<size_t>(index)]);
        // A unit without abbreviation shows its name, often wider than the place; hovering shows
        // it whole.
        unit->SetElideMode(Qt::ElideRight);
        unitLabels.Add(index, unit);
    }
    for (const auto& sign : kFractionSigns) {
        // A sign is sized to its text.
        Label* label = LabelAt(this, QStringLiteral("fractionSigns(%1)").arg(sign.index),
                               QString::fromLatin1(sign.text));
        label->move(Px(sign.left), Px(sign.top));
        label->SetAutoSize(true);
        fractionSigns.Add(sign.index, label);
    }
    QFont equals = fractionSigns(12).font();
    equals.setPointSizeF(9.75);
    fractionSigns(12).setFont(equals);
    for (int i = 0; i < static_cast<int>(kFractionBars.size()); ++i)
        fractionLines.Add(i, new Line(this, kFractionBars[static_cast<size_t>(i)]));
    resultField = TextBoxAt(this, QStringLiteral("advancedResult"),
                            QStringLiteral("The result is displayed here"), kAdvancedResult);
    resultField->setReadOnly(true);
    hoverHints.Add(
        0, LabelAt(this, QStringLiteral("hoverHints(0)"),
                   QStringLiteral("Hold the cursor over the abbrevation if you want to know the full name"),
                   kHoverHint));
}

void AdvancedPanel::ConnectHandlers() {
    amountField->SetKeyFilter([this](int& k) { onAmountKeyPressed(k); });
    connect(amountField, &TextBox::keyReleased, this, [this](int keyCode) {
        // An amount that could not be converted leaves the last result standing: it is not said.
        if (Convert() && keyCode == keys::kEnter) AnnounceResult(QString());
    });
    connect(amountField, &TextBox::focused, this, [this] { amountField->SelectAllText(); });
    connect(resultField, &TextBox::focused, this, [this] { resultField->SelectAllText(); });
    for (const auto& [i, label] : unitLabels.Items()) {
        const int index = i;
        // A place acts on Space and Enter: a button to screen readers, named by its place and
        // its unit.
        label->SetAccessibleRole(QAccessible::Button);
        label->setAccessibleName(PlaceName(index));
        label->setFocusPolicy(Qt::TabFocus);
        connect(label, &Label::hovered, this, [this, index] { onLabelHovered(index); });
        connect(label, &Label::pressed, this, [this, index](Qt::MouseButton b) { onLabelPressed(index, b); });
        connect(label, &Label::keyPressed, this,
                [this, index](int keyCode) { onLabelKeyPressed(index, keyCode); });
        connect(label, &Label::focused, this, [this, index] { onLabelFocused(index); });
    }
}

QList<QWidget*> AdvancedPanel::ReadingOrder() {
    return {amountField, &unitLabels(0), &unitLabels(1), &unitLabels(2), &unitLabels(3),
            resultField, &unitLabels(4), &unitLabels(5), &unitLabels(6), &unitLabels(7)};
}

bool AdvancedPanel::Convert() {
    try {
        const double amount = ParseNumber(amountField->text());
        resultField->setText(ConvertAndFormat(amount, State().unitSlots));
        return true;
    } catch (const RuntimeError& e) {
        if (amountField->text().isEmpty()) {
            amountField->setText(QStringLiteral("0"));
            return false;
        }
        if (AskAfterFailedConversion(e, false) == Remedy::ClearAmount)
            amountField->setText(QStringLiteral("0"));
        return false;
    }
}

void AdvancedPanel::NamePlace(int place) {
    QString name = PlaceName(place);
    const std::int16_t unit = State().unitSlots.at(static_cast<size_t>(place));
    if (unit != UNUSED_UNIT) name += QStringLiteral(": ") + SpokenName(unit);
    unitLabels(place).setAccessibleName(name);
}

QString AdvancedPanel::ResultUnits() const {
    QStringList rows[2];
    for (int place = 4; place < 8; ++place) {
        const std::int16_t unit = State().unitSlots.at(static_cast<size_t>(place));
        if (unit == UNUSED_UNIT) continue;
        rows[place < 6 ? 0 : 1].append(SpokenName(unit));
    }
    QString units = rows[0].join(QLatin1Char(' '));
    if (!rows[1].isEmpty()) units += QStringLiteral(" per ") + rows[1].join(QLatin1Char(' '));
    return units.trimmed();
}

void AdvancedPanel::AnnounceResult(const QString& opening) {
    const QString units = ResultUnits();
    Announce(this, opening + QStringLiteral("Result: ") + resultField->text() +
                       (units.isEmpty() ? QString() : QLatin1Char(' ') + units));
}

bool AdvancedPanel::RecomputeResult() {
    return TryStep(
        [&] { resultField->setText(ConvertAndFormat(ParseNumber(amountField->text()), State().unitSlots)); });
}

// A new category empties an input place and its counterpart. Choosing the entry the box already
// showed is no choice for a filled place of that category, so opening a place again to look, or to
// change its unit within its category, does not throw its units away; an empty input place always
// takes its counterpart along, so that the pair never holds units of two categories.
void AdvancedPanel::onPlaceCategoryChosen(int place, int category, bool moved) {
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
    NamePlace(place);
    NamePlace(Counterpart(place));
    RecomputeResult();
}

// A picked unit fills its place, and an input place's counterpart too while that is unused, so
// that both sides start with units of one kind.
void AdvancedPanel::onPlaceUnitPicked(int place, int unit, const QString& listedName) {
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
    NamePlace(place);
    NamePlace(Counterpart(place));
    // The pick happens away from the place; the reader says what it brought, and the result only
    // where there is a new one.
    if (RecomputeResult())
        AnnounceResult(SpokenName(unit) + QStringLiteral(" picked. "));
    else
        Announce(this, SpokenName(unit) + QStringLiteral(" picked."));
}

void AdvancedPanel::onAmountKeyPressed(int& keyAscii) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    using namespace keys;
    const bool control = keyAscii == kCopy || keyAscii == kBackspace || keyAscii == kPaste ||
                         keyAscii == kCut || keyAscii == kUndo;
    if (keyAscii == ',' || keyAscii == '.') {
        // The test looks for a comma only, so under a point a second point gets through and the
        // conversion then reports the unreadable amount.
        if (amountField->text().contains(QLatin1Char(',')))
            keyAscii = 0;
        else
            keyAscii = DecimalSeparator() == QLatin1Char('.') ? '.' : ',';
    } else if (!digit && !control) {
        keyAscii = 0;
    }
    if (amountField->text().isEmpty()) amountField->setText(QStringLiteral("0"));
}

void AdvancedPanel::onLabelHovered(int index) {
    ClearPendingError();
    TryStep(
        [&] { unitLabels(index).setToolTip(UnitAt(State().unitSlots.at(static_cast<size_t>(index))).Name); });
}

void AdvancedPanel::onLabelPressed(int index, Qt::MouseButton button, bool fromKeyboard) {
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
        emit listPickerWanted(index, category, input, fromKeyboard);
    } else if (button == Qt::RightButton) {
        const int other = Counterpart(index);
        for (const int place : {index, other}) {
            TryStep([&] {
                unitLabels(place).setText(kUnusedCaption);
                placeCategories_.at(static_cast<size_t>(place)) = -1;
                State().unitSlots.at(static_cast<size_t>(place)) = UNUSED_UNIT;
            });
            NamePlace(place);
        }
        Convert();
    }
}

void AdvancedPanel::onLabelKeyPressed(int index, int keyCode) {
    if (keyCode == keys::kEnter || keyCode == keys::kSpace)
        onLabelPressed(index, Qt::LeftButton, true);
    else if (keyCode == keys::kDelete)
        onLabelPressed(index, Qt::RightButton);
}

void AdvancedPanel::onLabelFocused(int index) {
    onLabelHovered(index);
    const Label& label = unitLabels(index);
    QToolTip::showText(label.mapToGlobal(QPoint(0, label.height())), label.toolTip(), &unitLabels(index));
}

} // namespace vyx::ui
