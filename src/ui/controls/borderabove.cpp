/*
 * Lays a child widget over its whole window to draw the outline, and follows the window's size
 * through an event watch on it.
 */
#include "ui/controls/borderabove.h"

#include "ui/controls/events.h"

#include <QPainter>

namespace vyx::ui {

BorderAbove::BorderAbove(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window->rect());
    raise();
    WatchEvents(window, {QEvent::Resize}, [this](QEvent*) {
        setGeometry(parentWidget()->rect());
        // False lets the window handle the resize as well.
        return false;
    });
}

void BorderAbove::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    // A one-pixel pen draws one pixel past the rectangle's right and bottom, so both are drawn in
    // by one.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace vyx::ui
