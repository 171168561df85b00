#pragma once
// Tells screen readers what appears away from the keyboard: a result after Enter or a pick, a
// warning in the status line. Screen readers speak a notification when it is shown, and keep it in
// their list of notifications; nothing is drawn.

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

// Says the text through the active window's announcer, or the given widget's window where no
// window of the program is active; each window gets its announcer when it first speaks.
void Announce(QWidget* near, const QString& text);

} // namespace vyx::ui
