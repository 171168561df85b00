#include "ui/browse/unitlistpicker.h"

#include "database/database.h"
#include "platform/messagebox.h"
#include "state/state.h"
#include "ui/controls/borderabove.h"
#include "ui/controls/events.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace vyx::ui {
namespace {

using namespace unitlistlayout;

Label* BoldLabel(QWidget* parent, const QString& text, const TwPlace& place) {
    auto* label = new Label(parent, text);
    QFont font = label->font();
    font.setPointSizeF(8.25);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    PlaceTw(label, place);
    return label;
}

// Whole rows in the list's box. A row is as wide as the list whatever its name: sized to its name
// it would widen the list beyond its box, and the horizontal scroll bar that follows would hide a
// row; a name too long for its row is shortened as the list's elide mode says. Rows are a little
// taller than their letters need, so that the box holds a whole number of them and its last row
// is not cut off at the bottom.
class WholeRows : public QStyledItemDelegate {
public:
    explicit WholeRows(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int needed = QStyledItemDelegate::sizeHint(option, index).height();
        const int box = list_->contentsRect().height();
        if (needed <= 0 || box < needed) return {1, needed};
        return {1, box / (box / needed)};
    }

private:
    const QListWidget* list_;
};

} // namespace

UnitListPicker::UnitListPicker(QWidget& mainWindow)
    : Window(nullptr, Qt::Tool | Qt::FramelessWindowHint), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("UnitListPicker"));
    setAccessibleName(QStringLiteral("Unit list"));
    SetClientSizeTw(kClient);
    categoryCaption = BoldLabel(this, QStringLiteral("Category:"), kCategoryCaption);
    categoryBox = new ComboBox(this);
    categoryBox->setObjectName(QStringLiteral("categoryBox"));
    categoryBox->setAccessibleName(QStringLiteral("Category"));
    PlaceTw(categoryBox, kCategoryBox);
    unitCaption = BoldLabel(this, QStringLiteral("Unit:"), kUnitCaption);
    unitList = new QListWidget(this);
    unitList->setObjectName(QStringLiteral("unitList"));
    unitList->setAccessibleName(QStringLiteral("Unit"));
    PlaceTw(unitList, kUnitList);
    // Each row's tool tip holds the unit's whole name; the row shows its start and its end.
    unitList->setItemDelegate(new WholeRows(unitList));
    unitList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    unitList->setTextElideMode(Qt::ElideMiddle);
    connect(categoryBox, &ComboBox::chosen, this, &UnitListPicker::onCategoryChosen);
    connect(unitList, &QListWidget::itemDoubleClicked, this, [this] { onUnitDoubleClicked(); });
    connect(this, &Window::deactivated, this, &UnitListPicker::onDeactivated);
    // The keyboard: Enter picks the entry under the keyboard's cursor as a double click does (the
    // list puts its cursor on the first entry, unselected, when it gets the focus); Escape closes
    // the picker and gives the keyboard back to the main window's label.
    WatchEvents(unitList, {QEvent::KeyPress}, [this](QEvent* event) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        if (QListWidgetItem* current = unitList->currentItem()) current->setSelected(true);
        onUnitDoubleClicked();
        return true;
    });
    OnEscape(this, [this] {
        hide();
        mainWindow_.activateWindow();
    });
    // The fixed border sets the picker off from the main window's background below it.
    new BorderAbove(this);
}

// A choice moves the box to another entry, whether the user or the opener moves it: an input
// place then starts afresh in the new category, and so does its counterpart. Choosing the entry
// the box already shows is no choice for a filled place of that category: the list is filled
// again and the places keep their units, so opening a place again to look, or to change its unit
// within its category, does not throw its units away. An empty input place always takes its
// counterpart along, so that the pair never holds units of two categories.
void UnitListPicker::onCategoryChosen() {
    ClearPendingError();
    const int index = categoryBox->currentIndex();
    const bool moved = index != shown_;
    shown_ = index;
    const int place = place_;
    if (categoryBox->currentText() == QStringLiteral("Temperature")) {
        MessageBox(kTemperatureRefusal);
        // The box goes back to the category the list holds, so a pick never comes from a
        // category other than the one shown and no temperature unit reaches the fraction.
        // When the opener itself asked for the refused category (an empty input place starts on
        // the first category), the place has no category the list could serve: nothing is offered.
        if (place >= 0 && placeCategory_ == index) FillList(-1);
        categoryBox->setCurrentIndex(listed_);
        shown_ = categoryBox->currentIndex();
        return;
    }
    FillList(index);
    if (place < 0) return;
    // The main window files an input place under the category chosen for it.
    if (place < 4) placeCategory_ = index;
    emit categoryChosen(place, index, moved);
}

void UnitListPicker::ServePlace(int place, int category, bool categoryFree) {
    place_ = place >= 0 && place <= 7 ? place : -1;
    placeCategory_ = category;
    TryStep([&] { categoryBox->ChooseEntry(category); });
    categoryBox->setEnabled(categoryFree);
}

void UnitListPicker::TakeKeyboard() {
    (categoryBox->isEnabled() ? static_cast<QWidget*>(categoryBox) : unitList)->setFocus();
}

void UnitListPicker::onUnitDoubleClicked() {
    ClearPendingError();
    const QListWidgetItem* item = unitList->currentItem();
    const int place = place_;
    if (!item || !item->isSelected() || place < 0 || listed_ < 0) return;
    emit unitPicked(place,
                    State().database.categories[static_cast<size_t>(listed_)].FirstUnit + unitList->row(item),
                    item->text());
}

void UnitListPicker::onDeactivated() {
    hide();
}

void UnitListPicker::FillList(int category) {
    unitList->clear();
    listed_ = category >= 0 && category < kCategoryTableSize ? category : -1;
    if (listed_ < 0) return;
    const CategoryRecord& record = State().database.categories[static_cast<size_t>(listed_)];
    // A range reaching outside the table lists nothing, so every entry maps to a unit.
    if (record.FirstUnit < 0 || record.LastUnit >= kUnitTableSize) return;
    for (int i = record.FirstUnit; i <= record.LastUnit; ++i) {
        const QString& name = State().database.units[static_cast<size_t>(i)].Name;
        (new QListWidgetItem(name, unitList))->setToolTip(name);
    }
    // A list refilled keeps the old scroll position otherwise, and would hide its first units.
    unitList->scrollToTop();
}

} // namespace vyx::ui
