// What a client on the accessibility bus gets from the lists, the tree and the text fields when it
// asks with odd numbers: an empty cell or text where there is none, never a missing one; offsets
// kept to the text; and the cells numbered as Qt's views number them in their events.

#include "support/window_fixture.h"
#include "ui/browse/encyclopedia.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/browse/unittreepicker.h"
#include "ui/controls/multilinetext.h"
#include "ui/main/mainwindow.h"
#include "ui/windows.h"

#include <QAccessible>
#include <QFontInfo>
#include <QListWidget>
#include <QTreeWidget>
#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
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

// A model that is reset (the tree and the list picker refilled) takes the cells of its old entries
// along: a client that held one finds it gone, and the new entries get cells of their own.
TEST_F(AccessibleViewsTest, AResetModelTakesTheCellsOfItsOldEntriesAlong) {
    const auto views = FilledViews();
    for (auto [what, view] : views) {
        auto* tree = qobject_cast<QTreeWidget*>(view);
        auto* list = qobject_cast<QListWidget*>(view);
        if (!tree && !list) continue; // the category box is refilled only with the database
        SCOPED_TRACE(what);
        QAccessibleInterface* accessible = Accessible(view);
        const int headerRows = tree ? 1 : 0;
        QAccessibleInterface* old = accessible->child(headerRows);
        ASSERT_NE(old, nullptr);
        const QAccessible::Id oldId = QAccessible::uniqueId(old);
        if (tree)
            tree->clear();
        else
            list->clear();
        // The view tells its interface of the reset as Qt's views do where a screen reader listens
        // (Qt tells none on the headless platform, which has no bridge to a reader).
        QAccessibleTableModelChangeEvent reset(view, QAccessibleTableModelChangeEvent::ModelReset);
        accessible->tableInterface()->modelChange(&reset);
        if (tree)
            tree->addTopLevelItems({new QTreeWidgetItem({QStringLiteral("new one")}),
                                    new QTreeWidgetItem({QStringLiteral("new two")})});
        else
            list->addItems({QStringLiteral("new one"), QStringLiteral("new two")});
        EXPECT_EQ(QAccessible::accessibleInterface(oldId), nullptr) << "the old entry's cell is gone";
        EXPECT_EQ(accessible->tableInterface()->rowCount(), 2);
        QAccessibleInterface* fresh = accessible->child(headerRows);
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(fresh->isValid());
        EXPECT_EQ(fresh->text(QAccessible::Name), QStringLiteral("new one"));
        EXPECT_EQ(accessible->tableInterface()->cellAt(1, 0)->text(QAccessible::Name),
                  QStringLiteral("new two"));
    }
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

// An item of a text as a client gets it: its text and where it starts and ends.
struct Item {
    QString text;
    int start, end;
    bool operator==(const Item&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Item& item) {
        return out << '"' << item.text.toStdString() << "\" " << item.start << " to " << item.end;
    }
};

// The item that one of the text interface's three questions answers at an offset. Whatever it
// answers lies within the text, and is the text between the offsets it gives.
using ItemQuestion = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*,
                                                           int*) const;
Item ItemAt(QWidget& field, ItemQuestion question, int offset, QAccessible::TextBoundaryType boundary) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&field)->textInterface();
    Item item{{}, -5, -5};
    item.text = (text->*question)(offset, boundary, &item.start, &item.end);
    const QString whole = text->text(0, text->characterCount());
    EXPECT_GE(item.start, -1);
    EXPECT_LE(item.end, whole.size());
    if (item.start >= 0) {
        EXPECT_LE(item.start, item.end);
        EXPECT_EQ(item.text, whole.mid(item.start, item.end - item.start));
    } else {
        EXPECT_EQ(item.text, QString());
    }
    return item;
}

class AccessibleTextTest : public WindowTest {
protected:
    QAccessibleTextInterface* Text(QWidget* field) { return Accessible(field)->textInterface(); }
    QAccessibleEditableTextInterface* Edit(QWidget* field) {
        return Accessible(field)->editableTextInterface();
    }
    // The program's text fields as a client edits them: the one-line field of a unit and the
    // Encyclopedia's multi-line text.
    static std::vector<std::pair<const char*, QWidget*>> EditableTexts() {
        return {{"one-line field", &Unit(1)}, {"multi-line text", GetEncyclopedia().descriptionText}};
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

QString TextOf(QWidget* field) {
    return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value);
}

// Text that Qt's bridge stretched past a NUL with whatever memory held: the NUL ends what is taken.
TEST_F(AccessibleTextTest, WhatFollowsANulInSentTextIsRefused) {
    StartSample();
    const QString stretched = QStringLiteral("xyz") + QChar(u'\0') + QStringLiteral("\x7f\x01garbage");
    for (auto [what, field] : EditableTexts()) {
        SCOPED_TRACE(what);
        QAccessibleEditableTextInterface* edit = Edit(field);
        edit->replaceText(0, INT_MAX, QStringLiteral("12"));
        edit->insertText(0, stretched);
        EXPECT_EQ(TextOf(field), QStringLiteral("xyz12"));
        edit->replaceText(3, 5, stretched);
        EXPECT_EQ(TextOf(field), QStringLiteral("xyzxyz"));
        edit->insertText(0, QString(QChar(u'\0')) + QStringLiteral("abc"));
        EXPECT_EQ(TextOf(field), QStringLiteral("xyzxyz"));
    }
}

// An offset between the two halves of a character of two units (an emoji) stands for the
// character's start: no edit or caret splits the character.
TEST_F(AccessibleTextTest, OffsetsInsideACharacterOfTwoUnitsMoveToItsStart) {
    StartSample();
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two units: offsets 1 and 2
    const QString text = QStringLiteral("a") + emoji + QStringLiteral("b");
    const struct {
        const char* what;
        std::function<void(QAccessibleInterface*)> act;
        QString text;
        int cursor; // -1: not looked at
        QString selected;
    } cases[] = {
        {"the caret", [](QAccessibleInterface* a) { a->textInterface()->setCursorPosition(2); }, text, 1, {}},
        {"an insertion",
         [](QAccessibleInterface* a) { a->editableTextInterface()->insertText(2, "x"); },
         QStringLiteral("ax") + emoji + QStringLiteral("b"),
         -1,
         {}},
        {"a deletion from inside",
         [](QAccessibleInterface* a) { a->editableTextInterface()->deleteText(2, 4); },
         QStringLiteral("a"),
         -1,
         {}},
        {"a deletion up to inside",
         [](QAccessibleInterface* a) { a->editableTextInterface()->deleteText(0, 2); },
         emoji + QStringLiteral("b"),
         -1,
         {}},
        {"a replacement",
         [](QAccessibleInterface* a) { a->editableTextInterface()->replaceText(2, 3, "z"); },
         QStringLiteral("azb"),
         -1,
         {}},
        {"a selection", [](QAccessibleInterface* a) { a->textInterface()->setSelection(0, 0, 2); }, text, -1,
         QStringLiteral("a")},
    };
    for (auto [what, field] : EditableTexts()) {
        QAccessibleInterface* accessible = Accessible(field);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << what << ", " << c.what);
            accessible->editableTextInterface()->replaceText(0, INT_MAX, text);
            c.act(accessible);
            EXPECT_EQ(TextOf(field), c.text);
            if (c.cursor >= 0) {
                EXPECT_EQ(accessible->textInterface()->cursorPosition(), c.cursor);
            }
            if (!c.selected.isNull()) {
                int start = 0, end = 0;
                accessible->textInterface()->selection(0, &start, &end);
                EXPECT_EQ(accessible->textInterface()->text(start, end), c.selected);
            }
        }
        accessible->editableTextInterface()->replaceText(0, INT_MAX, text);
        EXPECT_EQ(accessible->textInterface()->text(2, 4), emoji + QStringLiteral("b"))
            << what << ": read from the character's start";
    }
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
                // Qt's own search for the end of a word or sentence never returns here.
                const Item at = ItemAt(field, &QAccessibleTextInterface::textAtOffset, offset, boundary);
                const Item before =
                    ItemAt(field, &QAccessibleTextInterface::textBeforeOffset, offset, boundary);
                const Item after =
                    ItemAt(field, &QAccessibleTextInterface::textAfterOffset, offset, boundary);
                // Within the text, the item at an offset holds it, or ends at the text's end; the
                // items before and after it lie on either side of it. By the interface's convention
                // -1 is the text's end and -2 the cursor.
                const int place = offset == -1 ? length : offset == -2 ? field.cursorPosition() : offset;
                if (place < 0 || place > length ||
                    (place == length && boundary == QAccessible::CharBoundary)) {
                    EXPECT_EQ(at.start, -1);
                    continue;
                }
                EXPECT_LE(at.start, std::min(place, length - 1));
                EXPECT_GT(at.end, std::min(place, length - 1));
                if (before.start >= 0) {
                    EXPECT_LE(before.end, at.start);
                }
                if (after.start >= 0) {
                    EXPECT_GE(after.start, at.end);
                }
                if (boundary == QAccessible::CharBoundary && place > 0) {
                    EXPECT_EQ(before.text, text.mid(place - 1, 1));
                }
                if (boundary == QAccessible::CharBoundary && place + 1 < length) {
                    EXPECT_EQ(after.text, text.mid(place + 1, 1));
                }
            }
        }
    }
    field.setText(QStringLiteral("metre per second"));
    int start = 0, end = 0;
    EXPECT_EQ(Text(&field)->textAtOffset(7, QAccessible::WordBoundary, &start, &end), QStringLiteral("per"));
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(6, 9));
}

// Both ends of a text bound its first and last items, as for a text that starts or ends with a
// word; at the text's end the item is the one that ends there.
TEST_F(AccessibleTextTest, ItemsAtTheTextsEndsAreThoseThatBeginOrEndThere) {
    StartSample();
    TextBox& field = Unit(1);
    const struct {
        const char* text;
        int offset;
        QAccessible::TextBoundaryType boundary;
        Item expected;
    } cases[] = {
        {"-12 + 3", 0, QAccessible::WordBoundary, {"-", 0, 1}},
        {"-12 + 3", 1, QAccessible::WordBoundary, {"12", 1, 3}},
        {"-12 + 3", 2, QAccessible::WordBoundary, {"12", 1, 3}},
        {"-12 + 3", 7, QAccessible::WordBoundary, {"3", 6, 7}},
        {"-12 + 3", -1, QAccessible::WordBoundary, {"3", 6, 7}},
        {"(m", 0, QAccessible::WordBoundary, {"(", 0, 1}},
        {"(m", 2, QAccessible::WordBoundary, {"m", 1, 2}},
        {"metre per second", 16, QAccessible::WordBoundary, {"second", 10, 16}},
        {"metre per second", 0, QAccessible::WordBoundary, {"metre", 0, 5}},
        {"metre per second", 5, QAccessible::WordBoundary, {" ", 5, 6}},
        {"12 ", 3, QAccessible::WordBoundary, {" ", 2, 3}},
        {"(m", 2, QAccessible::CharBoundary, {"", -1, -1}},
        {"(m", 1, QAccessible::CharBoundary, {"m", 1, 2}},
        {"One m. Two m", 12, QAccessible::SentenceBoundary, {"Two m", 7, 12}},
        {"One m. Two m", 0, QAccessible::SentenceBoundary, {"One m. ", 0, 7}},
        {"-12 + 3", 0, QAccessible::SentenceBoundary, {"-12 + 3", 0, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "'" << c.text << "' at " << c.offset << ", boundary " << c.boundary);
        field.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(ItemAt(field, &QAccessibleTextInterface::textAtOffset, c.offset, c.boundary), c.expected);
    }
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

// The boxes come from the text as laid out once for each text, font, caret and size of the field;
// each follows when any of them changes. A field scrolls its text to keep the caret in view.
TEST_F(AccessibleTextTest, CharacterBoxesFollowTheTextTheFontAndTheCaret) {
    StartSample();
    TextBox& field = Unit(1);
    const QRect onScreen(field.mapToGlobal(QPoint(0, 0)), field.size());
    const auto box = [&](int offset) { return Text(&field)->characterRect(offset); };

    field.setText(QStringLiteral("metre"));
    for (int offset = 0; offset + 1 < 5; ++offset) {
        SCOPED_TRACE(offset);
        EXPECT_NEAR(box(offset).left() + box(offset).width(), box(offset + 1).left(), 1) << "side by side";
    }
    field.setText(QStringLiteral("iiiii"));
    const int narrow = box(4).left();
    field.setText(QStringLiteral("mmmmm"));
    EXPECT_GT(box(4).left(), narrow) << "a new text";
    const int before = box(4).left();
    QFont larger = field.font();
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    field.setFont(larger);
    EXPECT_GT(box(4).left(), before) << "a new font";

    field.setFont(QFont());
    field.setText(QString(300, QLatin1Char('x')));
    field.setCursorPosition(0);
    Pump();
    EXPECT_TRUE(onScreen.contains(box(0).center()));
    EXPECT_FALSE(onScreen.contains(box(299).center()));
    field.setCursorPosition(300);
    box(0); // before the field is drawn anew, it has not scrolled yet
    Pump();
    EXPECT_FALSE(onScreen.contains(box(0).center())) << "the caret moved and the text scrolled";
    EXPECT_TRUE(onScreen.contains(box(299).center()));

    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    field.setText(QStringLiteral("a") + emoji + QStringLiteral("b"));
    EXPECT_GT(box(1).width(), 0);
    EXPECT_EQ(box(2), box(1)) << "both units are the one character";
    EXPECT_NEAR(box(1).left() + box(1).width(), box(3).left(), 1);
}

} // namespace
} // namespace vyx::test
