#include "ui/common/qt_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace vyx::ui {

namespace {

QWidget* Shown(QWidget* window) {
    return window && window->isVisible() ? window : nullptr;
}

} // namespace

MsgResult QtMessageBoxes::Show(const MsgRequest& request) {
    // A box stands over a shown window of the program, which the window system keeps it above: the
    // active one; or, for a box that follows another before the activation came back, the window
    // that one stood over; or else the main window. A window just hidden (the Options dialog after
    // OK) may still count as active: it is no place for a box.
    static QPointer<QWidget> lastOver;
    QPointer<QWidget> over = Shown(QApplication::activeWindow());
    if (!over) over = Shown(lastOver);
    if (!over && mainWindow_) over = mainWindow_();
    QMessageBox box(
        request.icon == MsgIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon, request.title,
        QString(request.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
        request.buttons == MsgButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, over);
    if (request.buttons == MsgButtons::YesNo) box.setDefaultButton(QMessageBox::Yes);
    const int answer = box.exec();
    // The window the box was shown over is active again, as a window system makes it; a pop-up
    // kept open under the box would otherwise never learn when it is left.
    if (over && over->isVisible()) over->activateWindow();
    // Only a box shown before the events run again follows this one.
    lastOver = over;
    QTimer::singleShot(0, qApp, [] { lastOver = nullptr; });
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
