#pragma once
// The desktop services of a real session: Qt message boxes, the desktop's link handler, detached
// program start and the beep.

#include "platform/messagebox.h"

#include <functional>

class QWidget;

namespace vyx::ui {

class QtMessageBoxes final : public MessageBoxService {
public:
    // mainWindow gives the main window while it is shown (else nullptr): the window a box stands
    // over when no other window of the program is active.
    explicit QtMessageBoxes(std::function<QWidget*()> mainWindow) : mainWindow_(std::move(mainWindow)) {}
    MsgResult Show(const MsgRequest& request) override;

private:
    std::function<QWidget*()> mainWindow_;
};

class QtDesktop final : public DesktopService {
public:
    bool OpenLink(const QString& link) override;
    bool StartProgram(const QString& program) override;
    void Beep() override;
};

} // namespace vyx::ui
