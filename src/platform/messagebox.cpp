/*
 * Message boxes and desktop actions go to the service installed in the platform state, or to a
 * silent one while that pointer is null. The pointer is looked up on every call, so a newly
 * installed service takes effect at once.
 */
#include "platform/messagebox.h"

#include "platform/platform_state.h"

namespace vyx {
namespace {

class SilentMessageBoxes final : public MessageBoxService {
public:
    MsgResult Show(const MsgRequest& request) override {
        // A YesNo box gets No, so a question is not confirmed when nobody can answer it.
        return request.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
    }
};

class SilentDesktop final : public DesktopService {
public:
    bool OpenLink(const QString&) override { return false; }
    bool StartProgram(const QString&) override { return false; }
    void Beep() override {}
};

} // namespace

// Only the pointer is kept: the service must outlive its use here, and nullptr brings the silent
// one back.
void SetMessageBoxService(MessageBoxService* service) {
    PlatformPart().services.messageBoxes = service;
}
MessageBoxService& MessageBoxes() {
    static SilentMessageBoxes silent;
    MessageBoxService* installed = PlatformPart().services.messageBoxes;
    return installed ? *installed : silent;
}
void SetDesktopService(DesktopService* service) {
    PlatformPart().services.desktop = service;
}
DesktopService& Desktop() {
    static SilentDesktop silent;
    DesktopService* installed = PlatformPart().services.desktop;
    return installed ? *installed : silent;
}

MsgResult MessageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    MsgRequest request{text, buttons, icon, title.isEmpty() ? kAppTitle : title};
    return MessageBoxes().Show(request);
}

} // namespace vyx
