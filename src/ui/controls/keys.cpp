/*
 * Translates Qt key events into the numbers of the keys namespace, by two separate routes.
 * KeyAsciiOf tries the clipboard shortcuts, then the editing keys, then the typed text, and gives
 * -1 when none applies. KeyCodeOf looks at the key alone, whatever the modifiers or the text, and
 * falls back on Qt's own number.
 */
#include "ui/controls/keys.h"

#include <QKeyEvent>

namespace vyx::ui {

int KeyAsciiOf(const QKeyEvent* event) {
    // The shortcuts must come before the modifier test below, which would turn Ctrl+C into -1.
    if (event->matches(QKeySequence::Copy)) return keys::kCopy;
    if (event->matches(QKeySequence::Paste)) return keys::kPaste;
    if (event->matches(QKeySequence::Cut)) return keys::kCut;
    if (event->matches(QKeySequence::Undo)) return keys::kUndo;
    switch (event->key()) {
    case Qt::Key_Backspace:
        return keys::kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keys::kEnter;
    case Qt::Key_Escape:
        return keys::kEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return -1;
    default:
        break;
    }
    // Shift and Alt are not tested here, so Shift+A goes on to its text and gives 65.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return -1;
    // The control characters below Space and DEL type nothing.
    const QString text = event->text();
    // One UTF-16 unit at most: the euro sign gives 8364, while a character that needs a surrogate
    // pair gives -1.
    if (text.size() == 1 && text.at(0).unicode() >= keys::kSpace && text.at(0).unicode() != 127)
        return text.at(0).unicode();
    return -1;
}

int KeyCodeOf(const QKeyEvent* event) {
    const int key = event->key();
    // Qt numbers these keys by capital letter or digit, so the A key is 65 with or without Shift.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    // Qt numbers the function keys in sequence: F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return keys::kF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return keys::kBackspace;
    case Qt::Key_Tab:
        return keys::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keys::kEnter;
    case Qt::Key_Shift:
        return keys::kShift;
    case Qt::Key_Control:
        return keys::kControl;
    case Qt::Key_Alt:
        return keys::kAlt;
    case Qt::Key_Escape:
        return keys::kEscape;
    case Qt::Key_Space:
        return keys::kSpace;
    case Qt::Key_PageUp:
        return keys::kPageUp;
    case Qt::Key_PageDown:
        return keys::kPageDown;
    case Qt::Key_End:
        return keys::kEnd;
    case Qt::Key_Home:
        return keys::kHome;
    case Qt::Key_Left:
        return keys::kLeft;
    case Qt::Key_Up:
        return keys::kUp;
    case Qt::Key_Right:
        return keys::kRight;
    case Qt::Key_Down:
        return keys::kDown;
    case Qt::Key_Insert:
        return keys::kInsert;
    case Qt::Key_Delete:
        return keys::kDelete;
    case Qt::Key_Plus:
        return keys::kPlus;
    case Qt::Key_Comma:
        return keys::kComma;
    case Qt::Key_Minus:
        return keys::kMinus;
    case Qt::Key_Period:
        return keys::kPeriod;
    default:
        // A key without an entry gives the low 16 bits of Qt's number, for example 59 for the
        // semicolon.
        return key & 0xFFFF;
    }
}

bool IsClickKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace vyx::ui
