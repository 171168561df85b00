#pragma once

#include "ui/controls/geometry.h"
#include "ui/controls/mouserelay.h"

#include <QAccessible>
#include <QLabel>
#include <QPixmap>
#include <functional>
#include <memory>

namespace vyx::ui {

// Artwork drawn the first time it is needed: the pictures of windows that stay hidden cost
// nothing at start-up.
using Artwork = std::function<QPixmap()>;

// An image control: a picture scaled to the control, mouse events in twips, click. It is a label
// to Qt, so that a picture that captions a field can name it as its buddy for screen readers.
class Picture : public QLabel, public MouseRelay {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent, const QPixmap& pixmap = QPixmap());
    Picture(QWidget* parent, Artwork draw);
    void SetPicture(const QPixmap& pixmap);
    // The picture, drawn now if it was not yet.
    const QPixmap& GetPicture() const;
    // Shows the same picture as another control, drawn once for both.
    void SharePicture(const Picture& other);
    // Loads a picture file: 53 when missing, 481 when it holds no picture; on failure the
    // control keeps its picture.
    void LoadPicture(const QString& path);

    // How screen readers announce the picture: by default a button where its click is connected,
    // a label where it captions a field (its buddy), and an image otherwise.
    QAccessible::Role AccessibleRole() const;
    void SetAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }
    // Whether a click opens a menu, which screen readers announce.
    bool OpensMenu() const { return opensMenu_; }
    void SetOpensMenu(bool opens) { opensMenu_ = opens; }
    // Whether a click does something: the click is connected.
    bool IsClickable() const { return ClickConnected(*this); }
    // Does what a click does, unless the picture is greyed out: a screen reader's press, which may
    // come after an earlier one greyed it.
    void Press();

signals:
    void pressed(Qt::MouseButton button, int xTw, int yTw);
    void hovered(int xTw, int yTw);
    // Also Space and Enter on a picture that has the keyboard, once the click is connected.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    template <class Control> friend bool ClickConnected(const Control& control);

    struct Source {
        Artwork draw;
        QPixmap pixmap;
    };
    std::shared_ptr<Source> source_;
    QAccessible::Role accessibleRole_ = QAccessible::NoRole;
    bool opensMenu_ = false;
};

// A picture at its place, its artwork drawn to the place's size when it is first needed.
template <class Draw> Picture* PictureAt(QWidget* parent, const TwPlace& place, Draw draw) {
    auto* picture = new Picture(parent, [=] { return draw(place.width, place.height); });
    PlaceTw(picture, place);
    return picture;
}
// A picture button at its place, its caption drawn in ("OK", "Cancel", "Close").
Picture* ButtonAt(QWidget* parent, const QString& caption, const TwPlace& place);

// A keyboard stop over one zone of a picture whose zones only the mouse tells apart: it takes the
// focus with Tab (or the given policy), draws the focus frame over its zone, acts on Space and
// Enter through its click and carries the zone's name for screen readers. The mouse passes through
// it to the picture below. Screen readers announce it as a button, or with the given role.
Picture* KeyStop(QWidget* parent, const QString& name, const TwPlace& place,
                 Qt::FocusPolicy policy = Qt::TabFocus, QAccessible::Role role = QAccessible::Button);

} // namespace vyx::ui
