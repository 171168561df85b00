/*
 * Paints the shared background and signals mouse positions in twips; tracking makes moves arrive
 * without a button held.
 */
#include "ui/controls/panel.h"

#include "ui/controls/background.h"
#include "ui/controls/geometry.h"

#include <QMouseEvent>

namespace vyx::ui {

Panel::Panel(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void Panel::paintEvent(QPaintEvent* event) {
    PaintBackground(this, event);
}

void Panel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit hovered(Tw(at.x()), Tw(at.y()));
    // An accepted move does not go on to the parent widget.
    event->accept();
}

} // namespace vyx::ui
