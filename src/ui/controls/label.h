#pragma once

#include "ui/controls/mouserelay.h"

#include <QAccessible>
#include <QLabel>

namespace vyx::ui {

// A label: transparent, white text by default; mouse events in twips. A label given a focus
// policy draws the focus frame, signals its keys and, once its click is connected, clicks on
// Space and Enter.
class Label : public QLabel, public MouseRelay {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& caption = QString());

    // Draws a caption too wide for the label in smaller letters instead of cutting it off.
    void SetFitToWidth(bool on);
    // Draws a caption too wide for the label shortened with "…" at the given place; text() stays
    // the whole caption. Qt::ElideNone, the default, cuts it off at the label's edge.
    void SetElideMode(Qt::TextElideMode mode);
    // The font the caption is drawn in.
    QFont PaintFont() const;
    // The caption as drawn: shortened where the elide mode says and the label is too narrow.
    QString ShownText() const;
    // Sizes the label to its caption when it is first shown: measuring it earlier would load
    // its font for a window that may never be seen.
    void SetAutoSize(bool on);

    // How screen readers announce the label: Qt's own way (a label that reads its caption) unless
    // a role is given, as for a label that acts as a button or shows the program's status.
    QAccessible::Role AccessibleRole() const { return accessibleRole_; }
    void SetAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }
    // Does what Space does on the label, unless it is greyed out: a screen reader's press, which may
    // come after an earlier one greyed it.
    void Press();
    // Whether a click does something: the click is connected.
    bool IsClickable() const { return ClickConnected(*this); }

signals:
    void pressed(Qt::MouseButton button, int xTw, int yTw);
    void hovered(int xTw, int yTw);
    void clicked();
    void keyPressed(int keyCode); // key codes as KeyCodeOf gives them
    void focused();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    template <class Control> friend bool ClickConnected(const Control& control);

    // Plain text on one line: the only kind of caption the label fits or shortens.
    bool OneLineOfPlainText() const;

    bool fitToWidth_ = false;
    bool autoSize_ = false;
    Qt::TextElideMode elideMode_ = Qt::ElideNone;
    QAccessible::Role accessibleRole_ = QAccessible::NoRole;
};

} // namespace vyx::ui
