/*
 * Builds a window with a greeting and a fixed text, and handles the ways it goes away. The
 * constructor makes the controls, fills the text from WelcomeText and centres the window. The
 * Close button and Escape both end in onCloseClicked, which only hides; the frame's close box
 * arrives in closeEvent, which hides and also emits discarded.
 */
#include "ui/auxiliary/welcomewindow.h"

#include "platform/messagebox.h"
#include "ui/common/links.h"
#include "ui/controls/events.h"

#include <QCloseEvent>

namespace vyx::ui {

using namespace welcomelayout;

WelcomeWindow::WelcomeWindow() : Window(nullptr, kClosableDialog) {
    setObjectName(QStringLiteral("WelcomeWindow"));
    setWindowTitle(QStringLiteral("Information..."));
    // The designed size is the area inside the frame: the controls reach down to its edge.
    SetClientSizeTw(kClient);
    greeting = new Label(this, QStringLiteral("Welcome!"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(24);
    font.setBold(true);
    font.setItalic(true);
    greeting->setFont(font);
    PlaceTw(greeting, kGreeting);
    welcomeText = new Label(this);
    welcomeText->setWordWrap(true);
    welcomeText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTw(welcomeText, kWelcomeText);
    closeButton = ButtonAt(this, QStringLiteral("Close"), kCloseButton);
    closeButton->setAccessibleName(QStringLiteral("Close"));
    closeButton->setFocusPolicy(Qt::StrongFocus);
    connect(closeButton, &Picture::clicked, this, &WelcomeWindow::onCloseClicked);
    OnEscape(this, [this] { onCloseClicked(); });
    // Creation handling.
    QString shown = WelcomeText();
    // The label gets plain line feeds from a local copy, which replace edits in place; the
    // accessible name is built afresh and keeps the kCrLf breaks.
    welcomeText->setText(shown.replace(kCrLf, QStringLiteral("\n")));
    welcomeText->setAccessibleName(WelcomeText());
    CenterOnScreen();
}

// The double break after the first sentence leaves an empty line, so the text has five lines, the
// second one empty.
QString WelcomeWindow::WelcomeText() {
    return QStringLiteral("Welcome to Vyx Unit Converter 4!") + kCrLf + kCrLf +
           QStringLiteral(
               "This is the first time you're using Qorb, and I hope you will enjoy this program.") +
           kCrLf +
           QStringLiteral(
               "If you need help, just click on \"Help\". If you have a question, just send us a mail.") +
           kCrLf + QStringLiteral("Best wishes from ") + links::kAuthor + QStringLiteral(", ") +
           links::kMaker;
}

void WelcomeWindow::onCloseClicked() {
    hide();
}

void WelcomeWindow::closeEvent(QCloseEvent* event) {
    // The close box discards the window until its next showing.
    event->accept();
    hide();
    // Emitted last, so nothing in this handler touches the window after a slot has dropped it.
    emit discarded();
}

} // namespace vyx::ui
