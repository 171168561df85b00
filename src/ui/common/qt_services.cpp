#include "ui/common/qt_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QUrl>

namespace vyx::ui {

MsgResult QtMessageBoxes::Show(const MsgRequest& request) {
    // A box that follows another before the activation came back belongs over the same window.
    static QPointer<QWidget> lastOver;
    if (QWidget* active = QApplication::activeWindow()) lastOver = active;
    const QPointer<QWidget> over = lastOver;
    QMessageBox box(
        request.icon == MsgIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon, request.title,
        QString(request.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
        request.buttons == MsgButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, over);
    if (request.buttons == MsgButtons::YesNo) box.setDefaultButton(QMessageBox::Yes);
    const int answer = box.exec();
    // The window the box was shown over is active again, as a window system makes it; a pop-up
    // kept open under the box would otherwise never learn when it is left.
    if (over && over->isVisible()) over->activateWindow();
    if (request.buttons == MsgButtons::Ok) return MsgResult::Ok;
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

bool QtDesktop::OpenLink(const QString& link) {
    // A path of an existing document opens as a file; anything else is an address.
    const QUrl url = QFileInfo::exists(link) ? QUrl::fromLocalFile(link) : QUrl(link, QUrl::StrictMode);
    if (!url.isValid()) return false;
    return QDesktopServices::openUrl(url);
}

bool QtDesktop::StartProgram(const QString& program) {
    // Started by name through the search path, never through a shell.
    return QProcess::startDetached(program, {});
}

void QtDesktop::Beep() {
    QApplication::beep();
}

} // namespace vyx::ui
