/*
 * Turns a control's mouse events into positions in twips and a decision on clicks. A press of any
 * button sets a flag, which the next release reads and clears.
 */
#include "ui/controls/mouserelay.h"

#include "ui/controls/geometry.h"

#include <QMouseEvent>
#include <QWidget>

namespace vyx::ui {

QPoint MouseRelay::RelayPress(QMouseEvent* event) {
    pressedInside_ = true;
    return RelayMove(event);
}

bool MouseRelay::RelayRelease(const QWidget* control, QMouseEvent* event) {
    // Qt sends the release to the pressed control even when the mouse has left it, hence the test
    // of the position.
    const bool click = pressedInside_ && event->button() == Qt::LeftButton &&
                       control->rect().contains(event->position().toPoint());
    pressedInside_ = false;
    event->accept();
    return click;
}

QPoint MouseRelay::RelayMove(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    event->accept();
    return {Tw(at.x()), Tw(at.y())};
}

} // namespace vyx::ui
