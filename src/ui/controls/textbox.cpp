#include "ui/controls/textbox.h"

#include "ui/controls/keys.h"

#include <QKeyEvent>

namespace vyx::ui {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(true);
    setMouseTracking(true);
}

int TextBox::InsertionPoint() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}
void TextBox::SelectAllText() {
    // Selected from the end back to the start: the cursor, which the box keeps in sight, stays
    // on the first character.
    const int length = static_cast<int>(text().size());
    if (length == 0)
        setCursorPosition(0);
    else
        setSelection(length, -length);
}

void TextBox::SetTextFromStart(const QString& text) {
    setText(text);
    // Unless the change handling has already placed the cursor or a selection.
    if (!hasSelectedText() && cursorPosition() == this->text().size()) setCursorPosition(0);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) pressed_.insert(event->key());
    const int original = KeyAsciiOf(event);
    if (original < 0 || !keyFilter_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int code = original;
    keyFilter_(code);
    if (code == original) {
        QLineEdit::keyPressEvent(event);
    } else if (code == 0) {
        event->accept();
    } else {
        event->accept();
        if (code >= keys::kSpace && !isReadOnly())
            insert(QString(QChar(code)));
        else if (code == keys::kBackspace)
            backspace();
    }
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;
    if (!pressed_.remove(event->key())) return;
    emit keyReleased(KeyCodeOf(event));
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectOnClick_ = event->reason() == Qt::MouseFocusReason;
    emit focused();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    pressed_.clear();
    QLineEdit::focusOutEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // A click that gave the focus would place the caret over the selection made on focus.
    if (selectOnClick_) emit focused();
    selectOnClick_ = false;
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    emit hovered();
}

} // namespace vyx::ui
