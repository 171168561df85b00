#include "ui/accessibility/accessible_text.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <memory>

namespace vyx::ui {
namespace {

// An offset between the two halves of a character made of two UTF-16 units (an emoji) moves to the
// character's start: an edit or a caret there would leave half a character behind.
template <class CharAt> int AtCharacterStart(int offset, CharAt at) {
    return offset > 0 && at(offset).isLowSurrogate() && at(offset - 1).isHighSurrogate() ? offset - 1
                                                                                         : offset;
}

// Text that a client inserts. Qt 6.4's bridge stretches it to the length the client names with
// whatever memory holds past it; what follows a NUL is none of the text.
QString Sent(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

// What the one-line fields and the multi-line text box answer alike: the text and editable-text
// interfaces beside the widget's own, plain text as one run without attributes (screen readers
// read a field run by run, so an empty run at the offset would cut the text off there; Qt's own
// answer loses a line edit's last character), and editing as one replacement.
class EditableTextAccessible : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }

protected:
    static QString None(int* start, int* end) {
        *start = *end = -1;
        return {};
    }
};

class LineEditAccessible final : public EditableTextAccessible {
public:
    explicit LineEditAccessible(QLineEdit* edit) : EditableTextAccessible(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text kind) const override {
        QString text;
        if (kind == QAccessible::Value) {
            if (Edit()->echoMode() == QLineEdit::Normal)
                text = Edit()->text();
            else if (Edit()->echoMode() != QLineEdit::NoEcho)
                text = QString(Edit()->text().size(), QLatin1Char('*'));
        }
        if (text.isEmpty()) text = QAccessibleWidget::text(kind);
        if (text.isEmpty() && kind == QAccessible::Description) text = Edit()->placeholderText();
        return text;
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        if (Edit()->isReadOnly()) return;
        QString accepted = text;
        int position = 0;
        if (Edit()->validator() &&
            Edit()->validator()->validate(accepted, position) != QValidator::Acceptable)
            return;
        Edit()->setText(accepted);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = Edit()->isReadOnly();
        state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The text: every offset is kept within it.
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(Within(position)); }

    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0) return;
        *start = Edit()->selectionStart();
        *end = *start + static_cast<int>(Edit()->selectedText().size());
    }
    void removeSelection(int index) override {
        if (index == 0) Edit()->deselect();
    }
    // A range given end first selects backwards, the cursor at its start.
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        start = Within(start);
        Edit()->setSelection(start, Within(end) - start);
    }

    QString text(int start, int end) const override {
        if (Edit()->echoMode() != QLineEdit::Normal || start > end) return {};
        start = Within(start);
        return Edit()->text().mid(start, Within(end) - start);
    }

    // The items before and after the one at the offset, for characters, words and sentences; at
    // the text's end, where there is no character, the character before is the last one.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        if (Hidden(start, end)) return {};
        if (!Itemized(type))
            return QAccessibleTextInterface::textBeforeOffset(AtCursor(offset), type, start, end);
        const int length = characterCount();
        offset = AtCursor(offset) == -1 ? length : AtCursor(offset);
        textAtOffset(offset, type, start, end);
        if (*start < 0 && type == QAccessible::CharBoundary && offset == length && length > 0)
            return textAtOffset(length - 1, type, start, end);
        if (*start <= 0) return None(start, end);
        return textAtOffset(*start - 1, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        if (Hidden(start, end)) return {};
        if (!Itemized(type))
            return QAccessibleTextInterface::textAfterOffset(AtCursor(offset), type, start, end);
        textAtOffset(offset, type, start, end);
        if (*start < 0 || *end >= characterCount()) return None(start, end);
        return textAtOffset(*end, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override;

    // A client may ask for every character of the text in turn: each is answered from the text as
    // laid out once, not measured from the text's start each time.
    QRect characterRect(int offset) const override;

    int offsetAtPoint(const QPoint& point) const override {
        // Only a point on the field is mapped, so no coordinate can overflow.
        if (!rect().contains(point)) return -1;
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }

    void scrollToSubstring(int start, int end) override {
        Edit()->setCursorPosition(Within(end));
        Edit()->setCursorPosition(Within(start));
    }

    // Editing: nothing in a read-only field, and nothing outside the text.
    void replaceText(int start, int end, const QString& text) override {
        if (Edit()->isReadOnly()) return;
        start = Within(start);
        end = Within(end);
        if (start > end) std::swap(start, end);
        // The field keeps no more than its maximum length however much is sent.
        Edit()->setText(Edit()->text().replace(start, end - start, Sent(text).left(Edit()->maxLength())));
    }

private:
    // The field's text laid out on one line, and where the text's start stands in the field: for
    // each text and font, and each caret and size of the field. The places of the characters are
    // found as they are asked for.
    struct Layout {
        QString text;
        QFont font;
        std::shared_ptr<QTextLayout> line;
        QList<qreal> x; // from the text's start; NaN until asked for
        int cursor = -1;
        QSize size;
        // Whether the text's place below still holds: until the events run next, when the field
        // may draw itself and scroll its text to the caret.
        std::shared_ptr<bool> placed = std::make_shared<bool>(false);
        qreal origin = 0;
        int top = 0;
        int height = 0;
    };
    const Layout& LaidOut() const;
    // The place of an offset from the text's start, as laid out.
    qreal X(int offset) const;
    mutable Layout layout_;

    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    int Within(int offset) const {
        const QString text = Edit()->text();
        return AtCharacterStart(std::clamp(offset, 0, static_cast<int>(text.size())),
                                [&](int at) { return at < text.size() ? text.at(at) : QChar(); });
    }
    // By the convention of Qt's text interface, -2 stands for the cursor.
    int AtCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    // Characters, words and sentences are found in the text; a line is the whole text.
    static bool Itemized(QAccessible::TextBoundaryType type) {
        return type == QAccessible::CharBoundary || type == QAccessible::WordBoundary ||
               type == QAccessible::SentenceBoundary;
    }
    // A password's words are not told.
    bool Hidden(int* start, int* end) const {
        if (Edit()->echoMode() == QLineEdit::Normal) return false;
        *start = *end = -1;
        return true;
    }
};

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                                         int* end) const {
    if (Hidden(start, end)) return {};
    offset = AtCursor(offset);
    QTextBoundaryFinder::BoundaryType kind;
    switch (type) {
    case QAccessible::CharBoundary:
        kind = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        kind = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        kind = QTextBoundaryFinder::Sentence;
        break;
    default:
        return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    }
    // Qt's own search steps past the text's start where no item starts there (a text that begins
    // with a sign or a bracket), and waits for an end that a text may not have after the offset
    // (one of spaces only, say) and then never returns. Here both ends of the text bound an item,
    // and at the text's end the item is the one that ends there.
    const QString text = Edit()->text();
    const int length = static_cast<int>(text.size());
    if (offset == -1) offset = length;
    *start = *end = -1;
    if (text.isEmpty() || offset < 0 || offset > length ||
        (offset == length && type == QAccessible::CharBoundary))
        return {};
    if (offset == length) --offset;
    const auto bounds = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    QTextBoundaryFinder finder(kind, text);
    finder.setPosition(offset);
    while (finder.position() > 0 && !(finder.boundaryReasons() & bounds) &&
           finder.toPreviousBoundary() >= 0) {
    }
    *start = static_cast<int>(std::max<qsizetype>(finder.position(), 0));
    finder.setPosition(*start);
    qsizetype next = finder.toNextBoundary();
    while (next > 0 && next < length && !(finder.boundaryReasons() & bounds))
        next = finder.toNextBoundary();
    *end = next > 0 && next < length ? static_cast<int>(next) : length;
    return text.mid(*start, *end - *start);
}

QRect LineEditAccessible::characterRect(int offset) const {
    const int length = characterCount();
    if (Edit()->echoMode() != QLineEdit::Normal || offset < 0 || offset >= length) return {};
    const Layout& layout = LaidOut();
    // The character's box: from its place to the next character's (a character of two units spans
    // both), as high as the font.
    offset = AtCharacterStart(offset, [&](int at) { return layout.text.at(at); });
    const int next = std::min(offset + (layout.text.at(offset).isHighSurrogate() ? 2 : 1), length);
    const qreal left = layout.origin + X(offset);
    const QRect box(static_cast<int>(std::floor(left)), layout.top,
                    static_cast<int>(std::ceil(layout.origin + X(next) - left)), layout.height);
    return box.translated(Edit()->mapToGlobal(QPoint(0, 0)));
}

const LineEditAccessible::Layout& LineEditAccessible::LaidOut() const {
    const QString text = Edit()->text();
    const QFont font = Edit()->font();
    const int cursor = Edit()->cursorPosition();
    // The same text is the same string data: the copy kept here keeps a changed text from being
    // written over it.
    const bool sameText = layout_.text.constData() == text.constData() && layout_.text.size() == text.size();
    if (!sameText || layout_.font != font) {
        layout_.text = text;
        layout_.font = font;
        layout_.line = std::make_shared<QTextLayout>(text, font);
        QTextOption option;
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout_.line->setTextOption(option);
        layout_.line->beginLayout();
        layout_.line->createLine();
        layout_.line->endLayout();
        layout_.x.fill(std::nan(""), text.size() + 1);
        layout_.cursor = -1;
    }
    if (!*layout_.placed || layout_.cursor != cursor || layout_.size != Edit()->size()) {
        // Where the text starts in the field, which scrolls it to keep the caret in view: the caret's
        // box stands centred on the caret.
        const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        *layout_.placed = true;
        QMetaObject::invokeMethod(
            Edit(),
            [placed = std::weak_ptr<bool>(layout_.placed)] {
                if (const std::shared_ptr<bool> still = placed.lock()) *still = false;
            },
            Qt::QueuedConnection);
        layout_.cursor = cursor;
        layout_.size = Edit()->size();
        layout_.origin =
            caret.x() + caret.width() / 2 - X(std::clamp(cursor, 0, static_cast<int>(text.size())));
        layout_.top = caret.y();
        layout_.height = QFontMetrics(font).height();
    }
    return layout_;
}

qreal LineEditAccessible::X(int offset) const {
    qreal& x = layout_.x[offset];
    if (std::isnan(x)) x = layout_.line->lineAt(0).cursorToX(offset);
    return x;
}

// A multi-line text box (the Encyclopedia's text) as Qt's own interface shows it, with the offsets a
// client sends kept to the text and to the starts of its characters: Qt's own interface edits and
// puts the caret at any offset within the text, between the two halves of a character too.
class TextBoxAccessible final : public EditableTextAccessible {
public:
    explicit TextBoxAccessible(QTextEdit* edit) : EditableTextAccessible(edit, QAccessible::EditableText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Edit()->toPlainText();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        if (!Edit()->isReadOnly()) Edit()->setPlainText(text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        state.multiLine = true;
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly();
        return state;
    }

    int characterCount() const override { return Edit()->document()->characterCount() - 1; }
    int cursorPosition() const override { return Edit()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = Edit()->textCursor();
        cursor.setPosition(Within(position));
        Edit()->setTextCursor(cursor);
    }

    int selectionCount() const override { return Edit()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        const QTextCursor cursor = Edit()->textCursor();
        if (index != 0 || !cursor.hasSelection()) return;
        *start = cursor.selectionStart();
        *end = cursor.selectionEnd();
    }
    void removeSelection(int index) override {
        if (index != 0) return;
        QTextCursor cursor = Edit()->textCursor();
        cursor.clearSelection();
        Edit()->setTextCursor(cursor);
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) Edit()->setTextCursor(Range(start, end));
    }

    QString text(int start, int end) const override {
        return Range(start, end).selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }

    // An item is found as Qt's own interface finds it; an item before the text's start or after its
    // end is none.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        return Item(Within(AtCursor(offset)), type, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        Item(Within(AtCursor(offset)), type, start, end);
        if (*start <= 0) return None(start, end);
        return Item(Within(*start - 1), type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        Item(Within(AtCursor(offset)), type, start, end);
        if (*end >= characterCount() || *end <= *start) return None(start, end);
        return Item(*end, type, start, end);
    }

    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount()) return {};
        QTextCursor cursor(Edit()->document());
        cursor.setPosition(offset);
        const QRect caret = Edit()->cursorRect(cursor);
        // A character of two units spans both.
        const QString character =
            text(offset, offset + (Edit()->document()->characterAt(offset).isHighSurrogate() ? 2 : 1));
        const QRect box(caret.x(), caret.y(), QFontMetrics(Edit()->font()).horizontalAdvance(character),
                        caret.height());
        return box.translated(Edit()->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override {
        // Only a point on the box is mapped, so no coordinate can overflow.
        if (!rect().contains(point)) return -1;
        const QPoint inViewport = Edit()->viewport()->mapFromGlobal(point);
        const QPoint inDocument(inViewport.x() + Edit()->horizontalScrollBar()->value(),
                                inViewport.y() + Edit()->verticalScrollBar()->value());
        return Edit()->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    }

    // Scrolls the range into view, its start first where it is taller than the box.
    void scrollToSubstring(int start, int end) override {
        QTextCursor cursor(Edit()->document());
        cursor.setPosition(Within(end));
        QRect range = Edit()->cursorRect(cursor);
        cursor.setPosition(Within(start));
        range = range.united(Edit()->cursorRect(cursor));
        const QRect view = Edit()->viewport()->rect();
        int by = std::max(range.bottom() - view.bottom(), 0);
        if (range.top() - by < view.top()) by = range.top() - view.top();
        Edit()->verticalScrollBar()->setValue(Edit()->verticalScrollBar()->value() + by);
    }

    // Editing: nothing in a read-only box, and nothing outside the text.
    void replaceText(int start, int end, const QString& text) override {
        if (Edit()->isReadOnly()) return;
        QTextCursor range = Range(start, end);
        range.insertText(Sent(text));
    }

private:
    QTextEdit* Edit() const { return static_cast<QTextEdit*>(widget()); }
    int Within(int offset) const {
        const QTextDocument* document = Edit()->document();
        return AtCharacterStart(std::clamp(offset, 0, characterCount()),
                                [document](int at) { return document->characterAt(at); });
    }
    // By the convention of Qt's text interface, -2 stands for the cursor and -1 for the text's end.
    int AtCursor(int offset) const {
        if (offset == -2) return cursorPosition();
        return offset == -1 ? characterCount() : offset;
    }
    // The text from start to end, its ends kept to the text: a cursor that selects it.
    QTextCursor Range(int start, int end) const {
        QTextCursor cursor(Edit()->document());
        cursor.setPosition(Within(start));
        cursor.setPosition(Within(end), QTextCursor::KeepAnchor);
        return cursor;
    }
    QString Item(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
        QTextCursor cursor(Edit()->document());
        cursor.setPosition(offset);
        const auto [from, to] = QAccessible::qAccessibleTextBoundaryHelper(cursor, type);
        *start = from;
        *end = to;
        return text(from, to);
    }
};

} // namespace

QAccessibleInterface* AccessibleLineEdit(QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    // Qt leaves a spin box's field out: the spin box speaks for it.
    if (!edit || edit->objectName() == QLatin1String("qt_spinbox_lineedit")) return nullptr;
    return new LineEditAccessible(edit);
}

QAccessibleInterface* AccessibleTextBox(QObject* object) {
    auto* edit = qobject_cast<QTextEdit*>(object);
    return edit ? new TextBoxAccessible(edit) : nullptr;
}

} // namespace vyx::ui
