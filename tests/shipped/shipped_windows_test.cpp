// The tree picker and the Encyclopedia over the shipped database, category by category and unit
// by unit: nothing raised, no message, every unit shown.

#include "database/database.h"
#include "database/information.h"
#include "state/state.h"
#include "support/window_fixture.h"
#include "ui/browse/encyclopedia.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/browse/unittreepicker.h"
#include "ui/main/mainwindow.h"
#include "ui/windows.h"

#include <QAbstractItemView>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>

namespace vyx::test {
namespace {

using namespace vyx::ui;

QByteArray Shipped(const char* name) {
    QFile file(QStringLiteral(VYX_DATA_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

class ShippedWindows : public WindowTest {
protected:
    void SetUp() override {
        folder.Write(QStringLiteral("file1.dat"), Shipped("file1.dat"));
        folder.Write(QStringLiteral("file2.dat"), Shipped("file2.dat"));
        RunMain(); // a box of any kind would fail the test
    }
};

TEST_F(ShippedWindows, EveryCategoryShowsEveryUnitInTheTreeAndInformation) {
    MainWindow& main = GetMainWindow();
    UnitTreePicker& picker = GetUnitTreePicker();
    ASSERT_EQ(main.categoryBox->count(), State().database.categoryCount + 1);
    int shown = 0;
    for (int c = 0; c < main.categoryBox->count(); ++c) {
        const CategoryRecord& category = State().database.categories[c];
        SCOPED_TRACE(category.Name.toStdString());
        main.categoryBox->ChooseEntry(c);
        QStringList names;
        for (int g = 0; g < picker.tree->topLevelItemCount(); ++g) {
            QTreeWidgetItem* group = picker.tree->topLevelItem(g);
            for (int k = 0; k < group->childCount(); ++k)
                names.append(group->child(k)->text(0));
        }
        ASSERT_EQ(names.size(), category.LastUnit - category.FirstUnit + 1);
        for (int i = category.FirstUnit; i <= category.LastUnit; ++i)
            EXPECT_TRUE(names.contains(State().database.units[i].Name));

        emit main.categoryInfoButton->clicked();
        EXPECT_EQ(GetEncyclopedia().topicLine->text(), QStringLiteral("Topic: ") + category.Name);
        // A text box's plain text shows the no-break spaces that group long numbers as spaces.
        EXPECT_EQ(GetEncyclopedia().descriptionText->CrLfText(),
                  CategoryInformation(category).replace(QChar::Nbsp, QLatin1Char(' ')));

        // The information of every unit, picked in the tree as a user would select it.
        for (int g = 0; g < picker.tree->topLevelItemCount(); ++g) {
            QTreeWidgetItem* group = picker.tree->topLevelItem(g);
            for (int k = 0; k < group->childCount(); ++k) {
                picker.tree->setCurrentItem(group->child(k));
                emit picker.pictureButtons(0).clicked();
                EXPECT_EQ(GetEncyclopedia().topicLine->text(),
                          QStringLiteral("Topic: ") + group->child(k)->text(0));
                EXPECT_FALSE(GetEncyclopedia().descriptionText->CrLfText().isEmpty());
                ++shown;
            }
        }
    }
    EXPECT_GE(shown, 1200);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// The list picker with every category's names, the longest ones included: no horizontal scroll
// bar, every row in sight whole within the list, and every row's whole name in its tool tip.
TEST_F(ShippedWindows, ListPickerRowsStayWithinTheList) {
    UnitListPicker& picker = GetUnitListPicker();
    picker.show();
    QListWidget& list = *picker.unitList;
    int rows = 0;
    for (int c = 0; c <= State().database.categoryCount; ++c) {
        if (State().database.categories[c].Name == QStringLiteral("Temperature"))
            continue; // refused with a box
        SCOPED_TRACE(State().database.categories[c].Name.toStdString());
        picker.categoryBox->ChooseEntry(c);
        Pump();
        ASSERT_EQ(list.count(),
                  State().database.categories[c].LastUnit - State().database.categories[c].FirstUnit + 1);
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
        for (int i = 0; i < list.count(); ++i, ++rows) {
            const QListWidgetItem& item = *list.item(i);
            EXPECT_EQ(item.toolTip(), item.text());
            const QRect row = list.visualItemRect(&item);
            const QRect box = list.viewport()->rect();
            EXPECT_LE(row.right(), box.right()) << item.text().toStdString();
            // Below the last whole row the box may show the top pixel or so of the next one.
            const bool inSight = row.top() + row.height() / 4 <= box.bottom();
            EXPECT_TRUE(!inSight || row.bottom() <= box.bottom()) << "cut off: " << item.text().toStdString();
        }
    }
    EXPECT_GE(rows, 1200);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// The category boxes of the main window and the list picker list all 51 categories: their lists
// drop down with at most 20 rows in sight and scroll for the others.
TEST_F(ShippedWindows, CategoryListsShowTwentyRowsAndScroll) {
    const struct {
        const char* name;
        QWidget* window;
        ComboBox* box;
    } cases[] = {{"main window", &GetMainWindow(), GetMainWindow().categoryBox},
                 {"list picker", &GetUnitListPicker(), GetUnitListPicker().categoryBox}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->show();
        ASSERT_EQ(c.box->count(), State().database.categoryCount + 1);
        ASSERT_GT(c.box->count(), 40);
        EXPECT_EQ(c.box->maxVisibleItems(), 20);
        c.box->showPopup();
        Pump();
        QAbstractItemView& view = *c.box->view();
        ASSERT_TRUE(view.isVisible());
        const int rowsInSight = view.viewport()->height() / view.sizeHintForRow(0);
        EXPECT_LE(rowsInSight, 20);
        EXPECT_GE(rowsInSight, 19);
        EXPECT_GT(view.verticalScrollBar()->maximum(), 0);
        c.box->hidePopup();
        Pump();
    }
}

} // namespace
} // namespace vyx::test
