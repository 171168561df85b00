#pragma once

#include <QWidget>

namespace vyx::ui {

// A borderless panel with the windows' background.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent);

signals:
    void hovered(int xTw, int yTw);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace vyx::ui
