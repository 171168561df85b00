#include "ui/controls/picture.h"

#include "ui/controls/artwork.h"
#include "ui/controls/keys.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QStyleFactory>
#include <QVariant>

namespace vyx::ui {
namespace {

// The dotted frame of a control that has the keyboard focus.
void PaintFocusFrame(QWidget* widget) {
    if (!widget->hasFocus()) return;
    QPainter painter(widget);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(widget->rect().adjusted(0, 0, -1, -1));
}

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

// The application's style, except that a drop-down list opens as a list of a bounded number of
// entries below its box. Styles that open it as a menu over the box (Fusion among them) show
// every entry, as tall as the screen, whatever the box's maximum of visible entries.
class BoundedDropDownStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
    // One for all boxes, made with the first; it wraps a style of the application's kind of its
    // own, since a proxy owns the style it wraps.
    static QStyle& Shared() {
        static QPointer<QStyle> style;
        if (!style) {
            style = new BoundedDropDownStyle(QStyleFactory::create(QApplication::style()->name()));
            style->setParent(qApp);
        }
        return *style;
    }
};

class EventWatch : public QObject {
public:
    EventWatch(QObject* object, std::initializer_list<QEvent::Type> types,
               std::function<bool(QEvent*)> action)
        : QObject(object), types_(types), action_(std::move(action)) {
        object->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return types_.contains(event->type()) && action_(event);
    }

private:
    QList<QEvent::Type> types_;
    std::function<bool(QEvent*)> action_;
};

} // namespace

QString Tag(const QObject* control) {
    return control->property("vyxTag").toString();
}
void SetTag(QObject* control, const QString& tag) {
    control->setProperty("vyxTag", tag);
}

// ---------------------------------------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(true);
    setMouseTracking(true);
}

int TextBox::InsertionPoint() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}
void TextBox::SelectAllText() {
    // Selected from the end back to the start: the cursor, which the box keeps in sight, stays
    // on the first character.
    const int length = static_cast<int>(text().size());
    if (length == 0)
        setCursorPosition(0);
    else
        setSelection(length, -length);
}

void TextBox::SetTextFromStart(const QString& text) {
    setText(text);
    // Unless the change handling has already placed the cursor or a selection.
    if (!hasSelectedText() && cursorPosition() == this->text().size()) setCursorPosition(0);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) pressed_.insert(event->key());
    const int original = KeyAsciiOf(event);
    if (original < 0 || !keyFilter_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int code = original;
    keyFilter_(code);
    if (code == original) {
        QLineEdit::keyPressEvent(event);
    } else if (code == 0) {
        event->accept();
    } else {
        event->accept();
        if (code >= keys::kSpace && !isReadOnly())
            insert(QString(QChar(code)));
        else if (code == keys::kBackspace)
            backspace();
    }
}

void TextBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;
    if (!pressed_.remove(event->key())) return;
    emit keyReleased(KeyCodeOf(event));
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectOnClick_ = event->reason() == Qt::MouseFocusReason;
    emit focused();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    pressed_.clear();
    QLineEdit::focusOutEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // A click that gave the focus would place the caret over the selection made on focus.
    if (selectOnClick_) emit focused();
    selectOnClick_ = false;
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    emit hovered();
}

// ---------------------------------------------------------------------------------------------

MultiLineText::MultiLineText(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void MultiLineText::SetText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(plain);
}

bool MultiLineText::canInsertFromMimeData(const QMimeData* source) const {
    return source && !source->formats().isEmpty() && QTextEdit::canInsertFromMimeData(source);
}

void MultiLineText::insertFromMimeData(const QMimeData* source) {
    if (source && !source->formats().isEmpty()) QTextEdit::insertFromMimeData(source);
}

// ---------------------------------------------------------------------------------------------

QPoint MouseRelay::RelayPress(QMouseEvent* event) {
    pressedInside_ = true;
    return RelayMove(event);
}

bool MouseRelay::RelayRelease(const QWidget* control, QMouseEvent* event) {
    const bool click = pressedInside_ && event->button() == Qt::LeftButton &&
                       control->rect().contains(event->position().toPoint());
    pressedInside_ = false;
    event->accept();
    return click;
}

QPoint MouseRelay::RelayMove(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    event->accept();
    return {Tw(at.x()), Tw(at.y())};
}

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
    setAttribute(Qt::WA_TranslucentBackground);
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
    int size = QFontInfo(fitted).pixelSize();
    while (size > 6 && QFontMetrics(fitted).horizontalAdvance(text()) > width)
        fitted.setPixelSize(--size);
    return fitted;
}

QString Label::ShownText() const {
    if (elideMode_ == Qt::ElideNone || !OneLineOfPlainText()) return text();
    return QFontMetrics(PaintFont()).elidedText(text(), elideMode_, contentsRect().width());
}

void Label::paintEvent(QPaintEvent* event) {
    const QFont fitted = PaintFont();
    const QString shown = ShownText();
    if (fitted == font() && shown == text()) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        painter.setFont(fitted);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(contentsRect(), static_cast<int>(alignment()), shown);
    }
    PaintFocusFrame(this);
}

void Label::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(KeyCodeOf(event));
    if (IsClickKey(event) && isSignalConnected(QMetaMethod::fromSignal(&Label::clicked))) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void Label::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    emit focused();
}

// ---------------------------------------------------------------------------------------------

Picture::Picture(QWidget* parent, const QPixmap& pixmap)
    : QWidget(parent), source_(std::make_shared<Source>(Source{{}, pixmap})) {
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

Picture::Picture(QWidget* parent, Artwork draw) : Picture(parent) {
    source_->draw = std::move(draw);
}

void Picture::SetPicture(const QPixmap& pixmap) {
    source_ = std::make_shared<Source>(Source{{}, pixmap});
    update();
}

const QPixmap& Picture::GetPicture() const {
    if (source_->draw) {
        source_->pixmap = source_->draw();
        source_->draw = nullptr;
    }
    return source_->pixmap;
}

void Picture::SharePicture(const Picture& other) {
    source_ = other.source_;
    update();
}

void Picture::LoadPicture(const QString& path) {
    if (!QFileInfo(path).isFile()) Raise(kErrFileNotFound);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) Raise(kErrInvalidPicture);
    SetPicture(QPixmap::fromImage(image));
}

void Picture::paintEvent(QPaintEvent*) {
    const QPixmap& pixmap = GetPicture();
    if (!pixmap.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!isEnabled()) painter.setOpacity(0.45);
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
    if (IsClickKey(event) && isSignalConnected(QMetaMethod::fromSignal(&Picture::clicked))) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

Picture* ButtonAt(QWidget* parent, const QString& caption, const TwPlace& place) {
    return PictureAt(parent, place,
                     [caption](int width, int height) { return art::Button(caption, width, height); });
}

Picture* KeyStop(QWidget* parent, const QString& name, const TwPlace& place, Qt::FocusPolicy policy) {
    auto* stop = new Picture(parent);
    stop->setObjectName(name);
    stop->setAccessibleName(name);
    stop->setAttribute(Qt::WA_TransparentForMouseEvents);
    stop->setFocusPolicy(policy);
    PlaceTw(stop, place);
    return stop;
}

QObject* WatchEvents(QObject* object, std::initializer_list<QEvent::Type> types,
                     std::function<bool(QEvent* event)> action) {
    return new EventWatch(object, types, std::move(action));
}

BorderAbove::BorderAbove(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window->rect());
    raise();
    WatchEvents(window, {QEvent::Resize}, [this](QEvent*) {
        setGeometry(parentWidget()->rect());
        return false;
    });
}

void BorderAbove::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void OnEscape(QWidget* window, std::function<void()> action) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(action));
}

void Picture::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) update();
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------------------------

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setStyle(&BoundedDropDownStyle::Shared());
    setMaxVisibleItems(kVisibleEntries);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (!settingFromCode_) emit chosen();
    });
}

void ComboBox::ChooseEntry(int index) {
    if (index < -1 || index >= count()) Raise(kErrInvalidProperty);
    settingFromCode_ = true;
    setCurrentIndex(index);
    settingFromCode_ = false;
    emit chosen();
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {}

// ---------------------------------------------------------------------------------------------

Line::Line(QWidget* parent, int x1, int y1, int x2, int y2) : QWidget(parent) {
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    setGeometry(Px(left), Px(top), std::max(1, Px(std::abs(x2 - x1))) + 1,
                std::max(1, Px(std::abs(y2 - y1))) + 1);
    line_ = QLine(Px(x1 - left), Px(y1 - top), Px(x2 - left), Px(y2 - top));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(line_);
}

// ---------------------------------------------------------------------------------------------

namespace {
int timerSpeedUp = 1;
}

void Timer::SetSpeedUpForTesting(int factor) {
    timerSpeedUp = std::max(1, factor);
}

Timer::Timer(QObject* parent) : QObject(parent), speedUp_(timerSpeedUp) {
    timer_.setTimerType(Qt::PreciseTimer); // a report step is never shown early
    connect(&timer_, &QTimer::timeout, this, &Timer::ticked);
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    timer_.setInterval(ms / speedUp_);
}

void Timer::SetEnabled(bool on) {
    enabled_ = on;
    if (on)
        timer_.start();
    else
        timer_.stop();
}

// ---------------------------------------------------------------------------------------------

Window::Window(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags | Qt::Window) {
    setAutoFillBackground(false);
    QPalette p = palette();
    p.setColor(QPalette::Window, kBackColor);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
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

Panel::Panel(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void Panel::paintEvent(QPaintEvent* event) {
    PaintBackground(this, event);
}

void Panel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit hovered(Tw(at.x()), Tw(at.y()));
    event->accept();
}

void PaintBackground(QWidget* widget, QPaintEvent*) {
    QPainter painter(widget);
    // The texture is tiled from the window's origin, so panels line up with the window below.
    const QPoint origin = widget->mapTo(widget->window(), QPoint(0, 0));
    painter.drawTiledPixmap(widget->rect(), art::Texture(), origin);
}

} // namespace vyx::ui
