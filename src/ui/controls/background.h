#pragma once

class QPaintEvent;
class QWidget;

namespace vyx::ui {

// The common background of windows and panels: the artwork's small texture tiled over kBackColor,
// RGB (14, 75, 146) (artwork.h).
void PaintBackground(QWidget* widget, QPaintEvent* event);

} // namespace vyx::ui
