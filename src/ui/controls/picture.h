#pragma once

#include "ui/controls/geometry.h"
#include "ui/controls/mouserelay.h"

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>

namespace vyx::ui {

// Artwork drawn the first time it is needed: the pictures of windows that stay hidden cost
// nothing at start-up.
using Artwork = std::function<QPixmap()>;

// An image control: a picture scaled to the control, mouse events in twips, click.
class Picture : public QWidget, public MouseRelay {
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
    struct Source {
        Artwork draw;
        QPixmap pixmap;
    };
    std::shared_ptr<Source> source_;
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
// it to the picture below.
Picture* KeyStop(QWidget* parent, const QString& name, const TwPlace& place,
                 Qt::FocusPolicy policy = Qt::TabFocus);

} // namespace vyx::ui
