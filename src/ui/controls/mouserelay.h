#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace vyx::ui {

// The mouse of a label or picture, in twips: button down, move, and a click when the left button
// goes up inside the control it went down in. The control signals what the relay reports.
class MouseRelay {
protected:
    // Where the button went down, in twips.
    QPoint RelayPress(QMouseEvent* event);
    // Whether the release makes a click.
    bool RelayRelease(const QWidget* control, QMouseEvent* event);
    // Where the mouse is, in twips.
    static QPoint RelayMove(QMouseEvent* event);

private:
    bool pressedInside_ = false;
};

} // namespace vyx::ui
