#pragma once
// Reaching a window's controls as a screen reader does, by what they say rather than by the names
// they have in the code: by accessible name, by type, and the items of a window's menus.

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

namespace vyx::test {

// The first control of a window, in the order they were made, of a type and accessible name;
// nullptr when there is none.
template <class W = QWidget> W* ControlNamed(const QWidget& window, const QString& name) {
    for (W* control : window.findChildren<W*>())
        if (control->accessibleName() == name) return control;
    return nullptr;
}

// The only control of a type a window holds; nullptr when it holds none or several.
template <class W> W* OnlyControl(const QWidget& window) {
    const QList<W*> controls = window.findChildren<W*>();
    return controls.size() == 1 ? controls.front() : nullptr;
}

// An item of one of a window's menus, by its caption; nullptr when there is none.
inline QAction* MenuItem(const QWidget& window, const QString& caption) {
    for (const QMenu* menu : window.findChildren<QMenu*>())
        for (QAction* item : menu->actions())
            if (item->text() == caption) return item;
    return nullptr;
}

} // namespace vyx::test
