#include "ui/accessibility/announcer.h"

#include "ui/accessibility/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <utility>

namespace vyx::ui {

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // One pixel in the corner, never painted: a widget of no size would not count as showing.
    setGeometry(0, 0, 1, 1);
    setVisible(false);
    window->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    // Said once: a window shown again would show its last notification again, and readers would
    // say it once more.
    if (watched == parentWidget() && event->type() == QEvent::Hide) setVisible(false);
    return false;
}

void Announcer::Say(const QString& text) {
    // Readers speak a notification as it becomes visible, so the same words said twice are
    // heard twice.
    setVisible(false);
    setAccessibleName(text);
    setVisible(true);
}

namespace {
std::function<void(QWidget*, const QString&)>& Follower() {
    static std::function<void(QWidget*, const QString&)> follower;
    return follower;
}
} // namespace

void FollowAnnouncements(std::function<void(QWidget* window, const QString& text)> follower) {
    Follower() = std::move(follower);
}

void Announce(QWidget* near, const QString& text) {
    QWidget* window = QApplication::activeWindow();
    if (!window && near) window = near->window();
    if (!window) return;
    if (Follower()) Follower()(window, text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // An announcement is what it is: no notification is shown, which readers would name as one.
    if (QAccessible::isActive()) {
        QAccessibleAnnouncementEvent event(window, text);
        QAccessible::updateAccessibility(&event);
    }
#else
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer) announcer = new Announcer(window);
    announcer->Say(text);
#endif
}

} // namespace vyx::ui
