#pragma once
// Message boxes and the other side effects at the desktop's edge, behind small interfaces so
// that tests can script the answers and record what would have been opened or started.

#include <QString>

namespace vyx {

inline const QString kAppTitle = QStringLiteral("Vyx Unit Converter");

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Question };
enum class MsgResult { Ok, Yes, No };

struct MsgRequest {
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    QString title;
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MsgResult Show(const MsgRequest& request) = 0;
};

// Opening links and documents, starting programs, the beep.
class DesktopService {
public:
    virtual ~DesktopService() = default;
    // Hands a web address, mail link or document to the desktop; does not wait, reports nothing.
    virtual bool OpenLink(const QString& link) = 0;
    // Starts a program by name, without a shell; false when it could not be started.
    virtual bool StartProgram(const QString& program) = 0;
    virtual void Beep() = 0;
};

// The services in use; both default to silent stand-ins (OK / No, nothing opened) until the
// program or a test installs its own.
void SetMessageBoxService(MessageBoxService* service);
MessageBoxService& MessageBoxes();
void SetDesktopService(DesktopService* service);
DesktopService& Desktop();

// A message box; an empty title means the application's title.
MsgResult MessageBox(const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                     const QString& title = QString());

inline const QString kCrLf = QStringLiteral("\r\n");

} // namespace vyx
