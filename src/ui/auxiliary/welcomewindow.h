#pragma once
// The welcome window, shown once on the first start.

#include "ui/common/widgets.h"

namespace vyx::ui {

class WelcomeWindow : public Window {
    Q_OBJECT
public:
    WelcomeWindow();
    Label* greeting;
    Label* welcomeText;
    Picture* closeButton; // Close

    static QString WelcomeText();
    void onCloseClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace vyx::ui
