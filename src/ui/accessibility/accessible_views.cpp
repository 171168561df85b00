/*
 * Answers assistive tools for Qt's lists and trees, presenting each as a table with one row of
 * children for every row shown. A client's child number or row and column is turned into a model
 * index, and the index into a cell object made on first use, registered with Qt's accessibility
 * cache and reused by its id. Cells find their way back through the view's own interface, which
 * they ask for header cells and for selecting whole rows or columns. In a tree the row numbers
 * come from a fresh walk over the open entries on each request, so nothing has to be updated when
 * a branch opens or closes, but each answer costs time in proportion to the rows shown.
 */
#include "ui/accessibility/accessible_views.h"

#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QHeaderView>
#include <QListView>
#include <QPointer>
#include <QTreeView>
#include <vector>

namespace vyx::ui {
namespace {

const QTreeView* AsTree(const QAbstractItemView* view) {
    // Null for a list, and for a null view. The code takes a null result to mean a list, with no
    // header row and rows numbered directly by the model.
    return qobject_cast<const QTreeView*>(view);
}

// The rows a view shows, top to bottom, each by its first column: in a list the root's rows, in a
// tree every row whose parents are open. Qt's views number their rows so in the events they send.
QModelIndexList ShownRows(const QAbstractItemView& view) {
    QModelIndexList rows;
    const QAbstractItemModel* model = view.model();
    if (!model) return rows;
    const QModelIndex root = view.rootIndex();
    const int count = model->rowCount(root);
    // Take a root with rows A and B, where A is open and has children A1 and A2. The tree's result
    // is A, A1, A2, B, numbered 0 to 3; with A closed it is A, B.
    const QTreeView* tree = AsTree(&view);
    if (!tree) {
        rows.reserve(count);
        for (int row = 0; row < count; ++row)
            rows.append(model->index(row, 0, root));
        return rows;
    }
    // indexBelow needs an entry to start from, so the walk begins at the first root row that is
    // not hidden. If all of them are hidden, or there are none, the index stays invalid and the
    // result is empty.
    QModelIndex shown;
    for (int row = 0; row < count && !shown.isValid(); ++row)
        if (!tree->isRowHidden(row, root)) shown = model->index(row, 0, root);
    for (; shown.isValid(); shown = tree->indexBelow(shown))
        rows.append(shown);
    return rows;
}

// The shown row of an entry; -1 where its row is not shown.
int ShownRow(const QAbstractItemView& view, const QModelIndex& index) {
    if (!index.isValid()) return -1;
    // A list needs no walk, as the model's row is already the shown row. An index under some other
    // parent than the view's root does not belong to the list's rows.
    if (!AsTree(&view)) return index.parent() == view.rootIndex() ? index.row() : -1;
    // ShownRows holds first-column indexes only, so an index from another column is moved to
    // column 0 before the search. An entry under a closed parent is not found, which gives -1.
    return static_cast<int>(ShownRows(view).indexOf(index.siblingAtColumn(0)));
}

// One entry of a list or tree; with an invalid index, the answer for a row and column the view
// does not have, so that a caller that uses a cell without looking finds an empty one.
class AccessibleCell final : public QAccessibleInterface,
                             public QAccessibleTableCellInterface,
                             public QAccessibleActionInterface {
public:
    // The role is settled here, while the view is certain to exist, so role() can still answer
    // after the view has been destroyed.
    AccessibleCell(QAbstractItemView* view, const QModelIndex& index)
        : view_(view), index_(index), role_(AsTree(view) ? QAccessible::TreeItem : QAccessible::ListItem) {}

    const QAbstractItemView* View() const { return view_; }
    const QPersistentModelIndex& Index() const { return index_; }

    // Turns false when the view is destroyed, when it loses its model or when the entry is
    // removed. The methods that use the view or the index check this first, and modelChange uses
    // it to find the cells to drop.
    bool isValid() const override { return view_ && view_->model() && index_.isValid(); }
    // An entry is not a QObject, so Qt cannot find its interface by object. That is why the view
    // registers each cell and keeps its id.
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return role_; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        const QRect shown(view_->mapToGlobal(QPoint(0, 0)), view_->size());
        // An entry scrolled out of the view has a rectangle beside the view's. An entry that is
        // not laid out has a null rectangle, which intersects nothing, so it is reported invisible
        // too.
        if (!shown.intersects(rect())) state.invisible = true;
        const QItemSelectionModel* selection = view_->selectionModel();
        if (selection && selection->isSelected(index_)) state.selected = true;
        if (selection && selection->currentIndex() == index_) state.focused = true;
        const QVariant checked = index_.data(Qt::CheckStateRole);
        // A missing check state converts to 0, which is Qt::Unchecked. A partially checked entry
        // has the value 1 and not Qt::Checked, which is 2, so it is not reported as checked.
        if (checked.toInt() == Qt::Checked) state.checked = true;
        const Qt::ItemFlags flags = index_.flags();
        // Both are needed: an entry may carry the flag and yet have no check state in the model,
        // and then it has no box to report.
        if ((flags & Qt::ItemIsUserCheckable) && checked.isValid()) state.checkable = true;
        if (flags & Qt::ItemIsSelectable) {
            state.selectable = true;
            state.focusable = true;
            state.multiSelectable = view_->selectionMode() == QAbstractItemView::MultiSelection;
            state.extSelectable = view_->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        if (const QTreeView* tree = AsTree(view_)) {
            state.expandable = index_.model()->hasChildren(index_);
            state.expanded = tree->isExpanded(index_);
        }
        return state;
    }

    QRect rect() const override {
        if (!isValid()) return {};
        QRect rect = view_->visualRect(index_);
        // visualRect is relative to the viewport, whose origin differs from the view's by the
        // frame and a tree's header. With the viewport at (300, 100), an entry at (0, 40) lands at
        // (300, 140). A null rectangle is left alone, or an entry without a place would seem to
        // sit at the viewport's corner.
        if (!rect.isNull()) rect.translate(view_->viewport()->mapToGlobal(QPoint(0, 0)));
        return rect;
    }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        switch (kind) {
        case QAccessible::Name: {
            const QString name = index_.data(Qt::AccessibleTextRole).toString();
            // The model's accessible text wins where it has one; otherwise the client hears what
            // the entry displays.
            return name.isEmpty() ? index_.data(Qt::DisplayRole).toString() : name;
        }
        case QAccessible::Description:
            return index_.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }

    // An entry takes a client's text only where the user could edit it too: the models of combo
    // boxes mark every entry editable.
    void setText(QAccessible::Text, const QString& text) override {
        // The kind of text the client names is ignored: an accepted text is written with setData's
        // default role, Qt::EditRole.
        if (isValid() && (index_.flags() & Qt::ItemIsEditable) &&
            view_->editTriggers() != QAbstractItemView::NoEditTriggers)
            view_->model()->setData(index_, text);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast picks the matching base within the object. With several bases each has its own
        // address, so a plain this returned as void* would be read as the wrong interface.
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    int columnExtent() const override { return isValid() ? 1 : 0; }
    int rowExtent() const override { return isValid() ? 1 : 0; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // A tree's first row of children is its header, one cell to a column.
        QAccessibleInterface* view = isValid() && AsTree(view_) ? parent() : nullptr;
        // The view numbers its header cells before all others, so the column number is also the
        // header's child number. In a tree of 3 columns, child 2 gives row 2 / 3 - 1 = -1, which
        // is the header row, and column 2.
        QAccessibleInterface* header = view ? view->child(index_.column()) : nullptr;
        return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
    }
    int columnIndex() const override { return isValid() ? index_.column() : -1; }
    // In a tree this walks the shown rows, so calling it for many cells in a loop grows costly.
    int rowIndex() const override { return isValid() ? ShownRow(*view_, index_) : -1; }
    bool isSelected() const override {
        return isValid() && view_->selectionModel() && view_->selectionModel()->isSelected(index_);
    }
    QAccessibleInterface* table() const override { return parent(); }

    QStringList actionNames() const override { return {toggleAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    // Toggles the selection in the unit the view selects by. Whole rows and columns go through the
    // view's table interface, so its rules on selection modes apply; single entries are handled
    // here.
    void doAction(const QString& name) override {
        if (name != toggleAction() || !isValid() || !view_->selectionModel() ||
            view_->selectionMode() == QAbstractItemView::NoSelection)
            return;
        const bool select = !isSelected();
        QAccessibleInterface* view = parent();
        QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
        switch (view_->selectionBehavior()) {
        case QAbstractItemView::SelectRows:
            // The table expects the shown row, not the model's row. With A open above A1 and A2,
            // A2 is row 1 under its parent but shown row 2. An entry under a closed parent gives
            // -1, which the table refuses.
            if (table) select ? table->selectRow(rowIndex()) : table->unselectRow(rowIndex());
            return;
        case QAbstractItemView::SelectColumns:
            if (table) select ? table->selectColumn(index_.column()) : table->unselectColumn(index_.column());
            return;
        case QAbstractItemView::SelectItems:
            break;
        }
        const auto mode = view_->selectionMode();
        if (select) {
            // The selection model knows nothing of the view's mode, and Select adds to what is
            // there. Without clearing first, a view for one selected entry would end up with two.
            if (mode == QAbstractItemView::SingleSelection) view_->clearSelection();
            view_->selectionModel()->select(index_, QItemSelectionModel::Select);
        } else if (mode == QAbstractItemView::MultiSelection ||
                   mode == QAbstractItemView::ExtendedSelection ||
                   view_->selectionModel()->selectedIndexes().size() > 1) {
            // The one selected entry of a single selection stays, as the user cannot clear it.
            view_->selectionModel()->select(index_, QItemSelectionModel::Deselect);
        }
    }

private:
    // A client can hold a cell longer than the view lives; this pointer becomes null when the view
    // is destroyed.
    QPointer<QAbstractItemView> view_;
    // Follows the entry when rows are inserted, removed or moved around it, and becomes invalid
    // when the entry itself is removed.
    QPersistentModelIndex index_;
    QAccessible::Role role_;
};

// A column's header cell of a tree (its header is there, shown or not).
class AccessibleHeaderCell final : public QAccessibleInterface {
public:
    AccessibleHeaderCell(QTreeView* tree, int section) : tree_(tree), section_(section) {}

    int Section() const { return section_; }
    const QAbstractItemView* View() const { return tree_; }

    bool isValid() const override {
        // The section is checked against the present number of columns each time, so the cell
        // turns invalid when the model loses its column. It is bound to the number and not to a
        // particular column's data.
        return tree_ && tree_->model() && section_ >= 0 &&
               section_ < tree_->model()->columnCount(tree_->rootIndex());
    }
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(tree_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::State state() const override {
        QAccessible::State state;
        if (const QHeaderView* header = tree_ ? tree_->header() : nullptr) {
            state.invisible = !header->testAttribute(Qt::WA_WState_Visible);
            state.disabled = !header->isEnabled();
        }
        return state;
    }

    QRect rect() const override {
        const QHeaderView* header = isValid() ? tree_->header() : nullptr;
        if (!header) return {};
        const QPoint zero = header->mapToGlobal(QPoint(0, 0));
        return {zero.x() + header->sectionPosition(section_), zero.y(), header->sectionSize(section_),
                header->height()};
    }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        const QAbstractItemModel* model = tree_->model();
        switch (kind) {
        case QAccessible::Name: {
            const QString name =
                model->headerData(section_, Qt::Horizontal, Qt::AccessibleTextRole).toString();
            // Without an accessible text the header's displayed title is used, as headerData asks
            // for the display role by default.
            return name.isEmpty() ? model->headerData(section_, Qt::Horizontal).toString() : name;
        }
        case QAccessible::Description:
            return model->headerData(section_, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }

private:
    QPointer<QTreeView> tree_;
    // The model's column number, which stays the same when the user drags columns into another
    // order on screen.
    int section_;
};

// A list or tree: a table of one row of children per shown row (after a row of header cells in a
// tree), numbered as Qt's views number them in their events. Cells are made when first asked for
// and kept, each for its entry, until the entry goes.
class AccessibleView final : public QAccessibleObject, public QAccessibleTableInterface {
public:
    explicit AccessibleView(QAbstractItemView* view) : QAccessibleObject(view) {}

    ~AccessibleView() override {
        // Qt's cache ties no QObject to these cells, so no object's destruction would remove them.
        // The view that registered them has to delete them by id.
        for (const QAccessible::Id id : cells_)
            QAccessible::deleteAccessibleInterface(id);
        // The list has gaps of 0 for sections whose header was never asked for, and those have
        // nothing to delete.
        for (const QAccessible::Id id : headers_)
            if (id) QAccessible::deleteAccessibleInterface(id);
        if (noCell_) QAccessible::deleteAccessibleInterface(noCell_);
    }

    QAccessible::Role role() const override { return Tree() ? QAccessible::Tree : QAccessible::List; }

    QAccessible::State state() const override {
        QAccessible::State state;
        const QAbstractItemView* view = View();
        state.invisible = !view->testAttribute(Qt::WA_WState_Visible);
        state.focusable = view->focusPolicy() != Qt::NoFocus;
        state.focused = view->hasFocus();
        state.disabled = !view->isEnabled();
        if (view->isWindow()) {
            state.movable = bool(view->windowFlags() & Qt::WindowSystemMenuHint);
            state.sizeable = view->minimumSize() != view->maximumSize();
            state.active = view->isActiveWindow();
        }
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Description ? View()->accessibleDescription() : View()->accessibleName();
    }

    QRect rect() const override {
        const QAbstractItemView* view = View();
        // A hidden view has an empty rectangle, which also makes childAt find nothing in it.
        return view->isVisible() ? QRect(view->mapToGlobal(QPoint(0, 0)), view->size()) : QRect();
    }

    // A combo box's list is its child: the pop-up that holds it is left out.
    QAccessibleInterface* parent() const override {
        QObject* holder = View()->parent();
        // The pop-up's class is internal to Qt and has no public type to cast to, so it is
        // recognised by its class name. If the name does not match, the direct parent is reported.
        if (holder && qstrcmp(holder->metaObject()->className(), "QComboBoxPrivateContainer") == 0)
            holder = holder->parent();
        return QAccessible::queryAccessibleInterface(holder);
    }

    // A tree with 4 shown rows and 3 columns has (4 + 1) * 3 = 15 children; a list has no header
    // row to add.
    int childCount() const override { return (rowCount() + HeaderRows()) * columnCount(); }

    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        // Without a model there are no columns, and the division below would be by zero.
        if (index < 0 || columns <= 0) return nullptr;
        // In a tree of 3 columns, child 7 is row 7 / 3 - 1 = 1 and column 7 % 3 = 1. A number past
        // the end gives an invalid index, for which Cell returns nullptr.
        const int row = index / columns - HeaderRows();
        const int column = index % columns;
        return row < 0 ? HeaderCell(column) : Cell(IndexAt(row, column));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (const auto* cell = dynamic_cast<const AccessibleCell*>(child); cell && cell->View() == View()) {
            const int row = ShownRow(*View(), cell->Index());
            // The reverse of child(), and the two must stay so: shown row 1, column 1 of 3 in a
            // tree gives (1 + 1) * 3 + 1 = 7. The empty cell of cellAt has no row and so answers
            // -1.
            return row < 0 ? -1 : (row + HeaderRows()) * columnCount() + cell->Index().column();
        }
        if (const auto* header = dynamic_cast<const AccessibleHeaderCell*>(child);
            header && header->View() == View())
            return header->Section();
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // Only a point inside the view is mapped, so no coordinate can overflow.
        if (!rect().contains(x, y)) return nullptr;
        const QAbstractItemView* view = View();
        // The point is taken from screen to viewport coordinates, which indexAt expects. Blank
        // space below the entries gives an invalid index and so nullptr.
        return Cell(view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y))));
    }

    // The view's current entry, whether or not the view itself has the keyboard focus; nullptr if
    // there is none.
    QAccessibleInterface* focusChild() const override { return Cell(View()->currentIndex()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    // The table.
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Rows here leave out the header row: row 0 is the first shown entry, while child 0 of a
        // tree is a header cell. Outside the view the caller gets the empty cell, where child()
        // gives nullptr.
        QAccessibleInterface* cell = Cell(IndexAt(row, column));
        return cell ? cell : NoCell();
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }

    QString columnDescription(int column) const override {
        // This also covers a view without a model: the column count is then 0, so every column is
        // turned away before the model is used.
        if (column < 0 || column >= columnCount()) return {};
        return View()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int row) const override {
        if (Tree() || row < 0 || row >= rowCount()) return {}; // a tree's rows have no headers
        return View()->model()->headerData(row, Qt::Vertical).toString();
    }

    int columnCount() const override {
        const QAbstractItemModel* model = View()->model();
        return model ? model->columnCount(View()->rootIndex()) : 0;
    }
    int rowCount() const override {
        const QAbstractItemModel* model = View()->model();
        if (!model) return 0;
        return Tree() ? static_cast<int>(ShownRows(*View()).size()) : model->rowCount(View()->rootIndex());
    }

    int selectedCellCount() const override {
        return Selection() ? static_cast<int>(Selection()->selectedIndexes().size()) : 0;
    }
    int selectedColumnCount() const override {
        return Selection() ? static_cast<int>(Selection()->selectedColumns().size()) : 0;
    }
    int selectedRowCount() const override {
        // Only rows selected in full count. In a tree of 3 columns, a row with 2 selected cells
        // adds 2 to selectedCellCount and nothing here.
        return Selection() ? static_cast<int>(Selection()->selectedRows().size()) : 0;
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        if (Selection())
            for (const QModelIndex& index : Selection()->selectedIndexes())
                if (QAccessibleInterface* cell = Cell(index)) cells.append(cell);
        return cells;
    }
    QList<int> selectedColumns() const override {
        QList<int> columns;
        if (Selection())
            for (const QModelIndex& index : Selection()->selectedColumns())
                columns.append(index.column());
        return columns;
    }
    QList<int> selectedRows() const override {
        QList<int> rows;
        // A selected entry under a closed parent has no shown row and is left out, so this list
        // can be shorter than selectedRowCount says.
        if (Selection())
            for (const QModelIndex& index : Selection()->selectedRows())
                if (const int row = ShownRow(*View(), index); row >= 0) rows.append(row);
        return rows;
    }
    bool isColumnSelected(int column) const override {
        // The range check lets selectColumn ask about the neighbours of the first and last
        // columns, which may be -1 or one past the end.
        return Selection() && column >= 0 && column < columnCount() &&
               Selection()->isColumnSelected(column, View()->rootIndex());
    }
    bool isRowSelected(int row) const override {
        const QModelIndex index = IndexAt(row, 0);
        // The selection model wants a row within its parent, so the shown row is translated: shown
        // row 2 in A, A1, A2, B is row 1 under A. Rows outside the view give an invalid index and
        // count as not selected.
        return Selection() && index.isValid() && Selection()->isRowSelected(index.row(), index.parent());
    }

    bool selectRow(int row) override {
        QAbstractItemView* view = View();
        const QModelIndex index = IndexAt(row, 0);
        if (!Selection() || !index.isValid() || view->selectionBehavior() == QAbstractItemView::SelectColumns)
            return false;
        switch (view->selectionMode()) {
        case QAbstractItemView::NoSelection:
            return false;
        case QAbstractItemView::SingleSelection:
            // A single selection holds one entry. Where the view does not select by rows, a row of
            // 3 columns would be three entries, so it is refused; a row of one column is allowed.
            if (view->selectionBehavior() != QAbstractItemView::SelectRows && columnCount() > 1) return false;
            view->clearSelection();
            break;
        case QAbstractItemView::ContiguousSelection:
            // The old selection is kept only if the new row touches it. With rows 2 and 3
            // selected, row 4 extends them, while row 6 clears them first.
            if (!isRowSelected(row - 1) && !isRowSelected(row + 1)) view->clearSelection();
            break;
        default:
            break;
        }
        // The index names just the first cell; the Rows flag widens the selection to the whole
        // row.
        Selection()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return true;
    }

    bool selectColumn(int column) override {
        QAbstractItemView* view = View();
        // The column is reached through its cell in the first shown row, so a view with no rows
        // refuses.
        const QModelIndex index = IndexAt(0, column);
        if (!Selection() || !index.isValid() || view->selectionBehavior() == QAbstractItemView::SelectRows)
            return false;
        switch (view->selectionMode()) {
        case QAbstractItemView::NoSelection:
            return false;
        case QAbstractItemView::SingleSelection:
            if (view->selectionBehavior() != QAbstractItemView::SelectColumns && rowCount() > 1) return false;
            [[fallthrough]];
        case QAbstractItemView::ContiguousSelection:
            if (!isColumnSelected(column - 1) && !isColumnSelected(column + 1)) view->clearSelection();
            break;
        default:
            break;
        }
        Selection()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Columns);
        return true;
    }

    // In a single or contiguous selection the last selected row or column stays: the user cannot
    // clear it either.
    bool unselectRow(int row) override {
        const QModelIndex index = IndexAt(row, 0);
        if (!Selection() || !index.isValid() || KeepsLastSelected(selectedRowCount())) return false;
        Selection()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return true;
    }
    bool unselectColumn(int column) override {
        const QModelIndex index = IndexAt(0, column);
        if (!Selection() || !index.isValid() || KeepsLastSelected(selectedColumnCount())) return false;
        Selection()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
        return true;
    }

    // The cells of entries that are gone go with them.
    void modelChange(QAccessibleTableModelChangeEvent*) override {
        // The event's details are not needed: each cell holds a persistent index that already
        // tells whether its entry still exists, so cells of moved entries stay. Ids that Qt's
        // cache no longer knows are dropped as well.
        std::erase_if(cells_, [](QAccessible::Id id) {
            QAccessibleInterface* cell = QAccessible::accessibleInterface(id);
            if (cell && cell->isValid()) return false;
            if (cell) QAccessible::deleteAccessibleInterface(id);
            return true;
        });
    }

private:
    // The cast holds because the constructor takes nothing but an item view. Methods that go
    // through the result need the view to be alive.
    QAbstractItemView* View() const { return static_cast<QAbstractItemView*>(object()); }
    const QTreeView* Tree() const { return AsTree(View()); }
    QItemSelectionModel* Selection() const { return View()->selectionModel(); }
    // childCount, child and indexOfChild all shift by this number, so they have to agree on it. A
    // tree counts its header row even while the header is hidden.
    int HeaderRows() const { return Tree() ? 1 : 0; }

    bool KeepsLastSelected(int selected) const {
        const auto mode = View()->selectionMode();
        return (mode == QAbstractItemView::SingleSelection ||
                mode == QAbstractItemView::ContiguousSelection) &&
               selected == 1;
    }

    // The entry at a shown row and a column; invalid outside the view.
    QModelIndex IndexAt(int row, int column) const {
        const QAbstractItemModel* model = View()->model();
        // A client's row and column numbers become model indexes here, so the limits are checked
        // before the model is asked for anything.
        if (!model || row < 0 || column < 0 || column >= columnCount()) return {};
        if (!Tree())
            return row < model->rowCount(View()->rootIndex()) ? model->index(row, column, View()->rootIndex())
                                                              : QModelIndex();
        const QModelIndexList rows = ShownRows(*View());
        // In a tree the row picks the first-column entry from the walk, and the column is then
        // taken beside it under the same parent.
        return row < rows.size() ? rows.at(row).siblingAtColumn(column) : QModelIndex();
    }

    // The cell of an entry of this view, made the first time; nullptr for none.
    QAccessibleInterface* Cell(const QModelIndex& index) const {
        // An index of another model could not belong to this view, and a cell for it would report
        // a place the view does not have.
        if (!index.isValid() || index.model() != View()->model()) return nullptr;
        // The search compares entries and not positions, so a client gets the same cell again
        // after rows above it were inserted or removed. It runs through all cells made so far.
        for (const QAccessible::Id id : cells_) {
            auto* cell = dynamic_cast<AccessibleCell*>(QAccessible::accessibleInterface(id));
            if (cell && cell->Index() == index) return cell;
        }
        auto* cell = new AccessibleCell(View(), index);
        // Registering hands the cell to Qt's cache; from then on it is deleted through its id, in
        // modelChange or in the destructor, and never directly.
        cells_.push_back(QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    QAccessibleInterface* HeaderCell(int section) const {
        auto* tree = qobject_cast<QTreeView*>(View());
        if (!tree || section < 0 || section >= columnCount()) return nullptr;
        // Asking for section 2 first makes the list three long, with 0 for sections 0 and 1 until
        // they are wanted.
        if (headers_.size() <= static_cast<size_t>(section))
            headers_.resize(static_cast<size_t>(section) + 1);
        // The reference is taken after the resize, which may move the list's storage and would
        // leave an earlier one dangling.
        QAccessible::Id& id = headers_[static_cast<size_t>(section)];
        // An id whose interface has left Qt's cache finds nothing, and the header cell is then
        // made anew under a new id.
        if (QAccessibleInterface* header = id ? QAccessible::accessibleInterface(id) : nullptr) return header;
        auto* header = new AccessibleHeaderCell(tree, section);
        id = QAccessible::registerAccessibleInterface(header);
        return header;
    }

    // The empty cell that answers for rows and columns outside the view.
    QAccessibleInterface* NoCell() const {
        // One such cell serves the whole view. It is kept apart from cells_ because it is never
        // valid, and modelChange would delete it there.
        if (QAccessibleInterface* cell = noCell_ ? QAccessible::accessibleInterface(noCell_) : nullptr)
            return cell;
        auto* cell = new AccessibleCell(View(), QModelIndex());
        noCell_ = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }

    // Mutable because Qt's lookup methods are const, yet they make the cells they return. Only ids
    // are stored, so a cell that Qt has deleted is noticed at the next lookup.
    mutable std::vector<QAccessible::Id> cells_;
    mutable std::vector<QAccessible::Id> headers_; // by section; 0 where not yet made
    mutable QAccessible::Id noCell_ = 0;
};

} // namespace

QAccessibleInterface* AccessibleItemView(QObject* object) {
    auto* view = qobject_cast<QAbstractItemView*>(object);
    // Other item views, such as a QTableView, are turned away with nullptr, since the numbering
    // here fits lists and trees only. A null object gives nullptr too.
    if (!view || !(qobject_cast<QListView*>(view) || qobject_cast<QTreeView*>(view))) return nullptr;
    return new AccessibleView(view);
}

} // namespace vyx::ui
