#pragma once
// A window's notification: before Qt 6.8, which sends announcements, what is said away from the
// keyboard is a notification shown, which readers speak as it shows and keep in their list of
// notifications. Nothing is drawn.

#include <QWidget>

namespace vyx::ui {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);
    // Shows the notification anew with this text.
    void Say(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vyx::ui
