#pragma once
// The download window: where newer versions of the program and its database are found.

#include "ui/common/widgets.h"

namespace vyx::ui {

class DownloadWindow : public Window {
    Q_OBJECT
public:
    DownloadWindow();

    Picture* Image3; // title
    Label* Label2;   // download text
    Picture* Image4; // download site
    Picture* Image5; // homepage
    Picture* Image2; // Close

    static QString DownloadText();
    void Image2_Click();
    void Image4_Click();
    void Image5_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace vyx::ui
