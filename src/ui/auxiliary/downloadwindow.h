#pragma once
// The download window: where newer versions of the program and its database are found.

#include "ui/controls/geometry.h"
#include "ui/controls/label.h"
#include "ui/controls/picture.h"
#include "ui/controls/window.h"

namespace vyx::ui {

// Where the download window's controls stand, in twips.
namespace downloadlayout {
inline constexpr TwPlace kClient{0, 0, 4770, 2775};
inline constexpr TwPlace kTitlePicture{840, 120, 3060, 375};
inline constexpr TwPlace kDownloadText{120, 600, 2655, 2055};
inline constexpr TwLine kDivider{2880, 600, 2880, 2640};
inline constexpr TwPlace kDownloadSiteButton{3000, 615, 1650, 735};
inline constexpr TwPlace kHomepageButton{3000, 1440, 1650, 735};
inline constexpr TwPlace kCloseButton{3600, 2400, 1065, 315};
} // namespace downloadlayout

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

signals:
    // The close box was used: the window is dropped until its next showing.
    void discarded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onCloseClicked();
    void onDownloadSiteClicked();
    void onHomepageClicked();
};

} // namespace vyx::ui
