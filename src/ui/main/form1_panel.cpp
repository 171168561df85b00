// The advanced style of the main window: the amount, the two fractions of unit labels and the
// result.

#include "ui/main/form1.h"

namespace vyx::ui {

void Form1::Calchard() {}
void Form1::Text1_KeyPress(int&) {}
void Form1::Text1_KeyUp(int) {}
void Form1::Text1_GotFocus() {}
void Form1::Text2_GotFocus() {}
void Form1::AUnit_MouseMove(int) {}
void Form1::AUnit_MouseDown(int, Qt::MouseButton) {}

} // namespace vyx::ui
