#include "ui/accessibility/accessibility.h"

#include "ui/accessibility/accessible_text.h"
#include "ui/accessibility/accessible_views.h"
#include "ui/accessibility/announcer.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/picture.h"
#include "ui/controls/window.h"

#include <QAccessibleWidget>

namespace vyx::ui {
namespace {

// A screen reader's press of a label or picture comes once the reader has its answer: a press that
// opens a modal window would otherwise keep it waiting until that window closes. Whether the
// control still acts is asked again when the press runs, since an earlier press may have greyed it
// out; a control gone by then is not pressed.
template <class Control> void QueuePress(Control* control) {
    const auto press = [control] { control->Press(); };
    QMetaObject::invokeMethod(control, press, Qt::QueuedConnection);
}

// A picture as the button, menu item, caption or image it looks like.
class AccessiblePicture final : public QAccessibleWidget {
public:
    explicit AccessiblePicture(Picture* picture) : QAccessibleWidget(picture) {}

    QAccessible::Role role() const override { return picture()->AccessibleRole(); }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (picture()->OpensMenu()) {
            state.hasPopup = true;
            state.expandable = true; // what the bus carries of it
        }
        return state;
    }

    // A greyed button offers no press, as Qt's own buttons do.
    bool CanPress() const { return picture()->IsClickable() && picture()->isEnabled(); }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (!CanPress()) return names;
        QStringList own{pressAction()};
        if (picture()->OpensMenu()) own.append(showMenuAction());
        return own + names;
    }

    void doAction(const QString& name) override {
        if (name == pressAction() || name == showMenuAction()) {
            if (CanPress()) QueuePress(picture());
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    // A caption labels its field (the field finds its caption as Qt's labels are found).
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto relations = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && picture()->buddy()) {
            if (QAccessibleInterface* field = QAccessible::queryAccessibleInterface(picture()->buddy()))
                relations.append({field, QAccessible::Labelled});
        }
        return relations;
    }

private:
    Picture* picture() const { return static_cast<Picture*>(widget()); }
};

// A label given a role of its own: a button that acts as Space does on it, or the status line.
class AccessibleLabel final : public QAccessibleWidget {
public:
    explicit AccessibleLabel(Label* label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override { return label()->AccessibleRole(); }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (CanPress()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (CanPress()) QueuePress(label());
    }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
    bool CanPress() const {
        return label()->isEnabled() && (role() == QAccessible::Button || label()->IsClickable());
    }
};

// A window as the frame, dialog or pop-up menu it is; the role is read when asked, as a window
// may be announced before its constructor has said which it is.
class AccessibleWindow final : public QAccessibleWidget {
public:
    explicit AccessibleWindow(Window* window) : QAccessibleWidget(window) {}
    QAccessible::Role role() const override { return static_cast<Window*>(widget())->AccessibleRole(); }
};

// A panel as the pane or form it is, read when asked as a window's role is.
class AccessiblePanel final : public QAccessibleWidget {
public:
    explicit AccessiblePanel(Panel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}
    QAccessible::Role role() const override { return static_cast<Panel*>(widget())->AccessibleRole(); }
};

QAccessibleInterface* AccessibleControl(const QString&, QObject* object) {
    if (QAccessibleInterface* view = AccessibleItemView(object)) return view;
    if (QAccessibleInterface* field = AccessibleLineEdit(object)) return field;
    if (QAccessibleInterface* box = AccessibleTextBox(object)) return box;
    if (auto* picture = qobject_cast<Picture*>(object)) return new AccessiblePicture(picture);
    if (auto* window = qobject_cast<Window*>(object)) return new AccessibleWindow(window);
    if (auto* panel = qobject_cast<Panel*>(object)) return new AccessiblePanel(panel);
    if (auto* label = qobject_cast<Label*>(object); label && label->AccessibleRole() != QAccessible::NoRole)
        return new AccessibleLabel(label);
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(AccessibleControl);
        return true;
    }();
}

} // namespace vyx::ui
