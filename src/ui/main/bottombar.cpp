/*
 * Runs the bottom bar as one wide picture whose fields are told apart only by the horizontal
 * position in twips. Mouse presses and the keyboard stops both end in onPressed, which quits,
 * opens the help file or asks for the menu by signal. Hover hints, warnings and the start-up
 * report share the one status line, so the last writer wins and a report step may replace a hint.
 * The report is driven by a timer that keeps its step in its own tag and turns itself off at the
 * end.
 */
#include "ui/main/bottombar.h"

#include "platform/messagebox.h"
#include "state/state.h"
#include "ui/accessibility/accessibility.h"
#include "ui/common/openlink.h"
#include "ui/controls/artwork.h"
#include "ui/controls/tag.h"
#include "ui/main/mainwindow_layout.h"

#include <QApplication>
#include <QFileInfo>

namespace vyx::ui {
namespace {

using namespace mainlayout;

const QString kHelpFile = QStringLiteral("qorb4.hlp");

// A place of the main window's table within the bar.
TwPlace InBar(const TwPlace& place) {
    // Children are placed from the bar's corner, not the window's, so the bar's own offset is
    // taken off; the bar itself comes out at 0, 0.
    return {place.left - kBottomBar.left, place.top - kBottomBar.top, place.width, place.height};
}

} // namespace

BottomBar::BottomBar(QWidget* parent)
    : Picture(parent, [] { return art::BottomBar(kBottomBar.width, kBottomBar.height, kBarFields); }) {
    setObjectName(QStringLiteral("bottomBar"));
    // The bar holds its fields' keyboard stops; a reader entering it need not hear it as a picture.
    SetAccessibleRole(QAccessible::Pane);
    PlaceTw(this, kBottomBar);

    statusLine = new Label(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    statusLine->setAlignment(Qt::AlignCenter);
    PlaceTw(statusLine, InBar(kStatusLine));
    statusLine->setToolTip(QStringLiteral("About Vyx Unit Converter 4"));
    // A status bar that reads its text: readers find it by that role, and speak it when it is
    // reached and when it changes under the keyboard.
    statusLine->SetAccessibleRole(QAccessible::StatusBar);
    statusLine->SetFitToWidth(true); // a long hint stays readable on the band
    // The status line opens About on Space and Enter as on a click.
    statusLine->setFocusPolicy(Qt::TabFocus);

    // The index ties the field table, keyStops and ClickField together, so the table's order must
    // stay Exit, Help, Menu.
    for (int i = 0; i < static_cast<int>(kBarKeyFields.size()); ++i) {
        const Zone& field = kBarKeyFields[static_cast<size_t>(i)];
        Picture* stop = KeyStop(this, QString::fromLatin1(field.name), ColumnIn(InBar(kBottomBar), field));
        connect(stop, &Picture::clicked, this, [this, i] { ClickField(i); });
        // Compares addresses, so field must remain a reference into the table and Menu its last
        // entry.
        stop->SetOpensMenu(&field == &kBarKeyFields.back()); // Menu
        keyStops.Add(i, stop);
    }

    reportTimer = new Timer(this);
    reportTimer->setObjectName(QStringLiteral("reportTimer"));
    reportTimer->SetInterval(4000);
    // The empty tag is the report's first step.
    SetTag(reportTimer, QString());

    connect(this, &Picture::pressed, this, [this](Qt::MouseButton, int xTw) { onPressed(xTw); });
    connect(this, &Picture::hovered, this, [this](int xTw) { onHovered(xTw); });
    connect(statusLine, &Label::clicked, this, &BottomBar::aboutWanted);
    connect(statusLine, &Label::hovered, this, [this] { SetStatus(statusLine->toolTip()); });
    connect(reportTimer, &Timer::ticked, this, &BottomBar::onReportTimerTick);
    // Started last, once the interval, the first step and the tick handler are in place.
    reportTimer->SetEnabled(true);
}

void BottomBar::SetStatus(const QString& text) {
    if (statusLine->text() == text) return;
    statusLine->setText(text);
    // The accessible name follows the text, or readers would go on speaking the previous hint.
    statusLine->setAccessibleName(text);
}

void BottomBar::Tell(const QString& text) {
    SetStatus(text);
    if (!statusLine->hasFocus()) Announce(this, text);
}

void BottomBar::EndReportWith(const QString& notice) {
    // Only stored here; the report looks for it at its greeting, so it has to be set before that
    // tick.
    reportNotice_ = notice;
}

void BottomBar::ClickField(int index) {
    onPressed(kBarKeyFields[static_cast<size_t>(index)].Middle(), true);
}

// The bar's ends reach on past its edges, where a mouse held down on the bar still moves.
void BottomBar::onHovered(int xTw) {
    // The tests run from left to right and each relies on those before it. A position left of the
    // bar still counts as Exit, one past Help as Menu, and the gap before Help clears the line.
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

// Uses the same limits as the hints. A position from the end of Exit up to the start of Help does
// nothing here, as the status line over that stretch has its own click.
void BottomBar::onPressed(int xTw, bool fromKeyboard) {
    if (xTw < kExitField.End()) {
        if (MessageBox(QStringLiteral("Do you really want to quit?"), MsgButtons::YesNo, MsgIcon::Question) ==
            MsgResult::Yes)
            QApplication::quit();
    } else if (xTw > kHelpField.to) {
        emit menuWanted(fromKeyboard);
    } else if (xTw >= kHelpField.from) {
        // The two are joined without a separator, so the folder's text must end with one.
        const QString help = State().settings.appFolder + kHelpFile;
        if (QFileInfo::exists(help))
            OpenLink(help);
        else
            MessageBox(QStringLiteral("Help is not available yet.") + kCrLf + kCrLf +
                       QStringLiteral("You can soon download the helpfile from our homepage"));
    }
}

// Each tick reads the tag, writes one line and stores the next step: empty, 1, 2, 3, 4 and, only
// with a notice, 5.
void BottomBar::onReportTimerTick() {
    const QString step = Tag(reportTimer);
    if (step.isEmpty()) {
        SetStatus(QStringLiteral("Startup results..."));
        SetTag(reportTimer, QStringLiteral("1"));
    } else if (step == QStringLiteral("1")) {
        // The stored count is one below the number shown: 99 reads as 100 units.
        SetStatus(QStringLiteral("Units supported: ") + QString::number(State().database.unitCount + 1));
        SetTag(reportTimer, QStringLiteral("2"));
    } else if (step == QStringLiteral("2")) {
        SetStatus(QStringLiteral("Categories: ") + QString::number(State().database.categoryCount + 1));
        SetTag(reportTimer, QStringLiteral("3"));
    } else if (step == QStringLiteral("3")) {
        SetStatus(QStringLiteral("Database version: ") + State().database.version);
        SetTag(reportTimer, QStringLiteral("4"));
        // The version stays longer than the lines before it, 10000 against 4000.
        reportTimer->SetInterval(10000);
    } else if (step == QStringLiteral("4")) {
        SetStatus(QStringLiteral("Have a nice day!"));
        // Without a notice the report ends here and the greeting stands until the next hint.
        if (reportNotice_.isEmpty()) {
            reportTimer->SetEnabled(false);
        } else {
            SetTag(reportTimer, QStringLiteral("5"));
            reportTimer->SetInterval(4000);
        }
    } else if (step == QStringLiteral("5") && !reportNotice_.isEmpty()) {
        // Tell rather than SetStatus, so that the notice is also spoken.
        Tell(reportNotice_);
        reportTimer->SetEnabled(false);
    }
}

} // namespace vyx::ui
