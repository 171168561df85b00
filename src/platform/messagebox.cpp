#include "platform/messagebox.h"

namespace vyx {
namespace {

class SilentMessageBoxes final : public MessageBoxService {
public:
    MsgResult Show(const MsgRequest& request) override {
        return request.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
    }
};

class SilentDesktop final : public DesktopService {
public:
    bool OpenLink(const QString&) override { return false; }
    bool StartProgram(const QString&) override { return false; }
    void Beep() override {}
};

SilentMessageBoxes silentBoxes;
SilentDesktop silentDesktop;
MessageBoxService* currentBoxes = &silentBoxes;
DesktopService* currentDesktop = &silentDesktop;

} // namespace

void SetMessageBoxService(MessageBoxService* service) {
    currentBoxes = service ? service : &silentBoxes;
}
MessageBoxService& MessageBoxes() {
    return *currentBoxes;
}
void SetDesktopService(DesktopService* service) {
    currentDesktop = service ? service : &silentDesktop;
}
DesktopService& Desktop() {
    return *currentDesktop;
}

MsgResult MessageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    MsgRequest request{text, buttons, icon, title.isEmpty() ? kAppTitle : title};
    return currentBoxes->Show(request);
}

} // namespace vyx
