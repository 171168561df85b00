#pragma once
// The download window: where newer versions of the program and its database are found.

#include "ui/common/widgets.h"

namespace vyx::ui {

class DownloadWindow : public Window {
    Q_OBJECT
public:
    DownloadWindow();

    Picture* titlePicture;       // title
    Label* downloadText;         // download text
    Picture* downloadSiteButton; // download site
    Picture* homepageButton;     // homepage
    Picture* closeButton;        // Close

    static QString DownloadText();
    void onCloseClicked();
    void onDownloadSiteClicked();
    void onHomepageClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace vyx::ui
