#pragma once

#include <QAccessible>
#include <QWidget>

namespace vyx::ui {

// A borderless panel with the windows' background.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent);

    // What screen readers take the panel for: a pane, or a form (a group of choices, for some).
    QAccessible::Role AccessibleRole() const { return accessibleRole_; }
    void SetAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }

signals:
    void hovered(int xTw, int yTw);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QAccessible::Role accessibleRole_ = QAccessible::Pane;
};

} // namespace vyx::ui
