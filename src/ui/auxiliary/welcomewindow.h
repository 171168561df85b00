#pragma once
// The welcome window, shown once on the first start.

#include "ui/common/widgets.h"

namespace vyx::ui {

class WelcomeWindow : public Window {
    Q_OBJECT
public:
    WelcomeWindow();
    Label* Label1;
    Label* Label2;
    Picture* Image1; // Close

    static QString WelcomeText();
    void Image1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace vyx::ui
