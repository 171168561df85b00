#pragma once

class QWidget;

namespace vyx::ui {

// The dotted frame of a control that has the keyboard focus, which labels and pictures (keyboard
// stops among them) draw over themselves; nothing without the focus.
void PaintFocusFrame(QWidget* widget);

} // namespace vyx::ui
