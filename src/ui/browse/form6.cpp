/*
 * Presents a range of units as a two-level tree, grouped and given pictures by their flags, in a
 * frameless tool window. BuildTree fills the tree, and Form_Activate completes the help line from
 * the tag kept on Label1, so that tag has to be set before the window is activated. The picture
 * buttons ask for information on the selected node or hide the window. When the window loses
 * activation it hides and enables two controls of the main form again.
 */
#include "ui/browse/form6.h"

#include "database/database.h"
#include "ui/browse/form9.h"
#include "ui/common/artwork.h"
#include "ui/forms.h"
#include "ui/main/form1.h"

namespace vyx::ui {

Form6::Form6() : Window(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form6"));
    SetClientSizeTw(3210 - 30, 2775 - 30);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setToolTip(QStringLiteral("Double-click on a unit to select it."));
    TreeView1->setAccessibleName(QStringLiteral("Units"));
    TreeView1->setIconSize(QSize(16, 16));
    PlaceTw(TreeView1, 45, 0, 2775, 2415);
    Label1 = new Label(this, QStringLiteral("help will be displayed here"));
    Label1->setAlignment(Qt::AlignCenter);
    PlaceTw(Label1, 0, 2520, 3135, 255);
    auto* info = new Picture(this, art::InfoButton(300, 315));
    info->setToolTip(QStringLiteral("You can get info about the unit if this button is visible"));
    info->setAccessibleName(info->toolTip());
    PlaceTw(info, 2880, 120, 300, 315);
    Image1.Add(0, info);
    auto* close = new Picture(this, art::CloseTriangle(300, 315));
    close->setToolTip(QStringLiteral("Click here to close this window"));
    close->setAccessibleName(close->toolTip());
    PlaceTw(close, 2880, 2160, 300, 315);
    Image1.Add(2, close);
    // The indexes match the keys given to Image1.Add, where 1 is not used. Each handler captures i
    // by value, since the loop variable is gone by the time of a click.
    for (int i : {0, 2})
        Image1(i).onClick = [this, i] { Image1_Click(i); };
    onActivate = [this] { Form_Activate(); };
    onDeactivate = [this] { Form_Deactivate(); };
}

// The old nodes go before the range is checked, so a rejected range leaves an empty tree and not
// the previous units.
void Form6::BuildTree(int firstUnit, int lastUnit) {
    TreeView1->clear();
    if (firstUnit < 0 || lastUnit >= kUnitTableSize) return; // a range outside the table lists nothing
    // Built once, on the first call that gets this far. Slot 0 is a blank icon so that picture
    // numbers 1 to 7 serve directly as indexes.
    static const QIcon icons[8] = {QIcon(),
                                   QIcon(art::TreeIcon(1)),
                                   QIcon(art::TreeIcon(2)),
                                   QIcon(art::TreeIcon(3)),
                                   QIcon(art::TreeIcon(4)),
                                   QIcon(art::TreeIcon(5)),
                                   QIcon(art::TreeIcon(6)),
                                   QIcon(art::TreeIcon(7))};
    // Filled in when the first unit of a class turns up. A class without units therefore gets no
    // node, and the groups stand in the order in which their first units occur in the table.
    QTreeWidgetItem* groups[3] = {nullptr, nullptr, nullptr}; // m, u, o
    static const char* groupNames[3] = {"Metric", "Foreign", "Other"};
    for (int i = firstUnit; i <= lastUnit; ++i) {
        const UnitRecord& unit = Units[static_cast<size_t>(i)];
        const char16_t cls = FlagAt(unit.Flags, 1);
        const int group = cls == u'M' ? 0 : cls == u'U' ? 1 : 2;
        if (!groups[group]) {
            groups[group] =
                new QTreeWidgetItem(TreeView1, QStringList(QString::fromLatin1(groupNames[group])));
            groups[group]->setIcon(0, icons[1]);
        }
        // Flag 1 picks the group, and a different flag then refines the picture: M with S at
        // position 2 gives Metric and picture 4, U gives Foreign and picture 6 whatever follows,
        // and any other class with W at position 3 gives Other and picture 5.
        int picture = 2;
        if (group == 0)
            picture = FlagAt(unit.Flags, 2) == u'S' ? 4 : 2;
        else if (group == 1)
            picture = 6;
        else {
            const char16_t mark = FlagAt(unit.Flags, 3);
            picture = mark == u'E' ? 3 : mark == u'W' ? 5 : mark == u'D' ? 7 : 2;
        }
        auto* node = new QTreeWidgetItem(groups[group], QStringList(unit.Name));
        node->setIcon(0, icons[picture]);
        // The number is kept with the node because it cannot be read back from the icon.
        node->setData(0, Qt::UserRole, picture);
    }
}

void Form6::Form_Activate() {
    // With the tag "from" the line reads "Select the unit you want to convert from."
    Label1->setText(QStringLiteral("Select the unit you want to convert ") + Tag(Label1) +
                    QStringLiteral("."));
}

void Form6::Form_Deactivate() {
    hide();
    Form1& main = GetForm1();
    main.listdown(3).setEnabled(true);
    main.listdown(4).setEnabled(true);
}

void Form6::TreeView1_Click() {}
void Form6::TreeView1_DblClick() {}
void Form6::Image1_Click(int index) {
    if (index == 0) {
        // Without a selection the button does nothing.
        const QList<QTreeWidgetItem*> selected = TreeView1->selectedItems();
        if (!selected.isEmpty()) ShowUnitInformation(selected.front()->text(0));
    }
    if (index == 2) hide();
}

} // namespace vyx::ui
