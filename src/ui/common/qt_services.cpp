#include "ui/common/qt_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace vyx::ui {

MsgResult QtMessageBoxes::Show(const MsgRequest& request) {
    QMessageBox box(
        request.icon == MsgIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon, request.title,
        QString(request.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
        request.buttons == MsgButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
        QApplication::activeWindow());
    if (request.buttons == MsgButtons::YesNo) box.setDefaultButton(QMessageBox::Yes);
    const int answer = box.exec();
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
