#pragma once
// The controls the windows are built from: thin layers over Qt widgets that signal the events the
// windows' handlers expect (key release with a key code, click, mouse down and move in twips), let
// a key filter replace a typed character, and keep each control's free-text Tag.

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "platform/errors.h"
#include "ui/controls/geometry.h"

class QEventLoop;
class QKeyEvent;
class QMimeData;

namespace vyx::ui {

// The free-text Tag of any control.
QString Tag(const QObject* control);
void SetTag(QObject* control, const QString& tag);

// An indexed group of like controls; an index it does not hold raises 340.
template <class T> class ControlArray {
public:
    void Add(int index, T* control) { items_[index] = control; }
    T& operator()(int index) const {
        const auto it = items_.find(index);
        if (it == items_.end()) Raise(kErrNoSuchControl);
        return *it->second;
    }
    T* At(int index) const {
        const auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second;
    }
    bool Has(int index) const { return items_.count(index) != 0; }
    const std::map<int, T*>& Items() const { return items_; }

private:
    std::map<int, T*> items_;
};

// Single-line text box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
    // Sees the character code of a key press before it reaches the box: 0 drops it, another code
    // replaces it.
    using KeyFilter = std::function<void(int& keyAscii)>;
    void SetKeyFilter(KeyFilter filter) { keyFilter_ = std::move(filter); }

    // Where typed text goes: the start of the selection, or the cursor without one.
    int InsertionPoint() const;
    // Selects the whole text with the cursor at its start, so that a text longer than the box
    // shows its beginning.
    void SelectAllText();
    // Sets the text as setText does, then shows it from its first character.
    void SetTextFromStart(const QString& text);

signals:
    // Only for a key that was also pressed in this box, so that a key whose press closed a
    // message box or picker never counts here.
    void keyReleased(int keyCode);
    // The box got the focus; a click that gave it comes again once the click has placed the cursor.
    void focused();
    void hovered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    KeyFilter keyFilter_;
    QSet<int> pressed_;
    bool selectOnClick_ = false;
};

// Multi-line text box with a vertical scroll bar.
class MultiLineText : public QTextEdit {
    Q_OBJECT
public:
    explicit MultiLineText(QWidget* parent);
    QString Text() const { return toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }
    void SetText(const QString& text);

protected:
    // A clipboard or selection that nobody owns offers data without a single format, which Qt's
    // own paste reads past the end of; such data pastes nothing.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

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

// A label: transparent, white text by default; mouse events in twips. A label given a focus
// policy draws the focus frame, signals its keys and, once its click is connected, clicks on
// Space and Enter.
class Label : public QLabel, public MouseRelay {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& caption = QString());

    // Draws a caption too wide for the label in smaller letters instead of cutting it off.
    void SetFitToWidth(bool on);
    // Draws a caption too wide for the label shortened with "…" at the given place; text() stays
    // the whole caption. Qt::ElideNone, the default, cuts it off at the label's edge.
    void SetElideMode(Qt::TextElideMode mode);
    // The font the caption is drawn in.
    QFont PaintFont() const;
    // The caption as drawn: shortened where the elide mode says and the label is too narrow.
    QString ShownText() const;
    // Sizes the label to its caption when it is first shown: measuring it earlier would load
    // its font for a window that may never be seen.
    void SetAutoSize(bool on);

signals:
    void pressed(Qt::MouseButton button, int xTw, int yTw);
    void hovered(int xTw, int yTw);
    void clicked();
    void keyPressed(int keyCode); // key codes as KeyCodeOf gives them
    void focused();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Plain text on one line: the only kind of caption the label fits or shortens.
    bool OneLineOfPlainText() const;

    bool fitToWidth_ = false;
    bool autoSize_ = false;
    Qt::TextElideMode elideMode_ = Qt::ElideNone;
};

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

// A one-pixel black border round a window, above its controls (a picture may reach the edges):
// the fixed frame of a pop-up without title bar. It passes the mouse through.
class BorderAbove : public QWidget {
    Q_OBJECT
public:
    explicit BorderAbove(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Lets an action see the events of the given kinds that reach an object; returning true swallows
// the event. The watch lives as long as the object; deleting it ends the watch earlier (an owner
// whose destruction the object outlives must do so).
QObject* WatchEvents(QObject* object, std::initializer_list<QEvent::Type> types,
                     std::function<bool(QEvent* event)> action);

// Escape runs an action while the window, or one of its controls, has the keyboard.
void OnEscape(QWidget* window, std::function<void()> action);

// A drop-down list without typing. A user's choice and a selection chosen from code both signal
// chosen(). Its list shows at most kVisibleEntries entries at a time and scrolls for the rest.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);
    static constexpr int kVisibleEntries = 20;
    // Chooses an entry as the user does, so that chosen() follows (unlike Qt's silent
    // setCurrentIndex); 380 for an entry the box does not hold.
    void ChooseEntry(int index);

signals:
    void chosen();

private:
    bool settingFromCode_ = false;
};

// An option button without caption.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);
};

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

// A timer with an interval in milliseconds, on and off, and a Tag.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent);
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // A test seam: every timer made afterwards ticks this many times as often, so that a report
    // spread over half a minute runs through its real ticks in a moment. 1 in production.
    static void SetSpeedUpForTesting(int factor);

signals:
    void ticked();

private:
    QTimer timer_;
    int interval_ = 0;
    int speedUp_;
    bool enabled_ = false;
};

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
};

// A borderless panel with the windows' background.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent);

signals:
    void hovered(int xTw, int yTw);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The common background: RGB (14, 75, 146) under a small tiled texture.
void PaintBackground(QWidget* widget, QPaintEvent* event);

} // namespace vyx::ui
