/*
 * Builds a fixed-size dialog that starts without a parent and is given the main window as its
 * parent in ShowOver. OK and Escape both end in onOkClicked, which hides the window and keeps the
 * object, so it can be shown again.
 */
#include "ui/auxiliary/aboutwindow.h"

#include "platform/messagebox.h"
#include "ui/common/links.h"
#include "ui/controls/artwork.h"
#include "ui/controls/events.h"

namespace vyx::ui {

using namespace aboutlayout;

AboutWindow::AboutWindow() : Window(nullptr, kFixedDialog) {
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(QStringLiteral("About Vyx Unit Converter 4 "));
    // The designed size is the area inside the frame: the controls reach down to its edge.
    SetClientSizeTw(kClient);
    banner = PictureAt(this, kBanner, art::Banner);
    banner->setAccessibleName(QStringLiteral("Vyx Unit Converter 4"));
    credits = new Label(this);
    credits->setAlignment(Qt::AlignCenter);
    credits->setWordWrap(true);
    PlaceTw(credits, kCredits);
    okButton = ButtonAt(this, QStringLiteral("OK"), kOkButton);
    okButton->setAccessibleName(QStringLiteral("OK"));
    okButton->setFocusPolicy(Qt::StrongFocus);
    connect(okButton, &Picture::clicked, this, &AboutWindow::onOkClicked);
    OnEscape(this, [this] { onOkClicked(); });
    // QString::replace edits in place, so the label's text is made from a local copy; the
    // accessible name keeps its kCrLf breaks.
    QString shown = Credits();
    credits->setText(shown.replace(kCrLf, QStringLiteral("\n")));
    credits->setAccessibleName(Credits());
    CenterOnScreen();
}

QString AboutWindow::Credits() {
    return QStringLiteral("Credits:") + kCrLf +
           QStringLiteral("Lead programmer, design and everything else: ") + links::kAuthor + kCrLf +
           QStringLiteral("Beta tester: ") + links::kTesters + kCrLf + kCrLf + links::kMaker +
           QStringLiteral(", ") + links::kYears;
}

void AboutWindow::ShowOver(QWidget& mainWindow) {
    // Passing windowFlags() keeps this a window of its own: setParent without flags would embed it
    // in the main window as a child widget.
    if (parentWidget() != &mainWindow) setParent(&mainWindow, windowFlags());
    show();
    raise();
    activateWindow();
}

void AboutWindow::onOkClicked() {
    // Before the first ShowOver there is no parent, and OK just hides.
    if (QWidget* main = parentWidget()) {
        main->show();
        main->raise();
        main->activateWindow();
    }
    hide();
}

} // namespace vyx::ui
