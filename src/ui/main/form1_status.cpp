// The status line, the hints, the bottom bar and the category information of the main window.

#include "ui/main/form1.h"

namespace vyx::ui {

void Form1::Form_MouseMove(int, int) {}
void Form1::Image1_MouseDown(Qt::MouseButton, int, int) {}
void Form1::Image1_MouseMove(int, int) {}
void Form1::Paneltext_Click() {}
void Form1::Paneltext_MouseMove() {}
void Form1::categoryinfo_Click() {}
void Form1::categoryinfo_MouseMove() {}
void Form1::Timer1_Timer() {}

} // namespace vyx::ui
