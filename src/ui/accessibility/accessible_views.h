#pragma once
// The lists and trees (the drop-down lists of the combo boxes, the pickers' list and tree) as
// screen readers see them. Qt's own interfaces for item views trust the rows and columns a client
// on the accessibility bus sends, and Qt's bridge uses the cell they hand back without a check:
// a row out of range ends the program. These interfaces answer the same as Qt's for every row and
// column of the view, and safely for any other: no cell, nothing selected, an empty text.

class QAccessibleInterface;
class QObject;

namespace vyx::ui {

// The interface of a list view or tree view; nullptr for any other object.
QAccessibleInterface* AccessibleItemView(QObject* object);

} // namespace vyx::ui
