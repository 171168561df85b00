// The status line, the hints, the bottom bar and the category information of the main window.

#include "database/database.h"
#include "database/information.h"
#include "platform/errors.h"
#include "platform/messagebox.h"
#include "settings/settings.h"
#include "state/state.h"
#include "ui/auxiliary/aboutwindow.h"
#include "ui/auxiliary/openlink.h"
#include "ui/browse/encyclopedia.h"
#include "ui/controls/tag.h"
#include "ui/main/mainwindow.h"
#include "ui/main/mainwindow_layout.h"
#include "ui/main/sidemenu.h"
#include "ui/windows.h"

#include <QApplication>
#include <QFileInfo>

namespace vyx::ui {
namespace {

using mainlayout::kExitField;
using mainlayout::kHelpField;
using mainlayout::kStatusField;

const QString kHelpFile = QStringLiteral("qorb4.hlp");

} // namespace

void MainWindow::onWindowHovered(int, int) {
    SetStatus(QStringLiteral("Vyx Unit Converter ") + State().settings.programVersion);
}

// The bar's ends reach on past its edges, where a mouse held down on the bar still moves.
void MainWindow::onBottomBarHovered(int xTw, int) {
    // The tests run from left to right, so each needs only its right edge: 3000 is About, 4907
    // falls in the gap between 4905 and 4910 and clears the line, 5000 is Help.
    if (xTw < kExitField.End())
        SetStatus(QStringLiteral("<-- You are one click away from the boring world"));
    else if (xTw <= kStatusField.to)
        SetStatus(QStringLiteral("About Vyx Unit Converter 4"));
    else if (xTw < kHelpField.from)
        SetStatus(QString());
    else if (xTw <= kHelpField.to)
        SetStatus(QStringLiteral("The magic book with the answers to your questions"));
    else
        SetStatus(QStringLiteral("Click to open the menu"));
}

// Any mouse button counts. Both end fields are tested before Help, so the last test needs only
// Help's left edge; a press at 3000 (status field) or 4907 (gap) matches no branch and does
// nothing.
void MainWindow::onBottomBarPressed(Qt::MouseButton, int xTw, int) {
    if (xTw < kExitField.End()) {
        if (MessageBox(QStringLiteral("Do you really want to quit?"), MsgButtons::YesNo, MsgIcon::Question) ==
            MsgResult::Yes)
            QApplication::quit();
    } else if (xTw > kHelpField.to) {
        SideMenu& menu = GetSideMenu();
        using mainlayout::kSideMenuCorner, mainlayout::kSideMenuMargin;
        // The menu's own size is subtracted to get from its bottom right corner to its top left.
        // With a bar 315 twips high, the bottom right corner lands at 7140 - 50 = 7090 across and
        // 3450 - 315 - 50 = 3085 down.
        menu.MoveTwInsideScreen(LeftTw() + kSideMenuCorner.x - menu.WidthTw() - kSideMenuMargin,
                                TopTw() + kSideMenuCorner.y - Tw(bottomBar->height()) - menu.HeightTw() -
                                    kSideMenuMargin);
        menu.show();
        menu.raise();
        // The menu closes itself when it is deactivated, so it has to become active first, or a
        // click elsewhere would leave it open.
        menu.activateWindow();
    } else if (xTw >= kHelpField.from) {
        // The two are joined without a separator, so appFolder has to end in one.
        const QString help = State().settings.appFolder + kHelpFile;
        if (QFileInfo::exists(help))
            OpenLink(help);
        else
            MessageBox(QStringLiteral("Help is not available yet.") + kCrLf + kCrLf +
                       QStringLiteral("You can soon download the helpfile from our homepage"));
    }
}

void MainWindow::onStatusLineClicked() {
    GetAboutWindow().ShowOverMain();
}

void MainWindow::onStatusLineHovered() {
    SetStatus(statusLine->toolTip());
}

void MainWindow::onCategoryInfoClicked() {
    ClearPendingError();
    TryStep([this] {
        // The box's row serves directly as the category's index, so the box must list the
        // categories in database order.
        const CategoryRecord& category = CategoryAt(categoryBox->currentIndex());
        GetEncyclopedia().ShowTopic(category.Name, CategoryInformation(category));
    });
}

void MainWindow::onCategoryInfoHovered() {
    SetStatus(categoryInfoButton->toolTip());
}

void MainWindow::onReportTimerTick() {
    // The start-up report: one step a tick, its step kept in the timer's Tag.
    const QString step = Tag(reportTimer);
    if (step.isEmpty()) {
        SetStatus(QStringLiteral("Startup results..."));
        SetTag(reportTimer, QStringLiteral("1"));
    } else if (step == QStringLiteral("1")) {
        // The stored number is one less than the number shown: a unitCount of 99 reads as 100. The
        // categories below work alike.
        SetStatus(QStringLiteral("Units supported: ") + QString::number(State().database.unitCount + 1));
        SetTag(reportTimer, QStringLiteral("2"));
    } else if (step == QStringLiteral("2")) {
        SetStatus(QStringLiteral("Categories: ") + QString::number(State().database.categoryCount + 1));
        SetTag(reportTimer, QStringLiteral("3"));
    } else if (step == QStringLiteral("3")) {
        SetStatus(QStringLiteral("Database version: ") + State().database.version);
        SetTag(reportTimer, QStringLiteral("4"));
        // Sets the wait between the version and the closing line; the earlier steps keep the
        // interval the timer was started with.
        reportTimer->SetInterval(10000);
    } else if (step == QStringLiteral("4")) {
        SetStatus(QStringLiteral("Have a nice day!"));
        // The Tag stays at "4", so enabling the timer again without clearing it would repeat only
        // this last line.
        reportTimer->SetEnabled(false);
    }
}

} // namespace vyx::ui
