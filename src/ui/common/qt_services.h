#pragma once
// The desktop services of a real session: Qt message boxes, the desktop's link handler, detached
// program start and the beep.

#include "platform/messagebox.h"

namespace vyx::ui {

class QtMessageBoxes final : public MessageBoxService {
public:
    MsgResult Show(const MsgRequest& request) override;
};

class QtDesktop final : public DesktopService {
public:
    bool OpenLink(const QString& link) override;
    bool StartProgram(const QString& program) override;
    void Beep() override;
};

} // namespace vyx::ui
