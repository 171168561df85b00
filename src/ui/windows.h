#pragma once
// The program's windows, each created the first time code touches it and only hidden afterwards.

#include <functional>

class QWidget;

namespace vyx::ui {

class MainWindow;     // main window
class SideMenu;       // side menu
class DownloadWindow; // download window
class WelcomeWindow;  // welcome window
class AboutWindow;    // About window
class UnitTreePicker; // unit tree picker
class OptionsDialog;  // Options dialog
class Encyclopedia;   // Encyclopedia
class UnitListPicker; // unit list picker of the advanced style

MainWindow& GetMainWindow();
SideMenu& GetSideMenu();
DownloadWindow& GetDownloadWindow();
WelcomeWindow& GetWelcomeWindow();
AboutWindow& GetAboutWindow();
UnitTreePicker& GetUnitTreePicker();
OptionsDialog& GetOptionsDialog();
Encyclopedia& GetEncyclopedia();
UnitListPicker& GetUnitListPicker();

// Start-up work on a window that is made only when first opened: done at once on a window
// already made, otherwise kept and done, in order, when it is made (a failure then is left
// pending, as a step's is).
void WithOptionsDialog(std::function<void(OptionsDialog&)> work);
void WithUnitListPicker(std::function<void(UnitListPicker&)> work);

// The main window as a plain widget, made if it is not yet: for the windows that stand over it or
// give it the keyboard back, without knowing its controls.
QWidget& MainWindowWidget();

// The main window while it is shown; nullptr before it is made or shown, and after it is hidden.
QWidget* ShownMainWindow();

// Whether a window has come into being.
bool MainWindowExists();
bool WelcomeWindowExists();
bool UnitTreePickerExists();
bool OptionsDialogExists();
bool EncyclopediaExists();
bool UnitListPickerExists();

// Drops every window, before the application object goes: the program after its event loop, tests
// around each case (closing the Encyclopedia by its close box drops that one window). Windows are
// made only while a QApplication stands, and nothing else destroys them.
void DestroyWindows();
void DestroyEncyclopedia();
void DestroyWelcomeWindow();
void DestroyDownloadWindow();

} // namespace vyx::ui
