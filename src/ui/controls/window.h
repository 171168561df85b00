#pragma once

#include "ui/controls/geometry.h"

#include <QAccessible>
#include <QWidget>

class QEventLoop;

namespace vyx::ui {

// The frame of a fixed dialog: a title bar without minimise and maximise boxes. Most add a close box.
inline constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
inline constexpr Qt::WindowFlags kClosableDialog = kFixedDialog | Qt::WindowCloseButtonHint;

// A top-level window with the program's background and the platform's window operations in
// screen twips (outer frame included).
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    int LeftTw() const { return Tw(frameGeometry().x()); }
    int TopTw() const { return Tw(frameGeometry().y()); }
    int WidthTw() const { return Tw(frameGeometry().width()); }
    int HeightTw() const { return Tw(frameGeometry().height()); }
    void MoveTw(int left, int top);
    // Moves the window there as far as the available area of its screen allows: a window that
    // would stand out of the area is moved in by as much as it stands out, so that it opens whole
    // on the screen and as near the asked place as it can.
    void MoveTwInsideScreen(int left, int top);
    // The client area in twips.
    void SetClientSizeTw(int width, int height);
    void SetClientSizeTw(const TwPlace& client) { SetClientSizeTw(client.width, client.height); }
    void CenterOnScreen();
    void ShowModal();
    // How screen readers announce the window: a frame for a window of its own, else a dialog (the
    // pickers too, which hold a list or a tree and buttons), unless a role is given (a menu).
    QAccessible::Role AccessibleRole() const;
    void SetAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }

signals:
    void activated();
    // Once however the window lost the activation, also when it was hidden without losing it.
    void deactivated();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static bool MessageBoxUp();
    // Runs the deactivation step once, however the window lost the activation.
    void Deactivate();

    bool wasActive_ = false;
    bool deactivating_ = false;
    QEventLoop* modalLoop_ = nullptr;
    QAccessible::Role accessibleRole_ = QAccessible::NoRole;
};

} // namespace vyx::ui
