/*
 * Shows a pixmap that is given, read from a file, drawn on first use or shared between pictures,
 * and acts as a button once its click is connected. The pixmap lives in a shared Source, where
 * GetPicture runs a pending drawing function and keeps the result. SetPicture and LoadPicture
 * switch to a new Source, while SharePicture joins that of another picture. The functions at the
 * end build picture buttons and keyboard stops.
 */
#include "ui/controls/picture.h"

#include "platform/errors.h"
#include "ui/controls/artwork.h"
#include "ui/controls/focusframe.h"
#include "ui/controls/keys.h"

#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>

namespace vyx::ui {

Picture::Picture(QWidget* parent, const QPixmap& pixmap)
    : QLabel(parent), source_(std::make_shared<Source>(Source{{}, pixmap})) {
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

Picture::Picture(QWidget* parent, Artwork draw) : Picture(parent) {
    // The function is only stored here; it runs at the first GetPicture, normally from paintEvent.
    source_->draw = std::move(draw);
}

void Picture::SetPicture(const QPixmap& pixmap) {
    // A new Source, not a change to the old one: pictures that share the old one keep their
    // pixmap.
    source_ = std::make_shared<Source>(Source{{}, pixmap});
    update();
}

const QPixmap& Picture::GetPicture() const {
    if (source_->draw) {
        source_->pixmap = source_->draw();
        // Clearing the function makes the drawing happen once for all sharers and frees what it
        // captured.
        source_->draw = nullptr;
    }
    return source_->pixmap;
}

void Picture::SharePicture(const Picture& other) {
    // Sharing the Source, not the pixmap, means a drawing still pending is done once for both.
    source_ = other.source_;
    update();
}

void Picture::LoadPicture(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists()) Raise(kErrFileNotFound);
    // A named pipe or a device could block the start or never end: refused as a file that cannot
    // be read.
    if (!file.isFile()) Raise(kErrPathFileAccess);
    QImageReader reader(path);
    // The content decides, not the extension: a PNG named .bmp still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) Raise(kErrInvalidPicture);
    // The old picture is replaced only here, once the file has given a valid image.
    SetPicture(QPixmap::fromImage(image));
}

void Picture::paintEvent(QPaintEvent*) {
    const QPixmap& pixmap = GetPicture();
    if (!pixmap.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!isEnabled()) painter.setOpacity(0.45);
        // Stretches the pixmap to the control's size, whatever its proportions.
        painter.drawPixmap(rect(), pixmap);
    }
    PaintFocusFrame(this);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    const QPoint at = RelayPress(event);
    emit pressed(event->button(), at.x(), at.y());
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    if (RelayRelease(this, event)) emit clicked();
}

void Picture::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = RelayMove(event);
    emit hovered(at.x(), at.y());
}

void Picture::keyPressEvent(QKeyEvent* event) {
    // A picture button that has the keyboard focus acts on Space and Enter like a click.
    if (IsClickKey(event) && IsClickable()) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void Picture::Press() {
    if (isEnabled() && IsClickable()) emit clicked();
}

QAccessible::Role Picture::AccessibleRole() const {
    // A role that was set wins, then a connected click, then a buddy: a clickable picture with a
    // buddy is a button.
    if (accessibleRole_ != QAccessible::NoRole) return accessibleRole_;
    if (IsClickable()) return QAccessible::Button;
    return buddy() ? QAccessible::StaticText : QAccessible::Graphic;
}

void Picture::changeEvent(QEvent* event) {
    // The opacity in paintEvent depends on the enabled state, so a change needs a repaint.
    if (event->type() == QEvent::EnabledChange) update();
    QLabel::changeEvent(event);
}

Picture* ButtonAt(QWidget* parent, const QString& caption, const TwPlace& place) {
    // The caption is captured by copy, so the drawing function can outlive this call.
    return PictureAt(parent, place,
                     [caption](int width, int height) { return art::Button(caption, width, height); });
}

Picture* KeyStop(QWidget* parent, const QString& name, const TwPlace& place, Qt::FocusPolicy policy,
                 QAccessible::Role role) {
    // Without a pixmap, the stop paints nothing but its focus frame.
    auto* stop = new Picture(parent);
    stop->SetAccessibleRole(role);
    stop->setObjectName(name);
    stop->setAccessibleName(name);
    // Mouse presses go to whatever lies under the stop.
    stop->setAttribute(Qt::WA_TransparentForMouseEvents);
    stop->setFocusPolicy(policy);
    PlaceTw(stop, place);
    return stop;
}

} // namespace vyx::ui
