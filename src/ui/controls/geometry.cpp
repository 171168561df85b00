/*
 * Rounds position and size separately: left 100 and width 100 give 7 + 7 = 14 pixels, though 200
 * twips give 13.
 */
#include "ui/controls/geometry.h"

#include <QWidget>

namespace vyx::ui {

void PlaceTw(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwRect(left, top, width, height));
}

} // namespace vyx::ui
