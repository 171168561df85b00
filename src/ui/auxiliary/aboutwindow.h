#pragma once
// The About window.

#include "ui/common/widgets.h"

namespace vyx::ui {

class AboutWindow : public Window {
    Q_OBJECT
public:
    AboutWindow();
    Picture* Image1; // banner
    Label* Label1;   // credits
    Picture* Image4; // OK

    static QString Credits();
    void Image4_Click();

    // Shows the window, not modal, owned by the main window so that it stays in front of it.
    void ShowOverMain();
};

} // namespace vyx::ui
