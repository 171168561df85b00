#pragma once
// The one-line text fields as screen readers see them. Qt's own interface passes a client's
// offsets to the field as they come: a reversed range of offsets puts the field's cursor at a
// place outside its text, a position far past the end makes a string of that many spaces, and
// asking for the word at an offset after which no word ends never returns. This interface answers
// the same as Qt's for offsets within the text and keeps every other offset to the text's ends and
// to the starts of its characters (an emoji is two units of the text). A read-only field (a result)
// takes no edits from a client either, as it takes none from the keyboard.

class QAccessibleInterface;
class QObject;

namespace vyx::ui {

// The interface of a one-line text field (a QLineEdit); nullptr for any other object.
QAccessibleInterface* AccessibleLineEdit(QObject* object);
// The interface of a multi-line text box (a QTextEdit), which keeps a client's offsets to the
// text and to the starts of its characters; nullptr for any other object.
QAccessibleInterface* AccessibleTextBox(QObject* object);

} // namespace vyx::ui
