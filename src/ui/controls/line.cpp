#include "ui/controls/line.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace vyx::ui {

Line::Line(QWidget* parent, int x1, int y1, int x2, int y2) : QWidget(parent) {
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    setGeometry(Px(left), Px(top), std::max(1, Px(std::abs(x2 - x1))) + 1,
                std::max(1, Px(std::abs(y2 - y1))) + 1);
    line_ = QLine(Px(x1 - left), Px(y1 - top), Px(x2 - left), Px(y2 - top));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A level or upright line is filled as the one-pixel rectangle it covers, ends included: a pen
    // along the widget's edge falls between the device's pixels at some scale factors (1.5) and
    // shows nothing.
    if (line_.dx() == 0 || line_.dy() == 0) {
        painter.fillRect(QRect(line_.p1(), line_.p2()).normalized(), Qt::white);
        return;
    }
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(line_);
}

} // namespace vyx::ui
