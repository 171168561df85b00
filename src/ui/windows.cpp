#include "ui/windows.h"

#include "platform/errors.h"
#include "ui/accessibility/accessibility.h"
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

#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace vyx::ui {
namespace {

// A window, once made, and the start-up work waiting for it to be made.
template <class F> struct Slot {
    std::unique_ptr<F> window;
    std::vector<std::function<void(F&)>> waiting;
};

struct Registry {
    Slot<MainWindow> mainWindow;
    Slot<SideMenu> sideMenu;
    Slot<DownloadWindow> downloadWindow;
    Slot<WelcomeWindow> welcomeWindow;
    Slot<AboutWindow> aboutWindow;
    Slot<UnitTreePicker> unitTreePicker;
    Slot<OptionsDialog> optionsDialog;
    Slot<Encyclopedia> encyclopedia;
    Slot<UnitListPicker> unitListPicker;
};

// The registry stands from the first window to DestroyWindows(), which the program calls before its
// application object goes (and a test around each case). No static owns it: when the display goes,
// Qt ends the process by exit() from inside the event loop, and a window destroyed by the exit
// handlers would close itself on a dead connection.
Registry* registry = nullptr;

Registry& Windows() {
    if (!registry) registry = new Registry;
    return *registry;
}

// A window, or nullptr while it is not made; asking makes no registry.
template <class F> using SlotOf = Slot<F> Registry::*;
template <class F> F* Made(SlotOf<F> slot) {
    return registry ? (registry->*slot).window.get() : nullptr;
}

// Every other window stands above the main window while that is shown: stacked over it, with no
// task-bar entry of its own, also where a window cannot place itself (Wayland). The window system
// reads the link when the window reaches it, so it is made at each showing, before that; it leaves
// ownership with the registry. A window shown before the main window (the welcome window) stands
// on its own.
void StandAboveMainWindow(QWidget& window) {
    WatchEvents(&window, {QEvent::Show}, [&window](QEvent* event) {
        const QWidget* main = ShownMainWindow();
        if (!event->spontaneous() && main && window.windowHandle())
            window.windowHandle()->setTransientParent(main->windowHandle());
        return false;
    });
}

// Shows a window in front, with the keyboard.
void BringUp(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

// What the windows tell and ask, connected when a window is made: a window answers by signals and
// asks for another window by a signal, which the registry answers by opening that window.
void Connect(MainWindow& main) {
    QObject::connect(&main, &MainWindow::treePickerWanted, &main, [](int field, int leftTw, int topTw) {
        UnitTreePicker& picker = GetUnitTreePicker();
        picker.ServeField(field);
        picker.MoveTwInsideScreen(leftTw, topTw);
        picker.show();
        picker.activateWindow();
    });
    QObject::connect(
        &main, &MainWindow::listPickerWanted, &main,
        [](int place, int category, bool categoryFree, int leftTw, int topTw, bool fromKeyboard) {
            UnitListPicker& picker = GetUnitListPicker();
            picker.MoveTwInsideScreen(leftTw, topTw);
            picker.ServePlace(place, category, categoryFree);
            BringUp(picker);
            // The picker takes the keyboard on its category box, or on the list where
            // the box is disabled, whatever had it at the last opening.
            if (fromKeyboard && picker.isVisible()) picker.TakeKeyboard();
        });
    QObject::connect(&main, &MainWindow::sideMenuWanted, &main,
                     [](int rightTw, int bottomTw, bool fromKeyboard) {
                         SideMenu& menu = GetSideMenu();
                         menu.MoveTwInsideScreen(rightTw - menu.WidthTw(), bottomTw - menu.HeightTw());
                         BringUp(menu);
                         // Opened from the keyboard, the side menu starts on its first item.
                         if (fromKeyboard && menu.isVisible()) menu.FocusFirstItem();
                     });
    QObject::connect(&main, &MainWindow::aboutWanted, &main,
                     [] { GetAboutWindow().ShowOver(GetMainWindow()); });
    QObject::connect(&main, &MainWindow::topicWanted, &main, [](const QString& name, const QString& text) {
        GetEncyclopedia().ShowTopic(name, text);
    });
    // The tree picker is made when first opened, and builds the tree of the category shown then.
    QObject::connect(&main, &MainWindow::categoryShown, &main, [](int category) {
        if (UnitTreePickerExists()) GetUnitTreePicker().ShowCategory(category);
    });
    QObject::connect(&main, &MainWindow::styleSwitched, &main, [](int index) {
        SideMenu& menu = GetSideMenu();
        menu.CheckStyle(index);
        menu.hide();
    });
}
void Connect(UnitTreePicker& picker) {
    MainWindow& main = GetMainWindow();
    picker.pictureButtons(0).SharePicture(*main.categoryInfoButton);
    picker.ShowCategory(main.PickerCategory());
    QObject::connect(&picker, &UnitTreePicker::unitPicked, &main, &MainWindow::onUnitPicked);
    QObject::connect(&picker, &UnitTreePicker::closed, &main, &MainWindow::onTreePickerClosed);
    QObject::connect(&picker, &UnitTreePicker::unitInformationWanted, &picker,
                     [](int unit) { GetEncyclopedia().ShowUnit(unit); });
}
void Connect(UnitListPicker& picker) {
    AdvancedPanel* panel = GetMainWindow().advancedPanel;
    QObject::connect(&picker, &UnitListPicker::categoryChosen, panel, &AdvancedPanel::onPlaceCategoryChosen);
    QObject::connect(&picker, &UnitListPicker::unitPicked, panel, &AdvancedPanel::onPlaceUnitPicked);
}
void Connect(SideMenu& menu) {
    MainWindow& main = GetMainWindow();
    QObject::connect(&menu, &SideMenu::styleChosen, &main, &MainWindow::SwitchStyle);
    QObject::connect(&menu, &SideMenu::statusToTell, &main, &MainWindow::Tell);
    QObject::connect(&menu, &SideMenu::optionsWanted, &menu, [] { BringUp(GetOptionsDialog()); });
    QObject::connect(&menu, &SideMenu::aboutWanted, &menu,
                     [] { GetAboutWindow().ShowOver(GetMainWindow()); });
    QObject::connect(&menu, &SideMenu::downloadWanted, &menu, [] { BringUp(GetDownloadWindow()); });
}
// Closing by the close box can happen inside the window's own event handling: it is deleted later.
void Connect(Encyclopedia& book) {
    QObject::connect(&book, &Encyclopedia::discarded, &book, &DestroyEncyclopedia);
}
void Connect(DownloadWindow& download) {
    QObject::connect(&download, &DownloadWindow::discarded, &download, &DestroyDownloadWindow);
}
void Connect(WelcomeWindow& welcome) {
    QObject::connect(&welcome, &WelcomeWindow::discarded, &welcome, &DestroyWelcomeWindow);
}
template <class F> void Connect(F&) {}

// A window, made. The windows that give the keyboard back to the main window get it when made.
template <class F> std::unique_ptr<F> Make() {
    if constexpr (std::is_constructible_v<F, QWidget&>)
        return std::make_unique<F>(MainWindowWidget());
    else
        return std::make_unique<F>();
}

// Creates a window on first use and does the work kept for it. The pointer is set only after the
// constructor returns, so a window whose creation touches itself again would recurse: creation
// handlers never do.
template <class F> F& Lazy(Slot<F>& slot) {
    if (!slot.window) {
        Q_ASSERT_X(qobject_cast<QApplication*>(QCoreApplication::instance()), "vyx::ui::Lazy",
                   "windows are made while the application stands");
        // Screen readers learn the program's controls before any of them is made.
        InstallAccessibility();
        slot.window = Make<F>();
        if constexpr (!std::is_same_v<F, MainWindow>) StandAboveMainWindow(*slot.window);
        Connect(*slot.window);
        const auto waiting = std::move(slot.waiting);
        slot.waiting.clear();
        for (const auto& work : waiting)
            TryStep([&] { work(*slot.window); });
    }
    return *slot.window;
}

template <class F> void WhenMade(Slot<F>& slot, std::function<void(F&)> work) {
    if (slot.window)
        work(*slot.window);
    else
        slot.waiting.push_back(std::move(work));
}

template <class F> void Drop(Slot<F>& slot) {
    slot.window.reset();
    slot.waiting.clear();
}

template <class F> void DropLater(Slot<F>& slot) {
    if (F* f = slot.window.release()) f->deleteLater();
}

} // namespace

MainWindow& GetMainWindow() {
    return Lazy(Windows().mainWindow);
}
SideMenu& GetSideMenu() {
    return Lazy(Windows().sideMenu);
}
DownloadWindow& GetDownloadWindow() {
    return Lazy(Windows().downloadWindow);
}
WelcomeWindow& GetWelcomeWindow() {
    return Lazy(Windows().welcomeWindow);
}
AboutWindow& GetAboutWindow() {
    return Lazy(Windows().aboutWindow);
}
UnitTreePicker& GetUnitTreePicker() {
    return Lazy(Windows().unitTreePicker);
}
OptionsDialog& GetOptionsDialog() {
    return Lazy(Windows().optionsDialog);
}
Encyclopedia& GetEncyclopedia() {
    return Lazy(Windows().encyclopedia);
}
UnitListPicker& GetUnitListPicker() {
    return Lazy(Windows().unitListPicker);
}

void WithOptionsDialog(std::function<void(OptionsDialog&)> work) {
    WhenMade(Windows().optionsDialog, std::move(work));
}
void WithUnitListPicker(std::function<void(UnitListPicker&)> work) {
    WhenMade(Windows().unitListPicker, std::move(work));
}

QWidget& MainWindowWidget() {
    return GetMainWindow();
}

QWidget* ShownMainWindow() {
    MainWindow* main = Made(&Registry::mainWindow);
    return main && main->isVisible() ? main : nullptr;
}

bool MainWindowExists() {
    return Made(&Registry::mainWindow) != nullptr;
}
bool WelcomeWindowExists() {
    return Made(&Registry::welcomeWindow) != nullptr;
}
bool UnitTreePickerExists() {
    return Made(&Registry::unitTreePicker) != nullptr;
}
bool OptionsDialogExists() {
    return Made(&Registry::optionsDialog) != nullptr;
}
bool EncyclopediaExists() {
    return Made(&Registry::encyclopedia) != nullptr;
}
bool UnitListPickerExists() {
    return Made(&Registry::unitListPicker) != nullptr;
}

void DestroyWindows() {
    if (!registry) return;
    Registry& r = *registry;
    // Windows owned by the main window go before it.
    Drop(r.aboutWindow);
    Drop(r.downloadWindow);
    Drop(r.welcomeWindow);
    Drop(r.encyclopedia);
    Drop(r.unitTreePicker);
    Drop(r.unitListPicker);
    Drop(r.sideMenu);
    Drop(r.optionsDialog);
    Drop(r.mainWindow);
    delete std::exchange(registry, nullptr);
}

void DestroyEncyclopedia() {
    if (registry) DropLater(registry->encyclopedia);
}
void DestroyWelcomeWindow() {
    if (registry) DropLater(registry->welcomeWindow);
}
void DestroyDownloadWindow() {
    if (registry) DropLater(registry->downloadWindow);
}

} // namespace vyx::ui
