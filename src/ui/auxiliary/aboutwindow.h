#pragma once
// The About window.

#include "ui/common/widgets.h"

namespace vyx::ui {

class AboutWindow : public Window {
    Q_OBJECT
public:
    AboutWindow();
    Picture* banner;   // banner
    Label* credits;    // credits
    Picture* okButton; // OK

    static QString Credits();
    void onOkClicked();

    // Shows the window, not modal, owned by the main window so that it stays in front of it.
    void ShowOverMain();
};

} // namespace vyx::ui
