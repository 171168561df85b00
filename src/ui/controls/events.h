#pragma once

#include <QEvent>
#include <functional>
#include <initializer_list>

class QObject;
class QWidget;

namespace vyx::ui {

// Lets an action see the events of the given kinds that reach an object; returning true swallows
// the event. The watch lives as long as the object; deleting it ends the watch earlier (an owner
// whose destruction the object outlives must do so).
QObject* WatchEvents(QObject* object, std::initializer_list<QEvent::Type> types,
                     std::function<bool(QEvent* event)> action);

// Escape runs an action while the window, or one of its controls, has the keyboard.
void OnEscape(QWidget* window, std::function<void()> action);

} // namespace vyx::ui
