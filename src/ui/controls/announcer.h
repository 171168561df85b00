#pragma once
// Tells screen readers what appears away from the keyboard: a result after Enter or a pick, a
// warning in the status line. Where Qt sends announcements (6.8 and later), readers that take them
// say the words as they are; before that, readers speak a notification when it is shown, and keep
// it in their list of notifications. Nothing is drawn.

#include <QWidget>
#include <functional>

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

// Says the text through the active window's announcer, or the given widget's window where no
// window of the program is active; each window gets its announcer when it first speaks.
void Announce(QWidget* near, const QString& text);

// Also hands each announcement, with the window it was made in, to the given function (none by
// default): what is said away from the keyboard can be followed without a screen reader.
void FollowAnnouncements(std::function<void(QWidget* window, const QString& text)> follower);

} // namespace vyx::ui
