#pragma once
// The About window.

#include "ui/controls/geometry.h"
#include "ui/controls/label.h"
#include "ui/controls/picture.h"
#include "ui/controls/window.h"

namespace vyx::ui {

// Where the About window's controls stand, in twips.
namespace aboutlayout {
inline constexpr TwPlace kClient{0, 0, 6000, 3195};
inline constexpr TwPlace kBanner{0, 0, 6000, 1185};
inline constexpr TwPlace kCredits{120, 1200, 5775, 1455};
inline constexpr TwPlace kOkButton{2500, 2880, 1065, 315};
} // namespace aboutlayout

class AboutWindow : public Window {
    Q_OBJECT
public:
    AboutWindow();
    Picture* banner;   // banner
    Label* credits;    // credits
    Picture* okButton; // OK

    static QString Credits();

    // Shows the window, not modal, owned by the main window so that it stays in front of it; OK
    // gives the main window the keyboard back.
    void ShowOver(QWidget& mainWindow);

private:
    void onOkClicked();
};

} // namespace vyx::ui
