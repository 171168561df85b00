// What a client on the accessibility bus gets from the lists, the tree and the text fields when it
// asks with odd numbers: an empty cell or text where there is none, never a missing one; offsets
// kept to the text; and the cells numbered as Qt's views number them in their events.

#include "support/window_fixture.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/browse/unittreepicker.h"
#include "ui/main/mainwindow.h"

#include <QAccessible>
#include <QListWidget>
#include <QTreeWidget>
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace vyx::test {
namespace {

using namespace vyx::ui;

class AccessibleViewsTest : public WindowTest {
protected:
    // The program's kinds of view, filled: the category box's list, the tree of Length with its
    // groups open, the list picker's units of its category.
    std::vector<std::pair<const char*, QAbstractItemView*>> FilledViews() {
        StartSample(true);
        TreePicker().ShowCategory(0);
        for (int i = 0; i < TreePicker().tree->topLevelItemCount(); ++i)
            TreePicker().tree->topLevelItem(i)->setExpanded(true);
        Click(0);
        Pump();
        return {{"category box", Main().categoryBox->view()},
                {"tree", TreePicker().tree},
                {"unit list", ListPicker().unitList}};
    }
};

QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

TEST_F(AccessibleViewsTest, RowsAndColumnsOutsideAViewAnswerAnEmptyCell) {
    for (auto [what, view] : FilledViews()) {
        SCOPED_TRACE(what);
        QAccessibleInterface* accessible = Accessible(view);
        ASSERT_NE(accessible, nullptr);
        QAccessibleTableInterface* table = accessible->tableInterface();
        ASSERT_NE(table, nullptr);
        const int rows = table->rowCount();
        const int columns = table->columnCount();
        ASSERT_GT(rows, 2) << "the view is filled";
        // What is selected before (a drop-down list's view selects its current entry since Qt 6.5).
        const QList<int> selected = table->selectedRows();
        const std::pair<int, int> outside[] = {{-1, 0},
                                               {0, -1},
                                               {INT_MIN, INT_MIN},
                                               {rows, 0},
                                               {0, columns},
                                               {rows, columns},
                                               {INT_MAX, INT_MAX},
                                               {-2, 1},
                                               {rows - 1, INT_MIN}};
        for (auto [row, column] : outside) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
            // Qt's bridge uses the cell of any row and column without looking.
            QAccessibleInterface* cell = table->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            EXPECT_FALSE(cell->isValid());
            EXPECT_FALSE(cell->tableCellInterface()->isSelected());
            EXPECT_EQ(cell->tableCellInterface()->rowExtent(), 0);
            EXPECT_EQ(cell->tableCellInterface()->columnExtent(), 0);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), -1);
            EXPECT_EQ(cell->text(QAccessible::Name), QString());
            if (row < 0 || row >= rows) {
                EXPECT_FALSE(table->isRowSelected(row));
                EXPECT_FALSE(table->selectRow(row));
                EXPECT_FALSE(table->unselectRow(row));
                EXPECT_EQ(table->rowDescription(row), QString());
            }
            if (column < 0 || column >= columns) {
                EXPECT_FALSE(table->isColumnSelected(column));
                EXPECT_FALSE(table->selectColumn(column));
                EXPECT_FALSE(table->unselectColumn(column));
                EXPECT_EQ(table->columnDescription(column), QString());
            }
        }
        for (int index : {-1, INT_MIN, accessible->childCount(), INT_MAX}) {
            EXPECT_EQ(accessible->child(index), nullptr) << "child " << index;
        }
        EXPECT_EQ(accessible->childAt(INT_MIN, INT_MIN), nullptr);
        EXPECT_EQ(accessible->childAt(INT_MAX, INT_MAX), nullptr);
        EXPECT_EQ(table->selectedRows(), selected) << "the odd rows selected nothing";
    }
}

TEST_F(AccessibleViewsTest, CellsAreNumberedAsTheViewsNumberThemInTheirEvents) {
    for (auto [what, view] : FilledViews()) {
        SCOPED_TRACE(what);
        QAccessibleInterface* accessible = Accessible(view);
        // A tree's events count its header as the first row; a list has none.
        auto* tree = qobject_cast<QTreeView*>(view);
        const int headerRows = tree ? 1 : 0;
        if (tree) {
            EXPECT_EQ(accessible->child(0)->role(), QAccessible::ColumnHeader);
            EXPECT_EQ(accessible->child(0)->text(QAccessible::Name), QString());
        }
        int row = 0;
        for (QModelIndex index = view->model()->index(0, 0, view->rootIndex()); index.isValid();
             index = tree ? tree->indexBelow(index) : index.sibling(index.row() + 1, 0), ++row) {
            SCOPED_TRACE(index.data().toString().toStdString());
            QAccessibleInterface* cell = accessible->child(row + headerRows);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name), index.data().toString());
            EXPECT_EQ(cell->role(), tree ? QAccessible::TreeItem : QAccessible::ListItem);
            EXPECT_EQ(accessible->indexOfChild(cell), row + headerRows);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            EXPECT_EQ(accessible->tableInterface()->cellAt(row, 0), cell) << "one cell to an entry";
        }
        EXPECT_EQ(row, accessible->tableInterface()->rowCount());
        EXPECT_EQ(accessible->childCount(), row + headerRows);
    }
}

TEST_F(AccessibleViewsTest, ATreeNumbersOnlyTheRowsItShows) {
    StartSample();
    TreePicker().ShowCategory(0);
    QTreeWidget& tree = *TreePicker().tree;
    ASSERT_GE(tree.topLevelItemCount(), 2);
    QTreeWidgetItem* first = tree.topLevelItem(0);
    QTreeWidgetItem* second = tree.topLevelItem(1);
    QAccessibleInterface* accessible = Accessible(&tree);
    QAccessibleInterface* secondCell = accessible->child(2);
    ASSERT_NE(secondCell, nullptr);
    EXPECT_EQ(secondCell->text(QAccessible::Name), second->text(0));
    EXPECT_FALSE(secondCell->state().expanded);

    first->setExpanded(true);
    // The second group moved down by the first one's units; its cell stays its cell.
    const int units = first->childCount();
    EXPECT_EQ(accessible->child(2)->text(QAccessible::Name), first->child(0)->text(0));
    EXPECT_EQ(accessible->child(2 + units), secondCell);
    EXPECT_EQ(secondCell->tableCellInterface()->rowIndex(), 1 + units);
    EXPECT_EQ(accessible->tableInterface()->rowCount(), tree.topLevelItemCount() + units);

    // A unit whose group is closed again has no row.
    QAccessibleInterface* unitCell = accessible->child(2);
    first->setExpanded(false);
    EXPECT_EQ(unitCell->tableCellInterface()->rowIndex(), -1);
    EXPECT_EQ(accessible->indexOfChild(unitCell), -1);
    EXPECT_EQ(accessible->child(2), secondCell);
}

TEST_F(AccessibleViewsTest, EntriesTakeNoTextFromAClientWhereTheUserCannotEditThem) {
    for (auto [what, view] : FilledViews()) {
        SCOPED_TRACE(what);
        QAccessibleInterface* cell = Accessible(view)->child(qobject_cast<QTreeView*>(view) ? 1 : 0);
        const QString before = cell->text(QAccessible::Name);
        cell->setText(QAccessible::Value, QStringLiteral("renamed"));
        cell->setText(QAccessible::Name, QStringLiteral("renamed"));
        EXPECT_EQ(cell->text(QAccessible::Name), before);
    }
}

// ---- the text fields --------------------------------------------------------------------------

class AccessibleTextTest : public WindowTest {
protected:
    QAccessibleTextInterface* Text(QWidget* field) { return Accessible(field)->textInterface(); }
    QAccessibleEditableTextInterface* Edit(QWidget* field) {
        return Accessible(field)->editableTextInterface();
    }
};

TEST_F(AccessibleTextTest, SelectionsAndTheCursorStayWithinTheText) {
    StartSample();
    TextBox& field = Unit(1);
    field.setText(QStringLiteral("metre"));
    const std::pair<int, int> ranges[] = {
        {0, 5},       {5, 0},       {2, INT_MAX},       {INT_MAX, 2},       {INT_MIN, 3},
        {3, INT_MIN}, {5, INT_MIN}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {-1, -2},
        {6, 9}};
    for (auto [start, end] : ranges) {
        SCOPED_TRACE(testing::Message() << start << " to " << end);
        Text(&field)->setSelection(0, start, end);
        EXPECT_GE(field.cursorPosition(), 0);
        EXPECT_LE(field.cursorPosition(), 5);
        // Qt's own interface would put the cursor, and the selection's end, far outside the text.
        EXPECT_GE(field.selectionStart(), -1);
        EXPECT_LE(field.selectionStart() + field.selectedText().size(), 5);
        Text(&field)->setCursorPosition(start);
        EXPECT_GE(field.cursorPosition(), 0);
        EXPECT_LE(field.cursorPosition(), 5);
        EXPECT_EQ(Text(&field)->text(start, end),
                  start <= end ? QStringLiteral("metre").mid(std::clamp(start, 0, 5),
                                                             std::clamp(end, 0, 5) - std::clamp(start, 0, 5))
                               : QString());
    }
    EXPECT_EQ(field.text(), QStringLiteral("metre")) << "selecting changes no text";
}

TEST_F(AccessibleTextTest, EditsOutsideTheTextHappenAtItsEnds) {
    StartSample();
    TextBox& field = Unit(1);
    field.setText(QStringLiteral("metre"));
    QAccessibleEditableTextInterface* edit = Edit(&field);
    // Qt's own interface would first pad the text with spaces up to the offset: gigabytes.
    edit->insertText(INT_MAX, QStringLiteral("s"));
    EXPECT_EQ(field.text(), QStringLiteral("metres"));
    edit->insertText(INT_MIN, QStringLiteral("kilo"));
    EXPECT_EQ(field.text(), QStringLiteral("kilometres"));
    edit->deleteText(9, INT_MAX);
    EXPECT_EQ(field.text(), QStringLiteral("kilometre"));
    edit->deleteText(4, INT_MIN);
    EXPECT_EQ(field.text(), QStringLiteral("metre"));
    edit->replaceText(INT_MAX, INT_MIN, QStringLiteral("inch"));
    EXPECT_EQ(field.text(), QStringLiteral("inch"));
    edit->insertText(0, QString(100000, QLatin1Char('x')));
    EXPECT_EQ(field.text().size(), field.maxLength()) << "no more than the field holds";
}

TEST_F(AccessibleTextTest, AReadOnlyFieldTakesNoEdits) {
    StartSample();
    TextBox& result = *Main().resultField;
    ASSERT_TRUE(result.isReadOnly());
    result.setText(QStringLiteral("1,5"));
    Edit(&result)->insertText(0, QStringLiteral("9"));
    Edit(&result)->replaceText(0, 3, QStringLiteral("9"));
    Edit(&result)->deleteText(0, 3);
    Accessible(&result)->setText(QAccessible::Value, QStringLiteral("9"));
    EXPECT_EQ(result.text(), QStringLiteral("1,5"));
    EXPECT_TRUE(Accessible(&result)->state().readOnly);
}

TEST_F(AccessibleTextTest, ItemsAtAnOffsetAreFoundWhereNoItemEndsAfterIt) {
    StartSample();
    TextBox& field = Unit(1);
    const QString texts[] = {QStringLiteral("  "), QStringLiteral("1 "), QStringLiteral("a \u2013 "),
                             QStringLiteral("..."), QStringLiteral("metre per second")};
    for (const QString& text : texts) {
        field.setText(text);
        const int length = static_cast<int>(text.size());
        for (int offset : {INT_MIN, -2, -1, 0, 1, length - 1, length, length + 1, INT_MAX}) {
            for (auto boundary :
                 {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                  QAccessible::LineBoundary, QAccessible::NoBoundary}) {
                SCOPED_TRACE(testing::Message()
                             << "'" << text.toStdString() << "' at " << offset << ", boundary " << boundary);
                int start = 0, end = 0;
                // Qt's own search for the end of a word or sentence never returns here.
                const QString found = Text(&field)->textAtOffset(offset, boundary, &start, &end);
                EXPECT_GE(start, -1);
                EXPECT_LE(end, length);
                if (start >= 0) {
                    EXPECT_EQ(found, text.mid(start, end - start));
                }
                Text(&field)->textBeforeOffset(offset, boundary, &start, &end);
                Text(&field)->textAfterOffset(offset, boundary, &start, &end);
            }
        }
    }
    field.setText(QStringLiteral("metre per second"));
    int start = 0, end = 0;
    EXPECT_EQ(Text(&field)->textAtOffset(7, QAccessible::WordBoundary, &start, &end), QStringLiteral("per"));
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(6, 9));
}

TEST_F(AccessibleTextTest, CharactersHaveBoxesOnTheFieldAndOffsetsOutsideNone) {
    StartSample();
    TextBox& field = Unit(1);
    field.setText(QStringLiteral("metre"));
    field.setCursorPosition(2);
    const QRect onScreen(field.mapToGlobal(QPoint(0, 0)), field.size());
    int left = INT_MIN;
    for (int offset = 0; offset < 5; ++offset) {
        const QRect box = Text(&field)->characterRect(offset);
        SCOPED_TRACE(offset);
        EXPECT_TRUE(onScreen.contains(box.center())) << "the character's box lies on the field";
        EXPECT_GT(box.left(), left) << "each character right of the one before";
        left = box.left();
    }
    for (int offset : {INT_MIN, -1, 5, INT_MAX}) {
        EXPECT_TRUE(Text(&field)->characterRect(offset).isNull()) << offset;
    }
    EXPECT_EQ(Text(&field)->offsetAtPoint(QPoint(INT_MIN, INT_MIN)), -1);
    EXPECT_EQ(Text(&field)->offsetAtPoint(QPoint(INT_MAX, INT_MAX)), -1);
}

} // namespace
} // namespace vyx::test
