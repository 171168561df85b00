// The easy style of the main window: the amount, the two unit fields, the result and the
// category box.

#include "database/database.h"
#include "ui/browse/form6.h"
#include "ui/forms.h"
#include "ui/main/form1.h"

namespace vyx::ui {

void Form1::Combo1_Click() {
    Form6& picker = GetForm6();
    picker.TreeView1->clear();
    From->setText(QString());
    Unitlist(1).setText(QString());
    Unitlist(2).setText(QString());
    Result->setText(QStringLiteral("0"));
    const int index = Combo1->ListIndex();
    if (index < 0 || index >= kCategoryTableSize) return;
    const CategoryRecord& category = Categories[static_cast<size_t>(index)];
    picker.BuildTree(category.FirstUnit, category.LastUnit);
}

void Form1::CalcEasy() {}
void Form1::From_KeyPress(int&) {}
void Form1::From_KeyUp(int) {}
void Form1::Result_KeyPress(int&) {}
void Form1::Unitlist_KeyPress(int, int&) {}
void Form1::Unitlist_KeyUp(int, int) {}
void Form1::Unitlist_Change(int) {}
void Form1::Unitlist_GotFocus(int) {}
void Form1::Unitlist_MouseMove(int) {}
void Form1::listdown_Click(int) {}

} // namespace vyx::ui
