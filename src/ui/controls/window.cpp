#include "ui/controls/window.h"

#include "ui/controls/artwork.h"
#include "ui/controls/background.h"

#include <QApplication>
#include <QEventLoop>
#include <QHideEvent>
#include <QScreen>

namespace vyx::ui {
namespace {

// The screen that shows the most of a window's frame; the fallback (or the primary screen) for a
// frame that no screen shows.
const QScreen* ScreenUnder(const QRect& frame, const QScreen* fallback) {
    const QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        const qint64 area = qint64{common.width()} * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (best) return best;
    return fallback ? fallback : QGuiApplication::primaryScreen();
}

// The top left corner that brings a frame into an area with the least move. A frame larger than
// the area keeps its top left corner in it, where the window's own controls begin.
QPoint KeptInside(QRect frame, const QRect& area) {
    if (frame.right() > area.right()) frame.moveRight(area.right());
    if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
    if (frame.left() < area.left()) frame.moveLeft(area.left());
    if (frame.top() < area.top()) frame.moveTop(area.top());
    return frame.topLeft();
}

} // namespace

Window::Window(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags | Qt::Window) {
    setAutoFillBackground(false);
    QPalette p = palette();
    p.setColor(QPalette::Window, kBackColor);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
}

QAccessible::Role Window::AccessibleRole() const {
    if (accessibleRole_ != QAccessible::NoRole) return accessibleRole_;
    return windowType() == Qt::Window ? QAccessible::Window : QAccessible::Dialog;
}

void Window::MoveTw(int left, int top) {
    move(Px(left), Px(top));
}

void Window::MoveTwInsideScreen(int left, int top) {
    const QRect asked(QPoint(Px(left), Px(top)), frameGeometry().size());
    const QScreen* under = ScreenUnder(asked, screen());
    move(under ? KeptInside(asked, under->availableGeometry()) : asked.topLeft());
}

void Window::SetClientSizeTw(int width, int height) {
    setFixedSize(Px(width), Px(height));
}

void Window::CenterOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect centred(area.center() - QPoint(width() / 2, height() / 2), frameGeometry().size());
    move(KeptInside(centred, area));
}

void Window::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    if (isVisible()) loop.exec(); // ends when the window is hidden
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
}

void Window::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (modalLoop_) modalLoop_->quit();
    // Every way the program closes a window ends in its deactivation step, whether or not the
    // window system reports a deactivation afterwards (a Wayland compositor may not, and a window
    // that never got the activation gets none).
    if (!event->spontaneous()) Deactivate();
}

void Window::Deactivate() {
    wasActive_ = false;
    if (deactivating_) return;
    deactivating_ = true; // the step itself hides the window
    emit deactivated();
    deactivating_ = false;
}

// A message box is not another window of the program: the window it is shown over stays active
// for the program, as it becomes again when the box goes.
bool Window::MessageBoxUp() {
    const QWidget* now = QApplication::activeWindow();
    return now && now->isModal() && !qobject_cast<const Window*>(now);
}

void Window::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        const bool active = isActiveWindow();
        if (active && !wasActive_) {
            wasActive_ = true;
            emit activated();
        } else if (!active && wasActive_ && !MessageBoxUp()) {
            Deactivate();
        }
    }
    QWidget::changeEvent(event);
}

void Window::paintEvent(QPaintEvent* event) {
    PaintBackground(this, event);
}

} // namespace vyx::ui
