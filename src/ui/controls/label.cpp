/*
 * Adds mouse, key and focus signals to QLabel, and two ways to show a caption that is too wide.
 * PaintFont shrinks the letters, ShownText shortens the text as measured in that font, and
 * paintEvent draws the caption itself only if one of them changed something. Mouse events pass
 * through the relay, which converts positions to twips and decides what is a click.
 */
#include "ui/controls/label.h"

#include "ui/controls/focusframe.h"
#include "ui/controls/keys.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace vyx::ui {

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, Qt sends moves only while a button is down, and hovered() would miss the
    // rest.
    setMouseTracking(true);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
}

void Label::mousePressEvent(QMouseEvent* event) {
    const QPoint at = RelayPress(event);
    emit pressed(event->button(), at.x(), at.y());
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (RelayRelease(this, event)) emit clicked();
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = RelayMove(event);
    emit hovered(at.x(), at.y());
}

void Label::SetAutoSize(bool on) {
    autoSize_ = on;
    // A label not yet visible is left to showEvent.
    if (on && isVisible()) adjustSize();
}

void Label::showEvent(QShowEvent* event) {
    if (autoSize_) adjustSize();
    QLabel::showEvent(event);
}

void Label::SetFitToWidth(bool on) {
    fitToWidth_ = on;
    update();
}

void Label::SetElideMode(Qt::TextElideMode mode) {
    elideMode_ = mode;
    update();
}

bool Label::OneLineOfPlainText() const {
    const bool rich =
        textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    return !wordWrap() && !rich;
}

QFont Label::PaintFont() const {
    QFont fitted = font();
    if (!fitToWidth_ || !OneLineOfPlainText()) return fitted;
    const int width = contentsRect().width();
    // QFontInfo gives the size in pixels even for a font set in points, whose own pixelSize() is
    // -1.
    int size = QFontInfo(fitted).pixelSize();
    // Goes down a pixel at a time and stops at 6, even if the caption is still too wide.
    while (size > 6 && QFontMetrics(fitted).horizontalAdvance(text()) > width)
        fitted.setPixelSize(--size);
    return fitted;
}

QString Label::ShownText() const {
    if (elideMode_ == Qt::ElideNone || !OneLineOfPlainText()) return text();
    // With both options on, the caption is shortened only if it is too wide even in the smallest
    // letters.
    return QFontMetrics(PaintFont()).elidedText(text(), elideMode_, contentsRect().width());
}

void Label::paintEvent(QPaintEvent* event) {
    const QFont fitted = PaintFont();
    const QString shown = ShownText();
    // An unchanged caption stays with QLabel, which also handles rich text and word wrap.
    if (fitted == font() && shown == text()) {
        QLabel::paintEvent(event);
    } else {
        // This painter ends with the block, before PaintFocusFrame opens its own on the same
        // widget.
        QPainter painter(this);
        painter.setFont(fitted);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(contentsRect(), static_cast<int>(alignment()), shown);
    }
    PaintFocusFrame(this);
}

void Label::keyPressEvent(QKeyEvent* event) {
    // Signalled for every key, so a click key gives keyPressed() first and clicked() after it.
    emit keyPressed(KeyCodeOf(event));
    if (IsClickKey(event) && IsClickable()) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void Label::Press() {
    if (!isEnabled()) return;
    // Keeps the order of keyPressEvent: the key first, then the click.
    emit keyPressed(keys::kSpace);
    if (IsClickable()) emit clicked();
}

void Label::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    emit focused();
}

} // namespace vyx::ui
