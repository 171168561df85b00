/*
 * Turns Qt's event filters and shortcuts into plain callbacks. Each watch or shortcut is a child
 * of the object it serves, so Qt deletes it together with that object.
 */
#include "ui/controls/events.h"

#include <QList>
#include <QObject>
#include <QShortcut>
#include <QWidget>

namespace vyx::ui {
namespace {

class EventWatch : public QObject {
public:
    EventWatch(QObject* object, std::initializer_list<QEvent::Type> types,
               std::function<bool(QEvent*)> action)
        : QObject(object), types_(types), action_(std::move(action)) {
        object->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The action runs for the listed types only; other events give false and go on to the
        // object.
        return types_.contains(event->type()) && action_(event);
    }

private:
    QList<QEvent::Type> types_;
    std::function<bool(QEvent*)> action_;
};

} // namespace

QObject* WatchEvents(QObject* object, std::initializer_list<QEvent::Type> types,
                     std::function<bool(QEvent* event)> action) {
    return new EventWatch(object, types, std::move(action));
}

void OnEscape(QWidget* window, std::function<void()> action) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    shortcut->setContext(Qt::WindowShortcut);
    // With the window as the connection's context, Qt drops the connection when the window is
    // destroyed.
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(action));
}

} // namespace vyx::ui
