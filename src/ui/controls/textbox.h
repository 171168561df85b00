#pragma once

#include <QLineEdit>
#include <QSet>
#include <functional>

namespace vyx::ui {

// Single-line text box. A key press goes through the key filter, a key release is signalled with
// its key code (keys.h).
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
    // Sees the character code of a key press before it reaches the box: 0 drops it, another code
    // replaces it.
    using KeyFilter = std::function<void(int& keyAscii)>;
    void SetKeyFilter(KeyFilter filter) { keyFilter_ = std::move(filter); }

    // Where typed text goes: the start of the selection, or the cursor without one.
    int InsertionPoint() const;
    // Selects the whole text with the cursor at its start, so that a text longer than the box
    // shows its beginning.
    void SelectAllText();
    // Sets the text as setText does, then shows it from its first character.
    void SetTextFromStart(const QString& text);

signals:
    // Only for a key that was also pressed in this box, so that a key whose press closed a
    // message box or picker never counts here.
    void keyReleased(int keyCode);
    // The box got the focus; a click that gave it comes again once the click has placed the cursor.
    void focused();
    void hovered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    KeyFilter keyFilter_;
    QSet<int> pressed_;
    bool selectOnClick_ = false;
};

} // namespace vyx::ui
