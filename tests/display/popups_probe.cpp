// The Wayland smoke test's probe: the real program, run on a Wayland compositor. No input can be
// sent into a headless compositor, so the probe works from inside: once the main window is shown
// it clicks, types and chooses as a user would, through events sent to the controls, and checks
// that every window stands above the main window and that the tree picker leaves both down-arrow
// buttons usable however it is closed, whether or not the compositor reports its deactivation.
// It prints what it saw and leaves with 0 when every check held, 1 otherwise.

#include "startup/application.h"
#include "support/controls.h"
#include "ui/auxiliary/aboutwindow.h"
#include "ui/auxiliary/downloadwindow.h"
#include "ui/auxiliary/optionsdialog.h"
#include "ui/auxiliary/welcomewindow.h"
#include "ui/browse/encyclopedia.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/browse/unittreepicker.h"
#include "ui/controls/events.h"
#include "ui/main/mainwindow.h"
#include "ui/main/sidemenu.h"
#include "ui/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace vyx::probe {
namespace {

using test::ControlNamed;
using test::MenuItem;
using test::OnlyControl;

int failures = 0;
// The tree picker's activations and deactivations, and how many of the activations the probe made.
int pickerActivations = 0;
int pickerDeactivations = 0;
int activationsMade = 0;
// Whether the welcome window of the first start was seen, and standing on its own.
bool welcomeSeen = false;
bool welcomeAlone = false;

void Check(bool held, const QString& what) {
    std::printf("%s %s\n", held ? "ok  " : "FAIL", qPrintable(what));
    if (!held) ++failures;
}

// Lets the compositor answer: a round trip and the events it brings.
void Settle() {
    QTest::qWait(100);
}

void Click(QWidget* control) {
    if (!control) return;
    QTest::mouseClick(control, Qt::LeftButton);
    Settle();
}

void Choose(QAction* item) {
    if (item) item->trigger();
    Settle();
}

QWindow* TransientParent(const QWidget& window) {
    return window.windowHandle() ? window.windowHandle()->transientParent() : nullptr;
}

void CheckAboveMain(const QWidget& window, const char* name) {
    const QWidget& main = ui::GetMainWindow();
    Check(window.isVisible(), QStringLiteral("%1 opens").arg(QLatin1String(name)));
    Check(window.windowHandle() && TransientParent(window) == main.windowHandle(),
          QStringLiteral("%1 stands above the main window").arg(QLatin1String(name)));
}

// The down-arrow buttons of the easy style, found by what they say to a screen reader.
QWidget* TreeButton(int which) {
    return ControlNamed(ui::GetMainWindow(), which == 0 ? QStringLiteral("Choose the unit to convert from")
                                                        : QStringLiteral("Choose the unit to convert to"));
}

bool BothTreeButtonsEnabled() {
    return TreeButton(0) && TreeButton(0)->isEnabled() && TreeButton(1) && TreeButton(1)->isEnabled();
}

// A unit row of the shown tree, its group opened so that the row is on the screen.
QTreeWidgetItem* UnitRow(QTreeWidget& tree) {
    QTreeWidgetItem* group = tree.topLevelItem(0);
    if (!group || group->childCount() == 0) return nullptr;
    group->setExpanded(true);
    return group->child(0);
}

// The compositor gives the activation to a window the user clicks or types into. Where it gave
// none (no seat in a headless compositor), the probe's key goes to a window Qt takes as active,
// as it would have been for a user's key.
void MakeActive(QWidget& window) {
    if (window.isActiveWindow()) return;
    // A request (activateWindow) goes to the compositor, which never answers without a seat: only
    // Qt's own switch, deprecated since 6.5 with nothing in its place, makes the window active.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(&window);
    QT_WARNING_POP
    ++activationsMade;
}

void ProbeTreePicker() {
    ui::UnitTreePicker& picker = ui::GetUnitTreePicker();
    QTreeWidget* tree = OnlyControl<QTreeWidget>(picker);
    Check(tree != nullptr, QStringLiteral("the tree picker holds its tree"));
    if (!tree) return;
    WatchEvents(&picker, {QEvent::ActivationChange}, [&picker](QEvent*) {
        ++(picker.isActiveWindow() ? pickerActivations : pickerDeactivations);
        return false;
    });
    const struct {
        const char* name;
        std::function<void()> close;
    } closings[] = {
        {"Enter on a unit row",
         [&] {
             if (QTreeWidgetItem* row = UnitRow(*tree)) tree->setCurrentItem(row);
             MakeActive(picker);
             QTest::keyClick(tree, Qt::Key_Return);
         }},
        {"a double click on a unit row",
         [&] {
             QTreeWidgetItem* row = UnitRow(*tree);
             if (!row) return;
             tree->scrollToItem(row);
             // As a window system delivers the gesture: a click, then the second press as a double
             // click, then its release.
             const QPoint at = tree->visualItemRect(row).center();
             QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
         }},
        {"Escape",
         [&] {
             MakeActive(picker);
             QTest::keyClick(tree, Qt::Key_Escape);
         }},
        {"the close button", [&] { Click(ControlNamed(picker, QStringLiteral("Close"))); }},
    };
    for (const auto& closing : closings)
        for (int button = 0; button < 2; ++button) {
            const QString how =
                QStringLiteral("(%1 button, closed by %2)")
                    .arg(QLatin1String(button == 0 ? "from" : "to"), QLatin1String(closing.name));
            Check(BothTreeButtonsEnabled(),
                  QStringLiteral("both down-arrow buttons enabled before opening ") + how);
            Click(TreeButton(button));
            CheckAboveMain(picker, "the tree picker");
            Check(TreeButton(button) && !TreeButton(button)->isEnabled(),
                  QStringLiteral("its button greyed while it is open ") + how);
            closing.close();
            Settle();
            Check(!picker.isVisible(), QStringLiteral("the tree picker closes ") + how);
            Check(BothTreeButtonsEnabled(), QStringLiteral("both down-arrow buttons enabled again ") + how);
        }
    Click(TreeButton(0));
    Check(picker.isVisible(), QStringLiteral("the tree picker opens once more"));
    Click(ControlNamed(picker, QStringLiteral("Close")));
}

// Answers the next message box with OK, noting the window it stood over.
void AnswerNextBox(QWidget** over) {
    QTimer::singleShot(200, qApp, [over] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        *over = box->parentWidget();
        Check(box->windowHandle() && TransientParent(*box) == ui::GetMainWindow().windowHandle(),
              QStringLiteral("the box after Options stands above the main window"));
        box->button(QMessageBox::Ok)->click();
    });
}

void ProbeOtherWindows() {
    ui::MainWindow& main = ui::GetMainWindow();
    ui::SideMenu& menu = ui::GetSideMenu();
    Click(ControlNamed(main, QStringLiteral("Menu")));
    CheckAboveMain(menu, "the side menu");

    Click(ControlNamed(menu, QStringLiteral("Options")));
    CheckAboveMain(ui::GetOptionsDialog(), "the Options dialog");
    QWidget* boxOver = nullptr;
    AnswerNextBox(&boxOver);
    Click(ControlNamed(ui::GetOptionsDialog(), QStringLiteral("OK")));
    Check(boxOver == &main, QStringLiteral("the box after Options OK has the main window for parent"));

    Click(ControlNamed(menu, QStringLiteral("About")));
    CheckAboveMain(ui::GetAboutWindow(), "About");
    ui::GetAboutWindow().hide();

    Choose(MenuItem(menu, QStringLiteral("Download latest version...")));
    CheckAboveMain(ui::GetDownloadWindow(), "the download window");
    ui::GetDownloadWindow().hide();

    Click(ControlNamed(main, QStringLiteral("Describe the category")));
    CheckAboveMain(ui::GetEncyclopedia(), "the Encyclopedia");
    ui::GetEncyclopedia().hide();

    // The list picker belongs to the advanced style; its first place takes any category.
    Choose(MenuItem(menu, QStringLiteral("Advanced style")));
    for (ui::Label* place : main.findChildren<ui::Label*>())
        if (place->text() == ui::kUnusedCaption && place->isVisible()) {
            Click(place);
            break;
        }
    CheckAboveMain(ui::GetUnitListPicker(), "the list picker");
    ui::GetUnitListPicker().hide();
    Choose(MenuItem(menu, QStringLiteral("Easy style")));
}

void Probe() {
    Check(QGuiApplication::platformName() == QStringLiteral("wayland"),
          QStringLiteral("the program runs on %1").arg(QGuiApplication::platformName()));
    Check(welcomeSeen && welcomeAlone,
          QStringLiteral("the welcome window comes before the main window, as a window of its own"));
    std::printf("     the main window active when shown: %s\n",
                ui::GetMainWindow().isActiveWindow() ? "yes" : "no");
    ProbeTreePicker();
    ProbeOtherWindows();
    std::printf("     the tree picker: %d times active (%d of them made by the probe), %d times left\n",
                pickerActivations, activationsMade, pickerDeactivations);
    std::printf("%s: %d check(s) failed\n", failures ? "FAILED" : "passed", failures);
    QCoreApplication::exit(failures ? 1 : 0);
}

// The welcome window of a first start comes before the main window: it is seen and closed.
void WatchForWelcome() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll] {
        if (ui::ShownMainWindow()) poll->deleteLater();
        if (!ui::WelcomeWindowExists() || !ui::GetWelcomeWindow().isVisible()) return;
        ui::WelcomeWindow& welcome = ui::GetWelcomeWindow();
        welcomeSeen = true;
        welcomeAlone = !ui::ShownMainWindow() && !TransientParent(welcome);
        welcome.close();
    });
    poll->start(50);
}
Q_COREAPP_STARTUP_FUNCTION(WatchForWelcome)

} // namespace
} // namespace vyx::probe

int main(int argc, char** argv) {
    const int status = vyx::RunProgram(argc, argv, [] { vyx::probe::Probe(); });
    std::fflush(nullptr);
    std::quick_exit(status);
}
