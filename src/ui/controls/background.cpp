#include "ui/controls/background.h"

#include "ui/controls/artwork.h"

#include <QPainter>
#include <QWidget>

namespace vyx::ui {

void PaintBackground(QWidget* widget, QPaintEvent*) {
    QPainter painter(widget);
    // The texture is tiled from the window's origin, so panels line up with the window below.
    const QPoint origin = widget->mapTo(widget->window(), QPoint(0, 0));
    painter.drawTiledPixmap(widget->rect(), art::Texture(), origin);
}

} // namespace vyx::ui
