#pragma once

#include <QWidget>

namespace vyx::ui {

// A one-pixel black border round a window, above its controls (a picture may reach the edges):
// the fixed frame of a pop-up without title bar. It passes the mouse through.
class BorderAbove : public QWidget {
    Q_OBJECT
public:
    explicit BorderAbove(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vyx::ui
