/*
 * Offers a category box above a list of that category's units, in a frameless tool window.
 * Choosing a category runs Combo1_Click, which refills the list from the shared Categories and
 * Units tables; losing activation hides the window, and its controls keep their contents.
 */
#include "ui/browse/form10.h"

#include "database/database.h"
#include "platform/messagebox.h"

namespace vyx::ui {
namespace {

// The label's own font is copied and only its weight changed, so family and size stay as they
// were.
Label* BoldLabel(QWidget* parent, const QString& text, int l, int t, int w, int h) {
    auto* label = new Label(parent, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    PlaceTw(label, l, t, w, h);
    return label;
}

} // namespace

Form10::Form10() : Window(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form10"));
    SetClientSizeTw(2205 - 30, 2565 - 30);
    Label1 = BoldLabel(this, QStringLiteral("Category:"), 120, 0, 1935, 255);
    Combo1 = new ComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Category"));
    PlaceTw(Combo1, 60, 240, 2055, 315);
    Label2 = BoldLabel(this, QStringLiteral("Unit:"), 120, 600, 1935, 255);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Unit"));
    PlaceTw(List1, 60, 840, 2055, 1620);
    Combo1->onClick = [this] { Combo1_Click(); };
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    onDeactivate = [this] { Form_Deactivate(); };
}

void Form10::Combo1_Click() {
    if (Combo1->Text() == QStringLiteral("Temperature")) {
        MessageBox(kTemperatureRefusal);
        return;
    }
    // Cleared only after the temperature check, so a refused choice leaves the listed units alone,
    // while an index or range rejected below leaves the list empty.
    List1->clear();
    const int index = Combo1->ListIndex();
    if (index < 0 || index >= kCategoryTableSize) return;
    const CategoryRecord& category = Categories[static_cast<size_t>(index)];
    if (category.FirstUnit < 0 || category.LastUnit >= kUnitTableSize) return;
    // Both ends are inclusive: a category from 10 to 12 gives three rows, with unit 10 in row 0.
    for (int i = category.FirstUnit; i <= category.LastUnit; ++i)
        List1->addItem(Units[static_cast<size_t>(i)].Name);
}

void Form10::List1_DblClick() {}

void Form10::Form_Deactivate() {
    hide();
}

} // namespace vyx::ui
