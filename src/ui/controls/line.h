#pragma once

#include "ui/controls/geometry.h"

#include <QLine>
#include <QWidget>

namespace vyx::ui {

// A white line between two points in twips.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, int x1, int y1, int x2, int y2);
    Line(QWidget* parent, const TwLine& line) : Line(parent, line.x1, line.y1, line.x2, line.y2) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line_;
};

} // namespace vyx::ui
