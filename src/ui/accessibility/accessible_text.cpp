#include "ui/accessibility/accessible_text.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>

namespace vyx::ui {
namespace {

class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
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
    void addSelection(int start, int end) override { setSelection(0, start, end); }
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

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        if (Hidden(start, end)) return {};
        return QAccessibleTextInterface::textBeforeOffset(AtCursor(offset), type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        if (Hidden(start, end)) return {};
        return QAccessibleTextInterface::textAfterOffset(AtCursor(offset), type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override;

    // A line edit's text is one run without attributes. Screen readers read a field run by run, so
    // an empty run at the offset would cut the text off there (Qt's own answer loses the last
    // character).
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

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
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (Edit()->isReadOnly()) return;
        start = Within(start);
        end = Within(end);
        if (start > end) std::swap(start, end);
        // The field keeps no more than its maximum length however much is sent.
        Edit()->setText(Edit()->text().replace(start, end - start, text.left(Edit()->maxLength())));
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    int Within(int offset) const { return std::clamp(offset, 0, characterCount()); }
    // By the convention of Qt's text interface, -2 stands for the cursor.
    int AtCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }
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
    // Qt's own search for the item's end waits for an end that a text may not have after the offset
    // (one of spaces only, say) and then never returns; this one stops at the text's end.
    const QString text = Edit()->text();
    if (offset == -1) offset = static_cast<int>(text.size());
    *start = *end = -1;
    if (text.isEmpty() || offset < 0 || offset > text.size() ||
        (offset == text.size() && type == QAccessible::CharBoundary))
        return {};
    const auto bounds = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    QTextBoundaryFinder finder(kind, text);
    finder.setPosition(offset);
    while (!(finder.boundaryReasons() & bounds) && finder.toPreviousBoundary() > 0) {
    }
    *start = static_cast<int>(std::max<qsizetype>(finder.position(), 0));
    qsizetype next = finder.toNextBoundary();
    while (next >= 0 && next < text.size() && !(finder.boundaryReasons() & bounds))
        next = finder.toNextBoundary();
    *end = static_cast<int>(next < 0 ? text.size() : next);
    return text.mid(*start, *end - *start);
}

QRect LineEditAccessible::characterRect(int offset) const {
    const QString text = Edit()->text();
    if (Edit()->echoMode() != QLineEdit::Normal || offset < 0 || offset >= text.size()) return {};
    // The caret's box is the place of the text that Qt tells; the box stands centred on the
    // caret. The character is as far from the caret as the text between them is wide.
    const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(Edit()->font());
    const int x = caret.x() + caret.width() / 2 + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(Edit()->cursorPosition()));
    const QRect box(x, caret.y(), metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height());
    return box.translated(Edit()->mapToGlobal(QPoint(0, 0)));
}

} // namespace

QAccessibleInterface* AccessibleLineEdit(QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    // Qt leaves a spin box's field out: the spin box speaks for it.
    if (!edit || edit->objectName() == QLatin1String("qt_spinbox_lineedit")) return nullptr;
    return new LineEditAccessible(edit);
}

} // namespace vyx::ui
