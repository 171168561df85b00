#pragma once
// Message boxes that open as the program's real boxes do, taking the activation from the window
// they are shown over, and are answered as the scripted boxes say.

#include "support/fakes.h"
#include "ui/common/qt_services.h"
#include "ui/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace vyx::test {

class OnScreenBoxes final : public MessageBoxService {
public:
    explicit OnScreenBoxes(ScriptedMessageBoxes& script) : script_(script) { SetMessageBoxService(this); }
    ~OnScreenBoxes() override { SetMessageBoxService(&script_); }
    OnScreenBoxes(const OnScreenBoxes&) = delete;
    OnScreenBoxes& operator=(const OnScreenBoxes&) = delete;

    MsgResult Show(const MsgRequest& request) override {
        const MsgResult answer = script_.Show(request);
        QTimer::singleShot(0, qApp, [this, answer] { Answer(answer, 100); });
        return ui::QtMessageBoxes(&ui::ShownMainWindow).Show(request);
    }

    // Whether each box was the active window while it was up, and the window it stood over.
    QList<bool> wasActive;
    QList<QWidget*> parents;

private:
    void Answer(MsgResult answer, int triesLeft) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The platform hands the activation over with its own events: wait for them.
        if (!box || !box->isVisible() || (QApplication::activeWindow() != box && triesLeft > 50)) {
            if (triesLeft > 0)
                QTimer::singleShot(10, qApp, [this, answer, triesLeft] { Answer(answer, triesLeft - 1); });
            else
                ADD_FAILURE() << "the message box never came up";
            return;
        }
        wasActive.append(QApplication::activeWindow() == box);
        parents.append(box->parentWidget());
        const auto button = answer == MsgResult::Yes  ? QMessageBox::Yes
                            : answer == MsgResult::No ? QMessageBox::No
                                                      : QMessageBox::Ok;
        box->button(button)->click();
    }

    ScriptedMessageBoxes& script_;
};

} // namespace vyx::test
