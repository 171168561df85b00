/*
 * Outlines a focused widget in dotted white, just inside its edges.
 */
#include "ui/controls/focusframe.h"

#include <QPainter>
#include <QWidget>

namespace vyx::ui {

void PaintFocusFrame(QWidget* widget) {
    if (!widget->hasFocus()) return;
    // A widget takes one painter at a time, so a caller's own painter must have ended by now.
    QPainter painter(widget);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(widget->rect().adjusted(0, 0, -1, -1));
}

} // namespace vyx::ui
