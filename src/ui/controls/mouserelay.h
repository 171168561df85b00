#pragma once

#include <QMetaMethod>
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

// Whether a label's or picture's click is connected: it acts on Space, Enter and a screen reader's
// press only then. Qt lets only the control itself ask, so each control names this its friend.
template <class Control> bool ClickConnected(const Control& control) {
    return control.isSignalConnected(QMetaMethod::fromSignal(&Control::clicked));
}

} // namespace vyx::ui
